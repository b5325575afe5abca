// SPDX-License-Identifier: GPL-3.0-or-later
// The shell of every analysis window: the frame of a companion window, the status line that is
// written anew in each language, the progress bar, Cancel and Close, the computation cancelled and
// joined when the window closes, and the size the controls want after a change of language. A window
// built on it says only what it reads, what it computes and what it draws.
//
// How a window uses it:
//   TfZRVX::TfZRVX(QWidget* Parent) : TAnalysisWindow("fZRVX", Parent) {
//       ... btCancel = new QPushButton(this); MakeProgressBar(); MakeStatusLine(); ... (the controls)
//       RetranslateUi();
//       UseContent(Panel);  // the widget the controls are laid out on
//       UseJob(Job);        // the last member: TProgressJob<TResult> Job{...}
//       UseCancelAndClose(btCancel, btClose, QT_TR_NOOP("Cancelled."));
//   }
//   void RetranslateUi() override;  // every text that is not a result
//   void ShowAgain() override;      // the result shown, written and drawn in the new language
#pragma once

#include "frame/background_job.h"
#include "frame/lesson_state.h"
#include "frame/progress_mail.h"

#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

class TAnalysisWindow : public QWidget {
    Q_OBJECT
public:
    // True from the start of the window's computation until the window has shown its last report,
    // or until it was cancelled.
    bool Busy() const { return Computation != nullptr && Computation->Busy(); }

    // The lesson whose inputs the window reads. Given by the composition root.
    void SetLesson(TLessonState& Given);

    // The window's status line and progress bar, where it has them.
    QLabel* stStatus = nullptr;
    QProgressBar* pbProgress = nullptr;

protected:
    // A window with a title bar, its system menu and a close button, nothing to minimize or
    // maximize, named Name; closing it hides it and never ends the program.
    TAnalysisWindow(const char* Name, QWidget* Parent);

    // The status line and the progress bar, made where the window places them: the order in which
    // a window makes its controls is the order of the keyboard's focus.
    QLabel* MakeStatusLine();
    QProgressBar* MakeProgressBar();

    // The main window's inputs as Graph reads, checks and reduces them, and with their run; nothing
    // after a refusal, which has been shown there with the focus on its field.
    std::optional<TModelParameters> ReadInputs();
    std::optional<TCheckedRun> ReadInputsWithRun();
    // Whether the main window's inputs, as they stand, are still From: false once they are other
    // inputs or would be refused.
    bool InputsStillThose(const TModelParameters& From) const;
    // For a window that follows the lesson's signals, once it is given.
    virtual void FollowLesson(TLessonState& Given) { static_cast<void>(Given); }

    // The result shown and the inputs it belongs to: StillTheirs tells whether the main window's
    // inputs, as they stand, are still those the result was computed from (or the ones its own
    // command wrote). The shell asks it at every edit of the inputs and tells ResultCurrencyChanged
    // when the answer changes; a command that uses the result asks ResultIsCurrent first.
    void HoldResultOf(std::function<bool(const TModelParameters& Standing)> StillTheirs);
    void DropResult();
    bool ResultIsCurrent() const { return HeldCurrent; }
    virtual void ResultCurrencyChanged(bool Current) { static_cast<void>(Current); }

    // A caption for Field, its buddy (whose mnemonic moves the focus to Field), and Field, both
    // added to Row; the caption's text is the window's to set.
    QLabel* AddLabelled(QBoxLayout* Row, QWidget* Field);

    // Shows the window and brings it to the front, modeless: the caller goes on at once.
    void ShowInFront();

    // The computation Cancel and closing the window stop, joining its thread.
    void UseJob(TBackgroundThread& Job);
    // Cancel stops the computation in progress and the status says CancelledStatus (English,
    // marked with QT_TR_NOOP in the window's class; null for none); Close, Return on it and Escape
    // close the window.
    void UseCancelAndClose(QPushButton* Cancel, QPushButton* Close, const char* CancelledStatus);

    // Shows the status line and keeps how it is written, so that a change of language rewrites it.
    void SetStatus(std::function<QString()> Text);
    // The progress bar back at its start, and the status Source (English, marked with QT_TR_NOOP in
    // the window's class, translated there); an empty Source leaves the line empty.
    void ShowIdle(const char* Source);
    // The progress bar at Done of Total; nothing while Total says nothing.
    void ShowProgress(std::int64_t Done, std::int64_t Total);
    void ShowProgressComplete();
    template <typename TResult> void ShowProgressOf(const TProgressMail<TResult>& Mail) {
        if (Mail.HasProgress) {
            ShowProgress(Mail.Done, Mail.Total);
        }
    }

    // The widget the controls are laid out on, whose size the window takes now, as its texts need
    // it: after a change of language it keeps the size it had in the language of the opening and
    // grows where the new texts need more room.
    void UseContent(QWidget* Content);

    // Every text of the window that is not a result, in the language in place.
    virtual void RetranslateUi() = 0;
    // After a change of language, once the texts and the size are the new ones: what the window
    // shows of a result is written and drawn anew.
    virtual void ShowAgain() {}
    // The computation was cancelled by Cancel or by closing the window: by default the status says
    // so.
    virtual void Cancelled();

    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    // A new look: the result shown drawn again in it.
    bool event(QEvent* Event) override;

    TLessonState* Lesson = nullptr;

private:
    void CheckHeldResult();
    std::function<bool(const TModelParameters&)> HeldStillTheirs;
    bool HeldCurrent = true;

    // Cancels the computation, and tells Cancelled when one was running.
    void CancelComputation();

    TBackgroundThread* Computation = nullptr;
    const char* CancelledText = nullptr;
    std::function<QString()> StatusText;
    QWidget* Content = nullptr;
    QSize ContentDesign;
};
