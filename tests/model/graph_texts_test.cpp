// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/graph_texts.h"

#include <gtest/gtest.h>

namespace {

// Compares exact strings to check how single numbers are shortened for reading and how a whole run
// is put into one passage of text, with the decimal separator given by the caller.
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
    // The range runs from the smallest to the largest value, not from first to last. 12.25 lies
    // exactly between two three-digit texts and goes to the even digit, 12,2.
    Run.N = {10, 12.25, 9.5};
    Run.P = {0, 0, 0};
    Run.Q = {2, 1.5, 1.25};
    EXPECT_EQ(RunSummary(p, Run, ','),
              "Population curves over 5 years. mouse (species 1) from 9,5 to 12,2. species 2 is absent. "
              "falcon (species 3) from 1,25 to 2.");
}

} // namespace
