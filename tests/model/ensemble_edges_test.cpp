// SPDX-License-Identifier: GPL-3.0-or-later
// The engine at the edges of a run, in every lane of a full batch: a run that turns to NaN late, a top
// predator that one step would drive below 0, and a cancel that must stop the work, not only its report.
#include "model/ensemble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace {

// Enough copies of a member to fill every lane of a batch, beside ordinary runs of sample 7.
std::vector<TEnsembleMember> BatchWith(const TEnsembleMember& Edge) {
    std::vector<TEnsembleMember> Members;
    for (std::size_t i = 0; i < 2 * EnsembleRunsPerBatch(); ++i) {
        Members.push_back(Edge);
        TEnsembleMember Ordinary{150,   20,   10,  0.6,  0.015,       0.4,
                                 0.004, 0.02, 0.8, 0.02, Edge.Points, Edge.Years};
        Members.push_back(Ordinary);
    }
    return Members;
}

std::vector<TRunSummary> Computed(const std::vector<TEnsembleMember>& Members) {
    std::vector<TRunSummary> Summaries;
    EXPECT_EQ(ComputeEnsemble(Members, Summaries), TEnsembleOutcome::Complete);
    return Summaries;
}

TEST(EnsembleEdges, ARunThatTurnsToNaNInItsLastHalfHasNoLateRange) {
    // The prey alone, growing past the largest double at about year 7 of 10; then a·N − 0·N·0 is
    // inf − NaN. The first half is finite, so only the last half's samples carry the NaN.
    TEnsembleMember Prey{1, 0, 0, 709.0 / 7, 0, 0, 0, 0, 0, 0, 10 * SamplesPerYear, 10};
    const std::vector<TEnsembleMember> Members = BatchWith(Prey);
    const std::vector<TRunSummary> Summaries = Computed(Members);
    ASSERT_EQ(Summaries.size(), Members.size());
    for (std::size_t i = 0; i < Members.size(); i += 2) {
        const TSpeciesSummary& s = Summaries[i].Species[0];
        EXPECT_TRUE(std::isnan(s.LateMinimum)) << "run " << i << ": " << s.LateMinimum;
        EXPECT_TRUE(std::isnan(s.LateMaximum)) << "run " << i << ": " << s.LateMaximum;
        EXPECT_TRUE(std::isnan(s.Final)) << "run " << i;
        EXPECT_TRUE(std::isfinite(Summaries[i + 1].Species[0].LateMinimum)) << "run " << i + 1;
    }
}

TEST(EnsembleEdges, ATopPredatorThatOneStepWouldDriveBelowZeroStaysAtZero) {
    // f·dt = 3: one step takes the falcons to −2 times their number, so without the clamp at 0 they
    // would swing ever wider around 0 and leave the range of a double.
    TEnsembleMember Starving{150,
                             20,
                             10,
                             0.6,
                             0.015,
                             0.4,
                             0.004,
                             0.02,
                             3.0 * SamplesPerYear * SubStepsPerSample,
                             0.02,
                             5 * SamplesPerYear,
                             5};
    const std::vector<TEnsembleMember> Members = BatchWith(Starving);
    const std::vector<TRunSummary> Summaries = Computed(Members);
    TTrajectory Reference;
    ComputeTrajectory(Starving, Reference);
    ASSERT_EQ(Reference.Q[1], 0.0);
    for (std::size_t i = 0; i < Members.size(); i += 2) {
        const TSpeciesSummary& Falcons = Summaries[i].Species[2];
        EXPECT_EQ(Falcons.LateMinimum, 0.0) << "run " << i;
        EXPECT_EQ(Falcons.LateMaximum, 0.0) << "run " << i;
        EXPECT_FALSE(std::signbit(Falcons.Final)) << "run " << i;
        EXPECT_EQ(Falcons.Final, 0.0) << "run " << i;
        // The snakes, relieved of the falcons, follow the reference exactly.
        EXPECT_EQ(Summaries[i].Species[1].Final, Reference.P.back()) << "run " << i;
    }
}

TEST(EnsembleEdges, ACancelledComputationStopsItsWork) {
    // Many seconds of work on every core. The cancel comes with the first progress report; what is
    // reported done after it must stay far below the whole, as a worker that kept going would reach it.
    std::vector<TEnsembleMember> Members(400, TEnsembleMember{150, 20, 10, 0.6, 0.015, 0.4, 0.004, 0.02, 0.8,
                                                              0.02, 100 * SamplesPerYear, 100});
    std::atomic<bool> Cancel{false};
    std::int64_t MostDone = 0, Total = 0;
    TEnsembleControl Control;
    Control.Cancel = &Cancel;
    Control.Progress = [&](std::int64_t Done, std::int64_t All) {
        MostDone = std::max(MostDone, Done);
        Total = All;
        Cancel = true;
    };
    std::vector<TRunSummary> Summaries;
    EXPECT_EQ(ComputeEnsemble(Members, Summaries, Control), TEnsembleOutcome::Cancelled);
    ASSERT_GT(Total, 0);
    EXPECT_LT(MostDone, Total / 4);
}

} // namespace
