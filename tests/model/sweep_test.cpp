// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's values, its refusals and the threshold where the top predator's fate turns.
#include "model/sensitivity.h"
#include "model/sweep.h"
#include "model/sweep_csv.h"
#include "model/sweep_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace {

// The base case the tests vary by copy. All three species start above 0, and the expected numbers
// are worked out from these values. Here a * g is 0.016 and b * f is 0.03, so the chain lies below
// its threshold of g = 0.03. Changing a rate here moves the expectations in the threshold and
// sensitivity tests too.
TModelParameters Chain() {
    TModelParameters p;
    p.N0 = 100, p.P0 = 10, p.Q0 = 2;
    p.A = 1, p.B = 0.1, p.C = 0.5, p.D = 0.02, p.E = 0.1, p.F = 0.3, p.G = 0.016;
    p.Years = 50;
    return p;
}

TEST(Sweep, ValuesIncludeBothEndsEvenlyOrLogarithmically) {
    // The fields are From, To, Count and Logarithmic. Five values make four steps, here (0.03 -
    // 0.01) / 4 = 0.005 each, which puts index 2 at 0.02.
    const std::vector<double> Linear = SweepValues({0.01, 0.03, 5, false});
    ASSERT_EQ(Linear.size(), 5u);
    // The ends are compared exactly and the inner values with a tolerance: rounding in the steps
    // may touch the values between, but the two numbers asked for must come back unchanged.
    EXPECT_EQ(Linear.front(), 0.01);
    EXPECT_EQ(Linear.back(), 0.03);
    EXPECT_NEAR(Linear[2], 0.02, 1e-15);
    // From 0.001 to 10 is a factor of 10000 in four steps, so each value is 10 times the one
    // before: 0.001, 0.01, 0.1, 1, 10.
    const std::vector<double> Logarithmic = SweepValues({0.001, 10, 5, true});
    EXPECT_EQ(Logarithmic.front(), 0.001);
    EXPECT_EQ(Logarithmic.back(), 10);
    EXPECT_NEAR(Logarithmic[1], 0.01, 1e-15);
    EXPECT_NEAR(Logarithmic[3], 1, 1e-13);
    EXPECT_EQ(SweepValues({1, 2, DefaultSweepCount, false}).size(), 101u);
}

TEST(Sweep, RefusesRangesThatCannotBeSwept) {
    // Without its third species the chain gives the sweep of Q0 nothing to act on; the last case
    // uses it through Reduce.
    TModelParameters Reduced = Chain();
    Reduced.Q0 = 0;
    struct TCase {
        TInputField Input;
        TSweepRange Range;
        bool Reduce;
        const char* Expected; // a part of the message; nullptr: accepted
    } const Cases[] = {
        {TInputField::G, {0.01, 0.03, 101, false}, false, nullptr},
        {TInputField::G, {0.03, 0.01, 101, false}, false, "smaller"},
        {TInputField::G, {0.01, 0.01, 101, false}, false, "smaller"},
        {TInputField::G, {0.01, 0.03, 1, false}, false, "between 2 and 1000"},
        {TInputField::G, {0.01, 0.03, 1001, false}, false, "between 2 and 1000"},
        {TInputField::G, {0.01, 0.03, 1000, true}, false, nullptr},
        {TInputField::G, {0, 0.03, 10, true}, false, "Logarithmic"},
        {TInputField::A, {-1, 1, 10, false}, false, "negative"},
        {TInputField::A, {0, INFINITY, 10, false}, false, "finite"},
        {TInputField::A, {NAN, 1, 10, false}, false, "finite"},
        {TInputField::N0, {0, 100, 10, false}, false, "above 0"},
        {TInputField::N0, {1, 100, 10, false}, false, nullptr},
        {TInputField::Q0, {1, 10, 10, false}, true, "takes no part"},
    };
    for (const TCase& c : Cases) {
        // The result is an optional message, empty when the range is accepted. Comparing just a
        // part of it leaves the rest of the wording free to change.
        const auto Message = CheckSweep(c.Reduce ? Reduced : Chain(), c.Input, c.Range);
        if (c.Expected == nullptr) {
            // The streamed text is evaluated only when the expectation fails, so an empty optional
            // is not dereferenced when the case passes.
            EXPECT_FALSE(Message) << *Message;
        } else {
            // This has to be an ASSERT, because the next line reads through Message. A failure
            // therefore also ends the test before the remaining cases.
            ASSERT_TRUE(Message) << c.Expected;
            EXPECT_NE(Message->find(c.Expected), std::string::npos) << *Message;
        }
    }
}

TEST(Sweep, MembersChangeOnlyTheSweptInput) {
    // One member comes back for each value, in the order of the values, so index 1 is the run with
    // e = 0.2.
    const std::vector<TEnsembleMember> Members = SweepMembers(Chain(), TInputField::E, {0.1, 0.2});
    ASSERT_EQ(Members.size(), 2u);
    EXPECT_EQ(Members[1].E, 0.2);
    EXPECT_EQ(Members[1].G, 0.016);
    // The number of samples follows from the period of the base, 50 years, and not from how many
    // values are swept.
    EXPECT_EQ(Members[1].Points, 50 * SamplesPerYear);
    EXPECT_EQ(Members[1].Years, 50);
}

TEST(Sweep, ThresholdSolvesAgEqualsBfForTheSweptRate) {
    const TModelParameters p = Chain();
    // Each expectation is a * g = b * f solved for one rate with the others held: g = 0.03, a =
    // 0.03 / 0.016 = 1.875, b = 0.016 / 0.3, about 0.053, and f = 0.016 / 0.1 = 0.16.
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TInputField::G), 0.1 * 0.3 / 1);
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TInputField::A), 0.1 * 0.3 / 0.016);
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TInputField::B), 1 * 0.016 / 0.3);
    EXPECT_DOUBLE_EQ(*CoexistenceThreshold(p, TInputField::F), 1 * 0.016 / 0.1);
    // Neither c nor N0 occurs in a * g = b * f, so there is nothing to solve for and the optional
    // stays empty.
    EXPECT_FALSE(CoexistenceThreshold(p, TInputField::C));
    EXPECT_FALSE(CoexistenceThreshold(p, TInputField::N0));
    TModelParameters Two = p;
    // The threshold is about the third species, so without one there is none, even for a rate that
    // occurs in the equation.
    Two.Q0 = 0;
    EXPECT_FALSE(CoexistenceThreshold(Two, TInputField::G));
    TModelParameters NoGrowth = p;
    // With a = 0 the solution g = b * f / a would divide by zero; the answer must be no threshold,
    // not infinity.
    NoGrowth.A = 0;
    EXPECT_FALSE(CoexistenceThreshold(NoGrowth, TInputField::G));
    // The answer depends on the side of the equation the rate stands on: raising a or g lifts a *
    // g over b * f, while raising b or f does the opposite.
    EXPECT_TRUE(TopPredatorSurvivesAbove(TInputField::G));
    EXPECT_TRUE(TopPredatorSurvivesAbove(TInputField::A));
    EXPECT_FALSE(TopPredatorSurvivesAbove(TInputField::B));
    EXPECT_FALSE(TopPredatorSurvivesAbove(TInputField::F));
}

// The threshold as the runs show it: with g well above it the falcons keep a population, well below it they
// die out.
TEST(Sweep, RunsOnEitherSideOfTheThresholdAgreeWithIt) {
    TModelParameters p = Chain();
    p.Years = 200;
    const double Threshold = *CoexistenceThreshold(p, TInputField::G);
    std::vector<TRunSummary> Summaries;
    // The threshold is 0.03, so the two runs have g = 0.015 and g = 0.06, and their summaries come
    // back in that order. The ASSERT guards the indexing below, which needs both summaries filled
    // in.
    ASSERT_EQ(ComputeEnsemble(SweepMembers(p, TInputField::G, {Threshold * 0.5, Threshold * 2}), Summaries),
              TEnsembleOutcome::Complete);
    EXPECT_LT(Summaries[0].Species[2].LateMaximum, 1e-3);
    EXPECT_GT(Summaries[1].Species[2].LateMaximum, 1);
}

// What is wrong with the values of a range, or "" when nothing is.
std::string FaultOfValues(const TSweepRange& r, const std::vector<double>& Values) {
    std::ostringstream Fault;
    // Seventeen significant digits tell any two different doubles apart, so a value one bit
    // outside its range does not print like the end it missed.
    Fault << std::setprecision(17);
    // The size is compared first so that front() and back() are not called on an empty vector,
    // given a Count of at least 1.
    if (Values.size() != static_cast<std::size_t>(r.Count)) {
        Fault << Values.size() << " values";
    } else if (Values.front() != r.From || Values.back() != r.To) {
        Fault << "ends " << Values.front() << " and " << Values.back();
    }
    // The text doubles as the stop signal: a wrong size or end skips the loop, and the first bad
    // value ends it, so one fault is reported.
    for (std::size_t i = 0; i < Values.size() && Fault.str().empty(); ++i) {
        const double v = Values[i];
        // The negated comparisons make NaN count as a fault, since NaN compares false with
        // everything. Equal neighbours are allowed, because a range narrower than its count needs
        // repeats.
        if (!std::isfinite(v) || v < r.From || v > r.To || (r.Logarithmic && !(v > 0)) ||
            (i > 0 && !(Values[i - 1] <= v))) {
            // The first value has no predecessor, so NAN is printed in its place rather than
            // reading Values[-1].
            Fault << "value " << i << " is " << v << " after " << (i > 0 ? Values[i - 1] : NAN);
        }
    }
    return Fault.str();
}

// Every range the window accepts, however wide or narrow: the values must be numbers a run can use.
TEST(Sweep, ValuesStayInsideRangesOfAnyWidth) {
    const double Largest = std::numeric_limits<double>::max();
    const double Smallest = std::numeric_limits<double>::denorm_min();
    // The extremes break simple arithmetic. For 1e-300 to 1e300 the quotient To / From would be
    // 1e600, which overflows a double. Between 1 and the next double there is nothing, so 1000
    // values must be repeats of those two and still never step outside.
    const TSweepRange Ranges[] = {
        {Smallest, Largest, 1000, true},
        {Smallest, Largest, 7, false},
        {1e-300, 1e300, 101, true},
        {0, Largest, 101, false},
        {1, std::nextafter(1.0, 2.0), 1000, true},
        {1, std::nextafter(1.0, 2.0), 1000, false},
        {0.01, 0.03, 999, true},
        {0.01, 0.03, 999, false},
    };
    for (const TSweepRange& r : Ranges) {
        // Comparing with "" instead of testing for emptiness makes a failure print the fault
        // itself; the streamed part adds which range it was.
        EXPECT_EQ(FaultOfValues(r, SweepValues(r)), "")
            << std::setprecision(17) << r.From << " to " << r.To << (r.Logarithmic ? " log" : " linear");
    }
}

// Species' names come from users and from shared sample files: one that begins like a spreadsheet
// formula must arrive in the sweep's table as text, while the numbers stay numbers.
// A run that overflowed has NaN summaries, whatever their sign bit: they are empty cells, while an
// infinity stays a number a spreadsheet reads.
TEST(Sweep, CountsTheRunsThatLeftAnyRealisticSize) {
    std::vector<TRunSummary> Runs(4);
    // All runs start with ordinary sizes, so only the single field changed below can decide
    // whether a run is counted.
    for (TRunSummary& Run : Runs) {
        for (TSpeciesSummary& s : Run.Species) {
            s.LateMinimum = 1;
            s.LateMaximum = s.Final = 500;
        }
    }
    const std::array<bool, SpeciesCount> All{true, true, true}, NoFalcon{true, true, false};
    EXPECT_EQ(RunsBeyondRealisticSize(Runs, All), 0u);
    Runs[1].Species[0].LateMaximum = 2e12;
    // One field that is not a number is enough for the run to count, although its other fields are
    // still ordinary.
    Runs[2].Species[2].Final = NAN; // overflowed
    // A maximum exactly at the limit is not beyond it, so this run is left out and the total is 2,
    // from runs 1 and 2.
    Runs[3].Species[1].LateMaximum = RealisticPopulationLimit;
    EXPECT_EQ(RunsBeyondRealisticSize(Runs, All), 2u);
    // A species that takes no part counts for nothing.
    EXPECT_EQ(RunsBeyondRealisticSize(Runs, NoFalcon), 1u);
}

TEST(SweepAsCsv, NotANumberIsAnEmptyCell) {
    TRunSummary Summary;
    // The fields are in the order of the columns: late minimum, late maximum, mean, final. The
    // first two are NaN with opposite signs, which some libraries print as "-nan" and "nan".
    Summary.Species[0] = {-std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), 0.5};
    const std::string Csv =
        SweepAsCsv("g", {0.02}, {Summary}, {"mouse", "snake", "falcon"}, {true, false, false});
    // The commas around the empty cells stay, so inf and 0.5 remain under mean and final. Snake
    // and falcon get no columns because they are marked as not present.
    EXPECT_EQ(Csv, "g,mouse late minimum,mouse late maximum,mouse mean,mouse final\n0.02,,,inf,0.5\n");
}

// The fixed inputs go into "#" lines, as a run's CSV file has them, before the header row.
TEST(SweepAsCsv, TheFixedInputsComeFirstInCommentLines) {
    TModelParameters Fixed;
    Fixed.N0 = 150;
    Fixed.P0 = 20;
    Fixed.Q0 = 10;
    Fixed.A = 0.6;
    Fixed.B = 0.015;
    Fixed.C = 0.4;
    Fixed.D = 0.004;
    Fixed.E = 0.02;
    Fixed.F = 0.8;
    // The swept rate has a base value as well. It is still written in the last "#" line, next to
    // the range in the first.
    Fixed.G = 0.02;
    Fixed.Years = 50;
    TRunSummary Summary;
    Summary.Species[0] = {1, 2, 1.5, 2};
    const std::string Csv = SweepAsCsv(Fixed, "g", {0.01, 0.03}, {Summary, Summary},
                                       {"mouse", "snake", "falcon"}, {true, false, false});
    // The text is cut at "g,mouse", where the header row starts. The "#" lines contain "g from"
    // and "g=0.02" but not this sequence, so the search cannot stop too early.
    EXPECT_EQ(Csv.substr(0, Csv.find("g,mouse")),
              "# Zorvane sweep of g from 0.01 to 0.03 in 2 values; the other inputs held at\n"
              "# N0=150 P0=20 Q0=10 years=50\n"
              "# a=0.6 b=0.015 c=0.4 d=0.004 e=0.02 f=0.8 g=0.02\n");
    // From the header on, the table must be identical to that of the overload without fixed
    // inputs.
    EXPECT_EQ(Csv.substr(Csv.find("g,mouse")),
              SweepAsCsv("g", {0.01, 0.03}, {Summary, Summary}, {"mouse", "snake", "falcon"},
                         {true, false, false}));
}

// A zoomed picture's file: the "#" lines of the whole sweep, then the rows of the values shown, the
// ends included.
TEST(SweepAsCsv, BetweenTwoValuesKeepsTheirRowsAndTheWholeSweepsLines) {
    TModelParameters Fixed;
    Fixed.Years = 50;
    std::vector<TRunSummary> Summaries(5);
    const std::vector<double> Values = {0.01, 0.02, 0.03, 0.04, 0.05};
    for (std::size_t i = 0; i < Summaries.size(); ++i) {
        // Each summary is numbered by its index, so a row taken from the wrong place or put next
        // to the wrong value changes the text.
        Summaries[i].Species[0] = {double(i), double(i) + 1, double(i) + 0.5, double(i)};
    }
    const std::array<std::string, SpeciesCount> Names = {"mouse", "snake", "falcon"};
    const std::array<bool, SpeciesCount> Present = {true, false, false};
    const std::string Whole = SweepAsCsv(Fixed, "g", Values, Summaries, Names, Present);
    const std::string Lines = Whole.substr(0, Whole.find("g,mouse"));
    // The bounds 0.02 and 0.04 are themselves swept values, at indices 1 and 3, so the rows
    // expected are 1 to 3. The "#" lines must go on describing all five values from 0.01 to 0.05.
    const std::string Between = SweepAsCsvBetween(Fixed, "g", Values, Summaries, Names, Present, 0.02, 0.04);
    EXPECT_EQ(Between, Lines + SweepAsCsv("g", {0.02, 0.03, 0.04}, {Summaries[1], Summaries[2], Summaries[3]},
                                          Names, Present));
    // Bounds wider than the sweep cut nothing off.
    EXPECT_EQ(SweepAsCsvBetween(Fixed, "g", Values, Summaries, Names, Present, 0, 1), Whole);
    // No value lies between 0.021 and 0.029: the rows are gone, but the "#" lines and the header
    // remain.
    EXPECT_EQ(SweepAsCsvBetween(Fixed, "g", Values, Summaries, Names, Present, 0.021, 0.029),
              Lines + SweepAsCsv("g", {}, {}, Names, Present));
}

TEST(SweepAsCsv, NamesThatLookLikeFormulasAreWrittenAsText) {
    // How each cell of the name reads, its last "@" standing for the column's name.
    const struct {
        const char* Name;
        // A name starting with =, +, -, @, a tab or a carriage return gets an apostrophe in front
        // and is quoted. Commas and quotes need quoting too, with inner quotes doubled. In "mouse
        // =1" the sign is not first, so the cell stays bare.
        const char* Cell;
    } Cases[] = {
        {"=HYPERLINK(\"http://x\",\"m\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"m\"\") @\""},
        {"+1", "\"'+1 @\""},
        {"-2", "\"'-2 @\""},
        {"@SUM(A1)", "\"'@SUM(A1) @\""},
        {"\tx", "\"'\tx @\""},
        {"\rx", "\"'\rx @\""},
        {"field mouse, grey", "\"field mouse, grey @\""},
        {"say \"mouse\"", "\"say \"\"mouse\"\" @\""},
        {"mouse =1", "mouse =1 @"},
    };
    for (const auto& c : Cases) {
        std::string Expected = "g";
        for (const char* Column : {"late minimum", "late maximum", "mean", "final"}) {
            std::string Cell = c.Cell;
            // Searching from the end matters for "@SUM(A1)", whose own "@" comes first and has to
            // survive.
            Cell.replace(Cell.rfind('@'), 1, Column);
            Expected += "," + Cell;
        }
        Expected += "\n";
        TRunSummary Summary;
        // The negative numbers also begin with "-", but they must reach the file without an
        // apostrophe, or a spreadsheet would not calculate with them.
        Summary.Species[0] = {-2, 3.5, -0.25, 0.125};
        const std::string Csv =
            SweepAsCsv("g", {-1.5}, {Summary}, {c.Name, "snake", "falcon"}, {true, false, false});
        EXPECT_EQ(Csv, Expected + "-1.5,-2,3.5,-0.25,0.125\n") << c.Name;
    }
}

} // namespace

namespace {

TEST(Sensitivity, EachRateLoweredAndRaisedAndTheBarsSortedBySize) {
    const TModelParameters p = Chain();
    // A true result means a message, so 0, 100 and NaN are refused: the change must lie strictly
    // between 0 and 100 percent.
    EXPECT_TRUE(CheckSensitivity(0));
    EXPECT_TRUE(CheckSensitivity(100));
    EXPECT_TRUE(CheckSensitivity(NAN));
    EXPECT_FALSE(CheckSensitivity(10));
    const std::vector<TEnsembleMember> Members = SensitivityMembers(p, 10);
    // Fifteen is the unchanged base at index 0 plus two runs for each of seven rates. Rate r is
    // lowered at 1 + 2r and raised at 2 + 2r, so g, with r = 6, has indices 13 and 14.
    ASSERT_EQ(Members.size(), 15u);
    EXPECT_EQ(Members[0].A, 1);
    EXPECT_DOUBLE_EQ(Members[1].A, 0.9);
    EXPECT_DOUBLE_EQ(Members[2].A, 1.1);
    EXPECT_DOUBLE_EQ(Members[13].G, 0.016 * 0.9);
    EXPECT_DOUBLE_EQ(Members[14].G, 0.016 * 1.1);
    // A member changes one rate only; in g's run, a is still at its base.
    EXPECT_EQ(Members[14].A, 1);

    // Made-up summaries: species 1's mean moves by the rate's index, lowered down and raised up.
    std::vector<TRunSummary> Summaries(15);
    for (std::size_t r = 0; r < 7; ++r) {
        // The bars grow with the index, from 0 for a to 6 for g, so the sorted order is exactly
        // the reverse of the order of the rates.
        Summaries[1 + 2 * r].Species[0].Mean = 50 - static_cast<double>(r);
        Summaries[2 + 2 * r].Species[0].Mean = 50 + static_cast<double>(r);
    }
    Summaries[0].Species[0].Mean = 50;
    const TSensitivity s = SensitivityOf(10, Summaries);
    EXPECT_EQ(s.BaseMean[0], 50);
    ASSERT_EQ(s.Bars[0].size(), 7u);
    const TInputField Order[] = {TInputField::G, TInputField::F, TInputField::E, TInputField::D,
                                 TInputField::C, TInputField::B, TInputField::A};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(s.Bars[0][i].Rate, Order[i]) << i;
    }
    // A bar holds the plain difference from the base mean, 44 - 50 = -6, and not a percentage,
    // which would be -12.
    EXPECT_EQ(s.Bars[0][0].Lowered, -6);
    EXPECT_EQ(s.Bars[0][0].Raised, 6);
}

// A bar whose change is not a number goes last, whichever of its two runs overflowed; the others keep
// their order by size.
TEST(Sensitivity, BarsWithAChangeThatIsNotANumberGoLast) {
    struct TCase {
        const char* Overflowed;
        std::size_t Summary;
    };
    // d's lowered run, d's raised run, and g's raised run (the largest bar otherwise).
    const TCase Cases[] = {{"d lowered", 1 + 2 * 3}, {"d raised", 2 + 2 * 3}, {"g raised", 2 + 2 * 6}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Overflowed);
        std::vector<TRunSummary> Summaries(15);
        Summaries[0].Species[0].Mean = 50;
        for (std::size_t r = 0; r < 7; ++r) {
            Summaries[1 + 2 * r].Species[0].Mean = 50 - static_cast<double>(r);
            Summaries[2 + 2 * r].Species[0].Mean = 50 + static_cast<double>(r);
        }
        // NaN compares false with every number, so sorting by size alone would give no consistent
        // order; such bars need a rule of their own.
        Summaries[Case.Summary].Species[0].Mean = NAN;
        // This undoes the layout of the runs. Integer division sends both runs of a rate to the
        // same index: (7 - 1) / 2 and (8 - 1) / 2 are 3, and (14 - 1) / 2 is 6.
        const auto Rate = RateInputs[(Case.Summary - 1) / 2];
        const TSensitivity Sensitivity = SensitivityOf(10, Summaries);
        // This refers into Sensitivity, which therefore has to be a named object that outlives the
        // checks.
        const std::vector<TSensitivityBar>& Bars = Sensitivity.Bars[0];
        ASSERT_EQ(Bars.size(), 7u);
        EXPECT_EQ(Bars.back().Rate, Rate);
        // The rest from the largest down: g, f, e, d, c, b, a without the overflowed rate.
        std::vector<TInputField> Rest;
        // The test comes before the decrement, so the body sees 6 down to 0. An unsigned index
        // can't be checked with r >= 0, which is always true.
        for (std::size_t r = 7; r-- > 0;) {
            if (RateInputs[r] != Rate) {
                Rest.push_back(RateInputs[r]);
            }
        }
        for (std::size_t i = 0; i < Rest.size(); ++i) {
            EXPECT_EQ(Bars[i].Rate, Rest[i]) << i;
        }
    }
}

} // namespace

namespace {

// The sweep window's boxes as typed: each fault names its message and the box the user is sent to.
TEST(SweepTexts, AFaultNamesItsMessageAndItsBox) {
    struct TCase {
        const char *From, *To, *Count;
        bool Logarithmic;
        const char* Message;
        TSweepBox Focus;
    };
    // The first case has three bad boxes and expects just the first to be reported. Faults of the
    // range as a whole, such as From above To, send the user to From.
    const TCase Cases[] = {
        {"x", "y", "z", false, "\"From\": \"x\" is not a valid number.", TSweepBox::From},
        {"0.01", "0,03", "101", false, "\"To\": \"0,03\" is not a valid number.", TSweepBox::To},
        {"0.01", "0.03", "1.5", false, "\"Values\": \"1.5\" is not a valid number.", TSweepBox::Count},
        {"0.03", "0.01", "101", false, "\"From\" must be smaller than \"To\".", TSweepBox::From},
        {"0.01", "0.03", "1", false, "The number of values must be between 2 and 1000.", TSweepBox::Count},
        {"0.01", "0.03", "1001", false, "The number of values must be between 2 and 1000.", TSweepBox::Count},
        {"0", "0.03", "11", true, "Logarithmic steps need a range above 0.", TSweepBox::From},
        {"-1", "0.03", "11", false, "The values of g must not be negative.", TSweepBox::From},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Message);
        TSweepRange Range;
        // The separator here is '.', so "0,03" is refused; further down the same text is read as
        // 0.03 with ','.
        const std::optional<TSweepFault> Fault =
            ReadSweepRange(Chain(), TInputField::G, {c.From, c.To, c.Count, c.Logarithmic}, '.', Range);
        ASSERT_TRUE(Fault);
        EXPECT_EQ(Fault->Message, c.Message);
        EXPECT_EQ(Fault->Focus, c.Focus);
    }
    TSweepRange Range;
    // An empty result means the range was accepted, and only then are the values in Range checked.
    EXPECT_FALSE(ReadSweepRange(Chain(), TInputField::G, {"0,01", "0,03", "26", true}, ',', Range));
    EXPECT_EQ(Range.From, 0.01);
    EXPECT_EQ(Range.To, 0.03);
    EXPECT_EQ(Range.Count, 26);
    EXPECT_TRUE(Range.Logarithmic);
}

TEST(SweepTexts, APercentIsReadAndCheckedForItsBox) {
    double Percent = 0;
    EXPECT_FALSE(ReadSensitivityPercent("12.5", '.', Percent));
    EXPECT_EQ(Percent, 12.5);
    // Both limits are excluded, and an empty box is a fault as well, not a zero or a default.
    for (const char* Text : {"abc", "0", "100", ""}) {
        SCOPED_TRACE(Text);
        const std::optional<TSweepFault> Fault = ReadSensitivityPercent(Text, '.', Percent);
        ASSERT_TRUE(Fault);
        EXPECT_EQ(Fault->Focus, TSweepBox::Percent);
    }
    // Reading through the optional directly relies on the loop above, whose ASSERT has already
    // shown that "abc" and "100" give a fault.
    EXPECT_EQ(ReadSensitivityPercent("abc", '.', Percent)->Message,
              "\"\u00b1 %\": \"abc\" is not a valid number.");
    EXPECT_EQ(ReadSensitivityPercent("100", '.', Percent)->Message,
              "The change of the rates must be more than 0 and less than 100 %.");
}

} // namespace

namespace {

// The status line: whole counts and years, the numbers of the range and the percent in the general
// format with the locale's separator.
TEST(SweepTexts, TheStatusLineNamesWhatIsShown) {
    EXPECT_EQ(SweepComputingText(101), "Computing 101 runs...");
    EXPECT_EQ(SweepShownText(26, "g", 0.005, 0.03, 20, ','),
              "26 runs of g from 0,005 to 0,03 over 20 years. Click a value to use it.");
    // The general format turns 1e-7 into 1e-07 but leaves 1000 as it is, without a thousands
    // separator.
    EXPECT_EQ(SweepShownText(2, "N0", 1e-7, 1000, 1000, '.'),
              "2 runs of N0 from 1e-07 to 1000 over 1000 years. Click a value to use it.");
    EXPECT_EQ(SensitivityShownText(12.5, 50, ','),
              "Each of the seven rates 12,5 % lower and higher, over 50 years.");
}

} // namespace
