// SPDX-License-Identifier: GPL-3.0-or-later
// The phase-plane window: the run of the graph window as orbits, with what the equations predict
// for it in words.
#pragma once

#include "frame/analysis_window.h"
#include "frame/picture_frame.h"
#include "model/accurate_run.h"
#include "model/observations.h"
#include "model/phase_analysis.h"
#include "model/population_model.h"
#include "model/run_comparison.h"
#include "plot/phase_plot.h"
#include "plot/picture.h"
#include "ui_phase_window.h"

#include <QAction>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

QString AccuracyText(const TModelParameters& Parameters, const TRunDifference& Difference,
                     TAccuracyOutcome Outcome);

class TPhaseWindow : public TAnalysisWindow, public Ui::TPhaseWindow {
    Q_OBJECT
public:
    explicit TPhaseWindow(QWidget* Parent = nullptr);

    // Draws the run, with the kept runs' orbits under it, and fills the two text lines about the run.
    void DrawRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                 const std::vector<TKeptRun>& Kept = {});
    // DrawRun, then shows the window and brings it to the front.
    void ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                 const std::vector<TKeptRun>& Kept = {});
    // DrawRun while the window is open, so that it never shows another run than the graph; a
    // closed window stays as it is.
    void FollowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                   const std::vector<TKeptRun>& Kept);

    // Observed counts drawn over the orbits (points joined in time order) while given; the picture
    // of a shown run is drawn again.
    void SetObservations(const std::optional<TObservations>& Observations);

    // The picture's context menu, in the graph's order, also on the window's keyboard shortcuts.
    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mSaveSvg = nullptr;
    QAction* mSavePdf = nullptr;
    QAction* mPrint = nullptr;
    // Last in the menu: the whole panels again after zooming.
    QAction* mResetZoom = nullptr;

    // Busy(): whether the accurate solution for the line under the drift is still being computed.

private:
    // What the tests and the benchmarks read of the window beyond its controls.
    friend class TWindowProbe;
    void RetranslateUi() override;
    void ShowAgain() override;
    void changeEvent(QEvent* Event) override;
    // The comparison was stopped: the next run shown starts it afresh.
    void Cancelled() override;
    void FormCreate();
    void CreatePictureCommands();

    // The values at the point of the orbit nearest to the cursor, in the panel under it.
    void ReadCursor(const QPoint& Position);
    void ClearCursor();

    // The readout lines and the picture of the run held, in the view shown.
    void ShowHeldRun();
    // The picture's description: each panel's orbit as far as it is shown, and the readout.
    void DescribeShown();
    // The panels of the run held, each zoomed to its view.
    std::vector<TPhasePanel> ShownPanels() const;
    // The shown run's picture in logical pixels on any painter: the bitmap, a file, a page.
    void DrawPicture(QPainter& Painter) const;
    // The picture with the window's two lines, for the vector files and the printer.
    TTitledPicture TitledPicture() const;

    // Size of the picture, fixed at creation.
    std::int32_t ImageWidth = 0, ImageHeight = 0;

    // The run drawn, kept for the commands that draw it again on another device.
    TModelParameters RunParameters;
    TTrajectory Run;
    TPhaseReadout Readout;
    std::vector<TKeptRun> KeptRuns;
    std::optional<TObservations> Observations;

    // The accurate solution of the run drawn, computed off the window's thread so that it never
    // holds up the opening; only its largest differences come back. Last, so that it goes first.
    struct TComparison {
        TRunDifference Difference;
        TAccuracyOutcome Outcome = TAccuracyOutcome::Complete;
    };
    void CompareWithAccurate();
    void TakeMail(TProgressMail<TComparison>&& Mail);
    TProgressJob<TComparison> Job{[this](TProgressMail<TComparison>&& Mail) { TakeMail(std::move(Mail)); }};
};

// The line under the readout: for two species the change of the cycle's invariant over the run;
// for the chain the rate at which g·ln N + b·ln Q changes; empty for the other reduced models.
QString DriftText(const TModelParameters& Parameters, const TTrajectory& Run);

// The line under it, where there is a drift line: the largest difference of the run from the accurate
// solution, in per cent of the species' largest population, of the species that differs most.
QString AccuracyText(const TModelParameters& Parameters, const TRunDifference& Difference,
                     TAccuracyOutcome Outcome);
