// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's values, its refusals and the threshold where the top predator's fate turns.
#include "model/sweep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TModelParameters Chain() {
    TModelParameters p;
    p.N0 = 100, p.P0 = 10, p.Q0 = 2;
    p.A = 1, p.B = 0.1, p.C = 0.5, p.D = 0.02, p.E = 0.1, p.F = 0.3, p.G = 0.016;
    p.Years = 50;
    return p;
}

TEST(Sweep, ValuesIncludeBothEndsEvenlyOrLogarithmically) {
    const std::vector<double> Linear = SweepValues({0.01, 0.03, 5, false});
    ASSERT_EQ(Linear.size(), 5u);
    EXPECT_EQ(Linear.front(), 0.01);
    EXPECT_EQ(Linear.back(), 0.03);
    EXPECT_NEAR(Linear[2], 0.02, 1e-15);
    const std::vector<double> Logarithmic = SweepValues({0.001, 10, 5, true});
    EXPECT_EQ(Logarithmic.front(), 0.001);
    EXPECT_EQ(Logarithmic.back(), 10);
    EXPECT_NEAR(Logarithmic[1], 0.01, 1e-15);
    EXPECT_NEAR(Logarithmic[3], 1, 1e-13);
    EXPECT_EQ(SweepValues({1, 2, DefaultSweepCount, false}).size(), 101u);
}

TEST(Sweep, RefusesRangesThatCannotBeSwept) {
    TModelParameters Reduced = Chain();
    Reduced.Q0 = 0;
    struct TCase {
        TSweptInput Input;
        TSweepRange Range;
        bool Reduce;
        const char* Expected; // a part of the message; nullptr: accepted
    } const Cases[] = {
        {TSweptInput::G, {0.01, 0.03, 101, false}, false, nullptr},
        {TSweptInput::G, {0.03, 0.01, 101, false}, false, "smaller"},
        {TSweptInput::G, {0.01, 0.01, 101, false}, false, "smaller"},
        {TSweptInput::G, {0.01, 0.03, 1, false}, false, "between 2 and 1000"},
        {TSweptInput::G, {0.01, 0.03, 1001, false}, false, "between 2 and 1000"},
        {TSweptInput::G, {0.01, 0.03, 1000, true}, false, nullptr},
        {TSweptInput::G, {0, 0.03, 10, true}, false, "Logarithmic"},
        {TSweptInput::A, {-1, 1, 10, false}, false, "negative"},
        {TSweptInput::A, {0, INFINITY, 10, false}, false, "finite"},
        {TSweptInput::A, {NAN, 1, 10, false}, false, "finite"},
        {TSweptInput::N0, {0, 100, 10, false}, false, "above 0"},
        {TSweptInput::N0, {1, 100, 10, false}, false, nullptr},
        {TSweptInput::Q0, {1, 10, 10, false}, true, "takes no part"},
    };
    for (const TCase& c : Cases) {
        const auto Message = CheckSweep(c.Reduce ? Reduced : Chain(), c.Input, c.Range);
        if (c.Expected == nullptr) {
            EXPECT_FALSE(Message) << *Message;
        } else {
            ASSERT_TRUE(Message) << c.Expected;
            EXPECT_NE(Message->find(c.Expected), std::string::npos) << *Message;
        }
    }
}

TEST(Sweep, MembersChangeOnlyTheSweptInput) {
    const std::vector<TEnsembleMember> Members = SweepMembers(Chain(), TSweptInput::E, {0.1, 0.2});
    ASSERT_EQ(Members.size(), 2u);
    EXPECT_EQ(Members[1].E, 0.2);
    EXPECT_EQ(Members[1].G, 0.016);
    EXPECT_EQ(Members[1].Points, 50 * SamplesPerYear);
    EXPECT_EQ(Members[1].Years, 50);
}

TEST(Sweep, ThresholdSolvesAgEqualsBfForTheSweptRate) {
    const TModelParameters p = Chain();
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TSweptInput::G), 0.1 * 0.3 / 1);
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TSweptInput::A), 0.1 * 0.3 / 0.016);
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TSweptInput::B), 1 * 0.016 / 0.3);
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TSweptInput::F), 1 * 0.016 / 0.1);
    EXPECT_FALSE(CoexistenceThreshold(p, TSweptInput::C));
    EXPECT_FALSE(CoexistenceThreshold(p, TSweptInput::N0));
    TModelParameters Two = p;
    Two.Q0 = 0;
    EXPECT_FALSE(CoexistenceThreshold(Two, TSweptInput::G));
    TModelParameters NoGrowth = p;
    NoGrowth.A = 0;
    EXPECT_FALSE(CoexistenceThreshold(NoGrowth, TSweptInput::G));
    EXPECT_TRUE(TopPredatorSurvivesAbove(TSweptInput::G));
    EXPECT_TRUE(TopPredatorSurvivesAbove(TSweptInput::A));
    EXPECT_FALSE(TopPredatorSurvivesAbove(TSweptInput::B));
    EXPECT_FALSE(TopPredatorSurvivesAbove(TSweptInput::F));
}

// The threshold as the runs show it: with g well above it the falcons keep a population, well below it they die out.
TEST(Sweep, RunsOnEitherSideOfTheThresholdAgreeWithIt) {
    TModelParameters p = Chain();
    p.Years = 200;
    const double Threshold = *CoexistenceThreshold(p, TSweptInput::G);
    std::vector<TRunSummary> Summaries;
    ASSERT_TRUE(ComputeEnsemble(SweepMembers(p, TSweptInput::G, {Threshold * 0.5, Threshold * 2}), Summaries));
    EXPECT_LT(Summaries[0].Species[2].LateMaximum, 1e-3);
    EXPECT_GT(Summaries[1].Species[2].LateMaximum, 1);
}

} // namespace
