// SPDX-License-Identifier: GPL-3.0-or-later
// The ensemble engine measured against the machine, in one run: its Euler steps per second on 1, 2,
// 4, 8 threads and all cores, and beside it, on as many threads and in the same instruction set, a
// kernel of multiplies and adds on independent vectors (no memory, nothing shared) whose scaling is
// the machine's ceiling: cores may share floating-point units, so "cores × one thread" is a limit no
// program reaches there. Prints both scalings and their ratio, one engine thread against one
// ComputeTrajectory, and the wall time of a sweep of 101 values over 100 years.
// Run: build/bench/ensemble_bench
// Every round gives each thread at least 0.2 s of work. Each figure is the best of three rounds, the
// engine's and the kernel's taken in turn so that both meet the same load from other programs; the
// load average is printed before and after.
#include "bench/fp_ceiling.h"
#include "model/ensemble.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double SecondsPerThread = 0.4;
constexpr int Rounds = 3;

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

template <typename TWork> double Seconds(TWork&& Work) {
    const auto Start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Members whose g differs a little, so no two lanes compute the same thing.
std::vector<TEnsembleMember> Members(std::size_t Count, std::int32_t Years) {
    std::vector<TEnsembleMember> Result;
    TModelParameters p = ChainOfThree(Years);
    for (std::size_t i = 0; i < Count; ++i) {
        p.G = 0.01 + 0.0001 * static_cast<double>(i % 100);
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

double EngineStepsPerSecond(const std::vector<TEnsembleMember>& Set, unsigned Threads) {
    TEnsembleControl Control;
    Control.Threads = Threads;
    std::vector<TRunSummary> Summaries;
    TEnsembleOutcome Outcome = TEnsembleOutcome::Complete;
    const double Time = Seconds([&] { Outcome = ComputeEnsemble(Set, Summaries, Control); });
    if (Outcome != TEnsembleOutcome::Complete) {
        std::fprintf(stderr, "the engine did not complete its runs\n");
        std::exit(1);
    }
    return StepsOf(Set) / Time;
}

// Operations per second of the kernel on Threads threads started together, each Iterations rounds.
double CeilingOperationsPerSecond(unsigned Threads, std::int64_t Iterations) {
    std::atomic<unsigned> Ready{0};
    std::atomic<bool> Go{false};
    // One cache line per thread for its result.
    std::vector<double> Sums(static_cast<std::size_t>(Threads) * 8);
    std::vector<std::thread> Workers;
    for (unsigned t = 0; t < Threads; ++t) {
        Workers.emplace_back([&, t] {
            ++Ready;
            while (!Go.load(std::memory_order_acquire)) {
            }
            Sums[t * 8] = RunFpCeiling(Iterations);
        });
    }
    while (Ready.load() < Threads) {
    }
    const double Time = Seconds([&] {
        Go.store(true, std::memory_order_release);
        for (std::thread& Worker : Workers) {
            Worker.join();
        }
    });
    double Check = 0;
    for (unsigned t = 0; t < Threads; ++t) {
        Check += Sums[t * 8];
    }
    if (!std::isfinite(Check)) {
        std::fprintf(stderr, "the kernel left the range of a double\n");
        std::exit(1);
    }
    return static_cast<double>(Threads) * static_cast<double>(Iterations) *
           static_cast<double>(FpCeilingOperationsPerIteration()) / Time;
}

std::string LoadAverage() {
    std::ifstream File("/proc/loadavg");
    std::string One, Five, Fifteen;
    File >> One >> Five >> Fifteen;
    return File ? One + " " + Five + " " + Fifteen : std::string("unknown");
}

} // namespace

int main() {
    const unsigned Cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t PerBatch = EnsembleRunsPerBatch();
    std::printf("SIMD target: %s (engine), %s (kernel); %zu runs per batch (lanes x interleaved vectors); "
                "%u cores\n",
                EnsembleTargetName(), FpCeilingTargetName(), PerBatch, Cores);
    std::printf("load average before (1, 5, 15 min): %s\n", LoadAverage().c_str());

    // One ComputeTrajectory of at least the time a thread gets.
    const std::int32_t SingleYears = 200;
    const TModelParameters p = ChainOfThree(SingleYears);
    TTrajectory Run;
    double SingleTime = 1e300;
    for (int Round = 0; Round < Rounds; ++Round) {
        SingleTime = std::min(SingleTime, Seconds([&] {
                                  ComputeTrajectory({p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G,
                                                     RunPoints(SingleYears), SingleYears},
                                                    Run);
                              }));
    }
    const double Single = static_cast<double>(RunPoints(SingleYears)) * SubStepsPerSample / SingleTime;

    // Work sized on one thread, two batches per thread of runs long enough for the time a thread gets,
    // grown until a round takes it: a machine that runs faster later still gives each thread 0.2 s.
    const int BatchesPerThread = 2;
    std::int32_t Years = 1;
    for (;;) {
        const std::vector<TEnsembleMember> Set = Members(PerBatch * BatchesPerThread, Years);
        const double Time = StepsOf(Set) / EngineStepsPerSecond(Set, 1);
        if (Time >= SecondsPerThread) {
            break;
        }
        Years = static_cast<std::int32_t>(std::ceil(Years * 1.1 * SecondsPerThread / Time));
    }
    std::int64_t Iterations = 1000000;
    for (;;) {
        const double Time = Seconds([&] { RunFpCeiling(Iterations); });
        if (Time >= SecondsPerThread) {
            break;
        }
        Iterations = static_cast<std::int64_t>(
            std::ceil(static_cast<double>(Iterations) * 1.1 * SecondsPerThread / Time));
    }

    std::vector<unsigned> ThreadCounts;
    for (unsigned t : {1u, 2u, 4u, 8u, Cores}) {
        if (t <= Cores && std::find(ThreadCounts.begin(), ThreadCounts.end(), t) == ThreadCounts.end()) {
            ThreadCounts.push_back(t);
        }
    }
    std::vector<double> Engine(ThreadCounts.size(), 0), Ceiling(ThreadCounts.size(), 0);
    for (std::size_t i = 0; i < ThreadCounts.size(); ++i) {
        const unsigned t = ThreadCounts[i];
        const std::vector<TEnsembleMember> Set = Members(PerBatch * BatchesPerThread * t, Years);
        for (int Round = 0; Round < Rounds; ++Round) {
            Engine[i] = std::max(Engine[i], EngineStepsPerSecond(Set, t));
            Ceiling[i] = std::max(Ceiling[i], CeilingOperationsPerSecond(t, Iterations));
        }
    }

    std::printf("runs of %d years, %zu per thread; kernel %lld rounds of %lld operations per thread\n", Years,
                PerBatch * BatchesPerThread, static_cast<long long>(Iterations),
                static_cast<long long>(FpCeilingOperationsPerIteration()));
    std::printf("%8s %15s %8s %8s %13s %8s %8s %7s\n", "threads", "engine steps/s", "wall s", "scaling",
                "kernel Gop/s", "wall s", "scaling", "ratio");
    for (std::size_t i = 0; i < ThreadCounts.size(); ++i) {
        const double EngineScaling = Engine[i] / Engine[0];
        const double CeilingScaling = Ceiling[i] / Ceiling[0];
        const double EngineWall =
            StepsOf(Members(PerBatch * BatchesPerThread * ThreadCounts[i], Years)) / Engine[i];
        const double CeilingWall = static_cast<double>(ThreadCounts[i]) * static_cast<double>(Iterations) *
                                   static_cast<double>(FpCeilingOperationsPerIteration()) / Ceiling[i];
        std::printf("%8u %15.4g %8.3f %8.2f %13.2f %8.3f %8.2f %7.3f\n", ThreadCounts[i], Engine[i],
                    EngineWall, EngineScaling, Ceiling[i] / 1e9, CeilingWall, CeilingScaling,
                    EngineScaling / CeilingScaling);
    }
    const double AllCoresRatio = (Engine.back() / Engine[0]) / (Ceiling.back() / Ceiling[0]);
    std::printf("engine scaling on all %u cores over the kernel's: %.3f (goal 0.95)\n", Cores, AllCoresRatio);
    std::printf("one ComputeTrajectory: %.4g steps/s; engine on one thread: %.2fx that (goal 6)\n", Single,
                Engine[0] / Single);

    const std::vector<TEnsembleMember> Sweep = Members(101, 100);
    std::vector<TRunSummary> Summaries;
    double SweepTime = 1e300;
    for (int Round = 0; Round < Rounds; ++Round) {
        SweepTime = std::min(SweepTime, Seconds([&] { ComputeEnsemble(Sweep, Summaries); }));
    }
    std::printf("sweep of 101 values over 100 years on all cores, wall: %.3f s\n", SweepTime);
    std::printf("load average after: %s\n", LoadAverage().c_str());
    return 0;
}
