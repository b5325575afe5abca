// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy window: the main window's run beside an accurate solution of the same equations,
// at the program's Euler step or a coarser one chosen here, with the difference over time and a
// table of each species' largest difference. Computed off the user-interface thread.
#pragma once

#include "frame/background_job.h"
#include "frame/picture_frame.h"
#include "model/accurate_run.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <optional>

class TfZRVA : public QWidget {
    Q_OBJECT
public:
    explicit TfZRVA(QWidget* Parent = nullptr);

    // Reads the main window's inputs as Graph reads them, its refusals shown there; nothing when
    // they are refused. Given by the program at start.
    using TInputsReader = std::function<std::optional<TModelParameters>()>;
    void SetInputsReader(TInputsReader Reader) { ReadInputs = std::move(Reader); }

    // Reads the inputs, shows the window and computes their run's accuracy at the chosen step.
    void ShowAccuracy();

    QComboBox* cbStep = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btClose = nullptr;
    QProgressBar* pbProgress = nullptr;
    QLabel* stStatus = nullptr;
    QLabel* stOrder = nullptr;
    TPictureFrame* imAccuracy = nullptr;
    QTableWidget* tbLargest = nullptr;

    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mExportData = nullptr;
    QAction* mSaveSvg = nullptr;
    QAction* mSavePdf = nullptr;
    QAction* mPrint = nullptr;
    QAction* mResetZoom = nullptr;

    // For the tests: whether a computation runs, and what the window shows.
    bool Computing() const { return Job.Busy(); }
    bool HasResult() const { return Shown.has_value(); }
    const TAccuracyResult& ShownResult() const { return *Shown; }
    const TModelParameters& ShownParameters() const { return ShownInputs; }
    TEulerStep ChosenStep() const;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // Every text of the window that is not a result, in the language in place.
    void RetranslateUi();
    QLabel* lbStep = nullptr;
    void cbStepChange();
    void btCancelClick();
    void btCloseClick();

    // Starts the computation of Parameters' accuracy at Step; the accurate solution shown is reused
    // when it belongs to the same inputs.
    void Start(const TModelParameters& Parameters, TEulerStep Step);
    struct TAccuracyMail {
        bool HasProgress = false;
        std::int64_t Done = 0, Total = 0;
        std::optional<TAccuracyResult> Result;
    };
    void TakeMail(TAccuracyMail&& Mail);
    void ShowResult();
    // The result on the picture, as the view shows it.
    void DrawResult();
    void DrawShown(QPainter& Painter) const;
    void FillTable();
    void ShowIdle(const QString& Status);
    TTitledPicture TitledPicture() const;

    TInputsReader ReadInputs;
    // The inputs of the computation running or last started, and what is shown.
    TModelParameters Inputs, ShownInputs;
    // The size of the controls' panel in the language of the opening.
    QSize PanelDesign;
    std::optional<TAccuracyResult> Shown;

    // Last, so that it goes first: no report arrives once the window's other members are gone.
    TBackgroundJob<TAccuracyMail> Job{[this](TAccuracyMail&& Mail) { TakeMail(std::move(Mail)); }};
};
