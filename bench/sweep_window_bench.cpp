// SPDX-License-Identifier: GPL-3.0-or-later
// The event loop while the sweep window computes: a timer probe due every millisecond records the
// longest wait between its calls, from Run until the picture is shown, for a sweep of 101 values of
// g over 100 years (offscreen unless QT_QPA_PLATFORM says otherwise). Goal: no wait above 30 ms.
// Run: build/bench/sweep_window_bench
#include "analysis/sweep_window.h"
#include "app_windows.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "windows/zrv_main.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Counts the boxes, so that a refused sweep is reported instead of measured.
class TBoxCounter : public TDialogHandler {
public:
    int Count = 0;
    void ShowMessage(const QString&, const QString&, TMessageKind) override { ++Count; }
    QString InputBox(const QString&, const QString&, const QString& Default) override { return Default; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool PrintSetup(QPrinter&) override { return false; }
};

void FillSampleSeven() {
    const QString Texts[InputFieldCount] = {"mouse", "snake", "falcon", "100", "10",  "2",     "1",
                                            "0.1",   "0.5",   "0.02",   "0.1", "0.3", "0.016", "100"};
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        fZRV->InputEdit(static_cast<TInputField>(i))->setText(Texts[i]);
    }
}

} // namespace

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    TBoxCounter Boxes;
    SetDialogHandler(&Boxes);
    CreateApplicationWindows();
    FillSampleSeven();
    fSweepWindow->ShowWindow();
    fSweepWindow->coInput->setCurrentText(QStringLiteral("g"));
    fSweepWindow->edFrom->setText(QStringLiteral("0.005"));
    fSweepWindow->edTo->setText(QStringLiteral("0.05"));
    fSweepWindow->edCount->setText(QStringLiteral("101"));

    for (int Round = 0; Round < 3; ++Round) {
        QElapsedTimer Clock, Since;
        qint64 LongestWait = 0;
        int Calls = 0;
        QTimer Probe;
        Probe.setInterval(1);
        QObject::connect(&Probe, &QTimer::timeout, [&] {
            LongestWait = std::max(LongestWait, Since.nsecsElapsed());
            Since.restart();
            ++Calls;
        });
        Clock.start();
        Since.start();
        Probe.start();
        fSweepWindow->btRun->click();
        if (Boxes.Count > 0 || !fSweepWindow->Busy()) {
            std::printf("the sweep was refused\n");
            return 1;
        }
        // Run, progress and result are all the event loop's: the probe sees every pause of it.
        while (fSweepWindow->Busy()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        Probe.stop();
        LongestWait = std::max(LongestWait, Since.nsecsElapsed());
        std::printf(
            "sweep of 101 values over 100 years in the window: %.3f s, longest event-loop wait %.1f ms "
            "(goal 30), %d probe calls\n",
            static_cast<double>(Clock.nsecsElapsed()) * 1e-9, static_cast<double>(LongestWait) * 1e-6, Calls);
    }
    SetDialogHandler(nullptr);
    DestroyApplicationWindows();
    return 0;
}
