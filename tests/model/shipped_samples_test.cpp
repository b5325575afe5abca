// SPDX-License-Identifier: GPL-3.0-or-later
// Every sample the program ships is run through the model as Start would run it, and must show
// what its caption in the sample chooser promises.
#include "model/animation_rules.h"
#include "model/number_text.h"
#include "model/sample_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A population of 0.05 or less shows as no animal at all.
constexpr double NoAnimal = 0.05;

enum class TBehaviour { Presence, Periodic, Extinction, Fluctuation, DiesOutInPeriod, ThrivesThenDeclines };

struct TSampleCase {
    std::int32_t Number;
    std::array<bool, 3> Present;
    TBehaviour Behaviour;
    int ExtinctSpecies; // 1 to 3 for Extinction and DiesOutInPeriod, else 0
};

struct TRun {
    TModelParameters Parameters;
    TTrajectory Trajectory;
    std::array<const TSimulationValues*, 3> Series{};
    std::array<double, 3> Initial{};
};

// Loads the sample as the window would, then reads, checks and reduces its texts as Start does.
TRun RunSample(std::int32_t Number) {
    const TIniReader File = TIniReader::FromFile(ZRV_SAMPLES_FILE);
    TRun Run;
    TParameterTexts Texts;
    LoadSampleValues(File, Number, '.', Run.Parameters,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    ReadParameterTexts(Texts, '.', Run.Parameters);
    TModelParameters& P = Run.Parameters;
    if (const auto Failure = CheckParameters(P)) {
        ADD_FAILURE() << "sample " << Number << " refused: " << Failure->Message;
        return Run;
    }
    if (const TReduction* Reduction = ReductionFor(P)) {
        ApplyReduction(*Reduction, P);
    }
    ComputeTrajectory(MemberOf(P), Run.Trajectory);
    Run.Series = {&Run.Trajectory.N, &Run.Trajectory.P, &Run.Trajectory.Q};
    Run.Initial = {P.N0, P.P0, P.Q0};
    return Run;
}

// What Start demands before it animates: whole initial animals, finite numbers, and at the start
// at least one picture per present species under the 750/753 rule of picture counts.
void ExpectStartAccepts(const TRun& Run) {
    std::array<double, 3> Maximum{};
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(Run.Initial[s] == 0 || Run.Initial[s] >= 1) << "species " << s + 1;
        if (Run.Initial[s] > 0) {
            Maximum[s] = SeriesMaximum(*Run.Series[s]);
        }
    }
    EXPECT_FALSE(HasNonFiniteValue(Run.Trajectory));
    const double RoundedSum =
        RoundHalfEven(Maximum[0]) + RoundHalfEven(Maximum[1]) + RoundHalfEven(Maximum[2]);
    for (int s = 0; s < 3; ++s) {
        if (Run.Initial[s] <= 0) {
            continue;
        }
        const double Count = RoundedSum > 750
                                 ? RoundHalfEven((753 / (Maximum[0] + Maximum[1] + Maximum[2])) * Maximum[s])
                                 : RoundHalfEven(Maximum[s]);
        EXPECT_GE(RoundHalfEven(Count * (Run.Initial[s] / Maximum[s])), 1)
            << "too many animals, species " << s + 1;
    }
}

double Distance(const TRun& Run, std::size_t Index) {
    double Largest = 0;
    for (int s = 0; s < 3; ++s) {
        if (Run.Initial[s] > 0) {
            Largest = std::max(Largest, std::fabs((*Run.Series[s])[Index] - Run.Initial[s]) / Run.Initial[s]);
        }
    }
    return Largest;
}

// Times at which every present species comes back to within Tolerance of its start.
std::vector<double> Returns(const TRun& Run, double Tolerance) {
    std::vector<double> Times;
    for (std::size_t i = SamplesPerYear; i + 1 < Run.Trajectory.T.size(); ++i) {
        const double Here = Distance(Run, i);
        if (Here < Tolerance && Here <= Distance(Run, i - 1) && Here <= Distance(Run, i + 1)) {
            Times.push_back(Run.Trajectory.T[i]);
        }
    }
    return Times;
}

int YearlyPeaks(const TSimulationValues& Series, std::int32_t Years) {
    int Peaks = 0;
    for (std::int32_t Year = 1; Year < Years; ++Year) {
        const double Before = Series[(Year - 1) * SamplesPerYear], Here = Series[Year * SamplesPerYear],
                     After = Series[(Year + 1) * SamplesPerYear];
        Peaks += Here > Before && Here >= After ? 1 : 0;
    }
    return Peaks;
}

double Minimum(const TSimulationValues& Series) {
    return *std::min_element(Series.begin(), Series.end());
}

class ShippedSample : public ::testing::TestWithParam<TSampleCase> {};

TEST_P(ShippedSample, StartAcceptsItAndItShowsWhatItsCaptionSays) {
    const TSampleCase& Case = GetParam();
    const TRun Run = RunSample(Case.Number);
    ASSERT_FALSE(Run.Trajectory.T.empty());
    ExpectStartAccepts(Run);
    const std::int32_t Years = Run.Parameters.Years;
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(Run.Initial[s] > 0, Case.Present[s]) << "species " << s + 1;
    }
    switch (Case.Behaviour) {
    case TBehaviour::Presence:
        break;
    case TBehaviour::Periodic: {
        const std::vector<double> Times = Returns(Run, 0.01);
        ASSERT_GE(Times.size(), 3u) << "fewer than three cycles";
        for (int s = 0; s < 3; ++s) {
            if (Case.Present[s]) {
                // A real swing, never down to a lone animal.
                EXPECT_GT(SeriesMaximum(*Run.Series[s]), 2 * Minimum(*Run.Series[s])) << "species " << s + 1;
                EXPECT_GE(Minimum(*Run.Series[s]), 2) << "species " << s + 1;
            }
        }
        break;
    }
    case TBehaviour::Extinction:
        for (int s = 0; s < 3; ++s) {
            if (!Case.Present[s]) {
                continue;
            }
            const TSimulationValues& Series = *Run.Series[s];
            if (s + 1 == Case.ExtinctSpecies) {
                // Gone for good over the last five years, after a start with many animals.
                for (std::size_t i = (Years - 5) * SamplesPerYear; i < Series.size(); ++i) {
                    ASSERT_LE(Series[i], NoAnimal) << "species " << s + 1 << " at " << Run.Trajectory.T[i];
                }
            } else {
                EXPECT_GE(Minimum(Series), 1) << "species " << s + 1;
            }
        }
        break;
    case TBehaviour::DiesOutInPeriod: {
        // The comment says the species dies out: by the end of the period the habitat shows not one
        // animal of it, counted as the animation counts (0.40 of a snake is one snake there).
        const TSimulationValues& Series = *Run.Series[Case.ExtinctSpecies - 1];
        EXPECT_EQ(WholeAnimals(Series.back()), 0) << Series.back() << " left";
        for (int s = 0; s < 3; ++s) {
            if (Case.Present[s] && s + 1 != Case.ExtinctSpecies) {
                EXPECT_GT(Run.Series[s]->back(), Run.Initial[s])
                    << "species " << s + 1 << " does not multiply";
            }
        }
        break;
    }
    case TBehaviour::ThrivesThenDeclines:
        // The top predator thrives for a while, then both decline below where they started.
        EXPECT_GT(SeriesMaximum(*Run.Series[2]), Run.Initial[2]);
        for (int s = 1; s < 3; ++s) {
            EXPECT_LT(Run.Series[s]->back(), Run.Initial[s]) << "species " << s + 1;
        }
        break;
    case TBehaviour::Fluctuation:
        EXPECT_TRUE(Returns(Run, 0.05).empty()) << "the run returns to its start";
        for (int s = 0; s < 3; ++s) {
            EXPECT_GE(Minimum(*Run.Series[s]), 2) << "species " << s + 1;
            EXPECT_GE(YearlyPeaks(*Run.Series[s], Years), 3) << "species " << s + 1;
        }
        break;
    }
}

const std::array<bool, 3> Lowest = {true, false, false}, Mid = {false, true, false},
                          MidTop = {false, true, true}, LowTop = {true, false, true},
                          LowMid = {true, true, false}, All = {true, true, true};

INSTANTIATE_TEST_SUITE_P(Samples, ShippedSample,
                         ::testing::Values(TSampleCase{1, Lowest, TBehaviour::Presence, 0},
                                           TSampleCase{2, Mid, TBehaviour::DiesOutInPeriod, 2},
                                           TSampleCase{3, MidTop, TBehaviour::ThrivesThenDeclines, 0},
                                           TSampleCase{4, LowTop, TBehaviour::DiesOutInPeriod, 3},
                                           TSampleCase{5, LowMid, TBehaviour::Periodic, 0},
                                           TSampleCase{6, LowMid, TBehaviour::Extinction, 2},
                                           TSampleCase{7, All, TBehaviour::Periodic, 0},
                                           TSampleCase{8, All, TBehaviour::Periodic, 0},
                                           TSampleCase{9, All, TBehaviour::Extinction, 3},
                                           TSampleCase{10, All, TBehaviour::Fluctuation, 0}),
                         [](const auto& Info) { return "Sample" + std::to_string(Info.param.Number); });

TEST(ShippedSamples, SampleSevenIsMouseSnakeAndFalcon) {
    const TRun Run = RunSample(7);
    EXPECT_EQ(Run.Parameters.Name1, "mouse");
    EXPECT_EQ(Run.Parameters.Name2, "snake");
    EXPECT_EQ(Run.Parameters.Name3, "falcon");
}

TEST(ShippedSamples, PeriodicSamplesBalanceTheirRatesAndTheOthersDoNot) {
    // With all three species, g ln N + b ln Q changes at the rate a g - b f.
    const auto Balance = [](std::int32_t Number) {
        const TModelParameters P = RunSample(Number).Parameters;
        return P.A * P.G - P.B * P.F;
    };
    EXPECT_NEAR(Balance(7), 0, 1e-15);
    EXPECT_NEAR(Balance(8), 0, 1e-15);
    EXPECT_LT(Balance(9), 0);
    EXPECT_GT(Balance(10), 0);
}

} // namespace
