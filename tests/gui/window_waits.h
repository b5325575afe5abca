// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting on the windows that compute off the user-interface thread, with the event loop running
// so that their reports arrive.
#pragma once

#include "analysis/sweep_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// Until the running sweep has delivered its result to the window, at most a minute.
inline void WaitForSweep() {
    QElapsedTimer Clock;
    Clock.start();
    while (fSweepWindow->Busy() && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
