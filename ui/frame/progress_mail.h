// SPDX-License-Identifier: GPL-3.0-or-later
// What a computation off the window's thread hands over: its latest progress, then its result. A
// later report replaces an earlier one, so the window sees the newest progress however many piled up.
//
//   TProgressJob<TResult> Job{[this](TProgressMail<TResult>&& Mail) { TakeMail(std::move(Mail)); }};
//   Job.Start([Input](TProgressJob<TResult>::TWork& Work) {
//       const auto Progress = [&](std::int64_t Done, std::int64_t Total) {
//           PostProgress(Work, Done, Total);
//       };
//       PostResult(Work, Compute(Input, Work.CancelFlag(), Progress));
//   });
#pragma once

#include "frame/background_job.h"

#include <cstdint>
#include <optional>
#include <utility>

template <typename TResult> struct TProgressMail {
    bool HasProgress = false;
    std::int64_t Done = 0, Total = 0;
    std::optional<TResult> Result;
};

template <typename TResult> using TProgressJob = TBackgroundJob<TProgressMail<TResult>>;

// On the work's thread: how far it has come.
template <typename TWork> void PostProgress(TWork& Work, std::int64_t Done, std::int64_t Total) {
    Work.Post([Done, Total](auto& Mail) {
        Mail.HasProgress = true;
        Mail.Done = Done;
        Mail.Total = Total;
    });
}

// On the work's thread: its result, after which it only returns.
template <typename TWork, typename TResult> void PostResult(TWork& Work, TResult&& Result) {
    Work.PostLast([&Result](auto& Mail) { Mail.Result = std::forward<TResult>(Result); });
}
