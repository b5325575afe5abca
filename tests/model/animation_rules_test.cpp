// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/animation_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Above 0.05 and below 1 the count is 1, so 0.5 gives 1 although rounding halves to even alone
// would give 0. From there halves go to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives
// 4. The threshold itself still counts as no animal.
TEST(WholeAnimals, RoundsHalvesToEvenAndCountsAnythingAboveTheThresholdAsOne) {
    const struct {
        double Value;
        std::int64_t Animals;
    } Cases[] = {{0, 0},
                 {0.04, 0},
                 {0.05, 0},
                 {0.06, 1},
                 {0.5, 1},
                 {1.4, 1},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {376.5, 376},
                 {1e12, 1000000000000},
                 {5e9, 5000000000}};
    for (const auto& Case : Cases) {
        EXPECT_EQ(WholeAnimals(Case.Value), Case.Animals) << Case.Value;
    }
    // Converting a double beyond the 64-bit range to an integer is undefined in C++, so such a
    // population has to be held at the largest count before the conversion.
    EXPECT_EQ(WholeAnimals(1e300), std::numeric_limits<std::int64_t>::max());
}

// Negative zero compares equal to zero, so it gets no sign either.
TEST(SignPrefix, GivesTheSignOfNonZeroValuesOnly) {
    EXPECT_EQ(SignPrefix(3), "+");
    EXPECT_EQ(SignPrefix(0.001), "+");
    EXPECT_EQ(SignPrefix(-12), "-");
    EXPECT_EQ(SignPrefix(0), "");
    EXPECT_EQ(SignPrefix(-0.0), "");
}

// The raw input is tested, not its rounded count: WholeAnimals(0.5) is 1, yet a start of 0.5 is
// refused. One species between 0 and 1 is enough to refuse all three.
TEST(DrawableInitialPopulations, EachMustBeZeroOrAtLeastOne) {
    EXPECT_TRUE(DrawableInitialPopulations({1, 0, 250}));
    EXPECT_TRUE(DrawableInitialPopulations({0, 0, 1}));
    EXPECT_FALSE(DrawableInitialPopulations({0.5, 10, 10}));
    EXPECT_FALSE(DrawableInitialPopulations({10, 10, 0.999}));
    EXPECT_FALSE(DrawableInitialPopulations({10, 1e-9, 10}));
}

// The rounded maxima are what is summed and then scaled. In the row with 749.5, the rounded 750 x
// 753/751 = 751.997 gives 752, where the raw 749.5 would give 751.496 and so 751. Since each
// species is rounded again after scaling, the total can miss 753: 591 + 148 + 15 = 754.
TEST(PictureCounts, ScaleToSevenHundredFiftyThreeOnlyAboveSevenHundredFifty) {
    const struct {
        TSpeciesReals Maxima;
        TSpeciesCounts Counts;
    } Cases[] = {
        {{400, 300, 100}, {376, 282, 94}},    // 753/800 x 400 = 376.5: the half goes to the even 376
        {{250, 250, 250}, {250, 250, 250}},   // S = 750 is not scaled
        {{300, 300, 150.6}, {301, 301, 151}}, // S = 751: 753 pictures, more than without scaling
        {{2000, 500, 50}, {591, 148, 15}},
        {{0, 749.5, 0.6}, {0, 752, 1}}, // 750 + 0 + 1 = 751: rounded one by one before adding
        {{1.5, 0, 2.5}, {2, 0, 2}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1e308, 1e308, 0}, {0, 0, 0}}, // the sum overflows: no picture at all, refused as too many
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(PictureCounts(Case.Maxima), Case.Counts)
            << Case.Maxima[0] << " " << Case.Maxima[1] << " " << Case.Maxima[2];
    }
}

// Each present species needs at least one picture for its starting population, in proportion to
// its own maximum. One species that fails is enough.
TEST(TooManyAnimals, FailsWhenAnInitialPopulationGetsNoPicture) {
    const TSpeciesReals Maxima{2000, 500, 50};
    const TSpeciesCounts Counts = PictureCounts(Maxima);
    // Round(591 x 1/2000) = 0
    EXPECT_TRUE(TooManyAnimals({1, 500, 50}, Maxima, Counts));
    // Round(591 x 10/2000) = 3; 148 x 1/500 = 0.296 fails for species 2 alone
    EXPECT_FALSE(TooManyAnimals({10, 500, 50}, Maxima, Counts));
    EXPECT_TRUE(TooManyAnimals({10, 1, 50}, Maxima, Counts));
    // An absent species is not tested.
    EXPECT_FALSE(TooManyAnimals({0, 300, 100}, {0, 300, 100}, {0, 300, 100}));
    // The overflowing maxima leave every count at 0, so a species that is present cannot get a
    // picture.
    EXPECT_TRUE(TooManyAnimals({1, 1, 0}, {1e308, 1e308, 0}, {0, 0, 0}));
}

// In each row Population is WholeAnimals(Value), as in a run. The target is Count x Population /
// Maximum, rounded, then kept between one picture for a living species and Count. An absent
// species has a maximum of 0 and must give 0 in spite of the division.
TEST(PictureTarget, FollowsThePopulationAndStaysWithinTheList) {
    const struct {
        std::int32_t Count;
        double Maximum;
        std::int64_t Population;
        double Value;
        std::int32_t Target;
    } Cases[] = {
        {376, 400, 200, 200.2, 188}, {376, 400, 400, 400, 376},
        {2, 1.5, 2, 1.5, 2},                          // Round(2 x 2/1.5) = 3, but only 2 pictures exist
        {10, 100, 1, 0.06, 1},                        // Round(0.1) = 0, yet one animal shows one picture
        {10, 100, 0, 0.04, 0},                        // no animal, no picture
        {10, 100, 0, 0.05, 0},       {0, 0, 0, 0, 0}, // absent species
        {11, 10.93, 10, 10.4, 10},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(PictureTarget(Case.Count, Case.Maximum, Case.Population, Case.Value), Case.Target)
            << Case.Count << " " << Case.Maximum << " " << Case.Population;
    }
}

// The cases have an order: an absent species shows dashes even in the last year, the last year
// then blanks the change of a present one, and only after that does the sign of the difference
// choose text and colour.
TEST(ChangeDisplay, TextsAndColoursOfEveryKindOfChange) {
    const struct {
        bool Present;
        // Both counts need 64 bits: the difference 5999999999 in the last row does not fit in 32.
        std::int64_t Population, Previous;
        bool Last;
        // The literal for no change is split before its 0 because a hexadecimal escape takes in
        // every hexadecimal digit that follows it.
        const char* Text;
        TChangeColour Colour;
    } Cases[] = {
        {false, 0, 0, false, "-----", TChangeColour::Default},
        {false, 0, 0, true, "-----", TChangeColour::Default},
        {true, 13, 10, false, "+3", TChangeColour::Lime},
        {true, 10, 22, false, "-12", TChangeColour::Red},
        {true, 0, 1, false, "-1", TChangeColour::Red},
        {true, 7, 7, false,
         "\xC2\xB1"
         "0",
         TChangeColour::Unchanged},
        {true, 0, 0, false, "", TChangeColour::Default},  // died out
        {true, 13, 10, true, "", TChangeColour::Default}, // the last year clears every change
        {true, 6000000000, 1, false, "+5999999999", TChangeColour::Lime},
    };
    for (const auto& Case : Cases) {
        const TChangeDisplay Display = ChangeDisplay(Case.Present, Case.Population, Case.Previous, Case.Last);
        EXPECT_EQ(Display.Text, Case.Text) << Case.Population << " " << Case.Previous;
        EXPECT_EQ(Display.Colour, Case.Colour) << Case.Population << " " << Case.Previous;
    }
}

// T holds the sample index, which is a time in years only when a run has one sample per year. Its
// length comes from N, so P and Q must be given equally long.
TTrajectory TrajectoryOf(const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q) {
    TTrajectory Trajectory;
    for (std::size_t i = 0; i < N.size(); ++i) {
        Trajectory.T.push_back(static_cast<double>(i));
    }
    Trajectory.N = N;
    Trajectory.P = P;
    Trajectory.Q = Q;
    return Trajectory;
}

TEST(PlanRun, TakesItsOwnCopyWithMaximaOfPresentSpeciesOnly) {
    TModelParameters Parameters;
    Parameters.N0 = 3;
    Parameters.Q0 = 1;
    Parameters.Years = 2;
    TTrajectory Source = TrajectoryOf({3, 7, 7, 2}, {0, 0, 0, 0}, {1, 0.5, 1.6, 0});
    const TRunState Run = PlanRun(Parameters, 3, Source);
    EXPECT_EQ(Run.Years, 2);
    // Points counts the intervals, so 3 points go with 4 samples.
    EXPECT_EQ(Run.Points, 3);
    EXPECT_EQ(Run.Maximum, (TSpeciesReals{7, 0, 1.6}));
    // The maxima add up to 9 once rounded, far below the scaling limit, so the picture counts are
    // just the rounded maxima: 1.6 gives 2.
    EXPECT_EQ(Run.PictureCount, (TSpeciesCounts{7, 0, 2}));
    EXPECT_EQ(Run.CurrentIndex, 0);
    EXPECT_EQ(Run.ShownCount, (TSpeciesCounts{0, 0, 0}));
    EXPECT_EQ(Run.PreviousPopulation, (TSpeciesAnimals{0, 0, 0}));
    Source.N.clear();
    EXPECT_EQ(Run.Trajectory.N.size(), 4u);
    // This form takes maxima and counts from the planned run: 7 x 3/7 = 3 and 2 x 1/1.6 = 1.25, so
    // both present species start with a picture.
    EXPECT_FALSE(TooManyAnimals(Parameters, Run));
}

// Two years, one sample per year: species 1 grows, then holds; species 2 is absent; species 3 dies out.
TRunState SmallRun() {
    TModelParameters Parameters;
    Parameters.N0 = 10.4;
    Parameters.Q0 = 1;
    Parameters.Years = 2;
    // With 2 points over 2 years a tick moves one sample. Species 1 counts 10, 11, 11 animals and
    // species 3 counts 1, 0, 0.
    return PlanRun(Parameters, 2, TrajectoryOf({10.4, 10.6, 10.7}, {0, 0, 0}, {1, 0.01, 0.001}));
}

TEST(AdvanceYear, FirstTickShowsPopulationsOnly) {
    TRunState Run = SmallRun();
    // The target follows the whole count, not the sample: 11 x 10.4/10.7 = 10.69 would show 11
    // pictures instead of 10.
    const TYearDisplay Year = AdvanceYear(Run);
    EXPECT_FALSE(Year.Ended);
    EXPECT_TRUE(Year.FirstTick);
    EXPECT_EQ(Year.Species[0].PopulationText, "10");
    EXPECT_EQ(Year.Species[1].PopulationText, "-----");
    EXPECT_EQ(Year.Species[2].PopulationText, "1");
    // PictureCount 11 for a maximum of 10.7: Round(11 x 10/10.7) = 10
    EXPECT_EQ(Year.Species[0].Target, 10);
    EXPECT_EQ(Year.Species[2].Target, 1);
    // The index already points at the sample of the next tick, while the shown and previous counts
    // describe the tick just made.
    EXPECT_EQ(Run.CurrentIndex, 1);
    EXPECT_EQ(Run.ShownCount, (TSpeciesCounts{10, 0, 1}));
    EXPECT_EQ(Run.PreviousPopulation, (TSpeciesAnimals{10, 0, 1}));
}

TEST(AdvanceYear, LaterTicksShowChangesAndTheLastClearsThem) {
    TRunState Run = SmallRun();
    // The first tick is needed for its effect on Run: it stores the counts that the second one
    // compares with.
    AdvanceYear(Run);
    const TYearDisplay Second = AdvanceYear(Run);
    EXPECT_FALSE(Second.FirstTick);
    EXPECT_EQ(Second.TimeText, "1");
    EXPECT_EQ(Second.Species[0].PopulationText, "11");
    // The change is taken between whole counts, 11 - 10, although the samples differ by only 0.2.
    EXPECT_EQ(Second.Species[0].Change.Text, "+1");
    EXPECT_EQ(Second.Species[0].Change.Colour, TChangeColour::Lime);
    EXPECT_EQ(Second.Species[1].Change.Text, "-----");
    EXPECT_EQ(Second.Species[2].PopulationText, "0");
    EXPECT_EQ(Second.Species[2].Change.Text, "-1");
    EXPECT_EQ(Second.Species[0].ShownBefore, 10);
    EXPECT_EQ(Second.Species[0].Target, 11);
    EXPECT_EQ(Second.Species[2].ShownBefore, 1);
    EXPECT_EQ(Second.Species[2].Target, 0);

    const TYearDisplay Last = AdvanceYear(Run);
    EXPECT_EQ(Last.TimeText, "2");
    // Species 1 stays at 11 here, which in an earlier year would show as unchanged; the last year
    // leaves it blank.
    EXPECT_EQ(Last.Species[0].Change.Text, "");
    EXPECT_EQ(Last.Species[0].Change.Colour, TChangeColour::Default);
    EXPECT_EQ(Last.Species[1].Change.Text, "-----");
    EXPECT_EQ(Last.Species[2].Change.Text, "");

    // Calling again after the end is allowed and keeps reporting the end.
    EXPECT_TRUE(AdvanceYear(Run).Ended);
    EXPECT_TRUE(AdvanceYear(Run).Ended);
}

TEST(AdvanceYear, StepsOneYearOfSamplesOnAComputedRun) {
    TModelParameters Parameters;
    Parameters.N0 = 10;
    Parameters.A = 0.1;
    Parameters.Years = 5;
    const std::int32_t Points = RunPoints(Parameters.Years);
    TTrajectory Trajectory;
    ComputeTrajectory({10, 0, 0, 0.1, 0, 0, 0, 0, 0, 0, Points, 5}, Trajectory);
    TRunState Run = PlanRun(Parameters, Points, Trajectory);
    int Ticks = 0;
    while (!AdvanceYear(Run).Ended) {
        ++Ticks;
        // The tick has already moved the index one year of 240 samples on, so the sample it showed
        // lies 240 back: index 240 after the first tick means sample 0.
        EXPECT_EQ(Run.PreviousPopulation[0],
                  WholeAnimals(Trajectory.N[static_cast<std::size_t>(Run.CurrentIndex - 240)]));
    }
    // Five years give six ticks, because year 0 and year 5 are both shown.
    EXPECT_EQ(Ticks, 6);
}

// A default state has no samples, so the end must be reported before one is read.
TEST(AdvanceYear, ARunNeverPreparedHasEnded) {
    TRunState Run;
    EXPECT_TRUE(AdvanceYear(Run).Ended);
}

} // namespace
