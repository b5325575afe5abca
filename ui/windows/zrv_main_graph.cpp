// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command: the whole run as curves in the graph window.
#include "windows/zrv_main.h"

void TfZRV::btGraphClick() {
    // An overflowed run has no curves: refused before anything changes, the window keeps its picture.
    if (std::optional<TCheckedRun> Checked = CheckedRun(TInputsReader::StartOrGraph)) {
        emit GraphRequested(Checked->Parameters, Checked->Run);
    }
}
