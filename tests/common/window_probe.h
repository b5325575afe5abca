// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests and the benchmarks read of the analysis windows beyond their controls: what each
// shows and how far its work has come. Each window names this class its friend, so that the
// program's own headers offer only what the program uses.
#pragma once

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"

#include <QImage>

class TWindowProbe {
public:
    // The bitmap each window's picture shows, drawn at the window's device pixel ratio.
    static const QImage& ShownPicture(const TSweepWindow* Window) { return Window->imSweep->Picture(); }
    static const QImage& ShownPicture(const TChanceWindow* Window) { return Window->imChance->Picture(); }
    static const QImage& ShownPicture(const TPhaseWindow* Window) { return Window->imPhase->Picture(); }
    static const QImage& ShownPicture(const TExploreWindow* Window) { return Window->imExplore->Picture(); }

    // The sweep window: what the picture shows, a sweep or a sensitivity run's tornado chart.
    static const TSweepPicture& ShownSweep(const TSweepWindow* Window) { return Window->Shown; }
    static TSweepWindow::TShownKind ShownKind(const TSweepWindow* Window) { return Window->Kind; }
    // The inputs the sweep shown was computed from, and which of them it swept.
    static const TModelParameters& SweptParameters(const TSweepWindow* Window) {
        return Window->ShownParameters;
    }
    static TInputField SweptInput(const TSweepWindow* Window) { return Window->ShownInput; }
    static const TTornadoPicture& ShownTornado(const TSweepWindow* Window) { return Window->Tornado; }

    // The chance window: the runs shown and their results; nothing before the first.
    static const TChanceRequest& ShownRequest(const TChanceWindow* Window) { return Window->ShownRuns; }
    static const std::vector<TChanceRunSummary>* ShownResults(const TChanceWindow* Window) {
        return Window->Shown.Runs.get();
    }

    // The phase plane: the ring around the point of an orbit nearest to the cursor.
    static const TCursorOverlay& CursorMark(const TPhaseWindow* Window) {
        return Window->imPhase->CursorMark();
    }

    // The exploration: the values the sliders give, the samples of their run that have arrived,
    // whether the run is still on its way to the screen, and how many runs were shown complete.
    static const TModelParameters& ShownParameters(const TExploreWindow* Window) { return Window->Current; }
    static const TTrajectory& ShownTrajectory(const TExploreWindow* Window) { return Window->Run; }
    static bool RunPending(const TExploreWindow* Window) { return !Window->RunComplete; }
    static std::int32_t CompletedRuns(const TExploreWindow* Window) { return Window->CompletedRunCount; }

    // The accuracy window: what it shows.
    static bool HasResult(const TAccuracyWindow* Window) { return Window->Shown.has_value(); }
    static const TAccuracyResult& ShownResult(const TAccuracyWindow* Window) { return *Window->Shown; }
    static const TModelParameters& ShownParameters(const TAccuracyWindow* Window) {
        return Window->ShownInputs;
    }

    // The fit window: the last complete fit.
    static const std::optional<TFitResult>& LastFit(const TFitWindow* Window) { return Window->Fitted; }
    // The fitted run's inputs with the values as the table shows them.
    static TModelParameters ShownInputs(const TFitWindow* Window) { return Window->ShownInputs(); }
};
