// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the SIMD core, dispatched to the best instruction set of the machine.
#pragma once

#include "model/ensemble.h"

namespace zrv_ensemble {

// The most vectors one batch advances side by side.
constexpr std::size_t MostChains = 4;

// One batch of at most DispatchedLanes() × Chains members, advanced side by side in the lanes.
struct TBatch {
    const TEnsembleMember* Members = nullptr;
    std::size_t Count = 0;
    // 1, 2 or MostChains vectors.
    std::size_t Chains = MostChains;
    // One per member, or null when only samples are wanted.
    TRunSummary* Summaries = nullptr;
    // Samples to keep, ascending and distinct, each within every member's run. The batch then stops
    // at the last of them rather than at the end of the runs.
    const std::int32_t* Wanted = nullptr;
    std::size_t WantedCount = 0;
    // WantedCount × SpeciesCount × Width values, Width = DispatchedLanes() × Chains: species k of
    // lane j at Wanted[w] is at (w * SpeciesCount + k) * Width + j.
    double* WantedSamples = nullptr;
    // The caller's flag and the engine's own: either ends the batch at the next sample.
    const std::atomic<bool>* Cancel = nullptr;
    const std::atomic<bool>* Stop = nullptr;
    std::atomic<std::int64_t>* StepsDone = nullptr;
    // The lanes' own memory, grown on first use and kept by the caller from batch to batch.
    std::vector<double>* Workspace = nullptr;
};

// Doubles in one vector.
std::size_t DispatchedLanes();
const char* DispatchedTargetName();
// False when Cancel or Stop was set on the way.
bool DispatchedAdvanceBatch(const TBatch& Batch);
} // namespace zrv_ensemble
