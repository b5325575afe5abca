// SPDX-License-Identifier: GPL-3.0-or-later
// The chance runs against the closed forms of the processes they become when species are missing,
// against the equations when populations are large, and run by run the same on any number of
// threads; the refusal of runs with too many events, the cancel, and what the window reads of them.
#include "common/chain_inputs.h"
#include "common/live_threads.h"
#include "model/chance_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

// The tolerance of every statistical check: this many standard errors. The seed is fixed, so a
// check that passes passes every time; four standard errors leave a correct process a chance of
// about 1 in 16,000 per check to have failed it with a seed picked anew.
constexpr double StandardErrors = 4;

TModelParameters OneSpecies(std::size_t Species, double Count, double Rate, std::int32_t Years) {
    TModelParameters p;
    p.Years = Years;
    if (Species == 0) {
        p.Name1 = "mouse";
        p.N0 = Count;
        p.A = Rate;
    } else {
        p.Name3 = "falcon";
        p.Q0 = Count;
        p.F = Rate;
    }
    return p;
}

struct TMoments {
    double Mean = 0, Variance = 0, MeanError = 0, VarianceError = 0;
};

// Sample mean and variance with their standard errors, the latter from the fourth central moment.
TMoments MomentsOf(const std::vector<double>& Values) {
    const auto M = static_cast<double>(Values.size());
    TMoments m;
    for (double v : Values) {
        m.Mean += v;
    }
    m.Mean /= M;
    double m2 = 0, m4 = 0;
    for (double v : Values) {
        const double d = v - m.Mean;
        m2 += d * d;
        m4 += d * d * d * d;
    }
    m2 /= M;
    m4 /= M;
    m.Variance = m2 * M / (M - 1);
    m.MeanError = std::sqrt(m.Variance / M);
    m.VarianceError = std::sqrt((m4 - m2 * m2) / M);
    return m;
}

std::vector<TChanceRunSummary> Runs(const TModelParameters& p, std::int32_t Count, std::uint64_t Seed,
                                    unsigned Threads = 0) {
    TChanceRequest Request;
    Request.Parameters = p;
    Request.Seed = Seed;
    Request.Runs = Count;
    Request.PictureStride = SamplesPerYear;
    TChanceControl Control;
    Control.Threads = Threads;
    std::vector<TChanceRunSummary> Result;
    EXPECT_EQ(ComputeChanceRuns(Request, Result, Control), TChanceOutcome::Complete);
    return Result;
}

std::vector<double> AtYear(const std::vector<TChanceRunSummary>& Runs, std::size_t Year,
                           std::size_t Species) {
    std::vector<double> Values;
    for (const TChanceRunSummary& Run : Runs) {
        Values.push_back(Run.Yearly.at(Year)[Species]);
    }
    return Values;
}

std::uint64_t Bits(double Value) {
    std::uint64_t Result;
    std::memcpy(&Result, &Value, sizeof Result);
    return Result;
}

// A top predator without prey only dies: each of Q0 animals lives an exponential time of mean 1/f,
// so Q(t) is binomial(Q0, e^(−f·t)) and the last one dies after the sum of Q0 − k + 1 exponential
// waits of rate k·f, whose mean is H(Q0)/f and whose variance is Σ 1/(k·f)².
TEST(ChanceModel, TopPredatorWithoutPreyIsAPureDeathProcess) {
    const double Q0 = 20, f = 0.8;
    const std::vector<TChanceRunSummary> Result = Runs(OneSpecies(2, Q0, f, 30), 4000, 7);
    for (const std::size_t Year : {1u, 3u}) {
        const double Survival = std::exp(-f * static_cast<double>(Year));
        const TMoments m = MomentsOf(AtYear(Result, Year, 2));
        EXPECT_NEAR(m.Mean, Q0 * Survival, StandardErrors * m.MeanError) << "year " << Year;
        EXPECT_NEAR(m.Variance, Q0 * Survival * (1 - Survival), StandardErrors * m.VarianceError)
            << "year " << Year;
    }
    double Harmonic = 0, TimeVariance = 0;
    for (double k = 1; k <= Q0; ++k) {
        Harmonic += 1 / k;
        TimeVariance += 1 / (k * f * k * f);
    }
    std::vector<double> Times;
    for (const TChanceRunSummary& Run : Result) {
        ASSERT_TRUE(Run.ExtinctionTime[2].has_value());
        Times.push_back(*Run.ExtinctionTime[2]);
    }
    const TMoments m = MomentsOf(Times);
    EXPECT_NEAR(m.Mean, Harmonic / f, StandardErrors * std::sqrt(TimeVariance / 4000.0));
    const auto Statistics = ExtinctionStatistics(OneSpecies(2, Q0, f, 30), Result);
    EXPECT_EQ(Statistics[2].FractionAtEnd, 1.0);
    EXPECT_EQ(*Statistics[2].MeanTime, m.Mean);
}

// A prey without predators only grows: a pure birth process, N(t) with mean N0·e^(a·t) and variance
// N0·e^(a·t)·(e^(a·t) − 1). Alone it is carried from sample to sample by one draw of that
// distribution; beside predators that neither eat nor die nor breed it grows event by event. Both
// ways must give the closed form, from one animal (small Poisson means) to a hundred thousand.
struct TBirthCase {
    const char* Name;
    double N0, A;
    std::size_t Year;
    double StillPredators; // 0: the prey alone
    std::int32_t Runs;
};

class ChanceBirth : public testing::TestWithParam<TBirthCase> {};

TEST_P(ChanceBirth, PreyWithoutPredationIsAPureBirthProcess) {
    const TBirthCase& Case = GetParam();
    TModelParameters p = OneSpecies(0, Case.N0, Case.A, 5);
    p.Name2 = "snake";
    p.P0 = Case.StillPredators;
    const std::vector<TChanceRunSummary> Result = Runs(p, Case.Runs, 11);
    const double Growth = std::exp(Case.A * static_cast<double>(Case.Year));
    const TMoments m = MomentsOf(AtYear(Result, Case.Year, 0));
    EXPECT_NEAR(m.Mean, Case.N0 * Growth, StandardErrors * m.MeanError);
    EXPECT_NEAR(m.Variance, Case.N0 * Growth * (Growth - 1), StandardErrors * m.VarianceError);
    for (const TChanceRunSummary& Run : Result) {
        ASSERT_FALSE(Run.ExtinctionTime[0].has_value());
        ASSERT_EQ(Run.Yearly[Case.Year][1], Case.StillPredators);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChanceBirth,
                         testing::Values(TBirthCase{"OneAnimalAlone", 1, 0.5, 1, 0, 4000},
                                         TBirthCase{"FewAlone", 5, 0.6, 2, 0, 4000},
                                         TBirthCase{"ManyAlone", 100000, 0.5, 2, 0, 4000},
                                         TBirthCase{"HugeAlone", 1e9, 0.6, 5, 0, 2000},
                                         TBirthCase{"FewEventByEvent", 5, 0.6, 2, 3, 4000},
                                         TBirthCase{"ManyEventByEvent", 2000, 0.3, 1, 1, 500}),
                         [](const testing::TestParamInfo<TBirthCase>& Info) { return Info.param.Name; });

// Sample 7 with a thousand times the animals and a thousandth of the rates between species: the
// equations are the same in the counts / 1000, and the random steps of ±1 become small beside the
// counts. The mean of the runs must follow the deterministic run over the first cycle (about ten
// years) within 0.5 % of each species' largest value; the largest deviation of this seed is 0.18 %.
TEST(ChanceModel, LargePopulationsFollowTheEquations) {
    TModelParameters p = ChainInputs(10);
    p.N0 *= 1000;
    p.P0 *= 1000;
    p.Q0 *= 1000;
    p.B /= 1000;
    p.D /= 1000;
    p.E /= 1000;
    p.G /= 1000;
    ASSERT_FALSE(CheckChanceInputs(p).has_value());
    const std::vector<TChanceRunSummary> Result = Runs(p, 32, 3);
    const TTrajectory Deterministic = ComputeRun(p);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const double Largest = SeriesMaximum(SeriesOf(Deterministic, s));
        for (std::size_t Year = 0; Year <= 10; ++Year) {
            const TMoments m = MomentsOf(AtYear(Result, Year, s));
            EXPECT_NEAR(m.Mean, SeriesOf(Deterministic, s)[Year * SamplesPerYear], 0.005 * Largest)
                << "species " << s << " year " << Year;
        }
    }
}

// Every sample of every run is a whole number of animals, never below 0, and a species that has
// reached 0 stays there; its extinction time lies in the sample interval where it reached 0.
TEST(ChanceModel, CountsAreWholeNeverNegativeAndStayAtZero) {
    TModelParameters Starving = ChainInputs(20);
    Starving.F = 3;
    TModelParameters FewSnakes = ChainInputs(30);
    FewSnakes.P0 = 2;
    for (const TModelParameters& p : {ChainInputs(50), Starving, FewSnakes}) {
        const TTrajectory Reference = ComputeRun(p);
        for (std::int32_t Run = 0; Run < 40; ++Run) {
            const std::optional<TTrajectory> r = ComputeChanceRun(p, 5, Run);
            ASSERT_TRUE(r.has_value());
            ASSERT_EQ(r->T, Reference.T);
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                const TSimulationValues& Series = SeriesOf(*r, s);
                bool Gone = false;
                for (std::size_t i = 0; i < Series.size(); ++i) {
                    ASSERT_GE(Series[i], 0);
                    ASSERT_EQ(Series[i], std::floor(Series[i]));
                    if (Gone) {
                        ASSERT_EQ(Series[i], 0) << "species " << s << " came back at sample " << i;
                    }
                    Gone = Gone || Series[i] == 0;
                }
            }
        }
    }
}

// A prey alone grows past every whole number a double holds and on to infinity over a long period,
// or within one sample at a growth rate of a million a year: the run ends, its counts never fall
// and never become NaN, and they stay whole while a double can hold them.
TEST(ChanceModel, APreyGrowingBeyondEveryNumberEndsItsRun) {
    for (const TModelParameters& p : {OneSpecies(0, 10, 1, 1000), OneSpecies(0, 3, 1e6, 5)}) {
        const std::optional<TTrajectory> r = ComputeChanceRun(p, 3, 0);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(std::isinf(r->N.back()));
        for (std::size_t i = 1; i < r->N.size(); ++i) {
            ASSERT_FALSE(std::isnan(r->N[i])) << "a = " << p.A << ", sample " << i;
            ASSERT_GE(r->N[i], r->N[i - 1]) << "a = " << p.A << ", sample " << i;
            if (r->N[i] < 0x1p53) {
                ASSERT_EQ(r->N[i], std::floor(r->N[i])) << "a = " << p.A << ", sample " << i;
            }
        }
    }
}

void ExpectSameRuns(const std::vector<TChanceRunSummary>& Expected,
                    const std::vector<TChanceRunSummary>& Actual) {
    ASSERT_EQ(Expected.size(), Actual.size());
    for (std::size_t r = 0; r < Expected.size(); ++r) {
        const TChanceRunSummary& e = Expected[r];
        const TChanceRunSummary& a = Actual[r];
        ASSERT_EQ(e.Events, a.Events) << "run " << r;
        ASSERT_EQ(e.Yearly.size(), a.Yearly.size());
        ASSERT_EQ(e.Picture.size(), a.Picture.size());
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            ASSERT_EQ(e.ExtinctionTime[s].has_value(), a.ExtinctionTime[s].has_value());
            if (e.ExtinctionTime[s]) {
                ASSERT_EQ(Bits(*e.ExtinctionTime[s]), Bits(*a.ExtinctionTime[s])) << "run " << r;
            }
            for (std::size_t y = 0; y < e.Yearly.size(); ++y) {
                ASSERT_EQ(Bits(e.Yearly[y][s]), Bits(a.Yearly[y][s])) << "run " << r << " year " << y;
            }
            for (std::size_t i = 0; i < e.Picture.size(); ++i) {
                ASSERT_EQ(e.Picture[i][s], a.Picture[i][s]) << "run " << r << " sample " << i;
            }
        }
    }
}

// Run k of a seed is the same bit for bit on one thread and on all cores, and equals the run computed
// alone with all its samples; another seed gives other runs.
TEST(ChanceModel, SameSeedSameRunsOnAnyNumberOfThreads) {
    TChanceRequest Request;
    Request.Parameters = ChainInputs(50);
    Request.Seed = 20261225;
    Request.Runs = 64;
    Request.PictureStride = 12;
    std::vector<TChanceRunSummary> One, All, Again, Other;
    TChanceControl Control;
    Control.Threads = 1;
    ASSERT_EQ(ComputeChanceRuns(Request, One, Control), TChanceOutcome::Complete);
    Control.Threads = 0;
    ASSERT_EQ(ComputeChanceRuns(Request, All, Control), TChanceOutcome::Complete);
    Control.Threads = 5;
    ASSERT_EQ(ComputeChanceRuns(Request, Again, Control), TChanceOutcome::Complete);
    ExpectSameRuns(One, All);
    ExpectSameRuns(One, Again);

    for (const std::int32_t k : {0, 17, 63}) {
        std::int64_t Events = 0;
        const std::optional<TTrajectory> Alone =
            ComputeChanceRun(Request.Parameters, Request.Seed, k, &Events);
        ASSERT_TRUE(Alone.has_value());
        const TChanceRunSummary& Kept = One[static_cast<std::size_t>(k)];
        EXPECT_EQ(Events, Kept.Events);
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            for (std::size_t y = 0; y < Kept.Yearly.size(); ++y) {
                ASSERT_EQ(Bits(SeriesOf(*Alone, s)[y * SamplesPerYear]), Bits(Kept.Yearly[y][s]));
            }
            for (std::size_t i = 0; i < Kept.Picture.size(); ++i) {
                ASSERT_EQ(static_cast<float>(SeriesOf(*Alone, s)[i * 12]), Kept.Picture[i][s]);
            }
        }
    }

    Request.Seed += 1;
    ASSERT_EQ(ComputeChanceRuns(Request, Other, Control), TChanceOutcome::Complete);
    std::size_t Differ = 0;
    for (std::size_t r = 0; r < One.size(); ++r) {
        Differ += One[r].Events != Other[r].Events;
    }
    EXPECT_GT(Differ, One.size() / 2);
    EXPECT_NE(One[0].Events, One[1].Events);
    // Nor does the next seed repeat a run of this one under another number: another seed is another
    // set of runs altogether.
    std::size_t Repeated = 0;
    for (const TChanceRunSummary& Mine : One) {
        for (const TChanceRunSummary& Theirs : Other) {
            Repeated += Mine.Events == Theirs.Events && Mine.Yearly == Theirs.Yearly;
        }
    }
    EXPECT_EQ(Repeated, 0U);
}

// A share of the runs from FirstRun on, as each of the page's workers computes one, gives those runs of
// the whole request exactly.
TEST(ChanceModel, AShareOfTheRunsFromFirstRunIsThoseRunsOfTheWhole) {
    TChanceRequest Request;
    Request.Parameters = ChainInputs(50);
    Request.Seed = (std::uint64_t{1} << 40) + 1;
    Request.Runs = 30;
    Request.PictureStride = 12;
    std::vector<TChanceRunSummary> Whole, Share;
    ASSERT_EQ(ComputeChanceRuns(Request, Whole), TChanceOutcome::Complete);
    for (const auto& [First, Runs] : {std::pair{0, 7}, std::pair{7, 1}, std::pair{8, 22}}) {
        TChanceRequest Part = Request;
        Part.FirstRun = First;
        Part.Runs = Runs;
        ASSERT_EQ(ComputeChanceRuns(Part, Share), TChanceOutcome::Complete);
        ExpectSameRuns(Share,
                       std::vector<TChanceRunSummary>(Whole.begin() + First, Whole.begin() + First + Runs));
    }
}

TEST(ChanceModel, ASeedIsAWholeNumberOfSixtyFourBitsInDecimalDigits) {
    const std::pair<const char*, std::optional<std::uint64_t>> Cases[] = {
        {"1", 1},
        {" 1099511627777 ", (std::uint64_t{1} << 40) + 1},
        {"0", 0},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"-3", std::nullopt},
        {"+3", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [Text, Seed] : Cases) {
        EXPECT_EQ(ParseChanceSeed(Text), Seed) << '"' << Text << '"';
    }
}

TEST(ChanceModel, ThePictureKeepsAboutOneSamplePerColumn) {
    EXPECT_EQ(ChancePictureStride(1), 1);
    EXPECT_EQ(ChancePictureStride(1000), std::max<std::int32_t>(1, RunPoints(1000) / 900));
    EXPECT_GT(ChancePictureStride(1000), 1);
    EXPECT_LE(RunPoints(1000) / ChancePictureStride(1000), 1800);
}

// A seed names the same runs in every version of the program: a class that notes seed 1 sees its
// runs again after an update, and the page's engine can be held to them. These are the runs as the
// engine gave them when one event was decided sample by sample: events, and the counts at year 20
// of sample 7; of the same chain with two snakes, the counts at year 30 and when the snakes died
// out, so that the prey's own growth, drawn at once, is held to its numbers too.
TEST(ChanceModel, ASeedGivesTheRunsItAlwaysGave) {
    struct TKnown {
        std::int64_t Events;
        std::array<double, SpeciesCount> Counts;
        double SnakesGone; // -1: never; NaN: not asked
    };
    const double NotAsked = std::nan("");
    const TKnown Chain[] = {{8191, {74, 27, 0}, NotAsked}, {8590, {16, 42, 0}, NotAsked},
                            {8661, {69, 15, 0}, NotAsked}, {14770, {278, 60, 1}, NotAsked},
                            {7124, {33, 72, 0}, NotAsked}, {8403, {51, 91, 0}, NotAsked}};
    const TKnown FewSnakes[] = {{6047, {182, 115, 0}, -1},
                                {5167, {4, 27, 0}, -1},
                                {3004, {0, 0, 0}, 18.286707985750414},
                                {127, {9854599126, 0, 0}, 0.88973793727923789},
                                {148, {10195664582, 0, 0}, 1.0009449272930424},
                                {3656, {42667173, 0, 0}, 7.3976182804232815}};
    TModelParameters Two = ChainInputs(30);
    Two.P0 = 2;
    const struct {
        TModelParameters Parameters;
        std::uint64_t Seed;
        std::int32_t Stride, Year;
        const TKnown* Runs;
    } Cases[] = {{ChainInputs(50), 1, 12, 20, Chain}, {Two, 3, 240, 30, FewSnakes}};
    for (const auto& Case : Cases) {
        TChanceRequest Request;
        Request.Parameters = Case.Parameters;
        Request.Seed = Case.Seed;
        Request.Runs = 6;
        Request.PictureStride = Case.Stride;
        std::vector<TChanceRunSummary> Runs;
        ASSERT_EQ(ComputeChanceRuns(Request, Runs), TChanceOutcome::Complete);
        for (std::size_t r = 0; r < Runs.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "seed " << Case.Seed << ", run " << r);
            EXPECT_EQ(Runs[r].Events, Case.Runs[r].Events);
            EXPECT_EQ(Runs[r].Yearly[static_cast<std::size_t>(Case.Year)], Case.Runs[r].Counts);
            if (!std::isnan(Case.Runs[r].SnakesGone)) {
                EXPECT_EQ(Runs[r].ExtinctionTime[1].value_or(-1), Case.Runs[r].SnakesGone);
            }
        }
    }
}

// Each start is the whole animals nearest to the input, a half going to the even one, so that 0.5
// animals is none and the species takes no part.
TEST(ChanceModel, TheStartRoundsHalvesToEven) {
    TModelParameters p = ChainInputs(10);
    p.N0 = 2.5;
    p.P0 = 0.5;
    p.Q0 = 3.5;
    EXPECT_EQ(ChanceStart(p), (std::array<double, SpeciesCount>{2, 0, 4}));
    p.N0 = 1.4999;
    p.P0 = 7.5;
    p.Q0 = 0.5000001;
    EXPECT_EQ(ChanceStart(p), (std::array<double, SpeciesCount>{1, 8, 1}));
    p.N0 = 7.6;
    p.P0 = 19.51;
    p.Q0 = 0.49;
    EXPECT_EQ(ChanceStart(p), (std::array<double, SpeciesCount>{8, 20, 0}));
}

// Runs of few events over a long period spend their time between samples: a cancel ends each of them
// at its next sample, and no run is finished after it.
TEST(ChanceModel, ACancelEndsRunsOfFewEventsAtTheirNextSample) {
    TModelParameters Slow;
    Slow.Name2 = "snake";
    Slow.P0 = 3;
    Slow.C = 0.001;
    Slow.Years = 1000;
    TChanceRequest Request;
    Request.Parameters = Slow;
    Request.Runs = 10000;
    Request.PictureStride = 240;
    std::atomic<bool> Cancel{false};
    std::int32_t DoneAtCancel = -1, DoneAfter = 0;
    TChanceControl Control;
    Control.Threads = 2;
    Control.Cancel = &Cancel;
    Control.Progress = [&](std::int32_t Done, std::int32_t) {
        if (DoneAtCancel < 0 && Done > 0) {
            DoneAtCancel = Done;
            Cancel = true;
        } else if (DoneAtCancel >= 0) {
            DoneAfter = std::max(DoneAfter, Done);
        }
    };
    std::vector<TChanceRunSummary> Results;
    EXPECT_EQ(ComputeChanceRuns(Request, Results, Control), TChanceOutcome::Cancelled);
    ASSERT_GT(DoneAtCancel, 0);
    // Each of the two workers may have been finishing a run as the cancel came.
    EXPECT_LE(DoneAfter, DoneAtCancel + 2);
}

// Inputs whose start already needs more than the limit of events are refused before any work; a
// run that grows past it while computed ends the computation with its own outcome.
TEST(ChanceModel, RunsWithTooManyEventsAreRefused) {
    TModelParameters Large = ChainInputs(50);
    Large.N0 *= 1000;
    Large.P0 *= 1000;
    Large.Q0 *= 1000;
    const std::optional<std::string> Refusal = CheckChanceInputs(Large);
    ASSERT_TRUE(Refusal.has_value());
    EXPECT_NE(Refusal->find("more than 10000000"), std::string::npos) << *Refusal;
    EXPECT_FALSE(CheckChanceInputs(ChainInputs(50)).has_value());
    // The limit itself: 100,000 mid-level predators dying at rate 1 make 100,000 events a year.
    TModelParameters Dying;
    Dying.P0 = 100000;
    Dying.C = 1;
    Dying.Years = 99;
    EXPECT_FALSE(CheckChanceInputs(Dying).has_value());
    Dying.Years = 101;
    EXPECT_EQ(CheckChanceInputs(Dying),
              "Too many animals for exact chance runs: at the start's rates a run would need about 10100000 "
              "events, more than 10000000. Make the populations or the period smaller.");
    // The counts are written as the window asks: the window gives its locale's digits.
    const TCountText Marked = [](std::int64_t Count) { return "<" + std::to_string(Count) + ">"; };
    EXPECT_EQ(
        CheckChanceInputs(Dying, KeepEnglish, Marked),
        "Too many animals for exact chance runs: at the start's rates a run would need about <10100000> "
        "events, more than <10000000>. Make the populations or the period smaller.");
    EXPECT_EQ(TooManyEventsMessage(KeepEnglish, Marked),
              "Too many animals for exact chance runs: a run needed more than <10000000> events. Make the "
              "populations or the period smaller.");
    // A prey alone grows without events, however many its births: it is not refused.
    EXPECT_FALSE(CheckChanceInputs(OneSpecies(0, 1e9, 2, 100)).has_value());
    // A start or a rate that is no number or no finite one has no count of events to name, and is
    // refused all the same.
    for (double TakesNoCount : {std::nan(""), HUGE_VAL, 1e300}) {
        for (double TModelParameters::*Input : {&TModelParameters::N0, &TModelParameters::A}) {
            TModelParameters p = ChainInputs(50);
            p.*Input = TakesNoCount;
            const std::optional<std::string> Refused = CheckChanceInputs(p);
            ASSERT_TRUE(Refused.has_value()) << TakesNoCount;
            EXPECT_NE(Refused->find("more than 10000000 events"), std::string::npos) << *Refused;
        }
    }

    // Predators that neither die nor eat: the prey grows as e^(2·t) event by event.
    TModelParameters Growing;
    Growing.N0 = 1000;
    Growing.P0 = 10;
    Growing.A = 2;
    Growing.Years = 20;
    ASSERT_FALSE(CheckChanceInputs(Growing).has_value());
    TChanceRequest Request;
    Request.Parameters = Growing;
    Request.Runs = 8;
    std::vector<TChanceRunSummary> Result;
    EXPECT_EQ(ComputeChanceRuns(Request, Result), TChanceOutcome::TooManyEvents);
    std::int64_t Events = 0;
    EXPECT_FALSE(ComputeChanceRun(Growing, 1, 0, &Events).has_value());
    EXPECT_EQ(Events, ChanceEventLimit + 1);
}

// A cancel stops every worker within a few milliseconds and leaves no thread behind; progress
// counts runs and ends at the total.
TEST(ChanceModel, CancelStopsTheWorkersAndProgressEndsAtTheTotal) {
    const std::size_t Before = SettledLiveThreads();
    TChanceRequest Request;
    Request.Parameters = ChainInputs(1000);
    Request.Runs = 10000;
    Request.PictureStride = 1000;
    std::atomic<bool> Cancel{false};
    TChanceControl Control;
    Control.Cancel = &Cancel;
    std::int32_t LastDone = -1;
    Control.Progress = [&](std::int32_t Done, std::int32_t Total) {
        EXPECT_EQ(Total, 10000);
        EXPECT_GE(Done, LastDone);
        LastDone = Done;
    };
    std::vector<TChanceRunSummary> Result;
    std::chrono::steady_clock::time_point Cancelled;
    std::thread Canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Cancelled = std::chrono::steady_clock::now();
        Cancel = true;
    });
    const TChanceOutcome Outcome = ComputeChanceRuns(Request, Result, Control);
    const auto Returned = std::chrono::steady_clock::now();
    Canceller.join();
    EXPECT_EQ(Outcome, TChanceOutcome::Cancelled);
    EXPECT_LT(LastDone, 10000);
    // Not a timing claim about speed: a cancel that were not seen would take many seconds here.
    EXPECT_LT(std::chrono::duration<double>(Returned - Cancelled).count(), 0.5);
    EXPECT_EQ(WaitForLiveThreads(Before), Before);

    Request.Parameters = ChainInputs(10);
    Request.Runs = 30;
    Cancel = false;
    LastDone = -1;
    Control.Progress = [&](std::int32_t Done, std::int32_t Total) {
        EXPECT_EQ(Total, 30);
        LastDone = Done;
    };
    EXPECT_EQ(ComputeChanceRuns(Request, Result, Control), TChanceOutcome::Complete);
    EXPECT_EQ(LastDone, 30);
    EXPECT_EQ(Result.size(), 30u);
}

// The fractions by year count a run in the year at whose end its species was gone; the mean time is
// over the runs where it died out; the line and the CSV say the same.
TEST(ChanceModel, ExtinctionStatisticsLineAndCsv) {
    TModelParameters p = ChainInputs(3);
    p.Name2 = "=snake";
    std::vector<TChanceRunSummary> Runs(4);
    for (TChanceRunSummary& Run : Runs) {
        Run.Yearly.assign(4, {150, 20, 10});
    }
    Runs[0].ExtinctionTime[1] = 0.5;
    Runs[1].ExtinctionTime[1] = 2.0;
    Runs[2].ExtinctionTime[1] = 2.25;
    Runs[2].ExtinctionTime[2] = 1.5;
    Runs[3].Yearly[2] = {151, 0, 7};
    const auto Statistics = ExtinctionStatistics(p, Runs);
    EXPECT_EQ(Statistics[1].FractionByYear, (std::vector<double>{0, 0.25, 0.5, 0.75}));
    EXPECT_EQ(Statistics[2].FractionByYear, (std::vector<double>{0, 0, 0.25, 0.25}));
    EXPECT_EQ(Statistics[0].FractionAtEnd, 0);
    EXPECT_FALSE(Statistics[0].MeanTime.has_value());
    EXPECT_DOUBLE_EQ(*Statistics[1].MeanTime, 4.75 / 3);
    EXPECT_EQ(ExtinctionLine(p, Statistics, ','),
              "mouse: never died out; =snake: died out in 75 % of runs, after 1,6 years on average; "
              "falcon: died out in 25 % of runs, after 1,5 years on average");

    TChanceRequest Request;
    Request.Parameters = p;
    Request.Seed = 9;
    const std::string Csv = ChanceRunsAsCsv(Request, Runs, false);
    EXPECT_NE(Csv.find("# seed=9 runs=4\n"), std::string::npos);
    EXPECT_NE(
        Csv.find("year,mouse died out (fraction of runs),\"'=snake died out (fraction of runs)\","
                 "falcon died out (fraction of runs)\n0,0,0,0\n1,0,0.25,0\n2,0,0.5,0.25\n3,0,0.75,0.25\n"),
        std::string::npos)
        << Csv;
    // A count that overflowed is an empty cell, which a spreadsheet reads, where "inf" it does not.
    Runs[1].Yearly[3][0] = HUGE_VAL;
    const std::string Every = ChanceRunsAsCsv(Request, Runs, true);
    EXPECT_NE(Every.find(",falcon (run 4)\n"), std::string::npos);
    EXPECT_NE(Every.find("\n2,0,0.5,0.25,150,20,10,150,20,10,150,20,10,151,0,7\n"), std::string::npos)
        << Every;
    EXPECT_NE(Every.find("\n3,0,0.75,0.25,150,20,10,,20,10,150,20,10,150,20,10\n"), std::string::npos)
        << Every;

    // A species that takes no part has no fractions.
    p.Q0 = 0;
    EXPECT_EQ(ExtinctionStatistics(p, Runs)[2].TakesPart, false);
    Request.Parameters = p;
    EXPECT_NE(ChanceRunsAsCsv(Request, Runs, false).find("\n1,0,0.25,\n"), std::string::npos);
}

} // namespace
