// SPDX-License-Identifier: GPL-3.0-or-later
// The ensemble engine against ComputeTrajectory run by run, bit for bit, and its threads: the same
// result on any number of them, progress that ends at the total, and a cancel that leaves none behind.
#include "common/live_threads.h"
#include "model/ensemble.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>

namespace {

// Every bit, except that all NaNs read alike: which operand's payload a NaN result carries depends
// on the order the compiler gives the operands of a commutative * or +, even within one run.
std::uint64_t Bits(double Value) {
    if (std::isnan(Value)) {
        return 0x7ff8000000000000u;
    }
    std::uint64_t Result;
    std::memcpy(&Result, &Value, sizeof Result);
    return Result;
}

TRunSummary ReferenceSummary(const TEnsembleMember& m) {
    TTrajectory Run;
    ComputeTrajectory(m.N0, m.P0, m.Q0, m.A, m.B, m.C, m.D, m.E, m.F, m.G, m.Points, m.Years, Run);
    return SummarizeTrajectory(Run);
}

void ExpectSameBits(const TRunSummary& Expected, const TRunSummary& Actual, std::size_t Run) {
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TSpeciesSummary& e = Expected.Species[k];
        const TSpeciesSummary& a = Actual.Species[k];
        EXPECT_EQ(Bits(e.LateMinimum), Bits(a.LateMinimum)) << "run " << Run << " species " << k;
        EXPECT_EQ(Bits(e.LateMaximum), Bits(a.LateMaximum)) << "run " << Run << " species " << k;
        EXPECT_EQ(Bits(e.Mean), Bits(a.Mean)) << "run " << Run << " species " << k;
        EXPECT_EQ(Bits(e.Final), Bits(a.Final)) << "run " << Run << " species " << k;
    }
}

// Runs of every kind side by side: ordinary cycles, extinctions, steps so large that a population
// is clamped at 0, overflow to infinity and on to NaN, -0.0 and absent species, periods of many lengths.
std::vector<TEnsembleMember> MixedMembers(std::size_t Count, std::uint32_t Seed) {
    std::mt19937 Random(Seed);
    const auto Uniform = [&](double Low, double High) {
        return std::uniform_real_distribution<double>(Low, High)(Random);
    };
    std::vector<TEnsembleMember> Members;
    for (std::size_t i = 0; i < Count; ++i) {
        TEnsembleMember m;
        m.N0 = Uniform(0, 100);
        m.P0 = Uniform(0, 20);
        m.Q0 = Uniform(0, 10);
        m.A = Uniform(0, 1.5);
        m.B = Uniform(0, 0.2);
        m.C = Uniform(0, 1);
        m.D = Uniform(0, 0.05);
        m.E = Uniform(0, 0.2);
        m.F = Uniform(0, 1);
        m.G = Uniform(0, 0.1);
        m.Years = std::uniform_int_distribution<std::int32_t>(1, 8)(Random);
        m.Points = std::uniform_int_distribution<std::int32_t>(0, 120)(Random);
        switch (i % 6) {
        case 1: // the top predator starves
            m.F = Uniform(2, 5);
            break;
        case 2: // few samples per year: large steps overshoot below 0
            m.B = Uniform(5, 50);
            m.E = Uniform(5, 50);
            m.Points = std::uniform_int_distribution<std::int32_t>(1, 6)(Random);
            m.Years = 50;
            break;
        case 3:
            if (i % 12 == 3) { // growth past the range of a double, then inf - inf
                m.N0 = 1e300;
                m.P0 = 1e300;
                m.A = 1e10;
                m.D = 1e10;
            } else { // finite samples whose sum overflows
                m.N0 = 1.7e308;
                m.A = m.B = m.D = 0;
                m.Points = std::max(m.Points, 2);
            }
            break;
        case 4: // absent species and a negative zero
            m.P0 = (i % 12 == 4) ? -0.0 : 0.0;
            m.Q0 = -0.0;
            break;
        case 5: // a NaN from the start in one lane
            if (i % 30 == 5)
                m.A = std::numeric_limits<double>::quiet_NaN();
            break;
        default:
            break;
        }
        Members.push_back(m);
    }
    return Members;
}

TEST(Ensemble, SummariesEqualThoseOfSingleRunsBitForBit) {
    const std::vector<TEnsembleMember> Members = MixedMembers(600, 20261222);
    std::vector<TRunSummary> Summaries;
    ASSERT_TRUE(ComputeEnsemble(Members, Summaries));
    ASSERT_EQ(Summaries.size(), Members.size());
    bool SawNaN = false, SawInfinity = false, SawZero = false, SawFinite = false;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        ExpectSameBits(ReferenceSummary(Members[i]), Summaries[i], i);
        for (const TSpeciesSummary& s : Summaries[i].Species) {
            SawNaN = SawNaN || std::isnan(s.Final);
            SawInfinity = SawInfinity || std::isinf(s.Mean);
            SawZero = SawZero || (s.Final == 0 && s.LateMaximum > 0);
            SawFinite = SawFinite || (std::isfinite(s.Final) && s.Final > 0);
        }
    }
    // The mix really holds the hard cases.
    EXPECT_TRUE(SawNaN);
    EXPECT_TRUE(SawInfinity);
    EXPECT_TRUE(SawZero);
    EXPECT_TRUE(SawFinite);
}

// Every instruction set the machine offers, not only the best one, since another machine picks another.
TEST(Ensemble, EveryInstructionSetGivesTheSameBits) {
    const std::vector<TEnsembleMember> Members = MixedMembers(120, 99);
    std::vector<TRunSummary> Expected(Members.size());
    for (std::size_t i = 0; i < Members.size(); ++i) {
        Expected[i] = ReferenceSummary(Members[i]);
    }
    std::vector<std::string> Names;
    for (const std::int64_t Target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(Target);
        Names.emplace_back(EnsembleTargetName());
        EXPECT_EQ(Names.back(), hwy::TargetName(Target));
        std::vector<TRunSummary> Summaries;
        ASSERT_TRUE(ComputeEnsemble(Members, Summaries));
        for (std::size_t i = 0; i < Members.size(); ++i) {
            ExpectSameBits(Expected[i], Summaries[i], i);
        }
    }
    hwy::SetSupportedTargetsForTest(0);
    EXPECT_GE(Names.size(), 2u); // at least SSE2 and the emulated 128-bit lanes on x86-64
}

TEST(Ensemble, WholeRunsOfASampleMatchComputeRun) {
    TModelParameters p;
    p.N0 = 100;
    p.P0 = 10;
    p.Q0 = 2;
    p.A = 1;
    p.B = 0.1;
    p.C = 0.5;
    p.D = 0.02;
    p.E = 0.1;
    p.F = 0.3;
    p.Years = 6;
    std::vector<TEnsembleMember> Members;
    for (int i = 0; i < 11; ++i) {
        p.G = 0.01 + 0.004 * i;
        Members.push_back(MemberOf(p));
    }
    std::vector<TRunSummary> Summaries;
    ASSERT_TRUE(ComputeEnsemble(Members, Summaries));
    for (std::size_t i = 0; i < Members.size(); ++i) {
        p.G = Members[i].G;
        ExpectSameBits(SummarizeTrajectory(ComputeRun(p)), Summaries[i], i);
    }
}

TEST(Ensemble, ReferenceSummaryOfAShortSeries) {
    TTrajectory Run;
    Run.T = {0, 1, 2, 3, 4};
    Run.N = {4, 1, 3, 2, 5};
    Run.P = {0, 0, std::nan(""), 1, 1};
    Run.Q = {1, 1, 1, 1, -0.0};
    const TRunSummary s = SummarizeTrajectory(Run);
    EXPECT_EQ(s.Species[0].LateMinimum, 2); // samples 2, 3, 4
    EXPECT_EQ(s.Species[0].LateMaximum, 5);
    EXPECT_EQ(s.Species[0].Mean, 3);
    EXPECT_EQ(s.Species[0].Final, 5);
    EXPECT_TRUE(std::isnan(s.Species[1].LateMinimum));
    EXPECT_TRUE(std::isnan(s.Species[1].LateMaximum));
    EXPECT_TRUE(std::signbit(s.Species[2].Final));
    EXPECT_TRUE(std::signbit(s.Species[2].LateMinimum)); // -0.0 is below 1
    EXPECT_EQ(s.Species[2].LateMaximum, 1);
}

TEST(EnsembleThreads, AnyNumberOfThreadsGivesTheSameBits) {
    const std::vector<TEnsembleMember> Members = MixedMembers(150, 7);
    std::vector<TRunSummary> One, Expected;
    TEnsembleControl Control;
    Control.Threads = 1;
    ASSERT_TRUE(ComputeEnsemble(Members, Expected, Control));
    for (unsigned Threads : {2u, 3u, 0u, 64u}) {
        Control.Threads = Threads;
        ASSERT_TRUE(ComputeEnsemble(Members, One, Control));
        for (std::size_t i = 0; i < Members.size(); ++i) {
            ExpectSameBits(Expected[i], One[i], i);
        }
    }
    std::vector<TRunSummary> None;
    EXPECT_TRUE(ComputeEnsemble({}, None));
    EXPECT_TRUE(None.empty());
}

TEST(EnsembleThreads, ProgressRisesToTheTotal) {
    std::vector<TEnsembleMember> Members = MixedMembers(64, 3);
    for (TEnsembleMember& m : Members) {
        m.Points = 2000;
    }
    std::vector<std::int64_t> Seen;
    std::int64_t Total = -1;
    TEnsembleControl Control;
    Control.Progress = [&](std::int64_t Done, std::int64_t All) {
        Seen.push_back(Done);
        Total = All;
    };
    std::vector<TRunSummary> Summaries;
    ASSERT_TRUE(ComputeEnsemble(Members, Summaries, Control));
    EXPECT_EQ(Total, 64 * 2000 * std::int64_t{SubStepsPerSample});
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back(), Total);
    EXPECT_TRUE(std::is_sorted(Seen.begin(), Seen.end()));
}

TEST(EnsembleThreads, CancelAtRandomMomentsStopsSoonAndLeavesNoThread) {
    std::vector<TEnsembleMember> Members = MixedMembers(400, 11);
    for (TEnsembleMember& m : Members) {
        m.Points = 24000;
        m.Years = 100;
    }
    const std::size_t ThreadsBefore = SettledLiveThreads();
    std::mt19937 Random(5);
    for (int Round = 0; Round < 12; ++Round) {
        std::atomic<bool> Cancel{false};
        const auto Delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(Random));
        std::thread Canceller([&] {
            std::this_thread::sleep_for(Delay);
            Cancel = true;
        });
        TEnsembleControl Control;
        Control.Cancel = &Cancel;
        std::vector<TRunSummary> Summaries;
        // The whole set takes many seconds; a cancelled one returns false.
        EXPECT_FALSE(ComputeEnsemble(Members, Summaries, Control));
        Canceller.join();
        EXPECT_EQ(WaitForLiveThreads(ThreadsBefore), ThreadsBefore);
    }
}

} // namespace
