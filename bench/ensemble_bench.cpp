// SPDX-License-Identifier: GPL-3.0-or-later
// Euler steps per second of one ComputeTrajectory, of the ensemble engine on one thread and on all
// cores, their ratios, and the wall time of a sweep of 101 values of g over 100 years.
// Run: build/bench/ensemble_bench
// The machine may be shared: the figures are the best of three rounds.
#include "model/ensemble.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

TModelParameters ChainOfThree(std::int32_t Years) {
    TModelParameters p;
    p.N0 = 100;
    p.P0 = 10;
    p.Q0 = 2;
    p.A = 1;
    p.B = 0.1;
    p.C = 0.5;
    p.D = 0.02;
    p.E = 0.1;
    p.F = 0.3;
    p.G = 0.016;
    p.Years = Years;
    return p;
}

template <typename TWork> double BestSeconds(TWork&& Work) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        Work();
        Best =
            std::min(Best, std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    }
    return Best;
}

// Members whose g differs a little, so no two lanes compute the same thing.
std::vector<TEnsembleMember> Members(std::size_t Count, std::int32_t Years) {
    std::vector<TEnsembleMember> Result;
    TModelParameters p = ChainOfThree(Years);
    for (std::size_t i = 0; i < Count; ++i) {
        p.G = 0.01 + 0.0001 * static_cast<double>(i);
        Result.push_back(MemberOf(p));
    }
    return Result;
}

double StepsOf(const std::vector<TEnsembleMember>& Set) {
    double Steps = 0;
    for (const TEnsembleMember& m : Set) {
        Steps += static_cast<double>(m.Points) * SubStepsPerSample;
    }
    return Steps;
}

double EnsembleStepsPerSecond(const std::vector<TEnsembleMember>& Set, unsigned Threads) {
    TEnsembleControl Control;
    Control.Threads = Threads;
    std::vector<TRunSummary> Summaries;
    const double Seconds = BestSeconds([&] { ComputeEnsemble(Set, Summaries, Control); });
    return StepsOf(Set) / Seconds;
}

} // namespace

int main() {
    const unsigned Cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t PerBatch = EnsembleRunsPerBatch();
    std::printf("SIMD target: %s, %zu runs per batch (lanes x interleaved vectors), %u cores\n",
                EnsembleTargetName(), PerBatch, Cores);

    const std::int32_t Years = 20;
    const TModelParameters p = ChainOfThree(Years);
    TTrajectory Run;
    const double SingleSeconds = BestSeconds([&] {
        ComputeTrajectory(p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G, Years * SamplesPerYear, Years,
                          Run);
    });
    const double Single = static_cast<double>(Years) * SamplesPerYear * SubStepsPerSample / SingleSeconds;
    const double OneThread = EnsembleStepsPerSecond(Members(PerBatch * 2, Years), 1);
    const double AllCores = EnsembleStepsPerSecond(Members(PerBatch * 2 * Cores, Years), 0);

    std::printf("%-44s %10.3g steps/s\n", "one ComputeTrajectory", Single);
    std::printf("%-44s %10.3g steps/s  %6.2fx the single run (goal 6)\n", "engine, one thread", OneThread,
                OneThread / Single);
    std::printf("%-44s %10.3g steps/s  %6.2fx one thread = %.2f x cores (goal 0.8)\n", "engine, all cores",
                AllCores, AllCores / OneThread, AllCores / OneThread / Cores);

    const std::vector<TEnsembleMember> Sweep = Members(101, 100);
    std::vector<TRunSummary> Summaries;
    const double SweepSeconds = BestSeconds([&] { ComputeEnsemble(Sweep, Summaries); });
    std::printf("%-44s %10.3f s\n", "sweep of 101 values over 100 years, wall", SweepSeconds);
    return 0;
}
