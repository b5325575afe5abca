// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture's description costs, for each shipped sample: the whole run read afresh (a new run
// or language: the period measured, perhaps on the orbit continued past the run), and the part a
// zoomed picture shows with the whole run's reading kept (each step of the wheel).
// Run: build/bench/description_bench
#include "common/sample_runs.h"
#include "model/picture_description.h"

#include <benchmark/benchmark.h>

namespace {

void WholeRunRead(benchmark::State& State) {
    const TSampleRun Sample = RunSample(static_cast<std::int32_t>(State.range(0)));
    for (auto _ : State) {
        benchmark::DoNotOptimize(
            RunDescription(Sample.Parameters, Sample.Trajectory, 0, Sample.Parameters.Years, '.'));
    }
}
BENCHMARK(WholeRunRead)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

void ZoomedWithTheReadingKept(benchmark::State& State) {
    const TSampleRun Sample = RunSample(static_cast<std::int32_t>(State.range(0)));
    const TWholeRunReading Whole = ReadWholeRun(Sample.Parameters, Sample.Trajectory, '.');
    const double Years = Sample.Parameters.Years;
    for (auto _ : State) {
        benchmark::DoNotOptimize(
            RunDescription(Sample.Parameters, Sample.Trajectory, Years / 4, Years / 2, Whole, '.'));
    }
}
BENCHMARK(ZoomedWithTheReadingKept)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
