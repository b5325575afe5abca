// SPDX-License-Identifier: GPL-3.0-or-later
// The fit window: which inputs to fit to the open observations and by which misfit, the fit off the
// user-interface thread with its progress, then the fitted values with their standard errors, the
// misfit before and after, the equilibrium, notes, and pictures of the fitted run and its residuals.
#pragma once

#include "frame/analysis_window.h"
#include "frame/chosen_value.h"
#include "frame/picture_frame.h"
#include "model/fit.h"
#include "model/observations.h"
#include "plot/picture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class TFitWindow : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TFitWindow(QWidget* Parent = nullptr);

    // The observations open in the graph window, by the name of their file; nothing when closed.
    void SetObservations(const std::optional<TObservations>& Observations, const QString& Name);

    // Reads the main window's inputs and shows the window with the default choice of inputs.
    void ShowWindow();

    // In the order of the input table.
    std::array<QCheckBox*, NumericInputCount> cbInputs{};
    QRadioButton* rbLogCounts = nullptr;
    QRadioButton* rbCounts = nullptr;
    QPushButton* btRun = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btUse = nullptr;
    QPushButton* btClose = nullptr;
    QLabel* stObservations = nullptr;
    // Shown while the main window's inputs are no longer those of the fit shown.
    QLabel* stInputsChanged = nullptr;
    QTableWidget* tbResult = nullptr;
    QPlainTextEdit* meNotes = nullptr;
    QGroupBox* gbInputs = nullptr;
    QGroupBox* gbMeasure = nullptr;
    TPictureFrame* imFit = nullptr;
    TPictureFrame* imResiduals = nullptr;
    QAction* mResetFitZoom = nullptr;
    QAction* mResetResidualZoom = nullptr;

signals:
    // "Use these values", once for each input in the order of the input table (NumericInputs): the
    // fitted ones as the table shows them, the others as the fit started from them.
    void InputChosen(const TChosenValue& Chosen);

private:
    // What the tests and the benchmarks read of the window beyond its controls.
    friend class TWindowProbe;
    void RetranslateUi() override;
    void ShowAgain() override;
    // The fitted run's inputs with the values as the table shows them, as "Use these values" writes
    // them, over the years of the observations.
    TModelParameters ShownInputs() const;
    // A fit cancelled: the choices can be changed again.
    void Cancelled() override;
    QString ObservationsText() const;
    void btRunClick();
    void btUseClick();
    // The main window's inputs have left the fit's, or come back to them.
    void ResultCurrencyChanged(bool Current) override;
    void NameInputsChanged();
    void TakeMail(TProgressMail<TFitResult>&& Mail);
    void ShowResult();
    // The view of From, zoomed or panned, carries its period over to the other picture, so that
    // both show the same years; then From is drawn anew.
    void FollowPeriod(TPictureFrame* From, TPictureFrame* Other);
    void DrawFitPicture(QPainter& Painter) const;
    void DrawResidualPicture(QPainter& Painter) const;
    TMisfitMeasure ChosenMeasure() const;
    void ApplyRunning(bool Running);

    // What the table shows of the last fit, for Use these values.
    std::array<TChosenValue, NumericInputCount> ShownValues;
    std::optional<TObservations> Observations;
    QString ObservationsFile;
    // The inputs the fit started from, and its result with the run it implies and the observations
    // it was fitted to, so that a picture drawn again (in another language) shows what was fitted.
    TModelParameters Start;
    std::optional<TFitResult> Fitted;
    // The run the fit would start from, drawn over the counts until the first fit.
    std::optional<TCheckedRun> Guess;
    void FollowLesson(TLessonState& Given) override;
    void DrawFirstGuess();
    bool GuessPending = false;
    TModelParameters FittedRun;
    TTrajectory FittedTrajectory;
    TMisfitMeasure FittedMeasure = TMisfitMeasure::LogCounts;
    TObservations FittedObservations;
    // The inputs and the measure of the fit computing: they become Start and FittedMeasure with its
    // result only, so that a fit cancelled later leaves the shown one as it was.
    TModelParameters RunningStart;
    TMisfitMeasure RunningMeasure = TMisfitMeasure::LogCounts;
    // The fit window has no status line: a cancelled fit says so in its progress bar.
    bool ShowsCancelled = false;
    void ShowCancelledInProgressBar();

    // Last: it goes first, before what its handler touches.
    TProgressJob<TFitResult> Job{[this](TProgressMail<TFitResult>&& Mail) { TakeMail(std::move(Mail)); }};
};
