// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ensemble.h"

#include "model/ensemble_lanes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <thread>

TEnsembleMember MemberOf(const TModelParameters& p) {
    TEnsembleMember m;
    m.N0 = p.N0;
    m.P0 = p.P0;
    m.Q0 = p.Q0;
    m.A = p.A;
    m.B = p.B;
    m.C = p.C;
    m.D = p.D;
    m.E = p.E;
    m.F = p.F;
    m.G = p.G;
    m.Points = p.Years * SamplesPerYear;
    m.Years = p.Years;
    return m;
}

TRunSummary SummarizeTrajectory(const TTrajectory& Trajectory) {
    TRunSummary Result;
    const auto Points = static_cast<std::int32_t>(Trajectory.N.size()) - 1;
    const std::int32_t FirstLate = FirstLateSample(Points);
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TSimulationValues& Series = SeriesOf(Trajectory, k);
        TSpeciesSummary& s = Result.Species[k];
        double Sum = 0;
        for (std::int32_t i = 0; i <= Points; ++i) {
            const double v = Series[static_cast<std::size_t>(i)];
            Sum = Sum + v;
            if (i >= FirstLate) {
                if (i == FirstLate || std::isnan(v) || v < s.LateMinimum)
                    s.LateMinimum = v;
                if (i == FirstLate || std::isnan(v) || v > s.LateMaximum)
                    s.LateMaximum = v;
            }
        }
        s.Mean = Sum / (static_cast<double>(Points) + 1);
        s.Final = Series.back();
    }
    return Result;
}

const char* EnsembleTargetName() {
    return zrv_ensemble::DispatchedTargetName();
}

std::size_t EnsembleRunsPerBatch() {
    return zrv_ensemble::DispatchedRunsPerBatch();
}

namespace {

// Longest runs first: the batches then hold runs of like length, and the last ones to start are short.
std::vector<std::size_t> LongestFirst(const std::vector<TEnsembleMember>& Members) {
    std::vector<std::size_t> Order(Members.size());
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    std::stable_sort(Order.begin(), Order.end(),
                     [&](std::size_t l, std::size_t r) { return Members[l].Points > Members[r].Points; });
    return Order;
}

std::int64_t TotalSteps(const std::vector<TEnsembleMember>& Members) {
    std::int64_t Total = 0;
    for (const TEnsembleMember& m : Members) {
        Total += static_cast<std::int64_t>(std::max<std::int32_t>(m.Points, 0)) * SubStepsPerSample;
    }
    return Total;
}

} // namespace

bool ComputeEnsemble(const std::vector<TEnsembleMember>& Members, std::vector<TRunSummary>& Summaries,
                     const TEnsembleControl& Control) {
    Summaries.assign(Members.size(), TRunSummary{});
    const std::size_t PerBatch = EnsembleRunsPerBatch();
    const std::size_t Batches = (Members.size() + PerBatch - 1) / PerBatch;
    const std::vector<std::size_t> Order = LongestFirst(Members);
    const std::int64_t Total = TotalSteps(Members);

    std::atomic<std::size_t> NextBatch{0};
    std::atomic<std::int64_t> StepsDone{0};
    std::atomic<bool> Cancelled{false};
    std::mutex Lock;
    std::condition_variable WorkerEnded;
    std::size_t Running = 0;

    const auto Work = [&] {
        std::vector<TEnsembleMember> Batch;
        std::vector<TRunSummary> Results(PerBatch);
        for (;;) {
            const std::size_t b = NextBatch.fetch_add(1);
            if (b >= Batches || Cancelled.load(std::memory_order_relaxed)) {
                break;
            }
            const std::size_t First = b * PerBatch;
            const std::size_t Count = std::min(PerBatch, Members.size() - First);
            Batch.clear();
            for (std::size_t j = 0; j < Count; ++j) {
                Batch.push_back(Members[Order[First + j]]);
            }
            if (!zrv_ensemble::DispatchedAdvanceBatch(Batch.data(), Count, Results.data(), Control.Cancel,
                                                      &StepsDone)) {
                Cancelled = true;
                break;
            }
            for (std::size_t j = 0; j < Count; ++j) {
                Summaries[Order[First + j]] = Results[j];
            }
        }
        const std::lock_guard<std::mutex> Guard(Lock);
        --Running;
        WorkerEnded.notify_one();
    };

    unsigned Threads =
        Control.Threads != 0 ? Control.Threads : std::max(1u, std::thread::hardware_concurrency());
    Threads = static_cast<unsigned>(std::min<std::size_t>(Threads, std::max<std::size_t>(Batches, 1)));
    std::vector<std::thread> Workers;
    Workers.reserve(Threads);
    {
        const std::lock_guard<std::mutex> Guard(Lock);
        Running = Threads;
    }
    for (unsigned t = 0; t < Threads; ++t) {
        Workers.emplace_back(Work);
    }
    {
        std::unique_lock<std::mutex> Guard(Lock);
        while (Running > 0) {
            WorkerEnded.wait_for(Guard, std::chrono::milliseconds(10));
            if (Control.Progress) {
                Guard.unlock();
                Control.Progress(StepsDone.load(std::memory_order_relaxed), Total);
                Guard.lock();
            }
        }
    }
    for (std::thread& Worker : Workers) {
        Worker.join();
    }
    const bool Complete = !Cancelled.load() && !(Control.Cancel != nullptr && Control.Cancel->load());
    if (Complete && Control.Progress) {
        Control.Progress(Total, Total);
    }
    return Complete;
}
