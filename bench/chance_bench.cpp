// SPDX-License-Identifier: GPL-3.0-or-later
// Events per second of the chance runs on one thread and on all cores, beside the machine's own
// ceiling measured in the same run (as many unshared computations as cores at once: cores here share
// their floating-point units, so "all cores" cannot be "cores × one thread"), and the wall time of
// 1,000 runs of sample 7 of the sample file over its 50 years. On one thread they stand beside a
// plain direct-method simulation of the same seven events (std::mt19937, one logarithm per event,
// the event found by walking the rates, a switch to apply it), which the engine should not fall
// behind for all its counter-based generator and its bookkeeping.
// Run: build/bench/chance_bench [samples.ini]   (default: data/samples.ini of the source tree)
// The machine may be shared: the figures are the best of three rounds.
#include "model/chance_model.h"
#include "model/ini_reader.h"
#include "model/sample_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {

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

double EventsPerSecond(const TModelParameters& p, std::int32_t Runs, unsigned Threads,
                       double* Seconds = nullptr) {
    TChanceRequest Request;
    Request.Parameters = p;
    Request.Runs = Runs;
    Request.PictureStride = 12;
    TChanceControl Control;
    Control.Threads = Threads;
    std::vector<TChanceRunSummary> Result;
    const double Best = BestSeconds([&] { ComputeChanceRuns(Request, Result, Control); });
    double Events = 0;
    for (const TChanceRunSummary& Run : Result) {
        Events += static_cast<double>(Run.Events);
    }
    if (Seconds != nullptr) {
        *Seconds = Best;
    }
    return Events / Best;
}

// The ceiling for Threads threads: each computes runs of its own on one thread of ComputeChanceRuns
// at the same time, sharing nothing, so what they reach is what the machine gives that many
// threads for this very work.
double IndependentEventsPerSecond(const TModelParameters& p, std::int32_t RunsEach, unsigned Threads) {
    std::vector<std::vector<TChanceRunSummary>> Results(Threads);
    const double Seconds = BestSeconds([&] {
        std::vector<std::thread> Workers;
        for (unsigned t = 0; t < Threads; ++t) {
            Workers.emplace_back([&, t] {
                TChanceRequest Request;
                Request.Parameters = p;
                Request.Seed = 1000 + t;
                Request.Runs = RunsEach;
                Request.PictureStride = 12;
                TChanceControl Control;
                Control.Threads = 1;
                ComputeChanceRuns(Request, Results[t], Control);
            });
        }
        for (std::thread& w : Workers) {
            w.join();
        }
    });
    double Events = 0;
    for (const std::vector<TChanceRunSummary>& Set : Results) {
        for (const TChanceRunSummary& Run : Set) {
            Events += static_cast<double>(Run.Events);
        }
    }
    return Events / Seconds;
}

// The plain simulation: Runs runs of sample 7 on this thread, keeping what the engine keeps (the
// counts at every year and at every twelfth sample). Once the mid-level predator is gone it stops:
// the prey's pure birth would be billions of events one by one, which the engine draws at once.
double PlainEventsPerSecond(const TModelParameters& p, std::int32_t Runs) {
    double Events = 0;
    double Kept = 0;
    const double Seconds = BestSeconds([&] {
        std::mt19937 Generator(1);
        const auto Uniform = [&Generator] { return (static_cast<double>(Generator()) + 0.5) * 0x1p-32; };
        Events = 0;
        const std::int32_t Points = RunPoints(p.Years);
        const double h = static_cast<double>(p.Years) / static_cast<double>(Points);
        std::vector<std::array<double, SpeciesCount>> Yearly, Picture;
        for (std::int32_t r = 0; r < Runs; ++r) {
            const std::array<double, SpeciesCount> Start = ChanceStart(p);
            double N = Start[0], P = Start[1], Q = Start[2], t = 0, Next = 0;
            bool Pending = false;
            Yearly.clear();
            Picture.clear();
            for (std::int32_t i = 0; i <= Points; ++i) {
                const double Until = static_cast<double>(i) * h;
                while (P > 0) {
                    const double Rates[7] = {p.A * N,     p.B * N * P, p.D * N * P, p.C * P,
                                             p.E * P * Q, p.G * P * Q, p.F * Q};
                    double Total = 0;
                    for (double Rate : Rates) {
                        Total += Rate;
                    }
                    if (!Pending) {
                        Next = t - std::log(Uniform()) / Total;
                        Pending = true;
                    }
                    if (Next > Until) {
                        break;
                    }
                    t = Next;
                    Pending = false;
                    double Point = Uniform() * Total;
                    int Event = 0;
                    while (Event < 6 && Point >= Rates[Event]) {
                        Point -= Rates[Event];
                        ++Event;
                    }
                    switch (Event) {
                    case 0:
                        N += 1;
                        break;
                    case 1:
                        N -= 1;
                        break;
                    case 2:
                        P += 1;
                        break;
                    case 3:
                    case 4:
                        P -= 1;
                        break;
                    case 5:
                        Q += 1;
                        break;
                    default:
                        Q -= 1;
                        break;
                    }
                    Events += 1;
                }
                if (i % SamplesPerYear == 0) {
                    Yearly.push_back({N, P, Q});
                }
                if (i % 12 == 0) {
                    Picture.push_back({N, P, Q});
                }
            }
            Kept += Yearly.back()[0] + Picture.back()[1];
        }
    });
    // What the runs kept is used, so that no compiler leaves them out.
    if (Kept < 0) {
        std::printf("%g\n", Kept);
    }
    return Events / Seconds;
}

} // namespace

int main(int argc, char** argv) {
    const char* Path = argc > 1 ? argv[1] : ZRV_SAMPLES_FILE;
    const TIniReader File = TIniReader::FromFile(Path);
    TModelParameters Sample7;
    LoadSampleValues(File, 7, '.', Sample7, [](TInputField, const std::string&) {});
    if (Sample7.Years <= 0) {
        std::fprintf(stderr, "no sample 7 in %s\n", Path);
        return 1;
    }
    const unsigned Cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("%u cores; sample 7 of %s over %d years\n", Cores, Path, Sample7.Years);

    const double One = EventsPerSecond(Sample7, 200, 1);
    const double Plain = PlainEventsPerSecond(Sample7, 200);
    const double All = EventsPerSecond(Sample7, static_cast<std::int32_t>(200 * Cores), 0);
    const double Ceiling = IndependentEventsPerSecond(Sample7, 200, Cores);
    std::printf("%-44s %10.3g events/s\n", "chance runs, one thread", One);
    std::printf("%-44s %10.3g events/s  %6.2fx of it (goal at least 1)\n",
                "plain direct method (mt19937), one thread", Plain, One / Plain);
    std::printf("%-44s %10.3g events/s  %6.2fx one thread\n", "chance runs, all cores", All, All / One);
    std::printf("%-44s %10.3g events/s  %6.2fx one thread\n", "ceiling: one unshared computation per core",
                Ceiling, Ceiling / One);
    std::printf("%-44s %10.2f of the ceiling (goal 0.8)\n", "all cores", All / Ceiling);

    double Wall = 0;
    EventsPerSecond(Sample7, 1000, 0, &Wall);
    std::printf("%-44s %10.3f s (goal well under 1 s)\n", "1,000 runs of sample 7, all cores, wall", Wall);
    double WallOne = 0;
    EventsPerSecond(Sample7, 1000, 1, &WallOne);
    std::printf("%-44s %10.3f s\n", "1,000 runs of sample 7, one thread, wall", WallOne);
    return 0;
}
