// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a run: the sample under the cursor, the period measured from the run against one found
// another way, and the readout's numbers rounded for reading.
#include "common/chain_inputs.h"
#include "common/sample_runs.h"
#include "model/run_reading.h"
#include "model/sample_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The period another way: the mean time between successive maxima of the prey, each placed by
// the parabola through the largest sample and its two neighbours.
std::vector<double> PreyMaxima(const TTrajectory& Run) {
    std::vector<double> Times;
    const TSimulationValues& N = Run.N;
    const double Step = Run.T[1] - Run.T[0];
    for (std::size_t k = 1; k + 1 < N.size(); ++k) {
        if (N[k] > N[k - 1] && N[k] >= N[k + 1]) {
            const double Curvature = N[k - 1] - 2 * N[k] + N[k + 1];
            Times.push_back(Run.T[k] + Step * 0.5 * (N[k - 1] - N[k + 1]) / Curvature);
        }
    }
    return Times;
}

double PeriodFromMaxima(const TTrajectory& Run) {
    const std::vector<double> Times = PreyMaxima(Run);
    return (Times.back() - Times.front()) / static_cast<double>(Times.size() - 1);
}

TEST(NearestSample, FindsTheClosestTimeAndTheEndsOutside) {
    const TSimulationValues Times = {0, 0.5, 1, 1.5, 2};
    EXPECT_EQ(NearestSample(Times, -3), 0u);
    EXPECT_EQ(NearestSample(Times, 0.2), 0u);
    EXPECT_EQ(NearestSample(Times, 0.3), 1u);
    EXPECT_EQ(NearestSample(Times, 1), 2u);
    EXPECT_EQ(NearestSample(Times, 1.74), 3u);
    EXPECT_EQ(NearestSample(Times, 9), 4u);
    const TTrajectory Run = ComputeRun(ChainInputs(10));
    EXPECT_EQ(NearestSample(Run.T, 2.5), static_cast<std::size_t>(2.5 * SamplesPerYear));
}

TEST(NearestOrbitPoint, MeasuresTheDistanceAsTheScreenShowsIt) {
    const TSimulationValues X = {0, 10, 100}, Y = {0, 1, 0};
    EXPECT_EQ(NearestOrbitPoint(X, Y, 90, 0, 1, 1), 2u);
    // A unit of Y spans 100 times the pixels of a unit of X: the point 10 away in X is nearer on
    // the screen than the one 1 away in Y.
    EXPECT_EQ(NearestOrbitPoint(X, Y, 10, 0, 1, 100), 0u);
    EXPECT_EQ(NearestOrbitPoint(X, Y, 10, 0, 100, 1), 1u);
}

TEST(NearestOrbitPoint, WithinABoxOnlyThePointsInsideCount) {
    const TSimulationValues X = {0, 10, 100}, Y = {0, 1, 0};
    // The nearest point overall lies outside: the nearest inside is taken.
    EXPECT_EQ(NearestOrbitPointWithin(X, Y, 90, 0, 1, 1, {0, 50, 0, 5}), std::optional<std::size_t>(1));
    // The box's edges belong to it.
    EXPECT_EQ(NearestOrbitPointWithin(X, Y, 90, 0, 1, 1, {100, 200, 0, 0}), std::optional<std::size_t>(2));
    EXPECT_EQ(NearestOrbitPointWithin(X, Y, 90, 0, 1, 1, {20, 90, 0, 5}), std::nullopt);
    EXPECT_EQ(NearestOrbitPointWithin(X, Y, 0, 0, 1, 1, {0, 100, 0.5, 5}), std::optional<std::size_t>(1));
}

struct TPeriodCase {
    std::int32_t Sample;
    double ExpectedYears; // a round figure, for the reader of the test
};

class CyclingSample : public ::testing::TestWithParam<TPeriodCase> {};

TEST_P(CyclingSample, PeriodAgreesWithTheSpacingOfThePreysMaxima) {
    const TSampleRun Run = RunSample(GetParam().Sample);
    const std::optional<TCyclePeriod> Period = MeasurePeriod(Run.Parameters, Run.Trajectory);
    ASSERT_TRUE(Period);
    // Passes and maxima are both placed between samples of 1/240 year; a hundredth of a year
    // leaves room for both placements.
    EXPECT_NEAR(Period->Years, PeriodFromMaxima(Run.Trajectory), 0.01);
    EXPECT_NEAR(Period->Years, GetParam().ExpectedYears, 0.01);
    const double Years = Run.Parameters.Years;
    EXPECT_EQ(Period->FullCycles, static_cast<int>(PreyMaxima(Run.Trajectory).size()) - 1);
    EXPECT_LE(Period->FullCycles * Period->Years, Years);
    EXPECT_GT((Period->FullCycles + 2) * Period->Years, Years);
}

INSTANTIATE_TEST_SUITE_P(Samples, CyclingSample,
                         ::testing::Values(TPeriodCase{5, 10.41}, TPeriodCase{7, 8.70}, TPeriodCase{8, 6.61}),
                         [](const auto& Info) { return "Sample" + std::to_string(Info.param.Sample); });

TEST(MeasurePeriod, ClaimsNoPeriodForARunThatDoesNotReturnOrShowsTooFewCycles) {
    const TSampleRun Widening = RunSample(10);
    EXPECT_FALSE(MeasurePeriod(Widening.Parameters, Widening.Trajectory));
    // Even taken as if it were balanced, its prey comes back higher at every pass.
    TModelParameters AsIfBalanced = Widening.Parameters;
    AsIfBalanced.F = AsIfBalanced.A * AsIfBalanced.G / AsIfBalanced.B;
    EXPECT_FALSE(MeasurePeriod(AsIfBalanced, Widening.Trajectory));

    // Sample 7 over 15 years: one full cycle of 8.7 years, and the start of a second.
    const TModelParameters Short = ChainInputs(15);
    EXPECT_FALSE(MeasurePeriod(Short, ComputeRun(Short)));
    const TModelParameters TwoCycles = ChainInputs(20);
    const std::optional<TCyclePeriod> Period = MeasurePeriod(TwoCycles, ComputeRun(TwoCycles));
    ASSERT_TRUE(Period);
    EXPECT_EQ(Period->FullCycles, 2);

    const TSampleRun SnakesDie = RunSample(6);
    EXPECT_FALSE(MeasurePeriod(SnakesDie.Parameters, SnakesDie.Trajectory));
}

// The hare and lynx lesson's inputs after "Use these values": the fitted values as the fit window
// shows them, over the years of the main window.
TModelParameters HareLynx(std::int32_t Years) {
    TModelParameters p;
    p.Name1 = "Hare";
    p.Name2 = "Lynx";
    p.N0 = 34.6;
    p.P0 = 5.84;
    p.A = 0.540;
    p.B = 0.0272;
    p.C = 0.796;
    p.D = 0.0237;
    p.Years = Years;
    return p;
}

TEST(MeasurePeriod, TwoSpeciesNeedOneFullCycleAndAShorterRunIsContinuedPastItsEnd) {
    // Many cycles: the period every shorter measurement must agree with.
    const TModelParameters Long = HareLynx(100);
    const std::optional<TCyclePeriod> Reference = MeasurePeriod(Long, ComputeRun(Long));
    ASSERT_TRUE(Reference);
    EXPECT_GE(Reference->FullCycles, 8);
    EXPECT_FALSE(Reference->Continued);
    EXPECT_NEAR(Reference->Years, PeriodFromMaxima(ComputeRun(Long)), 0.01);

    // The lesson's 20 years hold one full cycle and the start of a second.
    const TModelParameters Lesson = HareLynx(20);
    const std::optional<TCyclePeriod> OneCycle = MeasurePeriod(Lesson, ComputeRun(Lesson));
    ASSERT_TRUE(OneCycle);
    EXPECT_EQ(OneCycle->FullCycles, 1);
    EXPECT_FALSE(OneCycle->Continued);
    EXPECT_NEAR(OneCycle->Years, Reference->Years, 0.01);
    EXPECT_NEAR(OneCycle->Years, 10.3, 0.05);

    // Five years hold no full cycle: the orbit continued from the run's last sample is the one the
    // 20 years computed, so both find the same two passes.
    const TModelParameters Short = HareLynx(5);
    const std::optional<TCyclePeriod> Continued = MeasurePeriod(Short, ComputeRun(Short));
    ASSERT_TRUE(Continued);
    EXPECT_TRUE(Continued->Continued);
    EXPECT_EQ(Continued->FullCycles, 0);
    EXPECT_NEAR(Continued->Years, OneCycle->Years, 1e-9);

    // Under a year, before the first pass: both passes come from the continued orbit.
    const TModelParameters VeryShort = HareLynx(1);
    const std::optional<TCyclePeriod> BothContinued = MeasurePeriod(VeryShort, ComputeRun(VeryShort));
    ASSERT_TRUE(BothContinued);
    EXPECT_TRUE(BothContinued->Continued);
    EXPECT_NEAR(BothContinued->Years, Reference->Years, 0.01);
}

TEST(MeasurePeriod, GivesNoPeriodWhenASpeciesFallsBelowOneAnimalBeforeTheCycleCloses) {
    // Sample 6 ends with 0.0001 snakes: the equations' orbit would bring them back, the habitat not.
    const TSampleRun SnakesDie = RunSample(6);
    ASSERT_LT(SnakesDie.Trajectory.P.back(), 1);
    EXPECT_FALSE(MeasurePeriod(SnakesDie.Parameters, SnakesDie.Trajectory));
    // The same orbit, stopped while the snakes are still many, falls below one on its way on.
    TModelParameters Early = SnakesDie.Parameters;
    Early.Years = 3;
    const TTrajectory Run = ComputeRun(Early);
    ASSERT_GT(Run.P.back(), 1);
    EXPECT_FALSE(MeasurePeriod(Early, Run));
}

TEST(EquilibriumText, HasThePrecisionOfItsInputsAndAtLeastThreeDigits) {
    const struct {
        double Numerator, Denominator;
        char Separator;
        const char* Text;
    } Cases[] = {
        {0.796, 0.0237, '.', "33.6"}, // three digits each, not 33.5865
        {0.540, 0.0272, ',', "19,9"}, // 0.540 reads back as 0.54: three digits all the same
        {0.5, 0.02, '.', "25"},       // typed rates: exact, shown whole
        {0.9, 0.03, '.', "30"},
        {0.6, 0.0005, '.', "1200"}, // plain digits, no exponent
        {1, 3, '.', "0.333"},
        {0.54321, 0.0271234, '.', "20.027"}, // five digits against six
        {1.0 / 3, 3.0 / 7, '.', "0.777778"}, // a computed rate has all its digits: at most six shown
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(EquilibriumText(Case.Numerator, Case.Denominator, Case.Separator), Case.Text)
            << Case.Numerator << " / " << Case.Denominator;
    }
    EXPECT_EQ(SignificantDigitsOf(0.0237), 3);
    EXPECT_EQ(SignificantDigitsOf(0.540), 2);
    EXPECT_EQ(SignificantDigitsOf(1200), 2);
    EXPECT_EQ(SignificantDigitsOf(0), 1);
}

TEST(PhaseReadoutLine, SaysHowThePeriodWasMeasured) {
    const TModelParameters Lesson = HareLynx(20);
    const std::string OneCycle = PhaseReadoutLine(Lesson, ComputeRun(Lesson), '.');
    EXPECT_EQ(OneCycle.substr(0, OneCycle.find(';')),
              "Prey and predator cycle around the equilibrium N* = c/d, P* = a/b (N* = 33.6, P* = 19.9)");
    char Years[16];
    std::snprintf(Years, sizeof Years, "%.2f", MeasurePeriod(Lesson, ComputeRun(Lesson))->Years);
    EXPECT_EQ(OneCycle.substr(OneCycle.find(';')),
              std::string("; one cycle takes ") + Years +
                  " years (measured over the one full cycle the run shows).");

    const TModelParameters Short = HareLynx(5);
    const std::string Continued = PhaseReadoutLine(Short, ComputeRun(Short), '.');
    EXPECT_EQ(Continued.substr(Continued.find(';')),
              std::string("; one cycle takes ") + Years +
                  " years (measured on the model's orbit continued beyond the 5 years shown).");
}

// A two-species run written by hand: the mid-level species a triangle wave that rises through a/b
// at whole multiples of Period, sampled every Step years, and the prey growing by Drift of its
// first value per cycle. Linear interpolation places a pass on a straight piece exactly.
TSampleRun HandMadeCycles(double Period, double Step, int Cycles, double Drift) {
    TSampleRun Run;
    TModelParameters& p = Run.Parameters;
    p.N0 = 100;
    p.P0 = 2;
    p.A = 1;
    p.B = 0.5; // the section P = a/b = 2
    p.C = 0.4;
    p.D = 0.004;
    p.Years = static_cast<std::int32_t>(std::ceil(Period * (Cycles + 0.5)));
    const double Level = p.A / p.B;
    for (double t = 0; t <= Period * (Cycles + 0.5); t += Step) {
        const double Phase = t / Period - std::floor(t / Period); // 0 … 1, rising through the level at 0
        const double Wave = Phase < 0.25 ? 4 * Phase : (Phase < 0.75 ? 2 - 4 * Phase : 4 * Phase - 4);
        Run.Trajectory.T.push_back(t);
        Run.Trajectory.P.push_back(Level + Wave);
        Run.Trajectory.N.push_back(p.N0 * (1 + Drift * t / Period));
        Run.Trajectory.Q.push_back(0);
    }
    return Run;
}

TEST(MeasurePeriod, PlacesEachPassBetweenItsSamples) {
    // Samples a quarter of a year apart and a period that is no multiple of them: every pass falls
    // at another place between two samples, so a pass put anywhere but where the line crosses the
    // level moves the first and the last pass by different amounts.
    const TSampleRun Run = HandMadeCycles(3.3, 0.25, 10, 0);
    const std::optional<TCyclePeriod> Period = MeasurePeriod(Run.Parameters, Run.Trajectory);
    ASSERT_TRUE(Period);
    EXPECT_EQ(Period->FullCycles, 9); // passes at 3.3, 6.6, … 33
    EXPECT_NEAR(Period->Years, 3.3, 1e-9);
}

TEST(MeasurePeriod, ARunReturnsWhenItsPreyComesBackWithinAHundredth) {
    const struct {
        double DriftPerCycle;
        bool Returns;
    } Cases[] = {{0.002, true}, {-0.002, true}, {0.004, false}, {-0.004, false}, {0.02, false}};
    for (const auto& Case : Cases) {
        // Four cycles: the last pass lies four drifts from the first.
        const TSampleRun Run = HandMadeCycles(5, 0.1, 4, Case.DriftPerCycle);
        EXPECT_EQ(MeasurePeriod(Run.Parameters, Run.Trajectory).has_value(), Case.Returns)
            << "drift " << Case.DriftPerCycle;
    }
}

TEST(PlainNumber, RoundsToSixSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(PlainNumber(0.6 * 0.02 - 0.015 * 0.75, '.'), "0.00075");
    EXPECT_EQ(PlainNumber(0.65 / 0.0065, '.'), "100");
    EXPECT_EQ(PlainNumber(125.0 / 12, ','), "10,4167");
    EXPECT_EQ(PlainNumber(-0.1 - 0.2, '.'), "-0.3");
    EXPECT_EQ(PlainNumber(0, '.'), "0");
}

TEST(CursorLine, GivesTimeAndPopulationsWithTwoDecimalsAndNamesAbsentSpeciesByLevel) {
    const TModelParameters Chain = ChainInputs(10);
    const TTrajectory Run = ComputeRun(Chain);
    const std::size_t Sample = 3 * SamplesPerYear;
    char Expected[200];
    std::snprintf(Expected, sizeof Expected, "t = 3.00 years: mouse %.2f, snake %.2f, falcon %.2f",
                  Run.N[Sample], Run.P[Sample], Run.Q[Sample]);
    EXPECT_EQ(CursorLine(Chain, Run, Sample, '.'), Expected);

    const TSampleRun NoSnakes = RunSample(4);
    EXPECT_EQ(CursorLine(NoSnakes.Parameters, NoSnakes.Trajectory, 0, ','),
              "t = 0,00 years: mouse 20,00, mid-level species -----, falcon 100,00");
    // Also where the run has died out elsewhere: the snakes took no part at any time.
    EXPECT_EQ(CursorReading(NoSnakes.Parameters, NoSnakes.Trajectory, NoSnakes.Trajectory.T.size() - 1, '.')
                  .Species[1],
              "mid-level species -----");

    // A run grown beyond any habitat reads as a power of ten, not as sixty digits.
    TTrajectory Huge = Run;
    Huge.N[Sample] = 3.0007e59;
    EXPECT_EQ(CursorReading(Chain, Huge, Sample, '.').Species[0], "mouse 3.001\u00b710\u2075\u2079");
}

struct TReadoutCase {
    std::int32_t Sample;
    const char* Line;
};

class SampleReadout : public ::testing::TestWithParam<TReadoutCase> {};

TEST_P(SampleReadout, SaysWhatTheRunShowsInPlainNumbers) {
    const TSampleRun Run = RunSample(GetParam().Sample);
    EXPECT_EQ(PhaseReadoutLine(Run.Parameters, Run.Trajectory, '.'), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleReadout,
    ::testing::Values(
        TReadoutCase{1, "Without predators the prey grows without limit."},
        TReadoutCase{2, "Without prey the mid-level species dies out."},
        TReadoutCase{3, "Without prey the mid-level species dies out, and the top predator with it."},
        TReadoutCase{4, "Without the mid-level species the prey grows and the top predator starves."},
        TReadoutCase{5,
                     "Prey and predator cycle around the equilibrium N* = c/d, P* = a/b (N* = 100, P* = 50); "
                     "one cycle takes 10.41 years; the run shows 4 full cycles."},
        // The snakes die out before a cycle closes: no period.
        TReadoutCase{
            6, "Prey and predator cycle around the equilibrium N* = c/d, P* = a/b (N* = 1200, P* = 30)."},
        TReadoutCase{
            7, "The top predator can coexist: a\u00b7g = b\u00b7f (P* = 40); one cycle takes 8.70 years; "
               "the run shows 5 full cycles."},
        TReadoutCase{
            8, "The top predator can coexist: a\u00b7g = b\u00b7f (P* = 25); one cycle takes 6.61 years; "
               "the run shows 5 full cycles."},
        TReadoutCase{9, "The top predator dies out: a\u00b7g < b\u00b7f."},
        TReadoutCase{10, "No balance: the swings grow wider and wider (a\u00b7g > b\u00b7f)."}),
    [](const auto& Info) { return "Sample" + std::to_string(Info.param.Sample); });

} // namespace
