// SPDX-License-Identifier: GPL-3.0-or-later
// The Analysis menu: sweeping one input, and exploring the inputs with sliders.
#include "windows/zrv_main.h"

void TfZRV::mAnalysisSweepClick() {
    emit SweepRequested();
}

void TfZRV::mAnalysisExploreClick() {
    // The same refusals as Graph; the run itself is computed by the window, off this thread.
    if (!ReadParameters().isEmpty()) {
        return;
    }
    emit ExplorationRequested(Parameters);
}
