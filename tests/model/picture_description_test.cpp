// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/picture_description.h"

#include "common/sample_runs.h"
#include "model/animation_rules.h"
#include "model/chance_model.h"
#include "model/graph_texts.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/phase_analysis.h"
#include "model/run_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Picks the form by size: 0.0004 goes through SignificantText with three digits, while 0.001 and
// an exact 0 go to ReadableNumber. The separator is a point, so a test with commas has to convert
// the result.
std::string Described(double Value) {
    return Value != 0 && std::fabs(Value) < 0.001 ? SignificantText(Value, 3, '.')
                                                  : ReadableNumber(Value, '.');
}

std::string Fixed2(double Value) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.2f", Value);
    return Buffer;
}

// The sentence a description gives of species s between samples First and Last, written from the
// run's own numbers.
std::string ExpectedSpeciesSentence(const TSampleRun& Sample, std::size_t s, std::size_t First,
                                    std::size_t Last) {
    const TSimulationValues& Series = SeriesOf(Sample.Trajectory, s);
    // First and Last are both included and must be valid indices with First ≤ Last. The strict
    // comparisons keep the earliest sample when an extreme occurs twice, which fixes the year
    // named in the sentence.
    std::size_t Low = First, High = First;
    for (std::size_t i = First; i <= Last; ++i) {
        if (Series[i] < Series[Low]) {
            Low = i;
        }
        if (Series[i] > Series[High]) {
            High = i;
        }
    }
    const TSimulationValues& T = Sample.Trajectory.T;
    return PictureName(NameOf(Sample.Parameters, s), s) + ": from " + Described(Series[First]) + ", lowest " +
           Described(Series[Low]) + " in year " + YearsText(T[Low], '.') + ", highest " +
           Described(Series[High]) + " in year " + YearsText(T[High], '.') + ".";
}

// Every shipped sample: each species that takes part with its start and extremes and when, the
// period the model measures, and what the equations predict.
TEST(RunDescription, TellsEachSampleByTheModelsOwnNumbers) {
    for (std::int32_t Number = 1; Number <= 10; ++Number) {
        SCOPED_TRACE("sample " + std::to_string(Number));
        const TSampleRun Sample = RunSample(Number);
        const TTrajectory& Run = Sample.Trajectory;
        const std::string Text = RunDescription(Sample.Parameters, Run, 0, Sample.Parameters.Years, '.');
        EXPECT_EQ(
            Text.rfind("Population curves over " + std::to_string(Sample.Parameters.Years) + " years.", 0),
            0u)
            << Text;
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            const std::string Name = PictureName(NameOf(Sample.Parameters, s), s);
            if (!TakesPart(Sample.Parameters, s)) {
                EXPECT_NE(Text.find(Name + " takes no part."), std::string::npos) << Text;
                continue;
            }
            EXPECT_NE(Text.find(ExpectedSpeciesSentence(Sample, s, 0, Run.T.size() - 1)), std::string::npos)
                << Text;
        }
        // A run may have no measurable period; its wording is then left unchecked, and only a
        // measured period rules out "no cycle".
        const std::optional<TCyclePeriod> Period = MeasurePeriod(Sample.Parameters, Run);
        if (Period) {
            EXPECT_NE(Text.find("one cycle takes " + Fixed2(Period->Years) + " years"), std::string::npos)
                << Text;
            EXPECT_EQ(Text.find("no cycle"), std::string::npos) << Text;
        }
        EXPECT_NE(Text.find(AnalyseRun(Sample.Parameters).Text), std::string::npos) << Text;
    }
}

// Sample 9's falcons die out (a·g < b·f): the description gives the first year from which the
// habitat shows none of them to the end, and no other species is said to die out.
TEST(RunDescription, GivesTheYearASpeciesDiesOut) {
    const TSampleRun Sample = RunSample(9);
    const TTrajectory& Run = Sample.Trajectory;
    std::size_t Gone = Run.Q.size();
    // Walks back from the end while the samples count as gone, so Gone stops at the first sample
    // of the final stretch. Both conditions are needed: 0.3 rounds to 0 but is above 0.05 and
    // still counts as present. A dip followed by a recovery stays outside, because the walk stops
    // at the recovery.
    while (Gone > 0 && RoundHalfEven(Run.Q[Gone - 1]) == 0 && Run.Q[Gone - 1] <= 0.05) {
        --Gone;
    }
    // Gone equal to the size would mean that the last sample still counts as present, and Gone at
    // 0 that there was nothing to lose. Neither gives a year of dying out, and the first would
    // index past the end of T.
    ASSERT_LT(Gone, Run.Q.size()) << "sample 9's top predator is expected to die out within its run";
    ASSERT_GT(Gone, 0u);
    const std::string Text = RunDescription(Sample.Parameters, Run, 0, Sample.Parameters.Years, '.');
    const std::string Falcon = PictureName(NameOf(Sample.Parameters, 2), 2);
    EXPECT_NE(Text.find(Falcon + " dies out in year " + YearsText(Run.T[Gone], '.') + "."), std::string::npos)
        << Text;
    // First and last occurrence coincide, so the phrase stands only once. Searching with "in year"
    // keeps the outlook sentence, which also says "dies out", from being counted.
    EXPECT_EQ(Text.find("dies out in year"), Text.rfind("dies out in year")) << Text;
    EXPECT_NE(Text.find("The top predator dies out: a·g < b·f"), std::string::npos) << Text;
    // Zoomed on a part before it dies out, the description does not say it.
    const double Before = Run.T[Gone] / 2;
    EXPECT_EQ(RunDescription(Sample.Parameters, Run, 0, Before, '.').find(" dies out in year"),
              std::string::npos);
}

// A zoomed view tells the part it shows: the years, and the extremes among the samples there.
TEST(RunDescription, FollowsTheZoom) {
    const TSampleRun Sample = RunSample(7);
    const TTrajectory& Run = Sample.Trajectory;
    const double From = 12.3, To = 17.9;
    const std::string Text = RunDescription(Sample.Parameters, Run, From, To, ',');
    EXPECT_EQ(Text.rfind("Population curves from year 12,3 to year 17,9 of " +
                             std::to_string(Sample.Parameters.Years) + ".",
                         0),
              0u)
        << Text;
    // The part shown runs from the first sample at or after From to the last one at or before To.
    // upper_bound gives the sample after that one, hence the − 1.
    const std::size_t First = std::lower_bound(Run.T.begin(), Run.T.end(), From) - Run.T.begin();
    const std::size_t Last = std::upper_bound(Run.T.begin(), Run.T.end(), To) - Run.T.begin() - 1;
    std::string Expected = ExpectedSpeciesSentence(Sample, 0, First, Last);
    // The helper writes numbers with a point. Replacing every point also turns the closing full
    // stop into a comma, so the next line puts it back. A species name with a point in it would be
    // changed too.
    std::replace(Expected.begin(), Expected.end(), '.', ',');
    Expected.back() = '.';
    EXPECT_NE(Text.find(Expected), std::string::npos) << Expected << "\n" << Text;
    EXPECT_NE(Text, RunDescription(Sample.Parameters, Run, 0, Sample.Parameters.Years, ','));
}

// The limit lies between 0.04 and 0.06, well below where rounding gives 0 animals. In the second
// row 0.04 at index 1 does not count because 3 follows, so the answer is index 3. A series that is
// 0 throughout has nothing to lose and gives no sample.
TEST(ExtinctionSample, IsWhereTheHabitatLosesTheSpeciesForGood) {
    const struct {
        TSimulationValues Series;
        std::optional<std::size_t> Sample;
    } Cases[] = {
        {{10, 5, 0.04, 0.01}, 2},
        {{10, 0.04, 3, 0.01, 0}, 3}, // back from below one animal, then gone
        {{10, 5, 1, 0.06}, std::nullopt},
        {{0, 0, 0}, std::nullopt}, // never took part
        {{}, std::nullopt},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ExtinctionSample(Case.Series), Case.Sample) << Case.Series.size();
    }
}

TEST(HabitatDescription, GivesTheYearAndEachPresentSpeciesAnimalsAndPictures) {
    // Each entry holds presence, name, animals and pictures. The absent snake gets no sentence at
    // all, unlike in RunDescription, which says that a species takes no part.
    const std::array<THabitatSpecies, SpeciesCount> Species{
        {{true, "mouse", 152, 76}, {false, "snake", 0, 0}, {true, "falcon", 3, 3}}};
    EXPECT_EQ(HabitatDescription("12", 50, Species),
              "The habitat in year 12 of 50. mouse: 152 animals, shown by 76 pictures. falcon: 3 animals, "
              "shown by 3 pictures.");
}

TEST(PhaseDescription, GivesTheOrbitsRangesAndWhereTheEquilibriumLies) {
    const TSampleRun Sample = RunSample(5);
    const TTrajectory& Run = Sample.Trajectory;
    const auto [NLow, NHigh] = std::minmax_element(Run.N.begin(), Run.N.end());
    const auto [PLow, PHigh] = std::minmax_element(Run.P.begin(), Run.P.end());
    const std::string N = PictureName(NameOf(Sample.Parameters, 0), 0);
    const std::string P = PictureName(NameOf(Sample.Parameters, 1), 1);
    const std::string Text = PhaseDescription(Sample.Parameters, Run, 0, 1, '.');
    EXPECT_EQ(Text.rfind("Phase plane of " + N + " across and " + P + " up: the orbit runs from " +
                             ReadableNumber(*NLow, '.') + " to " + ReadableNumber(*NHigh, '.') + " " + N +
                             " and from " + ReadableNumber(*PLow, '.') + " to " +
                             ReadableNumber(*PHigh, '.') + " " + P + ".",
                         0),
              0u)
        << Text;
    // The point where neither population changes: the predators hold steady when the prey is at
    // C/D, and the prey holds steady when the predators are at A/B.
    const double NStar = Sample.Parameters.C / Sample.Parameters.D,
                 PStar = Sample.Parameters.A / Sample.Parameters.B;
    const bool Around = *NLow < NStar && NStar < *NHigh && *PLow < PStar && PStar < *PHigh;
    // The sentence checked below is expected only when the equilibrium lies strictly inside both
    // ranges, so the test stops here if it does not.
    ASSERT_TRUE(Around) << "a predator-prey cycle goes around its equilibrium";
    EXPECT_NE(Text.find("It goes around the equilibrium (" +
                        EquilibriumText(Sample.Parameters.C, Sample.Parameters.D, '.') + ", " +
                        EquilibriumText(Sample.Parameters.A, Sample.Parameters.B, '.') + ")."),
              std::string::npos)
        << Text;
}

// Zoomed, the phase plane tells the values it shows and the orbit's points among them only.
TEST(PhaseDescription, ZoomedTellsThePartShownAndTheOrbitThere) {
    const TSampleRun Sample = RunSample(5);
    const TTrajectory& Run = Sample.Trajectory;
    const auto [NLow, NHigh] = std::minmax_element(Run.N.begin(), Run.N.end());
    const auto [PLow, PHigh] = std::minmax_element(Run.P.begin(), Run.P.end());
    // The upper half of the predators' range, the whole of the prey's.
    const TValueBox Box{0, *NHigh * 2, (*PLow + *PHigh) / 2, *PHigh * 2};
    // Each starts at the opposite end of its range, so that the first point inside the box
    // replaces it. The highest predator value needs no search, since the orbit's peak lies inside
    // the box.
    double Low = *NHigh, High = *NLow, UpLow = *PHigh;
    for (std::size_t k = 0; k < Run.N.size(); ++k) {
        // Testing P alone is enough: the box spans the prey from 0 to twice its highest value, so
        // only the limit at the middle of the predators' range cuts the orbit.
        if (Run.P[k] >= Box.YLow && Run.P[k] <= Box.YHigh) {
            Low = std::min(Low, Run.N[k]);
            High = std::max(High, Run.N[k]);
            UpLow = std::min(UpLow, Run.P[k]);
        }
    }
    const std::string N = PictureName(NameOf(Sample.Parameters, 0), 0);
    const std::string P = PictureName(NameOf(Sample.Parameters, 1), 1);
    const std::string Text = PhaseDescription(Sample.Parameters, Run, 0, 1, '.', KeepEnglish, &Box);
    EXPECT_EQ(Text.rfind("Phase plane of " + N + " across and " + P + " up, zoomed to 0 to " +
                             Described(Box.XHigh) + " " + N + " and " + Described(Box.YLow) + " to " +
                             Described(Box.YHigh) + " " + P + ". The orbit there runs from " +
                             Described(Low) + " to " + Described(High) + " " + N + " and from " +
                             Described(UpLow) + " to " + Described(*PHigh) + " " + P + ".",
                         0),
              0u)
        << Text;
    // Only the orbit's upper half is shown: the equilibrium lies below it.
    EXPECT_NE(Text.find("The equilibrium ("), std::string::npos) << Text;

    // Starts at one and a half times the highest prey value, so no point of the orbit can lie
    // inside.
    const TValueBox Empty{*NHigh * 1.5, *NHigh * 2, 0, *PHigh};
    EXPECT_NE(PhaseDescription(Sample.Parameters, Run, 0, 1, '.', KeepEnglish, &Empty)
                  .find(". No part of the orbit lies there."),
              std::string::npos);
}

TEST(SweepDescription, GivesTheRangesOfValuesWhereASpeciesDiesOut) {
    const std::vector<double> Values{0.1, 0.2, 0.3, 0.4, 0.5};
    std::vector<TRunSummary> Summaries(Values.size());
    const double Mouse[] = {50, 40, 30, 20, 10};
    // The final population decides whether a species died out in a run. The 3 at f = 0.3 splits
    // the falcon's extinctions into two stretches, 0.1 to 0.2 and 0.4 to 0.5, each told by its
    // first and last value.
    const double Falcon[] = {0.01, 0.02, 3, 0.04, 0.01};
    for (std::size_t i = 0; i < Values.size(); ++i) {
        Summaries[i].Species[0].Final = Mouse[i];
        Summaries[i].Species[2].Final = Falcon[i];
        Summaries[i].Species[1].Final = 0;
    }
    EXPECT_EQ(SweepDescription(Values, Summaries, "f", {true, true, true}, {"mouse", "snake", "falcon"}, ','),
              "Sweep of f from 0,1 to 0,5 in 5 runs. mouse survives at every value. snake dies out at every "
              "value. falcon dies out at f = 0,1 to 0,2, 0,4 to 0,5.");
}

// Zoomed on some years, the chance runs tell the share of runs each species had died out in by
// the last whole year shown.
TEST(ChanceShownDescription, GivesTheSharesDiedOutByTheLastYearShown) {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name3 = "falcon";
    // The braces clear all three entries, so the species not set below takes no part and gets no
    // sentence. FractionByYear is indexed by the year, counted from 0.
    std::array<TExtinctionStatistics, SpeciesCount> Statistics{};
    Statistics[0].TakesPart = true;
    Statistics[0].FractionByYear = {0, 0, 0, 0, 0.13};
    Statistics[2].TakesPart = true;
    Statistics[2].FractionByYear = {0, 0.25, 0.5, 0.75, 1};
    // The end of the view, 2.75, is written as 2,8, but the year counted is the last whole one
    // reached, 2. Index 2 holds 0 for the mouse and 0.5, so 50 %, for the falcon.
    EXPECT_EQ(
        ChanceShownDescription(p, Statistics, 0.5, 2.75, ','),
        "Years 0,5 to 2,8 shown. mouse: died out by year 2 in 0 % of runs. falcon: died out by year 2 in "
        "50 % of runs.");
    // Zoomed beyond the last year, the last year counts.
    EXPECT_EQ(
        ChanceShownDescription(p, Statistics, 3, 9, '.'),
        "Years 3 to 9 shown. mouse: died out by year 4 in 13 % of runs. falcon: died out by year 4 in 100 % "
        "of runs.");
}

TEST(FitDescription, GivesEachFittedValueWithItsErrorAndTheMisfit) {
    TFitResult Result;
    Result.Fitted.A = 0.5412;
    Result.Fitted.C = 34.6;
    // Each entry is a field, its error and a flag. C has an infinite error and its flag set, so
    // its value stands without "±", while A is given as 0.541 ± 0.059.
    Result.FittedInputs = {{TInputField::A, 0.059, false},
                           {TInputField::C, std::numeric_limits<double>::infinity(), true}};
    Result.MisfitBefore = 12.3456;
    Result.MisfitAfter = 0.5;
    EXPECT_EQ(
        FitDescription(Result, '.'),
        "Fitted values: a = 0.541 ± 0.059, c = 34.6. The misfit was 12.35 before the fit and is 0.5 after "
        "it.");
}

// Every sentence goes through the translation, and the numbers take the separator asked for.
TEST(RunDescription, IsWrittenInTheLanguageAsked) {
    const TSampleRun Sample = RunSample(7);
    // Puts marks around each translated piece, so that whatever reached the text without
    // translation can be told apart.
    const TTranslate Marked = [](const char* English) { return std::string("«") + English + "»"; };
    const std::string Text =
        RunDescription(Sample.Parameters, Sample.Trajectory, 0, Sample.Parameters.Years, ',', Marked);
    EXPECT_EQ(Text.rfind("«Population curves over", 0), 0u) << Text;
    // Outside the marks there are only names, numbers and the blanks between sentences.
    std::string Outside;
    // A count rather than a flag, so that a translated piece set inside another does not end the
    // outer one early.
    int Depth = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        // In UTF-8 each mark takes two bytes, so two are compared and the extra step skips the
        // second one.
        if (Text.compare(i, 2, "«") == 0) {
            ++Depth;
            ++i;
        } else if (Text.compare(i, 2, "»") == 0) {
            --Depth;
            ++i;
        } else if (Depth == 0) {
            Outside += Text[i];
        }
    }
    // A sentence that bypassed the translation would leave words such as these outside the marks.
    EXPECT_EQ(Outside.find("year"), std::string::npos) << Outside;
    EXPECT_EQ(Outside.find("cycle"), std::string::npos) << Outside;
}

} // namespace
