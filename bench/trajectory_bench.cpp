// SPDX-License-Identifier: GPL-3.0-or-later
// Euler steps per second of ComputeTrajectory beside the bare arithmetic of the same steps.
// Run: build/bench/trajectory_bench
// "steps/s" is the speed of each; "ratio" on the ComputeTrajectory rows is its time over the bare loop's.
#include "model/population_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

struct TRates {
    double a = 1, b = 0.1, c = 0.5, d = 0.02, e = 0.1, f = 0.3, g = 0.05;
};

// Rates as run-time values, as the model gets them: constants would let the compiler fold a * N into N.
TRates RuntimeRates() {
    TRates Rates;
    benchmark::DoNotOptimize(Rates);
    return Rates;
}

// The same arithmetic and clamps with nothing around it: the speed limit of one step's dependency chain.
double PlainLoop(std::int64_t Steps, const TRates& r) {
    const double dt = 1.0 / (SamplesPerYear * 1000.0);
    double N = 10, P = 5, Q = 2;
    for (std::int64_t i = 0; i < Steps; ++i) {
        const double dN = (r.a * N - r.b * N * P) * dt;
        const double dP = (r.d * N * P - r.c * P - r.e * P * Q) * dt;
        const double dQ = (r.g * P * Q - r.f * Q) * dt;
        N = N + dN;
        if (N < 0)
            N = 0;
        P = P + dP;
        if (P < 0)
            P = 0;
        Q = Q + dQ;
        if (Q < 0)
            Q = 0;
    }
    return N + P + Q;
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

void BM_ComputeTrajectory(benchmark::State& State) {
    const auto Years = static_cast<std::int32_t>(State.range(0));
    const std::int32_t Points = RunPoints(Years);
    const std::int64_t Steps = static_cast<std::int64_t>(Points) * SubStepsPerSample;
    const TRates r = RuntimeRates();
    TTrajectory Run;
    const auto Compute = [&] {
        ComputeTrajectory({10, 5, 2, r.a, r.b, r.c, r.d, r.e, r.f, r.g, Points, Years}, Run);
        benchmark::DoNotOptimize(Run.N.back());
    };
    for (auto _ : State) {
        Compute();
    }
    State.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(Steps), benchmark::Counter::kIsIterationInvariantRate);
    const double Bare = SecondsOf([&] { benchmark::DoNotOptimize(PlainLoop(Steps, r)); });
    State.counters["ratio"] = SecondsOf(Compute) / Bare;
}

void BM_PlainLoop(benchmark::State& State) {
    const std::int64_t Steps = State.range(0) * SamplesPerYear * SubStepsPerSample;
    const TRates r = RuntimeRates();
    for (auto _ : State) {
        benchmark::DoNotOptimize(PlainLoop(Steps, r));
    }
    State.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(Steps), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_ComputeTrajectory)->Arg(5)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoop)->Arg(5)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
