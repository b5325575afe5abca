// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ensemble.h"

#include "model/ensemble_lanes.h"
#include "model/usable_cores.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>

// Splits a set of runs into batches, has worker threads advance each batch in SIMD lanes, and
// copies the results back to the places the caller expects. Both entry points choose a batch shape
// and hand RunBatches a function that loads one batch, calls the dispatched lane code and unpacks
// its rows. Workers share a batch counter, a stop flag and a step count, and write to separate
// elements of a result sized before they start. The calling thread reports progress meanwhile and
// joins the workers before it returns. SummarizeTrajectory is the plain scalar form of the same
// summaries.
TRunSummary SummarizeTrajectory(const TTrajectory& Trajectory) {
    TRunSummary Result;
    const auto Points = static_cast<std::int32_t>(Trajectory.N.size()) - 1;
    // Rounds down: with Points = 5 the samples are 0 to 5 and the late ones 2 to 5.
    const std::int32_t FirstLate = FirstLateSample(Points);
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TSimulationValues& Series = SeriesOf(Trajectory, k);
        TSpeciesSummary& s = Result.Species[k];
        double Sum = 0;
        for (std::int32_t i = 0; i <= Points; ++i) {
            const double v = Series[static_cast<std::size_t>(i)];
            // Added one by one from the first sample, as the lanes do; another order could round
            // differently and break the bitwise match.
            Sum = Sum + v;
            if (i >= FirstLate) {
                // The isnan test lets a NaN in, since a comparison with NaN is false; for the same
                // reason no later finite value replaces it.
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
    return zrv_ensemble::DispatchedLanes() * zrv_ensemble::MostChains;
}

namespace {

std::thread StandardStarter(std::function<void()> Work) {
    return std::thread(std::move(Work));
}

// Never null, because SetEnsembleWorkerStarter stores the standard starter in place of nullptr.
std::atomic<TEnsembleWorkerStarter> WorkerStarter{&StandardStarter};

// Longest runs first: the batches then hold runs of like length, and the last ones to start are short.
std::vector<std::size_t> LongestFirst(const std::vector<TEnsembleMember>& Members) {
    // Holds positions in Members, not copies: runs of 10, 30, 20 and 30 points give the order 1,
    // 3, 2, 0. The stable sort keeps equal runs in the caller's order.
    std::vector<std::size_t> Order(Members.size());
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    std::stable_sort(Order.begin(), Order.end(),
                     [&](std::size_t l, std::size_t r) { return Members[l].Points > Members[r].Points; });
    return Order;
}

std::int64_t TotalSteps(const std::vector<TEnsembleMember>& Members) {
    std::int64_t Total = 0;
    for (const TEnsembleMember& m : Members) {
        // Widened to 64 bits before the product, which could overflow 32. A negative Points counts
        // as 0, as in the lanes, so the steps they report add up to this total.
        Total += static_cast<std::int64_t>(std::max<std::int32_t>(m.Points, 0)) * SubStepsPerSample;
    }
    return Total;
}

unsigned ThreadsOf(const TEnsembleControl& Control) {
    return Control.Threads != 0 ? Control.Threads : UsableCores();
}

// The vectors per batch and so the runs per batch. The most chains keep a thread's units busiest, but a
// set of few runs in wide batches would leave threads idle while a few work: take the most chains that
// still give every thread a batch.
struct TBatchShape {
    std::size_t Chains = zrv_ensemble::MostChains;
    std::size_t Width = 0; // runs per batch
    std::size_t Batches = 0;
};

// For 40 runs, 4 lanes and 4 threads, four chains would give 3 batches of 16, too few; two chains
// give 5 batches of 8 and are taken. If even one chain gives fewer batches than threads, that last
// shape stands and RunBatches starts fewer threads.
TBatchShape ShapeOf(std::size_t Runs, const TEnsembleControl& Control) {
    const std::size_t Lanes = zrv_ensemble::DispatchedLanes();
    const unsigned Threads = ThreadsOf(Control);
    TBatchShape Shape;
    for (const std::size_t Chains : {zrv_ensemble::MostChains, std::size_t{2}, std::size_t{1}}) {
        Shape.Chains = Chains;
        Shape.Width = Lanes * Chains;
        // Rounded up, so the last batch may be partly filled; no runs give no batches.
        Shape.Batches = (Runs + Shape.Width - 1) / Shape.Width;
        if (Shape.Batches >= Threads) {
            break;
        }
    }
    return Shape;
}

// What one worker keeps from batch to batch, so that a batch allocates nothing.
struct TWorkerMemory {
    std::vector<TEnsembleMember> Members;
    std::vector<TRunSummary> Summaries;
    std::vector<double> WantedSamples;
    std::vector<double> Workspace;
};

// Runs Advance on every batch number below Batches, on the threads Control asks for. Advance returns
// false when it saw the caller's cancel flag or Stop, which is set when the batches are given up.
TEnsembleOutcome RunBatches(std::size_t Batches, std::int64_t Total, const TEnsembleControl& Control,
                            std::atomic<std::int64_t>& StepsDone,
                            const std::function<bool(std::size_t Batch, TWorkerMemory& Memory,
                                                     const std::atomic<bool>& Stop)>& Advance) {
    std::atomic<std::size_t> NextBatch{0};
    std::atomic<bool> Stop{false};
    std::mutex Lock;
    std::condition_variable WorkerEnded;
    // Running and Cancelled are guarded by Lock while workers are alive. Running counts the
    // workers started, or about to be, that have not yet ended.
    std::size_t Running = 0;
    bool Cancelled = false;

    // Captures the locals of RunBatches by reference, so RunBatches may not return before every
    // started worker has been joined.
    const auto Work = [&] {
        TWorkerMemory Memory;
        bool WasCancelled = false;
        for (;;) {
            // Each number goes to exactly one worker, in ascending order. The counter runs past
            // Batches as each worker finds nothing left.
            const std::size_t b = NextBatch.fetch_add(1);
            if (b >= Batches || Stop.load(std::memory_order_relaxed)) {
                break;
            }
            if (!Advance(b, Memory, Stop)) {
                WasCancelled = true;
                Stop = true;
                break;
            }
        }
        const std::lock_guard<std::mutex> Guard(Lock);
        Cancelled = Cancelled || WasCancelled;
        --Running;
        WorkerEnded.notify_one();
    };

    // No more threads than batches, but one even for no batches: it finds nothing to do and ends
    // at once.
    const auto Threads =
        static_cast<unsigned>(std::min<std::size_t>(ThreadsOf(Control), std::max<std::size_t>(Batches, 1)));
    std::vector<std::thread> Workers;
    // Reserved so that push_back need not allocate once a thread runs: a throw there would destroy
    // a joinable std::thread, which terminates the program.
    Workers.reserve(Threads);
    const TEnsembleWorkerStarter Start = WorkerStarter.load();
    bool StartFailed = false;
    for (unsigned t = 0; t < Threads && !StartFailed; ++t) {
        {
            // Counted before the start, as a worker may end and decrement Running before Start
            // returns. The lock is released first: a starter that works in place takes the same
            // mutex on this thread and would deadlock.
            const std::lock_guard<std::mutex> Guard(Lock);
            ++Running;
        }
        try {
            Workers.push_back(Start(Work));
        } catch (const std::exception&) {
            // No thread (std::system_error) or no memory for its start. Those already started leave
            // their batches within a sample and are joined below.
            StartFailed = true;
            Stop = true;
            const std::lock_guard<std::mutex> Guard(Lock);
            // Takes back the count of the worker that did not start; otherwise the wait below
            // would never end.
            --Running;
        }
    }
    {
        std::unique_lock<std::mutex> Guard(Lock);
        while (Running > 0) {
            // The timeout paces the progress calls; the loop condition decides when to leave, so a
            // spurious wakeup does no harm. After an in-place starter Running is already 0 and the
            // loop is skipped.
            WorkerEnded.wait_for(Guard, std::chrono::milliseconds(10));
            if (Control.Progress && !StartFailed) {
                // Unlocked during the callback so that a slow one does not hold up workers that
                // are ending.
                Guard.unlock();
                Control.Progress(StepsDone.load(std::memory_order_relaxed), Total);
                Guard.lock();
            }
        }
    }
    for (std::thread& Worker : Workers) {
        // A starter without threads (the browser's workers) does the work in place and gives none.
        if (Worker.joinable()) {
            Worker.join();
        }
    }
    // Tested before Cancelled, because workers that left their batches on Stop have set Cancelled
    // too.
    if (StartFailed) {
        return TEnsembleOutcome::ThreadStartFailed;
    }
    // The flag is read once more, so a cancel that comes after the last batch is still reported as
    // Cancelled.
    if (Cancelled || (Control.Cancel != nullptr && Control.Cancel->load())) {
        return TEnsembleOutcome::Cancelled;
    }
    if (Control.Progress) {
        Control.Progress(Total, Total);
    }
    return TEnsembleOutcome::Complete;
}

} // namespace

TEnsembleWorkerStarter SetEnsembleWorkerStarter(TEnsembleWorkerStarter Starter) {
    return WorkerStarter.exchange(Starter != nullptr ? Starter : &StandardStarter);
}

TEnsembleOutcome ComputeEnsemble(const std::vector<TEnsembleMember>& Members,
                                 std::vector<TRunSummary>& Summaries, const TEnsembleControl& Control) {
    // Sized before any worker starts, so the elements stay where they are. Order names each member
    // once, so no two workers write the same element and no lock is needed.
    Summaries.assign(Members.size(), TRunSummary{});
    const TBatchShape Shape = ShapeOf(Members.size(), Control);
    const std::size_t PerBatch = Shape.Width;
    const std::size_t Batches = Shape.Batches;
    const std::vector<std::size_t> Order = LongestFirst(Members);
    std::atomic<std::int64_t> StepsDone{0};
    return RunBatches(Batches, TotalSteps(Members), Control, StepsDone,
                      [&](std::size_t b, TWorkerMemory& Memory, const std::atomic<bool>& Stop) {
                          const std::size_t First = b * PerBatch;
                          const std::size_t Count = std::min(PerBatch, Members.size() - First);
                          Memory.Members.clear();
                          for (std::size_t j = 0; j < Count; ++j) {
                              // The lanes read their members from consecutive elements, so the
                              // sorted ones are gathered here.
                              Memory.Members.push_back(Members[Order[First + j]]);
                          }
                          Memory.Summaries.resize(PerBatch);
                          zrv_ensemble::TBatch Batch;
                          Batch.Members = Memory.Members.data();
                          Batch.Count = Count;
                          Batch.Chains = Shape.Chains;
                          Batch.Summaries = Memory.Summaries.data();
                          Batch.Cancel = Control.Cancel;
                          Batch.Stop = &Stop;
                          Batch.StepsDone = &StepsDone;
                          Batch.Workspace = &Memory.Workspace;
                          if (!zrv_ensemble::DispatchedAdvanceBatch(Batch)) {
                              return false;
                          }
                          for (std::size_t j = 0; j < Count; ++j) {
                              // Goes back through Order, so the summaries stand in the caller's
                              // order and not in the sorted one.
                              Summaries[Order[First + j]] = Memory.Summaries[j];
                          }
                          return true;
                      });
}

TEnsembleOutcome ComputeEnsembleSamples(const std::vector<TEnsembleMember>& Members,
                                        const std::vector<std::int32_t>& SampleIndices,
                                        std::vector<std::array<double, SpeciesCount>>& Samples,
                                        const TEnsembleControl& Control) {
    // The shortest run bounds every index: each must lie within every member's run.
    std::int32_t Shortest = std::numeric_limits<std::int32_t>::max();
    for (const TEnsembleMember& m : Members) {
        // With no members Shortest stays at the largest int32, and any index that is not negative
        // passes.
        Shortest = std::min(Shortest, std::max<std::int32_t>(m.Points, 0));
    }
    for (const std::int32_t Index : SampleIndices) {
        if (Index < 0 || Index > Shortest) {
            throw std::invalid_argument("sample index " + std::to_string(Index) + " is outside 0 ... " +
                                        std::to_string(Shortest) + ", the samples of the shortest run");
        }
    }
    // The lanes keep each distinct index once, in ascending order; Position maps a request to it.
    std::vector<std::int32_t> Wanted(SampleIndices);
    std::sort(Wanted.begin(), Wanted.end());
    // The lanes compare each sample with the next wanted index only and then move on by one. With
    // 10, 10, 30 the second 10 would never match, and 30 would be lost with it.
    Wanted.erase(std::unique(Wanted.begin(), Wanted.end()), Wanted.end());
    std::vector<std::size_t> Position(SampleIndices.size());
    for (std::size_t k = 0; k < SampleIndices.size(); ++k) {
        // Requests 30, 10, 30 give Wanted 10, 30 and Position 1, 0, 1. Every request is in Wanted,
        // so the search finds it.
        Position[k] = static_cast<std::size_t>(
            std::lower_bound(Wanted.begin(), Wanted.end(), SampleIndices[k]) - Wanted.begin());
    }
    const std::size_t PerRun = SampleIndices.size();
    Samples.assign(Members.size() * PerRun, {});
    // Returns early because Wanted is empty too, and Wanted.back() below needs an element.
    if (PerRun == 0) {
        if (Control.Progress) {
            Control.Progress(0, 0);
        }
        return Control.Cancel != nullptr && Control.Cancel->load() ? TEnsembleOutcome::Cancelled
                                                                   : TEnsembleOutcome::Complete;
    }

    const TBatchShape Shape = ShapeOf(Members.size(), Control);
    const std::size_t PerBatch = Shape.Width;
    const std::size_t Batches = Shape.Batches;
    // Every run stops at the last wanted index whatever its own length, so the members need no
    // sorting and batches point straight into the caller's vector.
    const std::int64_t Total =
        static_cast<std::int64_t>(Members.size()) * Wanted.back() * std::int64_t{SubStepsPerSample};
    std::atomic<std::int64_t> StepsDone{0};
    return RunBatches(Batches, Total, Control, StepsDone,
                      [&](std::size_t b, TWorkerMemory& Memory, const std::atomic<bool>& Stop) {
                          const std::size_t First = b * PerBatch;
                          const std::size_t Count = std::min(PerBatch, Members.size() - First);
                          // Ordered by wanted sample, then species, then lane. Rows are PerBatch
                          // wide even in a partly filled batch, since the lanes store whole
                          // vectors.
                          Memory.WantedSamples.resize(Wanted.size() * SpeciesCount * PerBatch);
                          zrv_ensemble::TBatch Batch;
                          Batch.Members = Members.data() + First;
                          Batch.Count = Count;
                          Batch.Chains = Shape.Chains;
                          Batch.Wanted = Wanted.data();
                          Batch.WantedCount = Wanted.size();
                          Batch.WantedSamples = Memory.WantedSamples.data();
                          Batch.Cancel = Control.Cancel;
                          Batch.Stop = &Stop;
                          Batch.StepsDone = &StepsDone;
                          Batch.Workspace = &Memory.Workspace;
                          if (!zrv_ensemble::DispatchedAdvanceBatch(Batch)) {
                              return false;
                          }
                          for (std::size_t j = 0; j < Count; ++j) {
                              std::array<double, SpeciesCount>* const Run = &Samples[(First + j) * PerRun];
                              for (std::size_t k = 0; k < PerRun; ++k) {
                                  // Points at N of run j; P and Q follow PerBatch apart. With
                                  // PerBatch 8, three species, Position 1 and j = 2, N is at 1 * 3
                                  // * 8 + 2 = 26, P at 34 and Q at 42.
                                  const double* const At =
                                      &Memory.WantedSamples[Position[k] * SpeciesCount * PerBatch + j];
                                  for (std::size_t s = 0; s < SpeciesCount; ++s) {
                                      Run[k][s] = At[s * PerBatch];
                                  }
                              }
                          }
                          return true;
                      });
}
