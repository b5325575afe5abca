// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command: the whole run as curves in the graph window.
#include "windows/zrv_main.h"

void TfZRV::btGraphClick() {
    if (!ReadParameters().isEmpty()) {
        return;
    }
    const TTrajectory Run = ComputeRun(Parameters);
    // An overflowed run has no curves: refused before anything changes, the window keeps its picture.
    if (RefuseNonFiniteRun(Run)) {
        return;
    }
    emit GraphRequested(Parameters, Run);
}
