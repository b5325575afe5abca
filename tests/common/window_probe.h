// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests and the benchmarks read of the analysis windows beyond their controls: what each
// shows and how far its work has come. Each window names this class its friend, so that the
// program's own headers offer only what the program uses.
#pragma once

#include "analysis/zrv_accuracy.h"
#include "analysis/zrv_chance.h"
#include "analysis/zrv_explore.h"
#include "analysis/zrv_fit.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"

#include <QImage>

class TWindowProbe {
public:
    // The bitmap each window's picture shows, drawn at the window's device pixel ratio.
    static const QImage& ShownPicture(const TfZRVSW* Window) { return Window->imSweep->Picture(); }
    static const QImage& ShownPicture(const TfZRVC* Window) { return Window->imChance->Picture(); }
    static const QImage& ShownPicture(const TfZRVP* Window) { return Window->imPhase->Picture(); }
    static const QImage& ShownPicture(const TfZRVE* Window) { return Window->imExplore->Picture(); }

    // The sweep window: what the picture shows, a sweep or a sensitivity run's tornado chart.
    static const TSweepPicture& ShownSweep(const TfZRVSW* Window) { return Window->Shown; }
    static TfZRVSW::TShownKind ShownKind(const TfZRVSW* Window) { return Window->Kind; }
    static const TTornadoPicture& ShownTornado(const TfZRVSW* Window) { return Window->Tornado; }

    // The chance window: the runs shown and their results; nothing before the first.
    static const TChanceRequest& ShownRequest(const TfZRVC* Window) { return Window->ShownRuns; }
    static const std::vector<TChanceRunSummary>* ShownResults(const TfZRVC* Window) {
        return Window->Shown.Runs.get();
    }

    // The phase plane: the ring around the point of an orbit nearest to the cursor.
    static const TCursorOverlay& CursorMark(const TfZRVP* Window) { return Window->imPhase->CursorMark(); }

    // The exploration: the values the sliders give, the samples of their run that have arrived,
    // whether the run is still on its way to the screen, and how many runs were shown complete.
    static const TModelParameters& ShownParameters(const TfZRVE* Window) { return Window->Current; }
    static const TTrajectory& ShownTrajectory(const TfZRVE* Window) { return Window->Run; }
    static bool RunPending(const TfZRVE* Window) { return !Window->RunComplete; }
    static std::int32_t CompletedRuns(const TfZRVE* Window) { return Window->CompletedRunCount; }

    // The accuracy window: what it shows.
    static bool HasResult(const TfZRVA* Window) { return Window->Shown.has_value(); }
    static const TAccuracyResult& ShownResult(const TfZRVA* Window) { return *Window->Shown; }
    static const TModelParameters& ShownParameters(const TfZRVA* Window) { return Window->ShownInputs; }

    // The fit window: the last complete fit.
    static const std::optional<TFitResult>& LastFit(const TfZRVF* Window) { return Window->Fitted; }
    // The fitted run's inputs with the values as the table shows them.
    static TModelParameters ShownInputs(const TfZRVF* Window) { return Window->ShownInputs(); }
};
