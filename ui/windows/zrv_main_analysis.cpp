// SPDX-License-Identifier: GPL-3.0-or-later
// The Analysis menu: exploring the inputs with sliders.
#include "analysis/zrv_explore.h"
#include "windows/zrv_main.h"

void TfZRV::mAnalysisExploreClick() {
    // The same refusals as Graph; the run itself is computed by the window, off this thread.
    if (!ReadParameters().isEmpty()) {
        return;
    }
    fZRVE->ShowParameters(Parameters);
}
