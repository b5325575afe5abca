// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/run_worker.h"

#include <chrono>

namespace {

// About a third of a millisecond of Euler steps: how long a cancel waits at most.
constexpr std::int32_t SamplesPerPiece = 48;
// Often enough for the curves to grow smoothly, seldom enough for the window to draw each report.
constexpr auto ReportInterval = std::chrono::milliseconds(20);

} // namespace

TRunWorker::~TRunWorker() {
    Cancel();
}

void TRunWorker::Cancel() {
    CancelFlag = true;
    if (Thread.joinable()) {
        Thread.join();
    }
    CancelFlag = false;
    Running = false;
}

void TRunWorker::Start(const TModelParameters& Parameters, TRunProgress Progress) {
    Cancel();
    Running = true;
    Thread = std::thread([this, Parameters, Progress = std::move(Progress)] {
        // Not busy from the moment the last samples are handed over: whoever receives them sees
        // no computation left.
        const auto Report = [this, &Progress](TTrajectory&& NewSamples, bool Complete) {
            if (Complete) {
                Running = false;
            }
            Progress(std::move(NewSamples), Complete);
        };
        ComputeRunInPieces(Parameters, SamplesPerPiece, ReportInterval, Report, CancelFlag);
    });
}
