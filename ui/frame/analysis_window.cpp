// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/analysis_window.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/program_look.h"
#include "frame/screen_fit.h"
#include "frame/window_flags.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// Keeps what a window shows in step with the lesson's inputs, its background computation and the
// language. Each edit of the inputs asks the held predicate whether the result still belongs to
// them, and a changed answer goes to the window through a virtual hook. Closing goes through the
// same cancellation as the Cancel button, which joins the worker's thread. The status is kept as a
// function, so a change of language can evaluate it again. The status line and progress bar must
// be made before the methods that write to them are called.
TAnalysisWindow::TAnalysisWindow(const char* Name, QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QString::fromLatin1(Name));
    MakeCompanionWindow(this);
}

void TAnalysisWindow::SetLesson(TLessonState& Given) {
    Lesson = &Given;
    connect(&Given, &TLessonState::InputsEdited, this, &TAnalysisWindow::CheckHeldResult);
    FollowLesson(Given);
}

void TAnalysisWindow::HoldResultOf(std::function<bool(const TModelParameters& Standing)> StillTheirs) {
    HeldStillTheirs = std::move(StillTheirs);
    // Starting from true means the check below reports only a result that is already outdated; one
    // that still matches causes no call.
    HeldCurrent = true;
    // Inputs edited while the result was computed.
    CheckHeldResult();
}

void TAnalysisWindow::DropResult() {
    // Without a predicate later edits are ignored, and ResultIsCurrent answers true while nothing
    // is held.
    HeldStillTheirs = nullptr;
    HeldCurrent = true;
}

void TAnalysisWindow::CheckHeldResult() {
    if (!HeldStillTheirs || Lesson == nullptr) {
        return;
    }
    const std::optional<TModelParameters> Standing = Lesson->StandingInputs();
    // Inputs that yield no parameters count as not current, and the predicate is not asked.
    const bool Current = Standing && HeldStillTheirs(*Standing);
    if (Current != HeldCurrent) {
        // Stored before the hook runs, so ResultIsCurrent already gives the new answer inside it.
        // Two edits in a row that both leave the result outdated cause one call.
        HeldCurrent = Current;
        ResultCurrencyChanged(Current);
    }
}

bool TAnalysisWindow::InputsStillThose(const TModelParameters& From) const {
    if (Lesson == nullptr) {
        return true;
    }
    const std::optional<TModelParameters> Standing = Lesson->StandingInputs();
    return Standing && SameRunInputs(*Standing, From);
}

QLabel* TAnalysisWindow::MakeStatusLine() {
    stStatus = new QLabel(this);
    return stStatus;
}

QProgressBar* TAnalysisWindow::MakeProgressBar() {
    pbProgress = new QProgressBar(this);
    // Tenths of a per cent.
    pbProgress->setRange(0, 1000);
    return pbProgress;
}

std::optional<TModelParameters> TAnalysisWindow::ReadInputs() {
    return Lesson != nullptr ? Lesson->ReadInputs() : std::nullopt;
}

std::optional<TCheckedRun> TAnalysisWindow::ReadInputsWithRun() {
    return Lesson != nullptr ? Lesson->ReadInputsWithRun() : std::nullopt;
}

QLabel* TAnalysisWindow::AddLabelled(QBoxLayout* Row, QWidget* Field) {
    auto* Label = new QLabel(this);
    Label->setBuddy(Field);
    Row->addWidget(Label);
    Row->addWidget(Field);
    return Label;
}

void TAnalysisWindow::ShowInFront() {
    show();
    raise();
    activateWindow();
}

void TAnalysisWindow::UseJob(TBackgroundThread& Job) {
    Computation = &Job;
}

void TAnalysisWindow::UseCancelAndClose(QPushButton* Cancel, QPushButton* Close,
                                        const char* CancelledStatus) {
    // Only the pointer is kept, so the text must outlive the window, as a string literal does.
    CancelledText = CancelledStatus;
    if (Cancel != nullptr) {
        ConnectCommand(Cancel, &QPushButton::clicked, this, &TAnalysisWindow::CancelComputation);
    }
    connect(Close, &QPushButton::clicked, this, &QWidget::close);
    CloseOnEscape(this, Close);
}

void TAnalysisWindow::SetStatus(std::function<QString()> Text) {
    // Whatever Text captures must stay valid until the next SetStatus, since a change of language
    // calls it again.
    StatusText = std::move(Text);
    stStatus->setText(StatusText());
    // A computation begun, finished, cancelled or refused: heard even with the focus elsewhere.
    if (!stStatus->text().isEmpty()) {
        Announce(stStatus, stStatus->text());
    }
}

void TAnalysisWindow::ShowIdle(const char* Source) {
    pbProgress->setValue(0);
    // Translated in the window's own class, where its texts are.
    SetStatus([this, Source] {
        // metaObject() is virtual, so the translation context is the derived window's class.
        return *Source ? QCoreApplication::translate(metaObject()->className(), Source) : QString();
    });
}

void TAnalysisWindow::ShowProgress(std::int64_t Done, std::int64_t Total) {
    if (Total <= 0) {
        return;
    }
    // Computed in double, so the product cannot overflow an integer; the fraction is cut off: 1 of
    // 3 gives 333.
    pbProgress->setValue(static_cast<int>(1000.0 * static_cast<double>(Done) / static_cast<double>(Total)));
}

void TAnalysisWindow::ShowProgressComplete() {
    pbProgress->setValue(pbProgress->maximum());
}

void TAnalysisWindow::UseContent(QWidget* Widget) {
    Content = Widget;
    Content->adjustSize();
    resize(Content->size());
}

void TAnalysisWindow::Cancelled() {
    if (CancelledText != nullptr) {
        ShowIdle(CancelledText);
    }
}

void TAnalysisWindow::CancelComputation() {
    // Without the Busy test, closing an idle window would replace its status with the cancelled
    // text.
    if (Computation != nullptr && Computation->Busy()) {
        Computation->Cancel();
        Cancelled();
    }
}

void TAnalysisWindow::closeEvent(QCloseEvent* Event) {
    // A closed window computes nothing: its computation ends with it.
    CancelComputation();
    Event->accept();
}

bool TAnalysisWindow::event(QEvent* Event) {
    if (Event->type() == LookChanged()) {
        ShowAgain();
        return true;
    }
    return QWidget::event(Event);
}

void TAnalysisWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        if (StatusText) {
            // Set directly rather than through SetStatus, so a mere translation is not announced
            // as news.
            stStatus->setText(StatusText());
        }
        // The controls keep the room they had at opening and get more where a language needs it.
        if (Content != nullptr) {
            RegrowContent(this, Content, ContentDesign);
        }
        ShowAgain();
    }
    QWidget::changeEvent(Event);
}
