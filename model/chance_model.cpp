// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chance_model.h"

#include "model/csv_text.h"
#include "model/elementary.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/run_export.h"
#include "model/usable_cores.h"

#include <Random123/philox.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The random numbers of one run: Philox keyed by the seed and the run's number, its counter
// counting the blocks drawn, so no run depends on which thread computes it or on what came before.
class TRandomStream {
public:
    TRandomStream(std::uint64_t Seed, std::int32_t Run) {
        Key = {{Seed, static_cast<std::uint64_t>(static_cast<std::uint32_t>(Run))}};
        Counter = {{0, 0, 0, 0}};
    }

    // Uniform in (0, 1), never 0 or 1: the logarithms below stay finite.
    double Uniform() {
        if (Used == BufferSize) {
            Refill();
        }
        return Buffer[Used++];
    }

    double Normal() {
        const double Radius = std::sqrt(-2 * zrv_math::Log(Uniform()));
        return Radius * zrv_math::Cos(6.283185307179586 * Uniform());
    }

    // Marsaglia and Tsang's method; Shape >= 1.
    double Gamma(double Shape) {
        const double d = Shape - 1.0 / 3;
        const double c = 1 / std::sqrt(9 * d);
        for (;;) {
            const double x = Normal();
            const double w = 1 + c * x;
            if (w <= 0) {
                continue;
            }
            const double v = w * w * w;
            const double u = Uniform();
            if (zrv_math::Log(u) < 0.5 * x * x + d - d * v + d * zrv_math::Log(v)) {
                return d * v;
            }
        }
    }

    // By multiplication of uniforms below a mean of 10, by Hörmann's transformed rejection (PTRS)
    // above; both exact.
    double Poisson(double Mean) {
        if (!(Mean > 0)) {
            return 0;
        }
        if (Mean < 10) {
            const double Limit = zrv_math::Exp(-Mean);
            double k = 0;
            double Product = Uniform();
            while (Product > Limit) {
                ++k;
                Product *= Uniform();
            }
            return k;
        }
        const double RootMean = std::sqrt(Mean);
        const double b = 0.931 + 2.53 * RootMean;
        const double a = -0.059 + 0.02483 * b;
        const double LogInverseAlpha = zrv_math::Log(1.1239 + 1.1328 / (b - 3.4));
        const double vr = 0.9277 - 3.6224 / (b - 2);
        for (;;) {
            const double U = Uniform() - 0.5;
            const double V = Uniform();
            const double us = 0.5 - std::fabs(U);
            const double k = std::floor((2 * a / us + b) * U + Mean + 0.43);
            if (us >= 0.07 && V <= vr) {
                return k;
            }
            if (k < 0 || (us < 0.013 && V > us)) {
                continue;
            }
            if (zrv_math::Log(V) + LogInverseAlpha - zrv_math::Log(a / (us * us) + b) <=
                LogPoissonProbability(k, Mean)) {
                return k;
            }
        }
    }

private:
    // log(Mean^k e^-Mean / k!), written so that nothing cancels when k and Mean are large and close:
    // with Stirling's series, k·log(Mean) − Mean − log k! becomes (x − Mean) − k·log1p((x − Mean)/Mean)
    // − log(x)/2 − log(2π)/2 − the series, x = k + 1.
    static double LogPoissonProbability(double k, double Mean) {
        if (k < 10) {
            double LogFactorial = 0;
            for (double j = 2; j <= k; ++j) {
                LogFactorial += zrv_math::Log(j);
            }
            return k * zrv_math::Log(Mean) - Mean - LogFactorial;
        }
        const double x = k + 1;
        const double Excess = x - Mean;
        const double x2 = x * x;
        const double Series = (1.0 / 12 - (1.0 / 360 - 1.0 / (1260 * x2)) / x2) / x;
        return Excess - k * zrv_math::Log1p(Excess / Mean) - 0.5 * zrv_math::Log(x) - 0.9189385332046728 -
               Series;
    }

    // The next blocks at once, as uniforms in the order they are drawn: the blocks' rounds are
    // independent of each other, so the processor overlaps them, where one block at a time waits
    // for each round of its multiplications in turn.
    void Refill() {
        for (int j = 0; j < BlocksAtOnce; ++j) {
            r123::Philox4x64::ctr_type Count = Counter;
            Count.v[0] += static_cast<std::uint64_t>(j);
            const r123::Philox4x64::ctr_type Block = Generator(Count, Key);
            for (int i = 0; i < 4; ++i) {
                Buffer[4 * j + i] = (static_cast<double>(Block.v[i] >> 11) + 0.5) * 0x1p-53;
            }
        }
        Counter.v[0] += BlocksAtOnce;
        Used = 0;
    }

    static constexpr int BlocksAtOnce = 8;
    static constexpr int BufferSize = 4 * BlocksAtOnce;
    r123::Philox4x64 Generator;
    r123::Philox4x64::key_type Key;
    r123::Philox4x64::ctr_type Counter;
    double Buffer[BufferSize];
    int Used = BufferSize;
};

enum class TRunEnd { Done, Cancelled, TooManyEvents };

// The caller's cancel, and the stop that one run passing the limit gives the others.
struct TStopFlags {
    const std::atomic<bool>* Cancel = nullptr;
    const std::atomic<bool>* Stop = nullptr;
    bool Raised() const {
        return (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) ||
               (Stop != nullptr && Stop->load(std::memory_order_relaxed));
    }
};

// One run of the seven events. A species at 0 stays there: every event that adds an animal has a
// rate proportional to its own count. Once the mid-level predator is gone the prey can neither die
// nor feed anyone: it is then a pure birth process on its own, and its count is carried from sample
// to sample by one exact draw of that process's distribution instead of one event per birth, which
// would be billions within a few decades of e^(a·t).
class TChanceProcess {
    static constexpr int EventKinds = 7;

public:
    TChanceProcess(const TModelParameters& p, std::uint64_t Seed, std::int32_t Run)
        : a(p.A), b(p.B), c(p.C), d(p.D), e(p.E), f(p.F), g(p.G), Random(Seed, Run) {
        const std::array<double, SpeciesCount> Start = ChanceStart(p);
        N = Start[0];
        P = Start[1];
        Q = Start[2];
        FreePrey = !(P > 0);
    }

    TRunEnd AdvanceTo(double Until, const TStopFlags& Flags) {
        // Most samples see no event: an event drawn beyond this one waits, and since nothing has
        // happened its rates are those it was drawn with (in the prey's own growth they do not
        // depend on the prey), so they need not be added up again.
        if (!(HavePending && Next > Until)) {
            if (const TRunEnd End = HappenUntil(Until, Flags); End != TRunEnd::Done) {
                return End;
            }
        }
        if (FreePrey && N > 0 && Until > FreeSince) {
            N = PureBirth(N, a * (Until - FreeSince));
            FreeSince = Until;
        }
        return TRunEnd::Done;
    }

    // Events one after another, each with its moment and the counts after it.
    static constexpr int BatchSize = 64;
    struct TBatch {
        int Count = 0;
        bool Full = false;
        double Times[BatchSize];
        std::array<double, SpeciesCount> After[BatchSize];
    };

    // The events from now until End, into Batch until it is full, while the mid-level predator
    // lives: then nothing but events changes the counts, so these are the events AdvanceTo gives
    // sample by sample, drawn in the same order, and the samples can be read off their moments
    // afterwards. Deciding sample by sample whether the next event comes first is chance's call,
    // which the processor guesses wrong about every other time, each time after waiting for the
    // logarithm and the division that decide it. The batch ends after an event that leaves the prey
    // on its own, whose samples AdvanceTo then takes one by one.
    TRunEnd HappenAhead(double End, const TStopFlags& Flags, TBatch& Batch) {
        Batch.Count = 0;
        Batch.Full = false;
        return HappenUntil<true>(End, Flags, &Batch);
    }
    bool PreyOnItsOwn() const { return FreePrey; }

    std::array<double, SpeciesCount> Counts() const { return {N, P, Q}; }
    const std::array<std::optional<double>, SpeciesCount>& ExtinctionTime() const { return Extinct; }
    std::int64_t EventCount() const { return Events; }

private:
    // The events up to Until, and with Ahead into Batch as HappenAhead says. The state is worked on
    // in locals, which stay in registers where the members would go to memory and back around
    // every call of the logarithm.
    template <bool Ahead = false>
    TRunEnd HappenUntil(double Until, const TStopFlags& Flags, TBatch* Batch = nullptr) {
        double n = N, p = P, q = Q, Time = t, Pending = Next;
        bool Waiting = HavePending, Free = FreePrey;
        std::int64_t Count = Events;
        TRunEnd End = TRunEnd::Done;
        for (;;) {
            // The running sums of the seven rates, added in their order: the last is the total.
            // Events of rate 0 add nothing, so they neither move a sum nor can be chosen.
            const double Rates[EventKinds] = {Free ? 0 : a * n, b * n * p, d * n * p, c * p,
                                              e * p * q,        g * p * q, f * q};
            double Sums[EventKinds];
            double Total = 0;
            for (int k = 0; k < EventKinds; ++k) {
                Total = Total + Rates[k];
                Sums[k] = Total;
            }
            if (!(Total > 0)) {
                Waiting = false;
                break;
            }
            if (!Waiting) {
                Pending = Time - zrv_math::Log(Random.Uniform()) / Total;
                Waiting = true;
            }
            if (Pending > Until) {
                break;
            }
            Time = Pending;
            Waiting = false;
            const double(&Delta)[SpeciesCount] = Change[Choose(Rates, Sums, Random.Uniform() * Total)];
            n += Delta[0];
            p += Delta[1];
            q += Delta[2];
            // A count that has just reached 0: the species died out now (one at 0 before has no
            // event).
            if (n == 0 || p == 0 || q == 0) {
                const double Counts[SpeciesCount] = {n, p, q};
                for (std::size_t s = 0; s < SpeciesCount; ++s) {
                    if (Delta[s] < 0 && Counts[s] == 0) {
                        Extinct[s] = Time;
                    }
                }
                if (Delta[1] < 0 && p == 0 && !Free) {
                    Free = true;
                    FreeSince = Time;
                }
            }
            ++Count;
            if constexpr (Ahead) {
                Batch->Times[Batch->Count] = Time;
                Batch->After[Batch->Count] = {n, p, q};
                ++Batch->Count;
            }
            if (Count > ChanceEventLimit) {
                End = TRunEnd::TooManyEvents;
                break;
            }
            if ((Count & 4095) == 0 && Flags.Raised()) {
                End = TRunEnd::Cancelled;
                break;
            }
            if constexpr (Ahead) {
                if (Free) {
                    break;
                }
                if (Batch->Count == BatchSize) {
                    Batch->Full = true;
                    break;
                }
            }
        }
        N = n;
        P = p;
        Q = q;
        t = Time;
        Next = Pending;
        HavePending = Waiting;
        FreePrey = Free;
        Events = Count;
        return End;
    }

    // The event whose share of the total rate holds Point: the first whose running sum passes it,
    // which is the number of sums at or below it, counted without a branch (the event is chance's,
    // so a branch on it would be mispredicted every other time). Rounding can leave Point at the
    // very end, which then belongs to the last event that can happen.
    static int Choose(const double (&Rates)[EventKinds], const double (&Sums)[EventKinds], double Point) {
        int Below = 0;
        for (int k = 0; k < EventKinds; ++k) {
            Below += Sums[k] <= Point ? 1 : 0;
        }
        if (Below < EventKinds) {
            return Below;
        }
        int Last = 0;
        for (int k = 0; k < EventKinds; ++k) {
            Last = Rates[k] > 0 ? k : Last;
        }
        return Last;
    }

    // What each event does to the three counts: a prey born or eaten, a mid-level predator born,
    // dying or eaten, a top predator born or dying.
    static constexpr double Change[EventKinds][SpeciesCount] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
                                                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};

    // A pure birth process of rate a per animal from Count animals over a time with a·time = Growth
    // ends at Count + a negative binomial number: a Poisson count of a Gamma(Count) mean. Beyond
    // WholeAnimalLimit a double no longer holds every whole number and the spread of that growth,
    // a fraction 1/√Count of it, is below what a double or a picture shows: the count then grows by
    // its mean, which also keeps an overflowing count from reaching the samplers.
    double PureBirth(double Count, double Growth) {
        const double Scale = zrv_math::Expm1(Growth);
        if (!(Scale > 0)) {
            return Count;
        }
        if (!(Count < WholeAnimalLimit)) {
            return Count * zrv_math::Exp(Growth);
        }
        // A growth so fast that the mean of the births passes the whole numbers too (or every
        // number: a growth rate of thousands a year) adds that mean, for the same reason.
        const double Births = Random.Gamma(Count) * Scale;
        return Count + (Births < WholeAnimalLimit ? Random.Poisson(Births) : Births);
    }
    static constexpr double WholeAnimalLimit = 0x1p53;

    double a, b, c, d, e, f, g;
    TRandomStream Random;
    double N = 0, P = 0, Q = 0;
    double t = 0, Next = 0, FreeSince = 0;
    bool HavePending = false;
    bool FreePrey = false;
    std::int64_t Events = 0;
    std::array<std::optional<double>, SpeciesCount> Extinct;
};

// Runs a run to its end, handing Sink sample 0 and the samples Next names (Next(i), the first one
// kept at or after i, is at least i) with their counts. The samples between are passed over: most
// of them fall between two events, and telling which events come before a sample that nobody keeps
// would only cost time.
template <typename TNext, typename TSink>
TRunEnd RunSamples(const TModelParameters& p, const TStopFlags& Flags, TChanceProcess& Process,
                   const TNext& Next, TSink&& Sink) {
    const std::int32_t Points = RunPoints(p.Years);
    // The same sample times as ComputeTrajectory's.
    const double h = static_cast<double>(p.Years) / static_cast<double>(Points);
    const auto TimeOf = [h](std::int32_t i) { return static_cast<double>(i) * h; };
    Sink(0, 0.0, Process.Counts());
    std::int32_t Kept = Next(1);
    TChanceProcess::TBatch Batch;
    // i: the first sample the process has not reached.
    for (std::int32_t i = 1; i <= Points;) {
        if (Process.PreyOnItsOwn()) {
            // Its births are drawn sample by sample.
            const TRunEnd End = Process.AdvanceTo(TimeOf(i), Flags);
            if (End != TRunEnd::Done) {
                return End;
            }
            if (Flags.Raised()) {
                return TRunEnd::Cancelled;
            }
            if (i == Kept) {
                Sink(i, TimeOf(i), Process.Counts());
                Kept = Next(i + 1);
            }
            ++i;
            continue;
        }
        std::array<double, SpeciesCount> Shown = Process.Counts();
        const TRunEnd End = Process.HappenAhead(TimeOf(Points), Flags, Batch);
        // A sample shows the events at or before its time, as AdvanceTo(its time) leaves them.
        for (int k = 0; k < Batch.Count; ++k) {
            for (; Kept <= Points && TimeOf(Kept) < Batch.Times[k]; Kept = Next(Kept + 1)) {
                if (Flags.Raised()) {
                    return TRunEnd::Cancelled;
                }
                Sink(Kept, TimeOf(Kept), Shown);
            }
            Shown = Batch.After[k];
        }
        if (End != TRunEnd::Done) {
            return End;
        }
        if (Batch.Full) {
            continue; // the samples after the last event wait for the next events
        }
        if (Process.PreyOnItsOwn()) {
            // Sample by sample from the one of the last event, the first not before it.
            const double Moment = Batch.Times[Batch.Count - 1];
            i = std::clamp(static_cast<std::int32_t>(std::ceil(Moment / h)), 1, Points + 1);
            while (i > 1 && !(TimeOf(i - 1) < Moment)) {
                --i;
            }
            while (i <= Points && TimeOf(i) < Moment) {
                ++i;
            }
            continue;
        }
        // No event comes before the end.
        for (; Kept <= Points; Kept = Next(Kept + 1)) {
            if (Flags.Raised()) {
                return TRunEnd::Cancelled;
            }
            Sink(Kept, TimeOf(Kept), Shown);
        }
        break;
    }
    return TRunEnd::Done;
}

TRunEnd SummarizeRun(const TChanceRequest& Request, std::int32_t Run, const TStopFlags& Flags,
                     TChanceRunSummary& Summary) {
    const std::int32_t Stride = std::max<std::int32_t>(Request.PictureStride, 1);
    const std::int32_t Points = RunPoints(Request.Parameters.Years);
    Summary = TChanceRunSummary();
    Summary.Yearly.reserve(static_cast<std::size_t>(Request.Parameters.Years) + 1);
    Summary.Picture.reserve(static_cast<std::size_t>(Points / Stride) + 1);
    TChanceProcess Process(Request.Parameters, Request.Seed, Run);
    // The whole years and every Stride-th sample.
    const auto RoundUp = [](std::int32_t i, std::int32_t Step) { return (i + Step - 1) / Step * Step; };
    const auto Next = [&](std::int32_t i) {
        return std::min(RoundUp(i, SamplesPerYear), RoundUp(i, Stride));
    };
    const TRunEnd End = RunSamples(
        Request.Parameters, Flags, Process, Next,
        [&](std::int32_t i, double, const std::array<double, SpeciesCount>& Counts) {
            if (i % SamplesPerYear == 0) {
                Summary.Yearly.push_back(Counts);
            }
            if (i % Stride == 0) {
                Summary.Picture.push_back({static_cast<float>(Counts[0]), static_cast<float>(Counts[1]),
                                           static_cast<float>(Counts[2])});
            }
        });
    Summary.ExtinctionTime = Process.ExtinctionTime();
    Summary.Events = Process.EventCount();
    return End;
}

} // namespace

std::optional<std::uint64_t> ParseChanceSeed(const std::string& Text) {
    const std::string_view Digits = TrimBlanks(Text);
    std::uint64_t Seed = 0;
    const auto Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Seed);
    if (Digits.empty() || Result.ec != std::errc() || Result.ptr != Digits.data() + Digits.size()) {
        return std::nullopt;
    }
    return Seed;
}

std::int32_t ChancePictureStride(std::int32_t Years) {
    constexpr std::int32_t PictureColumns = 900;
    return std::max<std::int32_t>(1, RunPoints(Years) / PictureColumns);
}

std::array<double, SpeciesCount> ChanceStart(const TModelParameters& p) {
    return {RoundHalfEven(p.N0), RoundHalfEven(p.P0), RoundHalfEven(p.Q0)};
}

std::string PlainCount(std::int64_t Count) {
    return std::to_string(Count);
}

std::optional<std::string> CheckChanceInputs(const TModelParameters& p, const TTranslate& Translate,
                                             const TCountText& Count) {
    const auto [N, P, Q] = ChanceStart(p);
    // The prey's own births are not events once it is alone (see TChanceProcess).
    const double Rate =
        (P > 0 ? p.A * N : 0) + p.B * N * P + p.D * N * P + p.C * P + p.E * P * Q + p.G * P * Q + p.F * Q;
    const double Events = Rate * static_cast<double>(p.Years);
    if (!(Events <= static_cast<double>(ChanceEventLimit))) {
        const std::string Limit = Count(ChanceEventLimit);
        // A start that is not a number has no count of events to give.
        if (Events < 1e18) {
            return FillIn(
                Translate(ZRV_TRANSLATE_NOOP(
                    "Model", "Too many animals for exact chance runs: at the start's rates a run would need "
                             "about %1 events, more than %2. Make the populations or the period smaller.")),
                {Count(static_cast<std::int64_t>(Events)), Limit});
        }
        return FillIn(
            Translate(ZRV_TRANSLATE_NOOP(
                "Model", "Too many animals for exact chance runs: at the start's rates a run would need "
                         "more than %1 events. Make the populations or the period smaller.")),
            {Limit});
    }
    return std::nullopt;
}

std::string TooManyEventsMessage(const TTranslate& Translate, const TCountText& Count) {
    return FillIn(
        Translate(ZRV_TRANSLATE_NOOP("Model", "Too many animals for exact chance runs: a run needed more "
                                              "than %1 events. Make the populations or the period smaller.")),
        {Count(ChanceEventLimit)});
}

TChanceOutcome ComputeChanceRuns(const TChanceRequest& Request, std::vector<TChanceRunSummary>& Results,
                                 const TChanceControl& Control) {
    const std::int32_t Runs = std::max<std::int32_t>(Request.Runs, 0);
    Results.assign(static_cast<std::size_t>(Runs), TChanceRunSummary{});

    std::atomic<std::int32_t> NextRun{0};
    std::atomic<std::int32_t> RunsDone{0};
    std::atomic<bool> Stop{false};
    std::atomic<bool> TooMany{false};
    std::mutex Lock;
    std::condition_variable WorkerEnded;
    std::size_t Running = 0;

    const TStopFlags Flags{Control.Cancel, &Stop};
    const auto Work = [&] {
        for (;;) {
            const std::int32_t Run = NextRun.fetch_add(1);
            if (Run >= Runs || Stop.load(std::memory_order_relaxed)) {
                break;
            }
            const TRunEnd End =
                SummarizeRun(Request, Request.FirstRun + Run, Flags, Results[static_cast<std::size_t>(Run)]);
            if (End != TRunEnd::Done) {
                if (End == TRunEnd::TooManyEvents) {
                    TooMany = true;
                }
                Stop = true;
                break;
            }
            RunsDone.fetch_add(1, std::memory_order_relaxed);
        }
    };
    const auto WorkAndSay = [&] {
        Work();
        const std::lock_guard<std::mutex> Guard(Lock);
        --Running;
        WorkerEnded.notify_one();
    };

    unsigned Threads = Control.Threads != 0 ? Control.Threads : UsableCores();
    Threads = static_cast<unsigned>(std::min<std::int64_t>(Threads, std::max<std::int32_t>(Runs, 1)));
    std::vector<std::thread> Workers;
    Workers.reserve(Threads);
    for (unsigned i = 0; i < Threads; ++i) {
        {
            const std::lock_guard<std::mutex> Guard(Lock);
            ++Running;
        }
        try {
            Workers.emplace_back(WorkAndSay);
        } catch (const std::system_error&) {
            // The system has no thread to spare: the threads already started share the runs.
            const std::lock_guard<std::mutex> Guard(Lock);
            --Running;
            break;
        }
    }
    if (Workers.empty()) {
        Work();
    }
    {
        std::unique_lock<std::mutex> Guard(Lock);
        while (Running > 0) {
            WorkerEnded.wait_for(Guard, std::chrono::milliseconds(10));
            if (Control.Progress) {
                Guard.unlock();
                Control.Progress(RunsDone.load(std::memory_order_relaxed), Runs);
                Guard.lock();
            }
        }
    }
    for (std::thread& Worker : Workers) {
        Worker.join();
    }
    if (TooMany.load()) {
        return TChanceOutcome::TooManyEvents;
    }
    if (Stop.load() || (Control.Cancel != nullptr && Control.Cancel->load())) {
        return TChanceOutcome::Cancelled;
    }
    if (Control.Progress) {
        Control.Progress(Runs, Runs);
    }
    return TChanceOutcome::Complete;
}

std::optional<TTrajectory> ComputeChanceRun(const TModelParameters& Parameters, std::uint64_t Seed,
                                            std::int32_t Run, std::int64_t* Events) {
    TTrajectory Result;
    const std::size_t Length = static_cast<std::size_t>(RunPoints(Parameters.Years)) + 1;
    for (TSimulationValues* Series : {&Result.T, &Result.N, &Result.P, &Result.Q}) {
        Series->reserve(Length);
    }
    TChanceProcess Process(Parameters, Seed, Run);
    const TRunEnd End = RunSamples(
        Parameters, TStopFlags{}, Process, [](std::int32_t i) { return i; },
        [&](std::int32_t, double Time, const std::array<double, SpeciesCount>& Counts) {
            Result.T.push_back(Time);
            Result.N.push_back(Counts[0]);
            Result.P.push_back(Counts[1]);
            Result.Q.push_back(Counts[2]);
        });
    if (Events != nullptr) {
        *Events = Process.EventCount();
    }
    if (End != TRunEnd::Done) {
        return std::nullopt;
    }
    return Result;
}

std::array<TExtinctionStatistics, SpeciesCount>
ExtinctionStatistics(const TModelParameters& Parameters, const std::vector<TChanceRunSummary>& Runs) {
    std::array<TExtinctionStatistics, SpeciesCount> Result;
    const std::array<double, SpeciesCount> Start = ChanceStart(Parameters);
    const auto Years = static_cast<std::size_t>(std::max<std::int32_t>(Parameters.Years, 0));
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        TExtinctionStatistics& Statistics = Result[s];
        Statistics.TakesPart = Start[s] > 0;
        if (!Statistics.TakesPart || Runs.empty()) {
            continue;
        }
        // Counted by the year at whose end it had died out: year y holds the times in (y − 1, y].
        std::vector<double> DiedIn(Years + 1, 0);
        double TimeSum = 0;
        std::size_t Died = 0;
        for (const TChanceRunSummary& Run : Runs) {
            if (const std::optional<double>& Time = Run.ExtinctionTime[s]) {
                const auto Year =
                    static_cast<std::size_t>(std::min<double>(std::ceil(*Time), static_cast<double>(Years)));
                DiedIn[Year] += 1;
                TimeSum += *Time;
                ++Died;
            }
        }
        Statistics.FractionByYear.resize(Years + 1);
        double Sum = 0;
        for (std::size_t y = 0; y <= Years; ++y) {
            Sum += DiedIn[y];
            Statistics.FractionByYear[y] = Sum / static_cast<double>(Runs.size());
        }
        Statistics.FractionAtEnd = Statistics.FractionByYear.back();
        if (Died > 0) {
            Statistics.MeanTime = TimeSum / static_cast<double>(Died);
        }
    }
    return Result;
}

std::string ExtinctionLine(const TModelParameters& Parameters,
                           const std::array<TExtinctionStatistics, SpeciesCount>& Statistics,
                           char DecimalSeparator, const TTranslate& Translate) {
    std::string Line;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TExtinctionStatistics& Species = Statistics[s];
        if (!Species.TakesPart) {
            continue;
        }
        if (!Line.empty()) {
            Line += "; ";
        }
        const std::string Name =
            NameOrDefault(NameOf(Parameters, s), FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "species %1")),
                                                        {std::to_string(s + 1)}));
        if (!Species.MeanTime) {
            Line += FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1: never died out")), {Name});
            continue;
        }
        char Mean[32];
        std::snprintf(Mean, sizeof Mean, "%.1f", *Species.MeanTime);
        std::string MeanText = Mean;
        std::replace(MeanText.begin(), MeanText.end(), '.', DecimalSeparator);
        Line += FillIn(
            Translate(ZRV_TRANSLATE_NOOP("Model", "%1: died out in %2 % of runs, after %3 years on average")),
            {Name, std::to_string(RoundToInt32(100 * Species.FractionAtEnd)), MeanText});
    }
    return Line;
}

std::string ChanceRunsAsCsv(const TChanceRequest& Request, const std::vector<TChanceRunSummary>& Runs,
                            bool EveryRun) {
    return ChanceRunsAsCsvBetween(Request, Runs, EveryRun, 0, std::numeric_limits<double>::infinity());
}

std::string ChanceRunsAsCsvBetween(const TChanceRequest& Request, const std::vector<TChanceRunSummary>& Runs,
                                   bool EveryRun, double From, double To) {
    const TModelParameters& p = Request.Parameters;
    const std::array<TExtinctionStatistics, SpeciesCount> Statistics = ExtinctionStatistics(p, Runs);
    std::string Text = "# Zorvane chance runs: three-species food chain with whole animals\n";
    Text += "# N0=" + ExactNumberText(p.N0) + " P0=" + ExactNumberText(p.P0) +
            " Q0=" + ExactNumberText(p.Q0) + " years=" + std::to_string(p.Years) + "\n";
    Text += "# a=" + ExactNumberText(p.A) + " b=" + ExactNumberText(p.B) + " c=" + ExactNumberText(p.C) +
            " d=" + ExactNumberText(p.D) + " e=" + ExactNumberText(p.E) + " f=" + ExactNumberText(p.F) +
            " g=" + ExactNumberText(p.G) + "\n";
    Text += "# seed=" + std::to_string(Request.Seed) + " runs=" + std::to_string(Runs.size()) + "\n";
    std::string Names[SpeciesCount];
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Names[s] = NameOrDefault(NameOf(p, s), "species " + std::to_string(s + 1) + " (absent)");
    }
    Text += "year";
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Text += "," + CsvTextField(Names[s] + " died out (fraction of runs)");
    }
    if (EveryRun) {
        for (std::size_t r = 0; r < Runs.size(); ++r) {
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                Text += "," + CsvTextField(Names[s] + " (run " + std::to_string(r + 1) + ")");
            }
        }
    }
    Text += "\n";
    for (std::size_t y = 0; y <= static_cast<std::size_t>(std::max<std::int32_t>(p.Years, 0)); ++y) {
        if (!(static_cast<double>(y) >= From && static_cast<double>(y) <= To)) {
            continue;
        }
        Text += std::to_string(y);
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Text += ',';
            if (Statistics[s].TakesPart && y < Statistics[s].FractionByYear.size()) {
                Text += ExactNumberText(Statistics[s].FractionByYear[y]);
            }
        }
        if (EveryRun) {
            for (const TChanceRunSummary& Run : Runs) {
                for (std::size_t s = 0; s < SpeciesCount; ++s) {
                    Text += ',';
                    // A count that overflowed leaves its cell empty, as a spreadsheet cannot read "inf".
                    if (y < Run.Yearly.size() && std::isfinite(Run.Yearly[y][s])) {
                        Text += ExactNumberText(Run.Yearly[y][s]);
                    }
                }
            }
        }
        Text += "\n";
    }
    return Text;
}
