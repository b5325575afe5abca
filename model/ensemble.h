// SPDX-License-Identifier: GPL-3.0-or-later
// Many runs of the food chain at once, each reduced to a few summaries of its samples or to its samples
// at given indices. The runs go side by side in SIMD lanes and across threads; each run's samples are
// bit for bit those of ComputeTrajectory, so a summary here equals SummarizeTrajectory of that run.
#pragma once

#include "model/population_model.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// The members are TEnsembleMember (model/population_model.h), MemberOf(Parameters) for a whole run.

// Over the samples of one species. A NaN sample makes the late minimum and maximum NaN: a run that
// left the range of a double should not look like a finite one.
struct TSpeciesSummary {
    double LateMinimum = 0; // over the samples of the last half of the period
    double LateMaximum = 0;
    double Mean = 0;  // over all samples, summed in their order
    double Final = 0; // the last sample
};

struct TRunSummary {
    std::array<TSpeciesSummary, SpeciesCount> Species;
};

// The first sample of the last half of a period of Points steps.
constexpr std::int32_t FirstLateSample(std::int32_t Points) {
    return Points / 2;
}

// The summary of a computed trajectory; the reference the engine is held to.
TRunSummary SummarizeTrajectory(const TTrajectory& Trajectory);

struct TEnsembleControl {
    // Called on the calling thread about every 10 ms with the Euler steps done and the total.
    std::function<void(std::int64_t Done, std::int64_t Total)> Progress;
    // Checked by every worker between samples (well under a millisecond of work).
    const std::atomic<bool>* Cancel = nullptr;
    // 0: one per core the process may use (UsableCores).
    unsigned Threads = 0;
};

enum class TEnsembleOutcome { Complete, Cancelled, ThreadStartFailed };

// Fills Summaries with one entry per member. Cancelled or ThreadStartFailed leave the summaries
// incomplete. Returns only after every worker that started has ended.
TEnsembleOutcome ComputeEnsemble(const std::vector<TEnsembleMember>& Members,
                                 std::vector<TRunSummary>& Summaries, const TEnsembleControl& Control = {});

// Each member's three populations at the sample indices given (0 … that member's Points; any
// order, repeats allowed; an index outside is refused with std::invalid_argument before any
// work). Samples[m * SampleIndices.size() + k] = {N, P, Q} of member m at SampleIndices[k],
// bit for bit ComputeTrajectory's sample; Cancelled or ThreadStartFailed leave them incomplete. The runs
// stop at the last index asked for.
TEnsembleOutcome ComputeEnsembleSamples(const std::vector<TEnsembleMember>& Members,
                                        const std::vector<std::int32_t>& SampleIndices,
                                        std::vector<std::array<double, SpeciesCount>>& Samples,
                                        const TEnsembleControl& Control = {});

// Starts one worker thread of the engine. The standard one constructs a std::thread, which throws
// std::system_error when the system refuses a thread; tests put one in place that refuses. A starter
// may also do the work in place and return a thread that is not joinable.
using TEnsembleWorkerStarter = std::thread (*)(std::function<void()> Work);
// Puts Starter in place for the calls that follow (nullptr: the standard one) and returns the one before.
TEnsembleWorkerStarter SetEnsembleWorkerStarter(TEnsembleWorkerStarter Starter);

// The SIMD instruction set the engine chose on this machine ("AVX2", "AVX3" for AVX-512, "SSE2"...).
const char* EnsembleTargetName();
// The most runs one worker advances at once: SIMD lanes × interleaved vectors. A set of few runs goes
// in narrower batches, so that every thread gets one.
std::size_t EnsembleRunsPerBatch();
