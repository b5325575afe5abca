// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/graph_texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the texts a graph shows for numbers and runs: how a value is shortened for reading, how a
// run is summed up, and how a run with values past a double's range is refused. Most runs are
// filled in by hand so that the expected digits can be worked out; the last test computes one from
// an extreme input.
TEST(ReadableNumber, ThreeSignificantDigitsAndWholeNumbersFromAThousand) {
    const struct {
        double Value;
        char Separator;
        const char* Text;
    } Cases[] = {
        {247.31, '.', "247"}, {89.26, '.', "89.3"}, {5.1234, ',', "5,12"}, {0.00075, '.', "0.00075"},
        {0, '.', "0"},        {999.6, '.', "1000"}, {1000.4, '.', "1000"}, {22351.5, '.', "22352"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ReadableNumber(Case.Value, Case.Separator), Case.Text) << Case.Value;
    }
}

TEST(RunSummary, NamesEachSpeciesWithItsRangeOrItsAbsence) {
    TModelParameters p{"mouse", "", "falcon", 10, 0, 2, 1, 0, 0, 0, 0, 0.5, 0.01, 5};
    TTrajectory Run;
    Run.T = {0, 1, 2};
    // 12.25 is exact in binary and lies halfway between two texts of three digits; the expected
    // 12,2 takes the even one.
    Run.N = {10, 12.25, 9.5};
    Run.P = {0, 0, 0};
    Run.Q = {2, 1.5, 1.25};
    EXPECT_EQ(RunSummary(p, Run, ','),
              "Population curves over 5 years. mouse (species 1) from 9,5 to 12,2. species 2 is absent. "
              "falcon (species 3) from 1,25 to 2.");
}

// The refusal names the species that overflowed first and when, and what to change for it.
TEST(NonFiniteRunText, NamesTheSpeciesThatOverflowedFirstAndWhen) {
    TModelParameters p{"mouse", "", "falcon", 10, 0, 2, 1, 0, 0, 0, 0, 0.5, 0.01, 5};
    TTrajectory Run;
    Run.T = {0, 0.25, 0.5, 0.75};
    // 1e308 is still finite, so N overflows only at index 3. Q does so at index 2, and the text
    // gives the last time at which all was finite, T[1] = 0.25.
    Run.N = {10, 1e300, 1e308, HUGE_VAL};
    Run.P = {0, 0, 0, 0};
    Run.Q = {2, 1e300, HUGE_VAL, std::nan("")};
    EXPECT_EQ(NonFiniteRunText(p, Run, ','),
              "The population of falcon grows beyond what the program can compute after 0,25 years. Choose a "
              "shorter time period or smaller rates.");
    // Now only T[0] is wholly finite, so the advice turns to the initial populations. The cleared
    // name makes the text fall back on the species' level.
    Run.N[1] = HUGE_VAL;
    p.Name1.clear();
    EXPECT_EQ(
        NonFiniteRunText(p, Run, '.'),
        "The initial populations are beyond what the program can compute: lowest-level species overflows "
        "in the run's first step. Choose smaller initial populations.");
}

// 10^300 mice overflow within the first step, whose products with the snakes pass any double.
TEST(NonFiniteRunText, AHugeInitialPopulationIsNamedAsTheCause) {
    TModelParameters p{"mouse", "snake", "", 1e300, 20, 0, 1, 0.1, 0.1, 0.1, 0, 0, 0, 10};
    const TTrajectory Run = ComputeRun(p);
    ASSERT_TRUE(HasNonFiniteValue(Run));
    EXPECT_EQ(NonFiniteRunText(p, Run, '.'),
              "The initial populations are beyond what the program can compute: mouse overflows in the run's "
              "first step. Choose smaller initial populations.");
}

} // namespace
