// SPDX-License-Identifier: GPL-3.0-or-later
// One computation of a run at a time on a thread of its own. Starting the next cancels the one in
// progress; the destructor cancels too, so no computation outlives its owner.
#pragma once

#include "model/explore_run.h"

#include <atomic>
#include <thread>

class TRunWorker {
public:
    TRunWorker() = default;
    TRunWorker(const TRunWorker&) = delete;
    TRunWorker& operator=(const TRunWorker&) = delete;
    ~TRunWorker();

    // Cancels the computation in progress, then computes Parameters' run, calling Progress on the
    // worker's thread (ComputeRunInPieces).
    void Start(const TModelParameters& Parameters, TRunProgress Progress);
    // Returns once no computation runs: the current one stops at its next piece, well within a
    // millisecond.
    void Cancel();
    // True from Start until the computation has handed over its last samples or was cancelled.
    bool Busy() const { return Running.load(); }

private:
    std::thread Thread;
    std::atomic<bool> CancelFlag{false};
    std::atomic<bool> Running{false};
};
