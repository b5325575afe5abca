// The cost of Start and of one tick on the real main window (offscreen platform).
// Run: build/bench/animation_bench
// PrepareRun: a 100-year run with 750 pictures, from reading the inputs to the hidden pictures.
// Tick: one year in which every species' target changes by 225 of its 250 pictures; "with paint" also
// lets the event loop draw the window, as it does after each tick.
#include "app_windows.h"
#include "error_report.h"
#include "zrv_main.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>

namespace {

// All three species decline from the start, so each maximum is its initial population of 250.
void FillDecliningInputs(const QString& Years) {
    const QStringList Texts = {"mouse", "snake", "falcon", "250",   "250", "250",   "0.01",
                               "0.01",  "0.5",   "0.0001", "0.001", "1",   "0.001", Years};
    for (int i = 0; i < Texts.size(); ++i) {
        fZRV->InputEdit(static_cast<TInputField>(i))->setText(Texts[i]);
    }
}

void StartAfresh() {
    fZRV->mFileNewClick();
    fZRV->btStartClick();
    if (fZRV->btStart->text() != "Stop") {
        throw std::runtime_error("the run did not start");
    }
}

void BM_PrepareRun100Years750Pictures(benchmark::State& State) {
    FillDecliningInputs("100");
    for (auto _ : State) {
        StartAfresh();
    }
    const TSpeciesCounts& Counts = fZRV->RunState.PictureCount;
    State.counters["pictures"] = Counts[0] + Counts[1] + Counts[2];
}
BENCHMARK(BM_PrepareRun100Years750Pictures)->Unit(benchmark::kMillisecond);

// Every year alternates between all 250 and 25 animals of each species.
void AlternateEveryYear(TRunState& Run) {
    for (TSimulationValues* Series : {&Run.Trajectory.N, &Run.Trajectory.P, &Run.Trajectory.Q}) {
        for (std::size_t k = 0; k < Series->size(); k += SamplesPerYear) {
            (*Series)[k] = (k / SamplesPerYear) % 2 == 0 ? 250 : 25;
        }
    }
}

void TickChangingEveryTarget(benchmark::State& State, bool Paint) {
    FillDecliningInputs("1000");
    StartAfresh();
    fZRV->tiLV->stop();
    AlternateEveryYear(fZRV->RunState);
    fZRV->tiLVTimer(); // year 0: all 750 shown
    for (auto _ : State) {
        if (fZRV->RunState.CurrentIndex > fZRV->RunState.Points) {
            State.PauseTiming();
            fZRV->RunState.CurrentIndex = 0;
            State.ResumeTiming();
        }
        fZRV->tiLVTimer();
        // The event loop then draws what the tick changed; flushed outside the timing when not measured.
        if (!Paint) {
            State.PauseTiming();
        }
        QCoreApplication::processEvents();
        if (!Paint) {
            State.ResumeTiming();
        }
    }
    State.counters["pictures changed"] = 3 * 225;
}
BENCHMARK_CAPTURE(TickChangingEveryTarget, tick, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TickChangingEveryTarget, tick with paint, true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    PrepareDisplay();
    TZrvApplication Application(Argc, Argv);
    ApplyApplicationFont();
    CreateApplicationWindows();
    fZRV->show();
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyApplicationWindows();
    return 0;
}
