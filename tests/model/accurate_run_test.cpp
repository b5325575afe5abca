// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate solution against closed forms and the program's own measure of a cycle; Euler's runs
// at coarser steps against the closed form of Euler's error and against the first order of the
// method; the comparison of two runs.
#include "common/chain_inputs.h"
#include "model/accurate_run.h"
#include "model/run_reading.h"
#include "model/sample_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The sample as Start and Graph run it: read, checked, reduced.
TModelParameters SampleParameters(std::int32_t Number) {
    const TIniReader File = TIniReader::FromFile(ZRV_SAMPLES_FILE);
    TModelParameters p;
    TParameterTexts Texts;
    LoadSampleValues(File, Number, '.', p,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    ReadParameterTexts(Texts, '.', p);
    if (const TReduction* Reduction = ReductionFor(p)) {
        ApplyReduction(*Reduction, p);
    }
    return p;
}

TModelParameters PreyAlone() {
    TModelParameters p;
    p.N0 = 25;
    p.A = 0.25;
    p.Years = 12;
    return p;
}

TTrajectory Accurate(const TModelParameters& p) {
    TTrajectory Run;
    EXPECT_EQ(ComputeAccurateRun(p, Run), TAccuracyOutcome::Complete);
    return Run;
}

TTrajectory Euler(const TModelParameters& p, std::int32_t StepsPerYear) {
    TTrajectory Run;
    EXPECT_EQ(ComputeEulerRun(p, StepsPerYear, Run), TAccuracyOutcome::Complete);
    return Run;
}

TEST(AccurateRun, GivesThePreyAloneItsExponentialGrowthAtEverySample) {
    const TModelParameters p = PreyAlone();
    const TTrajectory Run = Accurate(p);
    const TTrajectory Program = ComputeRun(p);
    ASSERT_EQ(Run.T.size(), Program.T.size());
    EXPECT_EQ(Run.T, Program.T);
    for (std::size_t k = 0; k < Run.T.size(); ++k) {
        const double Exact = p.N0 * std::exp(p.A * Run.T[k]);
        ASSERT_NEAR(Run.N[k], Exact, 1e-10 * Exact) << "t = " << Run.T[k];
        ASSERT_EQ(Run.P[k], 0);
        ASSERT_EQ(Run.Q[k], 0);
    }
}

TEST(AccurateRun, KeepsADyingSpeciesAtOrAboveZeroWhereEulerClampsIt) {
    // Snakes alone with a death rate so high that one step of a 24th of a year overshoots below 0.
    TModelParameters p;
    p.P0 = 400;
    p.C = 30;
    p.Years = 3;
    const TTrajectory Run = Accurate(p);
    for (std::size_t k = 0; k < Run.T.size(); ++k) {
        ASSERT_GE(Run.P[k], 0);
        ASSERT_NEAR(Run.P[k], p.P0 * std::exp(-p.C * Run.T[k]), 1e-10 * p.P0) << "t = " << Run.T[k];
    }
    EXPECT_GT(Run.P[SamplesPerYear / 24], 0);

    const TTrajectory Coarse = Euler(p, 24);
    const std::size_t FirstStep = SamplesPerYear / 24;
    EXPECT_GT(Coarse.P[FirstStep - 1], 0);
    for (std::size_t k = FirstStep; k < Coarse.T.size(); ++k) {
        ASSERT_EQ(Coarse.P[k], 0) << "t = " << Coarse.T[k];
    }
}

// Euler's method gives the prey alone N0·(1 + a·dt)^n after n steps; between two steps farther apart
// than the samples, the straight line. Its difference from N0·e^(a·t) is Euler's error in closed form.
double EulerPrey(const TModelParameters& p, std::int32_t StepsPerYear, double t) {
    const double dt = 1.0 / StepsPerYear;
    const double Steps = std::floor(t / dt + 1e-9);
    const double AtStep = p.N0 * std::pow(1 + p.A * dt, Steps);
    return AtStep * (1 + p.A * (t - Steps * dt));
}

class EulerClosedForm : public testing::TestWithParam<TEulerStep> {};

TEST_P(EulerClosedForm, DiffersFromTheAccurateSolutionByEulersErrorInClosedForm) {
    const TModelParameters p = PreyAlone();
    const std::int32_t Steps = StepsPerYear(GetParam());
    TAccuracyResult Result;
    ASSERT_EQ(ComputeAccuracy(p, GetParam(), Result), TAccuracyOutcome::Complete);
    EXPECT_EQ(Result.Step, GetParam());
    const TSpeciesDifference& Prey = Result.Difference.Species[0];
    ASSERT_TRUE(Prey.Present);
    EXPECT_FALSE(Result.Difference.Species[1].Present);
    EXPECT_FALSE(Result.Difference.Species[2].Present);
    const double Maximum = p.N0 * std::exp(p.A * p.Years);
    EXPECT_NEAR(Prey.Maximum, Maximum, 1e-10 * Maximum);
    // Each Euler step rounds once in the last place; the accurate solution is within 1e-10.
    const auto Tolerance = [Steps](double t, double N) {
        return (t * Steps * std::numeric_limits<double>::epsilon() + 1e-10) * N;
    };
    ASSERT_EQ(Prey.Relative.size(), Result.Difference.T.size());
    double Largest = 0;
    for (std::size_t k = 0; k < Prey.Relative.size(); ++k) {
        const double t = Result.Difference.T[k];
        const double Exact = p.N0 * std::exp(p.A * t);
        const double Error = EulerPrey(p, Steps, t) - Exact;
        ASSERT_NEAR(Prey.Relative[k] * Prey.Maximum, Error, Tolerance(t, Exact)) << "t = " << t;
        Largest = std::max(Largest, std::fabs(Error));
    }
    // Euler falls ever further behind the growth: the largest difference is at the end.
    EXPECT_NEAR(Prey.Largest, Largest, Tolerance(p.Years, Maximum));
    EXPECT_EQ(Prey.Time, p.Years);
    EXPECT_NEAR(Prey.Percent, 100 * Largest / Maximum, 100 * Tolerance(p.Years, Maximum) / Maximum);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, EulerClosedForm, testing::ValuesIn(EulerSteps),
                         [](const testing::TestParamInfo<TEulerStep>& Info) {
                             return std::to_string(StepsPerYear(Info.param)) + "StepsAYear";
                         });

TEST(EulerRun, AtTheProgramsStepIsTheProgramsRunBitForBit) {
    for (const TModelParameters& p : {ChainInputs(), SampleParameters(10), SampleParameters(3)}) {
        const TTrajectory Run = Euler(p, StepsPerYear(TEulerStep::Program));
        const TTrajectory Program = ComputeRun(p);
        EXPECT_EQ(Run.T, Program.T);
        EXPECT_EQ(Run.N, Program.N);
        EXPECT_EQ(Run.P, Program.P);
        EXPECT_EQ(Run.Q, Program.Q);
    }
}

// The program's run already computed serves as Euler's at the program's step, with the same result;
// at any other step Euler's run is computed.
TEST(Accuracy, TakesTheProgramsRunGivenAtTheProgramsStepOnly) {
    const TModelParameters p = SampleParameters(7);
    const TTrajectory Program = ComputeRun(p);
    TAccuracyResult Computed;
    TAccuracyResult Given;
    ASSERT_EQ(ComputeAccuracy(p, TEulerStep::Program, Computed), TAccuracyOutcome::Complete);
    ASSERT_EQ(ComputeAccuracy(p, TEulerStep::Program, Given, {}, &Computed.Accurate, &Program),
              TAccuracyOutcome::Complete);
    EXPECT_FALSE(Computed.EulerGiven);
    EXPECT_TRUE(Given.EulerGiven);
    EXPECT_EQ(Given.Euler.N, Computed.Euler.N);
    EXPECT_EQ(Given.Euler.Q, Computed.Euler.Q);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        EXPECT_EQ(Given.Difference.Species[s].Largest, Computed.Difference.Species[s].Largest);
        EXPECT_EQ(Given.Difference.Species[s].Time, Computed.Difference.Species[s].Time);
    }
    TAccuracyResult Coarse;
    ASSERT_EQ(ComputeAccuracy(p, TEulerStep::Coarser100, Coarse, {}, &Computed.Accurate, &Program),
              TAccuracyOutcome::Complete);
    EXPECT_FALSE(Coarse.EulerGiven);
    EXPECT_NE(Coarse.Euler.N, Program.N);
}

TEST(EulerRun, StepsTheModelsEulerStepAndDrawsStraightLinesBetweenStepsFartherApartThanTheSamples) {
    const TModelParameters p = ChainInputs(2);
    const TTrajectory Coarse = Euler(p, 24);
    ASSERT_EQ(Coarse.T.size(), static_cast<std::size_t>(2 * SamplesPerYear) + 1);
    double N = p.N0, P = p.P0, Q = p.Q0;
    const std::size_t PerStep = SamplesPerYear / 24;
    for (std::size_t Step = 1; Step * PerStep < Coarse.T.size(); ++Step) {
        const double BeforeN = N, BeforeP = P;
        EulerStep(N, P, Q, p, 1.0 / SamplesPerYear * PerStep);
        const std::size_t k = Step * PerStep;
        ASSERT_EQ(Coarse.N[k], N);
        ASSERT_EQ(Coarse.P[k], P);
        ASSERT_EQ(Coarse.Q[k], Q);
        // Halfway between two steps, halfway between their populations.
        ASSERT_DOUBLE_EQ(Coarse.N[k - PerStep / 2], (BeforeN + N) / 2);
        ASSERT_DOUBLE_EQ(Coarse.P[k - PerStep / 2], (BeforeP + P) / 2);
    }

    TTrajectory Fine = Euler(p, 2400);
    N = p.N0, P = p.P0, Q = p.Q0;
    for (std::size_t k = 1; k < Fine.T.size(); ++k) {
        for (int Sub = 0; Sub < 10; ++Sub) {
            EulerStep(N, P, Q, p, (1.0 / SamplesPerYear) / 10);
        }
        ASSERT_EQ(Fine.N[k], N);
        ASSERT_EQ(Fine.Q[k], Q);
    }

    TTrajectory Untouched;
    for (std::int32_t Refused : {0, -240, 1000, 7, 250}) {
        EXPECT_THROW(ComputeEulerRun(p, Refused, Untouched), std::invalid_argument) << Refused;
    }
}

// Euler's method is of the first order: a step ten times shorter leaves a tenth of the error. The
// error of each species is its largest difference from the accurate solution over the run.
struct TOrderCase {
    std::int32_t Sample;
    std::int32_t StepsPerYear; // the coarser of the two
};

class EulerOrder : public testing::TestWithParam<TOrderCase> {};

TEST_P(EulerOrder, ATenTimesShorterStepLeavesATenthOfTheError) {
    const TModelParameters p = SampleParameters(GetParam().Sample);
    const TTrajectory Exact = Accurate(p);
    const TRunDifference Coarse = CompareRuns(Euler(p, GetParam().StepsPerYear), Exact);
    const TRunDifference Fine = CompareRuns(Euler(p, 10 * GetParam().StepsPerYear), Exact);
    int Present = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        ASSERT_EQ(Coarse.Species[s].Present, TakesPart(p, s));
        if (!Coarse.Species[s].Present) {
            continue;
        }
        ++Present;
        const double Ratio = Coarse.Species[s].Largest / Fine.Species[s].Largest;
        EXPECT_NEAR(Ratio, 10, 0.3) << "species " << s + 1;
    }
    EXPECT_GE(Present, 2);
}

INSTANTIATE_TEST_SUITE_P(Samples5And7, EulerOrder,
                         testing::Values(TOrderCase{5, 2400}, TOrderCase{5, 24000}, TOrderCase{7, 2400},
                                         TOrderCase{7, 24000}),
                         [](const testing::TestParamInfo<TOrderCase>& Info) {
                             return "Sample" + std::to_string(Info.param.Sample) + "From" +
                                    std::to_string(Info.param.StepsPerYear) + "StepsAYear";
                         });

TEST(AccurateRun, CyclesWithThePeriodThePhasePlaneMeasuresFromTheRun) {
    const TModelParameters p = SampleParameters(5);
    const std::optional<TCyclePeriod> OfRun = MeasurePeriod(p, ComputeRun(p));
    const std::optional<TCyclePeriod> OfAccurate = MeasurePeriod(p, Accurate(p));
    ASSERT_TRUE(OfRun);
    ASSERT_TRUE(OfAccurate);
    EXPECT_EQ(OfAccurate->FullCycles, OfRun->FullCycles);
    // The phase plane gives the period to two decimals.
    EXPECT_NEAR(OfAccurate->Years, OfRun->Years, 0.005);
}

TEST(AccurateRun, StopsWhereTheSolutionLeavesTheRangeOfADouble) {
    TModelParameters p = PreyAlone();
    p.A = 1000; // e^(1000·t) passes the largest double at t = 0.71
    p.Years = 2;
    TTrajectory Run;
    ASSERT_EQ(ComputeAccurateRun(p, Run), TAccuracyOutcome::OutOfRange);
    ASSERT_GT(Run.T.size(), 1u);
    EXPECT_LT(Run.T.back(), 0.71);
    EXPECT_GT(Run.T.back(), 0.6);
    for (double N : Run.N) {
        ASSERT_TRUE(std::isfinite(N));
    }
}

// A million mice feed the snakes into spikes that the adaptive method crosses in many short steps
// per sample: a run like that completes, and is not taken for one leaving the range of a double.
TEST(AccurateRun, CompletesARunThatNeedsManyStepsPerSample) {
    TModelParameters p = SampleParameters(7);
    p.N0 = 1e6;
    TTrajectory Run;
    ASSERT_EQ(ComputeAccurateRun(p, Run), TAccuracyOutcome::Complete);
    ASSERT_EQ(Run.T.size(), static_cast<std::size_t>(RunPoints(p.Years)) + 1);
    EXPECT_EQ(Run.T, ComputeRun(p).T);
    for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
        for (double Value : *Series) {
            ASSERT_TRUE(std::isfinite(Value) && Value >= 0) << Value;
        }
    }
}

TEST(AccurateRun, ReportsItsProgressAndStopsWhenCancelled) {
    const TModelParameters p = ChainInputs(20);
    std::vector<std::int64_t> Done;
    std::int64_t Total = 0;
    TAccuracyControl Control;
    Control.Progress = [&](std::int64_t d, std::int64_t t) {
        Done.push_back(d);
        Total = t;
    };
    TAccuracyResult Result;
    ASSERT_EQ(ComputeAccuracy(p, TEulerStep::Coarser100, Result, Control), TAccuracyOutcome::Complete);
    EXPECT_EQ(Total, 2 * 20 * SamplesPerYear);
    ASSERT_GE(Done.size(), 40u);
    EXPECT_TRUE(std::is_sorted(Done.begin(), Done.end()));
    EXPECT_EQ(Done.back(), Total);

    // Given the accurate run, only Euler's is computed.
    Done.clear();
    TAccuracyResult Again;
    ASSERT_EQ(ComputeAccuracy(p, TEulerStep::Coarser1000, Again, Control, &Result.Accurate),
              TAccuracyOutcome::Complete);
    EXPECT_EQ(Total, 20 * SamplesPerYear);
    EXPECT_EQ(Again.Accurate.N, Result.Accurate.N);
    EXPECT_EQ(Again.Step, TEulerStep::Coarser1000);

    // Cancelled from the progress callback: nothing is written.
    std::atomic<bool> Cancel{false};
    Control.Cancel = &Cancel;
    for (TEulerStep Step : {TEulerStep::Program, TEulerStep::Coarser10000}) {
        for (const bool Given : {false, true}) {
            Control.Progress = [&](std::int64_t d, std::int64_t) { Cancel = d >= SamplesPerYear; };
            Cancel = false;
            TAccuracyResult Untouched;
            Untouched.Step = TEulerStep::Coarser100;
            EXPECT_EQ(ComputeAccuracy(p, Step, Untouched, Control, Given ? &Result.Accurate : nullptr),
                      TAccuracyOutcome::Cancelled);
            EXPECT_EQ(Untouched.Step, TEulerStep::Coarser100);
            EXPECT_TRUE(Untouched.Euler.T.empty());
            EXPECT_TRUE(Untouched.Accurate.T.empty());
        }
    }
}

TTrajectory Samples(std::vector<double> T, std::vector<double> N, std::vector<double> P,
                    std::vector<double> Q) {
    return {std::move(T), std::move(N), std::move(P), std::move(Q)};
}

TEST(CompareRuns, FindsEachSpeciesLargestDifferenceAndWhenItOccurs) {
    const double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const TTrajectory Exact = Samples({0, 1, 2, 3}, {10, 20, 40, 20}, {0, 0, 0, 0}, {5, 4, 3, 2});
    const TTrajectory Run = Samples({0, 1, 2, 3}, {10, 18, 41, 22}, {0, 0, 0, 0}, {5, NaN, Inf, 2});
    const TRunDifference Difference = CompareRuns(Run, Exact);
    EXPECT_EQ(Difference.T, Exact.T);

    const TSpeciesDifference& N = Difference.Species[0];
    ASSERT_TRUE(N.Present);
    EXPECT_EQ(N.Maximum, 40);
    EXPECT_EQ(N.Largest, 2);
    EXPECT_EQ(N.Time, 1); // the first of two samples 2 apart
    EXPECT_EQ(N.Percent, 5);
    EXPECT_EQ(N.Relative, (std::vector<double>{0, -0.05, 0.025, 0.05}));

    EXPECT_FALSE(Difference.Species[1].Present);
    EXPECT_TRUE(Difference.Species[1].Relative.empty());

    // A population that is no longer a number is infinitely far off, from its first sample on.
    const TSpeciesDifference& Q = Difference.Species[2];
    ASSERT_TRUE(Q.Present);
    EXPECT_EQ(Q.Largest, Inf);
    EXPECT_EQ(Q.Percent, Inf);
    EXPECT_EQ(Q.Time, 1);

    // Only the samples both runs hold are compared.
    const TTrajectory Shorter = Samples({0, 1}, {10, 21}, {0, 0}, {5, 4});
    const TRunDifference Partial = CompareRuns(Shorter, Exact);
    EXPECT_EQ(Partial.T.size(), 2u);
    EXPECT_EQ(Partial.Species[0].Maximum, 20);
    EXPECT_EQ(Partial.Species[0].Largest, 1);
}

} // namespace
