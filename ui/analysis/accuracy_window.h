// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy window: the main window's run beside an accurate solution of the same equations,
// at the program's Euler step or a coarser one chosen here, with the difference over time and a
// table of each species' largest difference. Computed off the user-interface thread.
#pragma once

#include "frame/analysis_window.h"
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

class TAccuracyWindow : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TAccuracyWindow(QWidget* Parent = nullptr);

    // Reads the inputs, shows the window and computes their run's accuracy at the chosen step.
    void ShowWindow();

    QComboBox* coStep = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btClose = nullptr;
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

private:
    // What the tests and the benchmarks read of the window beyond its controls.
    friend class TWindowProbe;
    TEulerStep ChosenStep() const;
    void RetranslateUi() override;
    void ShowAgain() override;
    QLabel* lbStep = nullptr;
    void coStepChange();

    // Starts the computation of Parameters' accuracy at Step; the accurate solution shown is reused
    // when it belongs to the same inputs.
    void Start(const TModelParameters& Parameters, TEulerStep Step);
    void TakeMail(TProgressMail<TAccuracyResult>&& Mail);
    void ShowResult();
    // The result on the picture, as the view shows it.
    void DrawResult();
    void DrawShown(QPainter& Painter) const;
    void FillTable();
    TTitledPicture TitledPicture() const;

    // The inputs of the computation running or last started, and what is shown.
    TModelParameters Inputs, ShownInputs;
    std::optional<TAccuracyResult> Shown;

    // Last, so that it goes first: no report arrives once the window's other members are gone.
    TProgressJob<TAccuracyResult> Job{
        [this](TProgressMail<TAccuracyResult>&& Mail) { TakeMail(std::move(Mail)); }};
};
