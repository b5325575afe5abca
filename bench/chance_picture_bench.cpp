// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the chance window's picture of 200 and 2,000 runs of the mouse, snake and falcon over 50
// years: the whole picture, and the picture zoomed four times about its middle, where the faint runs
// are cut at the plot rectangle before they are counted.
// Run: build/bench/chance_picture_bench
#include "model/chance_model.h"
#include "plot/chance_plot.h"
#include "plot/locale_number_text.h"
#include "plot/picture_view.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>

namespace {

// Seed 1 is fixed, so repeated calls with the same number of runs simulate the same picture.
TChancePicture ChanceRuns(std::int32_t Runs) {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.Name3 = "falcon";
    p.N0 = 150, p.P0 = 20, p.Q0 = 10;
    p.A = 0.6, p.B = 0.015, p.C = 0.4, p.D = 0.004, p.E = 0.02, p.F = 0.8, p.G = 0.02;
    p.Years = 50;
    TChanceRequest Request;
    Request.Parameters = p;
    Request.Runs = Runs;
    Request.Seed = 1;
    // The division truncates and the floor of 1 keeps the stride from being zero on short runs:
    // 1,700 points give a stride of 1, 1,800 give 2, and 800 would give 0 without it.
    Request.PictureStride = std::max<std::int32_t>(1, RunPoints(p.Years) / 900);
    TChancePicture Picture;
    Picture.Parameters = p;
    Picture.Deterministic = ComputeRun(p);
    Picture.PictureStride = Request.PictureStride;
    std::vector<TChanceRunSummary> Results;
    ComputeChanceRuns(Request, Results, TChanceControl());
    // Results is moved from here, so the statistics below read the runs through Picture.Runs and
    // must come after this line.
    Picture.Runs = std::make_shared<const std::vector<TChanceRunSummary>>(std::move(Results));
    Picture.Statistics = ExtinctionStatistics(p, *Picture.Runs);
    return Picture;
}

void Draw(benchmark::State& State, bool Zoomed) {
    // The simulation runs before the timed loop, so only the drawing is measured.
    const TChancePicture Picture = ChanceRuns(static_cast<std::int32_t>(State.range(0)));
    const TPictureView Middle = ZoomedAbout(TPictureView{}, 4, 0.5, 0.5);
    QImage Image(900, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        // A new painter for every pass puts its setup and its end inside the measured time.
        QPainter Painter(&Image);
        if (Zoomed) {
            DrawChanceInView(Painter, Image.size(), Picture, Middle, LocaleDecimalSeparator());
        } else {
            DrawChance(Painter, Image.size(), Picture);
        }
        // Makes the pixels count as used, so that the compiler cannot drop the drawing.
        benchmark::DoNotOptimize(Image.constBits());
    }
}

void BM_WholePicture(benchmark::State& State) {
    Draw(State, false);
}

void BM_ZoomedPicture(benchmark::State& State) {
    Draw(State, true);
}

} // namespace

BENCHMARK(BM_WholePicture)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomedPicture)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int Argc, char** Argv) {
    // Must precede the QGuiApplication, whose constructor picks the platform; a value already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication Application(Argc, Argv);
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
