// SPDX-License-Identifier: GPL-3.0-or-later
// The exploration window on the real windows (offscreen unless QT_QPA_PLATFORM says otherwise): for
// a 100-year and a 1000-year run, the time from a slider move to the first partial curve on screen
// and to the complete picture, beside ComputeTrajectory alone, and the longest wait of the event loop
// while a slider is dragged.
// Run: build/bench/explore_bench
// Goals: first curve under 50 ms; complete picture at most 1.15 × ComputeTrajectory; longest wait
// under 30 ms.
#include "analysis/explore_window.h"
#include "app_windows.h"
#include "common/window_probe.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "windows/zrv_main.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point Start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

struct TNoBoxes : TDialogHandler {
    int Count = 0;
    void ShowMessage(const QString&, const QString&, TMessageKind) override { ++Count; }
    QString InputBox(const QString&, const QString&, const QString& Default) override { return Default; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool PrintSetup(QPrinter&) override { return false; }
};

// The balanced chain of sample 7.
void FillInputs(std::int32_t Years) {
    const char* const Texts[InputFieldCount] = {"mouse", "snake", "falcon", "150",  "20",  "10",   "0.6",
                                                "0.015", "0.4",   "0.004",  "0.02", "0.8", "0.02", ""};
    for (std::size_t i = 0; i + 1 < InputFieldCount; ++i) {
        fZRV->InputEdit(static_cast<TInputField>(i))->setText(QString::fromUtf8(Texts[i]));
    }
    fZRV->InputEdit(TInputField::EndTime)->setText(QString::number(Years));
}

void WaitForCompleteRun() {
    while (TWindowProbe::RunPending(fExploreWindow)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

double ComputeAloneMilliseconds(const TModelParameters& p) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = TClock::now();
        TTrajectory Run;
        ComputeTrajectory(MemberOf(p), Run);
        Best = std::min(Best, MillisecondsSince(Start));
    }
    return Best;
}

void MeasureMove(std::int32_t Years) {
    FillInputs(Years);
    fZRV->mAnalysisExplore->trigger();
    WaitForCompleteRun();
    QSlider* Slider = fExploreWindow->Slider(TInputField::G);
    double FirstBest = 1e300, CompleteBest = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const qint64 Before = TWindowProbe::ShownPicture(fExploreWindow).cacheKey();
        const auto Start = TClock::now();
        Slider->setValue(Slider->value() + (Round % 2 == 0 ? 7 : -7));
        double First = -1;
        while (TWindowProbe::RunPending(fExploreWindow)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (First < 0 && TWindowProbe::ShownPicture(fExploreWindow).cacheKey() != Before) {
                First = MillisecondsSince(Start);
            }
        }
        const double Complete = MillisecondsSince(Start);
        FirstBest = std::min(FirstBest, First < 0 ? Complete : First);
        CompleteBest = std::min(CompleteBest, Complete);
    }
    const double Alone = ComputeAloneMilliseconds(TWindowProbe::ShownParameters(fExploreWindow));
    std::printf("%5d years: first partial curve %7.1f ms, complete picture %7.1f ms, ComputeTrajectory alone "
                "%7.1f ms, ratio %.3f\n",
                Years, FirstBest, CompleteBest, Alone, CompleteBest / Alone);
}

// A drag: the slider moves one step every 16 ms for two seconds while a 1 ms timer records how
// long the event loop kept it waiting.
void MeasureDrag(std::int32_t Years) {
    FillInputs(Years);
    fZRV->mAnalysisExplore->trigger();
    WaitForCompleteRun();
    QSlider* Slider = fExploreWindow->Slider(TInputField::G);
    QTimer Drag, Probe;
    Drag.setTimerType(Qt::PreciseTimer);
    Probe.setTimerType(Qt::PreciseTimer);
    int Step = 0;
    QObject::connect(&Drag, &QTimer::timeout, [&] { Slider->setValue(400 + (Step++ % 200)); });
    double Longest = 0;
    auto Last = TClock::now();
    QObject::connect(&Probe, &QTimer::timeout, [&] {
        Longest = std::max(Longest, MillisecondsSince(Last));
        Last = TClock::now();
    });
    Drag.start(16);
    Probe.start(1);
    const auto Start = TClock::now();
    Last = Start;
    while (MillisecondsSince(Start) < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    Drag.stop();
    Probe.stop();
    WaitForCompleteRun();
    std::printf("%5d years: longest wait of the event loop while dragging %6.1f ms (%d moves)\n", Years,
                Longest, Step);
}

} // namespace

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    TNoBoxes Boxes;
    SetDialogHandler(&Boxes);
    CreateApplicationWindows();
    for (std::int32_t Years : {100, 1000}) {
        MeasureMove(Years);
    }
    for (std::int32_t Years : {100, 1000}) {
        MeasureDrag(Years);
    }
    DestroyApplicationWindows();
    SetDialogHandler(nullptr);
    return Boxes.Count == 0 ? 0 : 1;
}
