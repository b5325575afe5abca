// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the SIMD core, dispatched to the best instruction set of the machine.
#pragma once

#include "model/ensemble.h"

namespace zrv_ensemble {
std::size_t DispatchedRunsPerBatch();
const char* DispatchedTargetName();
// Runs Count ≤ DispatchedRunsPerBatch() members; false when Cancel was set on the way.
bool DispatchedAdvanceBatch(const TEnsembleMember* Members, std::size_t Count, TRunSummary* Summaries,
                            const std::atomic<bool>* Cancel, std::atomic<std::int64_t>* StepsDone);
} // namespace zrv_ensemble
