// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"
#include "model/run_comparison.h"

#include "common/chain_inputs.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// A small stand-in for a run: only its inputs matter to the list.
TTrajectory RunOf(const TModelParameters& p) {
    // One sample at time 0 that holds the starting populations; the braces fill T, N, P and Q in
    // that order.
    return {{0}, {p.N0}, {p.P0}, {p.Q0}};
}

// Change edits the kept run's copy of the chain inputs while the current inputs stay as they are,
// so Expected gives the edited value first and the untouched one after "now".
struct TDifferenceCase {
    const char* What;
    // A plain function pointer takes just lambdas without captures, so a case writes its new
    // values into the lambda's body.
    void (*Change)(TModelParameters& Kept);
    char Separator;
    const char* Expected;
};

const TDifferenceCase DifferenceCases[] = {
    {"no input", [](TModelParameters&) {}, '.', "run 2: same inputs"},
    {"one rate", [](TModelParameters& p) { p.G = 0.03; }, '.', "run 2: g = 0.03 (now 0.02)"},
    {"one rate, comma locale", [](TModelParameters& p) { p.G = 0.03; }, ',', "run 2: g = 0,03 (now 0,02)"},
    {"several, in the order of the inputs",
     [](TModelParameters& p) {
         // Assigned in another order than the expected text lists them: g comes first here but
         // third there, so the order of the text must come from DifferenceText itself.
         p.G = 0.03;
         p.Q0 = 5;
         p.N0 = 80;
         p.Years = 25;
     },
     '.', "run 2: N0 = 80 (now 150), Q0 = 5 (now 10), g = 0.03 (now 0.02), years = 25 (now 50)"},
    {"a name", [](TModelParameters& p) { p.Name2 = "adder"; }, '.',
     "run 2: name 2 = \"adder\" (now \"snake\")"},
    {"a species absent, its name emptied",
     [](TModelParameters& p) {
         // Name and starting number are separate inputs: emptying one and zeroing the other must
         // be reported as two differences.
         p.Name3.clear();
         p.Q0 = 0;
     },
     '.', "run 2: name 3 = \"\" (now \"falcon\"), Q0 = 0 (now 10)"},
    {"the same rate written \"0.10\" and \"0.1\"", [](TModelParameters& p) { p.A = ParseReal("0.60", '.'); },
     '.', "run 2: same inputs"},
    {"numbers alike in 15 digits", [](TModelParameters& p) { p.A = 0.6000000000000001; }, '.',
     "run 2: a = 0.6000000000000001 (now 0.6)"},
};

TEST(RunComparison, DifferenceTextNamesEachDifferingInputWithBothValues) {
    for (const TDifferenceCase& Case : DifferenceCases) {
        // Built anew for each case, so that one case's change does not reach the next.
        TModelParameters Kept = ChainInputs();
        Case.Change(Kept);
        EXPECT_EQ(DifferenceText(2, Kept, ChainInputs(), Case.Separator), Case.Expected) << Case.What;
        // The expected text also decides what SameInputs must answer, which ties the two functions
        // together: 0.6000000000000001 against 0.6 has a difference to print and so must not count
        // as the same.
        EXPECT_EQ(SameInputs(Kept, ChainInputs()), std::string(Case.Expected) == "run 2: same inputs")
            << Case.What;
    }
}

TEST(RunComparison, SpellingsOfOneNumberAreTheSameInput) {
    TModelParameters Typed = ChainInputs();
    TModelParameters Retyped = ChainInputs();
    Typed.B = ParseReal("0.10", '.');
    Retyped.B = ParseReal("0.1", '.');
    // An exponent and a missing leading zero: both texts convert to the same double, and the
    // comparison sees that value, not the spelling.
    Typed.C = ParseReal("1e-1", '.');
    Retyped.C = ParseReal(".1", '.');
    EXPECT_TRUE(SameInputs(Typed, Retyped));
    EXPECT_EQ(DifferenceText(1, Typed, Retyped, '.'), "run 1: same inputs");
}

TEST(RunComparison, KeepsAtMostFiveDroppingTheOldestAndEachInputsOnce) {
    TRunComparison Comparison;
    std::vector<TModelParameters> Inputs;
    for (int k = 0; k < 7; ++k) {
        TModelParameters p = ChainInputs();
        // Gives g = 0.01 for index 0 up to 0.07 for index 6, so that no two of the seven sets
        // count as the same inputs.
        p.G = 0.01 * (k + 1);
        Inputs.push_back(p);
    }
    EXPECT_TRUE(KeepRun(Comparison, Inputs[0], RunOf(Inputs[0])));
    // The same inputs again, even typed otherwise, keep nothing new.
    TModelParameters Again = Inputs[0];
    // Converts to the very double that 0.01 * 1 gave Inputs[0], so the list must refuse it.
    Again.G = ParseReal("0.010", '.');
    EXPECT_FALSE(KeepRun(Comparison, Again, RunOf(Again)));
    ASSERT_EQ(Comparison.Runs.size(), 1u);

    for (int k = 1; k < 6; ++k) {
        EXPECT_TRUE(KeepRun(Comparison, Inputs[k], RunOf(Inputs[k])));
    }
    // The sixth dropped the first; the others keep their numbers.
    ASSERT_EQ(Comparison.Runs.size(), MaximumKeptRuns);
    for (std::size_t i = 0; i < MaximumKeptRuns; ++i) {
        // Run 1 has gone, so index i holds run i + 2 with Inputs[i + 1]: the front is run 2 with g
        // = 0.02. The refused repeat used up no number, or these would all be one higher.
        EXPECT_EQ(Comparison.Runs[i].Number, static_cast<std::int32_t>(i + 2));
        EXPECT_TRUE(SameInputs(Comparison.Runs[i].Parameters, Inputs[i + 1]));
        EXPECT_EQ(Comparison.Runs[i].Trajectory.N, RunOf(Inputs[i + 1]).N);
    }
    // A dropped run may be kept anew, under a new number.
    EXPECT_TRUE(KeepRun(Comparison, Inputs[0], RunOf(Inputs[0])));
    // Numbers go on counting from the last one given and do not follow the list's size. The
    // seventh run accepted is run 7, and run 2 drops out for it, which leaves run 3 in front.
    EXPECT_EQ(Comparison.Runs.back().Number, 7);
    EXPECT_EQ(Comparison.Runs.front().Number, 3);

    ClearComparison(Comparison);
    EXPECT_TRUE(Comparison.Runs.empty());
    // Clearing also restarts the numbering: without that this run would be number 8.
    EXPECT_TRUE(KeepRun(Comparison, Inputs[6], RunOf(Inputs[6])));
    EXPECT_EQ(Comparison.Runs.front().Number, 1);
}

TEST(RunComparison, LastShownSampleCutsALongerRunAtThePeriod) {
    TTrajectory Run;
    // Twenty years of steps and the sample at time 0, so the last index is 20 * SamplesPerYear,
    // not one less.
    Run.T.resize(20 * SamplesPerYear + 1);
    EXPECT_EQ(LastShownSample(Run, 20), 20u * SamplesPerYear);
    EXPECT_EQ(LastShownSample(Run, 10), 10u * SamplesPerYear);
    EXPECT_EQ(LastShownSample(Run, 30), 20u * SamplesPerYear);
    // A run without samples gives 0, not a size minus one that wraps around. That 0 is no valid
    // index, so a caller must still know whether the run has samples.
    EXPECT_EQ(LastShownSample(TTrajectory(), 10), 0u);
}

} // namespace

// The scales of the pictures take the largest value up to a sample: a NaN never wins wherever it
// stands, and a series with nothing to give gives minus infinity, which no value loses to.
TEST(RunComparison, LargestValueUpToASampleSkipsNotANumber) {
    const TSimulationValues Series = {3, NAN, 7, 5, 9};
    // The second argument is an end that is itself left out: 4 covers 3, NAN, 7 and 5 but not the
    // 9 at index 4. An end past the series, such as 99, is cut to its size and so reaches the 9.
    EXPECT_EQ(LargestValueUpTo(Series, 4), 7);
    EXPECT_EQ(LargestValueUpTo(Series, 99), 9);
    // A NaN in front is the hard case: a search that started from the first element would keep it,
    // because each comparison with NaN is false.
    EXPECT_EQ(LargestValueUpTo({NAN, 2, 1}, 3), 2);
    EXPECT_EQ(LargestValueUpTo(Series, 0), -INFINITY);
    EXPECT_EQ(LargestValueUpTo({}, 5), -INFINITY);
    EXPECT_EQ(LargestValueUpTo({NAN}, 1), -INFINITY);
}
