// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of Start and of one tick on the real main window (offscreen platform).
// Run: build/bench/animation_bench
// PrepareRun: a 100-year run with 750 pictures, from reading the inputs to the hidden pictures.
// Tick: one year of a prey and predator that swing between a few and nearly 300 animals from one
// year to the next, so most pictures change on every tick ("pictures changed" is the mean per tick);
// "with paint" also lets the event loop draw the window, as it does after each tick.
#include "app_windows.h"
#include "frame/error_report.h"
#include "windows/zrv_main.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QLineEdit>

namespace {

void FillInputs(const QStringList& Texts) {
    for (int i = 0; i < Texts.size(); ++i) {
        fZRV->InputEdit(static_cast<TInputField>(i))->setText(Texts[i]);
    }
}

// All three species decline from the start, so each maximum is its initial population of 250.
void FillDecliningInputs(const QString& Years) {
    FillInputs({"mouse", "snake", "falcon", "250", "250", "250", "0.01", "0.01", "0.5", "0.0001", "0.001",
                "1", "0.001", Years});
}

// Far from the equilibrium (125, 40) of a cycle whose small swings take two years: the orbit is wide
// and the yearly samples land far apart on it.
void FillSwingingInputs() {
    FillInputs(
        {"mouse", "snake", "", "250", "20", "0", "3.14159", "0.05", "3.14159", "0.05", "", "", "", "100"});
}

// Pictures shown or hidden between two counts of the visible ones.
std::int64_t PicturesChanged(const TSpeciesCounts& Before, const TSpeciesCounts& After) {
    std::int64_t Changed = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Changed += std::abs(After[s] - Before[s]);
    }
    return Changed;
}

void StartAfresh() {
    fZRV->mFileNew->trigger();
    fZRV->btStart->click();
    if (fZRV->btStart->text() != "Stop") {
        throw std::runtime_error("the run did not start");
    }
}

void BM_PrepareRun100Years750Pictures(benchmark::State& State) {
    FillDecliningInputs("100");
    for (auto _ : State) {
        StartAfresh();
    }
    const TSpeciesCounts& Counts = fZRV->CurrentRun().PictureCount;
    State.counters["pictures"] = Counts[0] + Counts[1] + Counts[2];
}
BENCHMARK(BM_PrepareRun100Years750Pictures)->Unit(benchmark::kMillisecond);

void TickChangingEveryTarget(benchmark::State& State, bool Paint) {
    // The run leaves species 3 out; its warning box would wait for a click. The benchmark may be
    // called several times, so the switch is set, not toggled.
    if (!fZRV->mSettingsNoWarnings->isChecked()) {
        fZRV->mSettingsNoWarnings->trigger();
    }
    FillSwingingInputs();
    StartAfresh();
    fZRV->tiLV->stop();
    fZRV->tiLVTimer(); // year 0
    std::int64_t Changed = 0, Ticks = 0;
    for (auto _ : State) {
        if (fZRV->CurrentRun().CurrentIndex > fZRV->CurrentRun().Points) {
            State.PauseTiming();
            StartAfresh();
            fZRV->tiLV->stop();
            fZRV->tiLVTimer();
            State.ResumeTiming();
        }
        const TSpeciesCounts Before = fZRV->CurrentRun().ShownCount;
        fZRV->tiLVTimer();
        Changed += PicturesChanged(Before, fZRV->CurrentRun().ShownCount);
        ++Ticks;
        // The event loop then draws what the tick changed; flushed outside the timing when not measured.
        if (!Paint) {
            State.PauseTiming();
        }
        QCoreApplication::processEvents();
        if (!Paint) {
            State.ResumeTiming();
        }
    }
    State.counters["pictures changed"] = static_cast<double>(Changed) / static_cast<double>(Ticks);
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
