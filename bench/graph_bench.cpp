// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command beside the computing it needs: ComputeRun alone, the three drawing steps
// alone and in each look of the settings, their curves beside the same curves drawn point by point, and the
// whole command on the real windows (offscreen unless QT_QPA_PLATFORM says otherwise). Run:
// build/bench/graph_bench "added" on the GraphCommand rows is the command's time over ComputeRun's, minus 1:
// the share that reading the inputs, drawing and showing add to the computing.
#include "app_windows.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "plot/phase_plot.h"
#include "plot/plot_look.h"
#include "plot/run_plot.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// Three species in lasting cycles.
const TModelParameters Lively = [] {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.Name3 = "falcon";
    p.N0 = 80, p.P0 = 10, p.Q0 = 30;
    // a / b = f / g: the chain keeps cycling instead of losing a species.
    p.A = 1, p.B = 0.05, p.C = 0.5, p.D = 0.01, p.E = 0.01, p.F = 0.4, p.G = 0.02;
    return p;
}();

void Compute(const TModelParameters& p, std::int32_t Years, TTrajectory& Run) {
    TModelParameters Period = p;
    Period.Years = Years;
    Run = ComputeRun(Period);
    benchmark::DoNotOptimize(Run.N.back());
}

QImage PlotImage() {
    return QImage(1140, 600, QImage::Format_RGB32);
}

void Draw(QImage& Image, std::int32_t Years, const TTrajectory& Run) {
    TModelParameters p = Lively;
    p.Years = Years;
    DrawRunPlot(Image, GraphPlot, p, Run);
    benchmark::DoNotOptimize(Image.constBits());
}

template <typename TWork> double SecondsOf(TWork&& Work) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        Work();
        Best =
            std::min(Best, std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    }
    return Best;
}

void BM_ComputeRun(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TTrajectory Run;
    for (auto _ : State) {
        Compute(Lively, Years, Run);
    }
}

void BM_DrawPlot(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TTrajectory Run;
    Compute(Lively, Years, Run);
    QImage Image = PlotImage();
    for (auto _ : State) {
        Draw(Image, Years, Run);
    }
}

// The same plot in each look the settings give: lines and marks, high contrast, both.
void BM_DrawPlotInLook(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TPlotLook Look;
    Look.Marks = State.range(1) & 1;
    Look.HighContrast = State.range(1) & 2;
    TTrajectory Run;
    Compute(Lively, Years, Run);
    QImage Image = PlotImage();
    const TLookScope Scope(Look);
    for (auto _ : State) {
        Draw(Image, Years, Run);
    }
}

// The three curves drawn one line from each point to the next: the same pixels as DrawCurve's strokes.
void BM_CurvesPointByPoint(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TTrajectory Run;
    Compute(Lively, Years, Run);
    QImage Image = PlotImage();
    QPainter Painter(&Image);
    const TPlotRect Rect = GraphPlot;
    const double Maximum = ScaleMaximumOf(Run.N, Run.P, Run.Q);
    for (auto _ : State) {
        for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
            for (std::size_t i = 1; i < Run.T.size(); ++i) {
                Line(Painter, PlotX(Rect, Run.T[i - 1], Years), PlotY(Rect, (*Series)[i - 1], Maximum),
                     PlotX(Rect, Run.T[i], Years), PlotY(Rect, (*Series)[i], Maximum), clBlue, CurvePenWidth);
            }
        }
        benchmark::DoNotOptimize(Image.constBits());
    }
}

void BM_Curves(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TTrajectory Run;
    Compute(Lively, Years, Run);
    QImage Image = PlotImage();
    QPainter Painter(&Image);
    const TPlotRect Rect = GraphPlot;
    const double Maximum = ScaleMaximumOf(Run.N, Run.P, Run.Q);
    for (auto _ : State) {
        for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
            DrawCurve(Painter, Rect, Run.T, Years, *Series, Maximum, Run.T.size() - 1, clBlue, CurvePenWidth);
        }
        benchmark::DoNotOptimize(Image.constBits());
    }
}

// Counts the boxes a command would show; a valid input shows none.
struct TBoxCounter : TDialogHandler {
    int Count = 0;
    void ShowMessage(const QString&, const QString&, TMessageKind) override { ++Count; }
    QString InputBox(const QString&, const QString&, const QString& Default) override {
        ++Count;
        return Default;
    }
    QString SaveFileName(const QString&, const QString&, const QString&) override {
        ++Count;
        return {};
    }
    bool PrintSetup(QPrinter&) override {
        ++Count;
        return false;
    }
};

void FillInputs(const TModelParameters& p, std::int32_t Years) {
    const auto Real = [](double Value) { return QString::number(Value, 'g', 15); };
    const QString Texts[InputFieldCount] = {QString::fromStdString(p.Name1),
                                            QString::fromStdString(p.Name2),
                                            QString::fromStdString(p.Name3),
                                            Real(p.N0),
                                            Real(p.P0),
                                            Real(p.Q0),
                                            Real(p.A),
                                            Real(p.B),
                                            Real(p.C),
                                            Real(p.D),
                                            Real(p.E),
                                            Real(p.F),
                                            Real(p.G),
                                            QString::number(Years)};
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        fZRV->InputEdit(static_cast<TInputField>(i))->setText(Texts[i]);
    }
}

void BM_GraphCommand(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TBoxCounter Boxes;
    SetDialogHandler(&Boxes);
    if (!fZRV) {
        CreateApplicationWindows();
    }
    FillInputs(Lively, Years);
    const auto Command = [] {
        fZRV->btGraph->click();
        QCoreApplication::processEvents();
    };
    for (auto _ : State) {
        Command();
    }
    if (Boxes.Count > 0 || !fZRVG->isVisible()) {
        State.SkipWithError("the Graph command did not show its window");
    }
    TTrajectory Run;
    const double ComputeSeconds = SecondsOf([&] { Compute(Lively, Years, Run); });
    State.counters["added"] = SecondsOf(Command) / ComputeSeconds - 1;
    SetDialogHandler(nullptr);
}

} // namespace

// The phase plane of the same run, both panels, as its window draws it.
void BM_PhasePlane(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TModelParameters p = Lively;
    p.Years = Years;
    TTrajectory Run;
    Compute(p, Years, Run);
    const TPhaseReadout Readout = AnalyseRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    for (auto _ : State) {
        DrawPhasePlane(Image, p, Run, Readout);
        benchmark::DoNotOptimize(Image.constBits());
    }
}

// The same zoomed as far as the views go, a thousandth of each axis about the equilibrium: the
// orbits then reach a thousand times beyond the panels, cut at them.
void BM_PhasePlaneZoomed(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    TModelParameters p = Lively;
    p.Years = Years;
    TTrajectory Run;
    Compute(p, Years, Run);
    const TPhaseReadout Readout = AnalyseRun(p);
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560);
    std::vector<TPictureView> Views;
    for (const TPhasePanel& Panel : Panels) {
        const double X = p.C / p.D / Panel.XMaximum, Y = p.A / p.B / Panel.YMaximum;
        Views.push_back(ZoomedAbout(TPictureView{}, 1 / MinimumViewSpan, X, Y));
    }
    QImage Image(1140, 560, QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter Painter(&Image);
        DrawPhasePlaneInView(Painter, QSize(1140, 560), p, Run, Readout, {}, Views);
        benchmark::DoNotOptimize(Image.constBits());
    }
}

BENCHMARK(BM_ComputeRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPlot)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPlotInLook)->ArgsProduct({{100, 1000}, {1, 2, 3}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Curves)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvesPointByPoint)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphCommand)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhasePlane)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhasePlaneZoomed)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyApplicationWindows();
    return 0;
}
