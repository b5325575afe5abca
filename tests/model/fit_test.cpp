// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fit.h"

#include "common/chain_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

namespace {

// A hare and lynx cycle of about ten years.
TModelParameters TwoSpecies() {
    TModelParameters p;
    p.Name1 = "hare";
    p.Name2 = "lynx";
    p.Name3 = "wolf";
    p.N0 = 34;
    p.P0 = 6;
    p.A = 0.55;
    p.B = 0.028;
    p.C = 0.8;
    p.D = 0.024;
    p.Years = 50;
    return p;
}

// Observations sampled from Graph's own run of Truth at the given times (years), for the species
// given; Missing lists (row, species) cells left empty. Noise, when above 0, multiplies each count by
// exp(Noise × a standard normal number) from a fixed sequence.
TObservations Observe(const TModelParameters& Truth, const std::vector<double>& Times,
                      const std::vector<std::size_t>& Species, double Noise = 0,
                      const std::vector<std::pair<std::size_t, std::size_t>>& Missing = {}) {
    const TTrajectory Run = ComputeRun(Truth);
    TObservations o;
    o.FirstTime = 1900;
    o.Times = Times;
    std::mt19937_64 Generator(7);
    const auto Uniform = [&] { return (static_cast<double>(Generator() >> 11) + 0.5) * 0x1.0p-53; };
    for (std::size_t s : Species) {
        o.HasCounts[s] = true;
        o.ColumnNames[s] = NameOf(Truth, s);
        for (double t : Times) {
            double Count = SeriesOf(Run, s)[static_cast<std::size_t>(SampleIndexAt(t))];
            if (Noise > 0) {
                // Box and Muller: a normal number from two uniform ones.
                const double z = std::sqrt(-2 * std::log(Uniform())) * std::cos(2 * M_PI * Uniform());
                Count *= std::exp(Noise * z);
            }
            o.Counts[s].push_back(Count);
        }
    }
    for (const auto& [Row, s] : Missing) {
        o.Counts[s][Row] = std::nan("");
    }
    return o;
}

std::vector<double> YearsUpTo(double Last, double Step = 1) {
    std::vector<double> Times;
    for (double t = 0; t <= Last; t += Step) {
        Times.push_back(t);
    }
    return Times;
}

// Truth with every fitted input multiplied by the next of Factors, in the order of the input table.
TModelParameters Moved(const TModelParameters& Truth, const TFitChoice& Fitted,
                       const std::vector<double>& Factors) {
    TModelParameters p = Truth;
    std::size_t k = 0;
    for (const TNumericInput& Input : NumericInputs) {
        if (Chooses(Fitted, Input.Field)) {
            ValueOf(p, Input.Field) = ValueOf(Truth, Input.Field) * Factors[k++ % Factors.size()];
        }
    }
    return p;
}

// The result's entry of a fitted input; a failure, and an entry that fails every comparison, when
// the result has none.
TFittedInput EntryOf(const TFitResult& Result, TInputField Input) {
    if (const TFittedInput* Entry = FittedInputOf(Result, Input)) {
        return *Entry;
    }
    ADD_FAILURE() << InputName(Input) << " is not among the fitted inputs";
    return {Input, NAN, true};
}

TFitResult Fit(const TObservations& o, const TModelParameters& Start, const TFitChoice& Fitted,
               TMisfitMeasure Measure = TMisfitMeasure::LogCounts) {
    EXPECT_EQ(CheckFit(o, Start, Fitted, Measure), std::nullopt);
    TFitResult Result;
    EXPECT_EQ(FitObservations(o, Start, Fitted, Measure, Result), TFitOutcome::Complete);
    return Result;
}

TEST(FitSamples, TheStepOfARunIsTheSameForEveryPeriod) {
    // A run of Years years has Years × SamplesPerYear samples: Years / Points is the same rational
    // number for every period, and a correctly rounded division gives the same double for it. The
    // samples of a short run are therefore those of any longer run, bit for bit.
    const double h = 1.0 / SamplesPerYear;
    for (std::int32_t Years = 1; Years <= 1000; ++Years) {
        const double Step = static_cast<double>(Years) / static_cast<double>(RunPoints(Years));
        ASSERT_EQ(Step, h) << Years;
        ASSERT_EQ(Step / SubStepsPerSample, h / SubStepsPerSample) << Years;
    }
}

TEST(FitSamples, AFitEvaluatesTheRunGraphDrawsForAnyPeriod) {
    // Counts taken from Graph's run of 50 years at times up to 17.25 years: the fit's runs are 18 years
    // long, and still the misfit of the counts is exactly 0, batched (the fit's starting points) and
    // one at a time (Misfit).
    const TModelParameters Truth = ChainInputs(50);
    std::vector<double> Times = YearsUpTo(17, 0.5);
    Times.push_back(17.25);
    const TObservations o = Observe(Truth, Times, {0, 1, 2});
    EXPECT_EQ(FitYears(o), 18);
    EXPECT_EQ(Misfit(o, Truth, TMisfitMeasure::Counts), 0);
    const TFitChoice Rates = {TInputField::A};
    TFitResult Result = Fit(o, Truth, Rates, TMisfitMeasure::Counts);
    EXPECT_EQ(Result.MisfitBefore, 0);
    EXPECT_EQ(Result.Fitted.A, Truth.A);
    EXPECT_EQ(Result.MisfitAfter, 0);
}

TEST(FitSamples, AnObservationStandsForItsNearestSample) {
    EXPECT_EQ(SampleIndexAt(0), 0);
    EXPECT_EQ(SampleIndexAt(20), 4800);
    EXPECT_EQ(SampleIndexAt(0.1), 24);
    EXPECT_EQ(SampleIndexAt(1.0 / 480), 0); // half a sample: halves go to even
    EXPECT_EQ(SampleIndexAt(3.0 / 480), 2);
    TObservations o;
    o.Times = {0, 20.0001};
    EXPECT_EQ(FitYears(o), 21);
}

TEST(FitStart, TheEstimateFromTheCountsRatesOfChangeFindsEveryRateOfAKnownRun) {
    // Counts of a known run, five a year: the rates of change of their logarithms are nearly the
    // per-capita rates the equations give, so each rate comes out near the truth from a start far off.
    const TModelParameters Truth = TwoSpecies();
    const TObservations o = Observe(Truth, YearsUpTo(20, 0.2), {0, 1});
    const TFitChoice Fitted = DefaultFitChoice(o);
    TModelParameters FarOff = Truth;
    for (const TInputField Rate : {TInputField::A, TInputField::B, TInputField::C, TInputField::D}) {
        ValueOf(FarOff, Rate) = 1;
    }
    const TModelParameters Estimate = GradientEstimate(o, FarOff, Fitted);
    for (const TInputField Rate : {TInputField::A, TInputField::B, TInputField::C, TInputField::D}) {
        EXPECT_NEAR(ValueOf(Estimate, Rate), ValueOf(Truth, Rate), 0.05 * ValueOf(Truth, Rate))
            << InputName(Rate);
    }
    EXPECT_EQ(Estimate.N0, o.Counts[0][0]);
    EXPECT_EQ(Estimate.P0, o.Counts[1][0]);
    // What is not fitted keeps the start's value.
    const TModelParameters Kept = GradientEstimate(o, FarOff, {TInputField::A});
    EXPECT_EQ(Kept.C, 1);
    EXPECT_EQ(Kept.N0, Truth.N0);
}

TEST(FitRecovery, TwoSpeciesWithoutNoiseExactly) {
    const TModelParameters Truth = TwoSpecies();
    const TObservations o = Observe(Truth, YearsUpTo(20), {0, 1});
    const TFitChoice Fitted = DefaultFitChoice(o);
    const TFitResult Result = Fit(o, Moved(Truth, Fitted, {1.2, 0.85, 1.1}), Fitted);
    EXPECT_TRUE(Result.Converged);
    EXPECT_LT(Result.MisfitAfter, 1e-16);
    EXPECT_GT(Result.MisfitBefore, 1);
    for (const TInputField Input : Fitted) {
        EXPECT_NEAR(ValueOf(Result.Fitted, Input), ValueOf(Truth, Input), 1e-7 * ValueOf(Truth, Input))
            << InputName(Input);
        EXPECT_FALSE(EntryOf(Result, Input).PoorlyDetermined) << InputName(Input);
    }
    ASSERT_TRUE(Result.PreyEquilibrium && Result.PredatorEquilibrium);
    EXPECT_EQ(*Result.PreyEquilibrium, Result.Fitted.C / Result.Fitted.D);
    EXPECT_EQ(*Result.PredatorEquilibrium, Result.Fitted.A / Result.Fitted.B);
    EXPECT_EQ(Result.Residuals, 42U);
    EXPECT_EQ(Result.ResidualValues.size(), 42U);
    EXPECT_GT(Result.ModelRuns, Result.ModelBatches);
}

TEST(FitRecovery, ThreeSpeciesWithMissingCellsExactly) {
    const TModelParameters Truth = ChainInputs(50);
    const TObservations o =
        Observe(Truth, YearsUpTo(30), {0, 1, 2}, 0, {{3, 0}, {4, 1}, {10, 2}, {11, 2}, {20, 0}, {0, 2}});
    TFitChoice Fitted = DefaultFitChoice(o);
    EXPECT_EQ(Fitted.size(), 10U);
    const TFitResult Result = Fit(o, Moved(Truth, Fitted, {1.1, 0.9, 1.05, 0.95}), Fitted);
    EXPECT_EQ(Result.Residuals, 93U - 6U);
    EXPECT_LT(Result.MisfitAfter, 1e-14);
    for (const TNumericInput& Input : NumericInputs) {
        EXPECT_NEAR(ValueOf(Result.Fitted, Input.Field), ValueOf(Truth, Input.Field),
                    1e-5 * ValueOf(Truth, Input.Field))
            << Input.Name;
    }
    EXPECT_FALSE(Result.PreyEquilibrium);
}

TEST(FitRecovery, WithNoiseWithinTheStandardErrors) {
    for (const bool ThreeSpecies : {false, true}) {
        const TModelParameters Truth = ThreeSpecies ? ChainInputs(50) : TwoSpecies();
        const std::vector<std::size_t> Species =
            ThreeSpecies ? std::vector<std::size_t>{0, 1, 2} : std::vector<std::size_t>{0, 1};
        const TObservations o = Observe(Truth, YearsUpTo(30, 0.5), Species, 0.05, {{5, 1}, {17, 0}});
        const TFitChoice Fitted = DefaultFitChoice(o);
        const TFitResult Result = Fit(o, Moved(Truth, Fitted, {1.15, 0.9}), Fitted);
        EXPECT_GT(Result.MisfitAfter, 0);
        // The misfit of the truth itself is the noise; the fit can only do better.
        EXPECT_LE(Result.MisfitAfter, Misfit(o, Truth, TMisfitMeasure::LogCounts));
        for (const TInputField Input : Fitted) {
            const double Error = EntryOf(Result, Input).StandardError;
            EXPECT_GT(Error, 0) << InputName(Input);
            EXPECT_LT(std::abs(ValueOf(Result.Fitted, Input) - ValueOf(Truth, Input)), 3 * Error)
                << InputName(Input) << (ThreeSpecies ? " of three species" : " of two species");
        }
    }
}

TEST(FitRecovery, AStartFarFromTheAnswer) {
    const TModelParameters Truth = TwoSpecies();
    const TObservations o = Observe(Truth, YearsUpTo(20), {0, 1});
    const TFitChoice Fitted = DefaultFitChoice(o);
    const TFitResult Result = Fit(o, Moved(Truth, Fitted, {3, 0.35, 2.5, 0.4, 0.3, 3}), Fitted);
    EXPECT_LT(Result.MisfitAfter, 1e-12);
    for (const TInputField Input : Fitted) {
        EXPECT_NEAR(ValueOf(Result.Fitted, Input), ValueOf(Truth, Input), 1e-6 * ValueOf(Truth, Input))
            << InputName(Input);
    }
}

// Inputs under which the predator dies out, to the 0 where Euler's step holds it, are far off the
// counts of a living predator: under the logarithm of the counts too, their misfit is large but a
// number, so that a fit can move away from them.
TEST(FitSamples, APopulationDrivenToZeroHasAFiniteMisfit) {
    const TModelParameters Truth = TwoSpecies();
    const TObservations o = Observe(Truth, YearsUpTo(20), {0, 1});
    TModelParameters Dying = Truth;
    Dying.C = 1e6; // more than one Euler step can take: the first step leaves less than none
    ASSERT_EQ(ComputeRun(Dying).P.back(), 0);
    for (const TMisfitMeasure Measure : {TMisfitMeasure::LogCounts, TMisfitMeasure::Counts}) {
        const double Far = Misfit(o, Dying, Measure);
        EXPECT_TRUE(std::isfinite(Far)) << Far;
        EXPECT_GT(Far, Misfit(o, Truth, Measure));
    }
}

TEST(FitRecovery, TheMisfitOfCountsAndTheKeptInputs) {
    const TModelParameters Truth = TwoSpecies();
    const TObservations o = Observe(Truth, YearsUpTo(20), {0, 1});
    const TFitChoice Fitted = {TInputField::B, TInputField::D};
    TModelParameters Start = Truth;
    Start.B = 0.02;
    Start.D = 0.03;
    const TFitResult Result = Fit(o, Start, Fitted, TMisfitMeasure::Counts);
    EXPECT_NEAR(Result.Fitted.B, Truth.B, 1e-9);
    EXPECT_NEAR(Result.Fitted.D, Truth.D, 1e-9);
    // What is not fitted stays as it was, bit for bit.
    EXPECT_EQ(Result.Fitted.A, Truth.A);
    EXPECT_EQ(Result.Fitted.N0, Truth.N0);
    EXPECT_EQ(Result.Fitted.Years, Truth.Years);
    EXPECT_EQ(FittedInputOf(Result, TInputField::A), nullptr);
}

TEST(FitRecovery, AnInputTheCountsHardlyTellIsPoorlyDetermined) {
    // Only the prey is counted, and the predator is nearly absent: how fast the predator dies (c)
    // hardly changes the prey's counts, whatever its value.
    TModelParameters Truth = TwoSpecies();
    Truth.P0 = 1e-4;
    const TObservations o = Observe(Truth, YearsUpTo(3), {0}, 0.05);
    const TFitResult Result = Fit(o, Truth, {TInputField::A, TInputField::C});
    EXPECT_TRUE(EntryOf(Result, TInputField::C).PoorlyDetermined);
    EXPECT_GT(EntryOf(Result, TInputField::C).StandardError, Result.Fitted.C);
    // The prey's growth alone, with the same counts, is well determined.
    const TFitResult Alone = Fit(o, Truth, {TInputField::A});
    EXPECT_FALSE(EntryOf(Alone, TInputField::A).PoorlyDetermined);
    EXPECT_LT(EntryOf(Alone, TInputField::A).StandardError, 0.1 * Alone.Fitted.A);
}

TEST(FitRecovery, CountsBelowOneAreFittedAsExactlyAsLargeOnes) {
    // The hare and lynx cycle counted in hundreds: the same dynamics with every count below 1.
    TModelParameters Truth = TwoSpecies();
    Truth.N0 /= 100;
    Truth.P0 /= 100;
    Truth.B *= 100;
    Truth.D *= 100;
    const TObservations o = Observe(Truth, YearsUpTo(20), {0, 1});
    const TFitChoice Fitted = DefaultFitChoice(o);
    const TFitResult Result = Fit(o, Moved(Truth, Fitted, {1.2, 0.85, 1.1}), Fitted);
    EXPECT_LT(Result.MisfitAfter, 1e-16);
    for (const TInputField Input : Fitted) {
        EXPECT_NEAR(ValueOf(Result.Fitted, Input), ValueOf(Truth, Input), 1e-7 * ValueOf(Truth, Input))
            << InputName(Input);
    }
}

TEST(FitRecovery, AFittedInputStaysAboveZero) {
    // A prey alone whose counts fall: its growth rate would fit best below 0, which the model does not
    // take; the fit goes as far down as it may.
    TModelParameters Start;
    Start.Name1 = "vole";
    Start.N0 = 100;
    Start.A = 0.5;
    Start.Years = 10;
    TObservations o;
    o.HasCounts[0] = true;
    o.ColumnNames[0] = "vole";
    for (int Year = 0; Year <= 10; ++Year) {
        o.Times.push_back(Year);
        o.Counts[0].push_back(100 * std::exp(-0.2 * Year));
    }
    const TFitChoice Fitted = {TInputField::A};
    const TFitResult Result = Fit(o, Start, Fitted);
    EXPECT_GT(Result.Fitted.A, 0);
    EXPECT_LT(Result.Fitted.A, 1e-3);
    EXPECT_LT(Result.MisfitAfter, Result.MisfitBefore);
}

TEST(FitRecovery, TheStandardErrorOfOneInputComesFromItsResidualsAndTheirSlopes) {
    // One input fitted to noisy counts: its standard error is sqrt(misfit / (counts − 1)) over the
    // length of the residuals' derivatives, here taken by central differences of Graph's own runs.
    const TModelParameters Truth = TwoSpecies();
    const std::vector<double> Times = YearsUpTo(20, 0.5);
    const TObservations o = Observe(Truth, Times, {0, 1}, 0.05);
    const TFitChoice Fitted = {TInputField::A};
    const TFitResult Result = Fit(o, Truth, Fitted);
    const double a = Result.Fitted.A, h = 1e-5 * a;
    TModelParameters Up = Result.Fitted, Down = Result.Fitted;
    Up.A = a + h;
    Down.A = a - h;
    const TTrajectory RunUp = ComputeRun(Up), RunDown = ComputeRun(Down);
    double Slopes = 0;
    for (double t : Times) {
        const auto Sample = static_cast<std::size_t>(SampleIndexAt(t));
        for (std::size_t s : {0, 1}) {
            const double Slope =
                (std::log(SeriesOf(RunUp, s)[Sample]) - std::log(SeriesOf(RunDown, s)[Sample])) / (2 * h);
            Slopes += Slope * Slope;
        }
    }
    ASSERT_EQ(Result.Residuals, 2 * Times.size());
    const double Expected =
        std::sqrt(Result.MisfitAfter / static_cast<double>(Result.Residuals - 1)) / std::sqrt(Slopes);
    EXPECT_NEAR(EntryOf(Result, TInputField::A).StandardError, Expected, 1e-3 * Expected);
}

TEST(FitRecovery, AnInputIsPoorlyDeterminedExactlyWhenItsErrorPassesItsValue) {
    // The prey counted for three years beside fewer or more predators: how fast the predator dies
    // is told not at all, barely (an error about twice the value) or well.
    for (const double Predators : {0.01, 0.03, 0.1}) {
        TModelParameters Truth = TwoSpecies();
        Truth.P0 = Predators;
        const TObservations o = Observe(Truth, YearsUpTo(3), {0}, 0.05);
        const TFitChoice Fitted = {TInputField::A, TInputField::C};
        const TFitResult Result = Fit(o, Truth, Fitted);
        for (const TInputField Input : Fitted) {
            const TFittedInput Entry = EntryOf(Result, Input);
            EXPECT_EQ(Entry.PoorlyDetermined, Entry.StandardError > ValueOf(Result.Fitted, Input))
                << InputName(Input) << " beside " << Predators << ": " << ValueOf(Result.Fitted, Input)
                << " ± " << Entry.StandardError;
        }
    }
}

struct TRefusal {
    const char* What;
    std::function<void(TObservations&, TModelParameters&, TFitChoice&)> Change;
    TMisfitMeasure Measure;
    const char* Message;
};

TEST(CheckFit, RefusesWhatCannotBeFitted) {
    const TRefusal Refusals[] = {
        {"a single row",
         [](TObservations& o, TModelParameters&, TFitChoice&) {
             o.Times.resize(1);
             o.Counts[0].resize(1);
             o.Counts[1].resize(1);
         },
         TMisfitMeasure::LogCounts, "A fit needs observations at two times at least; the file has one row."},
        {"all counts 0",
         [](TObservations& o, TModelParameters&, TFitChoice&) {
             for (auto& Counts : o.Counts) {
                 std::fill(Counts.begin(), Counts.end(), 0.0);
             }
         },
         TMisfitMeasure::Counts, "All the observed counts are 0 or missing: there is nothing to fit."},
        {"a count of 0 under logarithms",
         [](TObservations& o, TModelParameters&, TFitChoice&) { o.Counts[1][3] = 0; },
         TMisfitMeasure::LogCounts,
         "The count of lynx at 1903 is 0, which has no logarithm: fit the counts themselves, or leave that "
         "cell "
         "empty."},
        {"a counted species left out",
         [](TObservations&, TModelParameters& p, TFitChoice& f) {
             p.P0 = 0;
             f.erase(std::find(f.begin(), f.end(), TInputField::P0));
         },
         TMisfitMeasure::LogCounts,
         "The observations have counts of lynx, but species 2 takes no part in the run: give it an initial "
         "population above 0."},
        {"nothing chosen", [](TObservations&, TModelParameters&, TFitChoice& f) { f.clear(); },
         TMisfitMeasure::LogCounts, "Choose at least one input to fit."},
        {"a fitted input at 0",
         [](TObservations&, TModelParameters&, TFitChoice& f) { f.push_back(TInputField::E); },
         TMisfitMeasure::LogCounts,
         "The fit starts from the main window's values, and e is 0 there: give it a value above 0, or leave "
         "it out "
         "of the fit."},
        {"more inputs than counts",
         [](TObservations& o, TModelParameters&, TFitChoice&) {
             o.Times.resize(3);
             o.Counts[0].resize(3);
             o.Counts[1].resize(3);
         },
         TMisfitMeasure::LogCounts, "6 inputs cannot be fitted to 6 counts: choose fewer inputs."},
    };
    for (const TRefusal& r : Refusals) {
        TModelParameters p = TwoSpecies();
        TObservations o = Observe(p, YearsUpTo(20), {0, 1});
        TFitChoice f = DefaultFitChoice(o);
        EXPECT_EQ(CheckFit(o, p, f, r.Measure), std::nullopt) << r.What;
        r.Change(o, p, f);
        EXPECT_EQ(CheckFit(o, p, f, r.Measure), std::optional<std::string>(r.Message)) << r.What;
    }
}

// However many local fits run and however many of their steps they take (a start far off takes all
// of them), the progress rises and ends at its total, never beyond.
TEST(FitControl, ProgressRisesToItsTotal) {
    const TModelParameters Truth = TwoSpecies();
    const TObservations o = Observe(Truth, YearsUpTo(10), {0, 1});
    const TFitChoice Fitted = DefaultFitChoice(o);
    for (const std::size_t LocalFits : {6, 1}) {
        for (const double Off : {1.1, 3.0}) {
            SCOPED_TRACE(testing::Message()
                         << LocalFits << " local fits from " << Off << " times the values");
            std::int64_t Last = 0, Total = 0;
            bool Rising = true;
            TFitControl Control;
            Control.LocalFits = LocalFits;
            Control.Progress = [&](std::int64_t Done, std::int64_t All) {
                EXPECT_LE(Done, All);
                Rising = Rising && Done > Last && Done <= All;
                Last = Done;
                Total = All;
            };
            TFitResult Result;
            ASSERT_EQ(FitObservations(o, Moved(Truth, Fitted, {Off}), Fitted, TMisfitMeasure::LogCounts,
                                      Result, Control),
                      TFitOutcome::Complete);
            EXPECT_TRUE(Rising);
            EXPECT_GT(Total, 0);
            EXPECT_EQ(Last, Total);
        }
    }
}

TEST(FitControl, ACancelStopsTheFitSoon) {
    const TModelParameters Truth = ChainInputs(50);
    const TObservations o = Observe(Truth, YearsUpTo(40), {0, 1, 2}, 0.1);
    const TFitChoice Fitted = DefaultFitChoice(o);
    for (const int Delay : {0, 30, 150}) {
        std::atomic<bool> Cancel{Delay == 0};
        TFitControl Control;
        Control.Cancel = &Cancel;
        TFitResult Result;
        Result.MisfitAfter = -1;
        TFitOutcome Outcome = TFitOutcome::Complete;
        std::thread Fitting([&] {
            Outcome = FitObservations(o, Moved(Truth, Fitted, {1.5, 0.6}), Fitted, TMisfitMeasure::LogCounts,
                                      Result, Control);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(Delay));
        const auto Set = std::chrono::steady_clock::now();
        Cancel = true;
        Fitting.join();
        const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Set).count();
        EXPECT_EQ(Outcome, TFitOutcome::Cancelled) << Delay;
        EXPECT_EQ(Result.MisfitAfter, -1) << "a cancelled fit leaves the result alone";
        // Closing a window during a fit must not wait longer than this.
        EXPECT_LT(Seconds, 0.5) << Delay;
    }
}

} // namespace
