// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"
#include "model/parameter_input.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

using F = TInputField;

// A valid three-species input; each case changes only what it needs.
TParameterTexts ValidTexts() {
    TParameterTexts Texts;
    // The order is that of the input fields: three names, three populations, the rates A to G,
    // then the period. So "10" is N0, "0.05" is G and "20" is EndTime; a moved entry would land in
    // another field.
    const char* Values[] = {"mouse", "snake", "falcon", "10",  "5",   "2",    "1",
                            "0.1",   "0.5",   "0.02",   "0.1", "0.3", "0.05", "20"};
    // The array takes its size from its initialisers, so nothing ties it to InputFieldCount. It
    // needs at least that many entries, or the loop reads past its end; a new input field needs a
    // new value here.
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts[i] = Values[i];
    }
    return Texts;
}

TModelParameters Read(const TParameterTexts& Texts, char Separator = '.') {
    TModelParameters Parameters;
    ReadParameterTexts(Texts, Separator, Parameters);
    return Parameters;
}

TEST(ReadParameterTexts, ReadsEveryFieldAndDefaultsOnlyEmptyNames) {
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::Name2) = "";
    TextOf(Texts, F::Name3) = "  ";
    const TModelParameters p = Read(Texts);
    EXPECT_EQ(p.Name1, "mouse");
    EXPECT_EQ(p.Name2, "mid-level species");
    EXPECT_EQ(p.Name3, "  "); // blanks are a name, taken untrimmed
    EXPECT_EQ(p.N0, 10);
    EXPECT_EQ(p.G, 0.05);
    EXPECT_EQ(p.Years, 20);
}

TEST(ReadParameterTexts, EmptyNumbersStayZero) {
    // Every text starts out empty here. An empty number is read as 0 without an exception, unlike
    // a text such as "x"; whether 0 is acceptable is left to CheckParameters.
    TParameterTexts Texts;
    const TModelParameters p = Read(Texts);
    EXPECT_EQ(p.Name1, "lowest-level species");
    EXPECT_EQ(p.Name3, "top-level species");
    EXPECT_EQ(p.N0, 0);
    EXPECT_EQ(p.A, 0);
    EXPECT_EQ(p.Years, 0);
}

// Fields are read in order and stored as they go. A bad C therefore leaves the names and B as
// typed, while C itself, G and the period end at 0.
TEST(ReadParameterTexts, ConversionFailureKeepsWhatWasReadBefore) {
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::C) = "x";
    TModelParameters p;
    // Values that no text contains: a 0 afterwards shows that the read cleared what the set held
    // before, which a set fresh from its constructor could not show.
    p.G = 9;
    p.Years = 77;
    EXPECT_THROW(ReadParameterTexts(Texts, '.', p), TConversionError);
    EXPECT_EQ(p.Name3, "falcon");
    EXPECT_EQ(p.B, 0.1);
    EXPECT_EQ(p.C, 0);
    EXPECT_EQ(p.G, 0);
    EXPECT_EQ(p.Years, 0);
}

TEST(ReadParameterTexts, PeriodIsAStrictWholeNumber) {
    TParameterTexts Texts = ValidTexts();
    // A rate could be "5.5", but the period must be whole, so the text is refused rather than cut
    // to 5, a value that would pass the later range check unnoticed.
    TextOf(Texts, F::EndTime) = "5.5";
    EXPECT_THROW(Read(Texts), TConversionError);
}

TEST(ReadParameterTexts, CommaLocaleTakesBothSeparators) {
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::A) = "0,5";
    TextOf(Texts, F::B) = "0.5";
    const TModelParameters p = Read(Texts, ',');
    EXPECT_EQ(p.A, 0.5);
    EXPECT_EQ(p.B, 0.5);
    EXPECT_THROW(Read(Texts, '.'), TConversionError);
}

struct TCheckCase {
    const char* Title;
    std::vector<std::pair<F, const char*>> Changes;
    const char* Message; // nullptr: valid
    // Compared only when Message is set. Rows that expect no failure put F::N0 here merely to fill
    // the place.
    F Focus;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TCheckCase. Without it a failure would show the row as raw bytes.
void PrintTo(const TCheckCase& Case, std::ostream* Out) {
    *Out << Case.Title;
}

class CheckParametersTable : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(CheckParametersTable, FirstFailingCheckWins) {
    const TCheckCase& Case = GetParam();
    TParameterTexts Texts = ValidTexts();
    for (const auto& [Field, Text] : Case.Changes) {
        TextOf(Texts, Field) = Text;
    }
    const auto Failure = CheckParameters(Read(Texts));
    if (!Case.Message) {
        // The message is streamed only when the expectation fails, which is exactly when Failure
        // holds a value to read it from.
        EXPECT_FALSE(Failure.has_value()) << Failure->Message;
        return;
    }
    ASSERT_TRUE(Failure.has_value());
    EXPECT_EQ(Failure->Message, Case.Message);
    EXPECT_EQ(Failure->Focus, Case.Focus);
}

// Populations are judged before the rates and the period, and P0 before Q0: with Q0 = -3 and P0 =
// -1 the message names species 2. A single population of 0 is accepted, three are not. Rates are
// checked only where the species concerned take part: with P0 = 0, empty B, C, D, E and G pass,
// but A = 0 still fails. The period limits are inclusive, so 5 and 1000 pass while 4 and 1001
// fail.
const TCheckCase CheckCases[] = {
    {"Valid", {}, nullptr, F::N0},
    {"NegativeN0BeforeRates",
     {{F::N0, "-1"}, {F::A, ""}},
     "Species 1 initial population must be greater than 0",
     F::N0},
    {"NegativeP0", {{F::P0, "-0.5"}}, "Species 2 initial population must be greater than 0", F::P0},
    {"NegativeQ0",
     {{F::Q0, "-3"}, {F::P0, "-1"}},
     "Species 2 initial population must be greater than 0",
     F::P0},
    {"NegativeQ0Alone", {{F::Q0, "-3"}}, "Species 3 initial population must be greater than 0", F::Q0},
    {"AllEmpty",
     {{F::N0, ""}, {F::P0, ""}, {F::Q0, ""}},
     "At least one species population must be greater than 0",
     F::N0},
    {"AllZeroBeforePeriod",
     {{F::N0, "0"}, {F::P0, "0"}, {F::Q0, "0"}, {F::EndTime, ""}},
     "At least one species population must be greater than 0",
     F::N0},
    {"NoGrowthRate",
     {{F::P0, "0"}, {F::A, "0"}},
     "Species 1 natural growth rate must be greater than 0",
     F::A},
    {"NegativeGrowthRate", {{F::A, "-1"}}, "Species 1 natural growth rate must be greater than 0", F::A},
    {"NoB", {{F::B, ""}}, "Species 1 predation death rate must be greater than 0", F::B},
    {"NoC", {{F::C, "0"}}, "Species 2 natural death rate must be greater than 0", F::C},
    {"NoD", {{F::D, ""}}, "Species 2 predation growth rate must be greater than 0", F::D},
    {"NoE", {{F::E, ""}}, "Species 2 predation death rate must be greater than 0", F::E},
    {"NoF", {{F::F, ""}}, "Species 3 natural death rate must be greater than 0", F::F},
    {"NoG", {{F::G, ""}}, "Species 3 predation growth rate must be greater than 0", F::G},
    {"RatesOfAbsentSpeciesUnchecked",
     {{F::P0, "0"}, {F::B, ""}, {F::C, ""}, {F::D, ""}, {F::E, ""}, {F::G, ""}},
     nullptr,
     F::N0},
    {"EmptyPeriod", {{F::EndTime, ""}}, "Time period must be greater than or equal to 5 years", F::EndTime},
    {"PeriodFour", {{F::EndTime, "4"}}, "Time period must be greater than or equal to 5 years", F::EndTime},
    {"PeriodFive", {{F::EndTime, "5"}}, nullptr, F::N0},
    {"PeriodThousand", {{F::EndTime, "1000"}}, nullptr, F::N0},
    {"PeriodAboveThousand",
     {{F::EndTime, "1001"}},
     "Time period must be less than or equal to 1000 years",
     F::EndTime},
    {"HugePeriod",
     {{F::EndTime, "2147483647"}},
     "Time period must be less than or equal to 1000 years",
     F::EndTime},
};

INSTANTIATE_TEST_SUITE_P(Cases, CheckParametersTable, ::testing::ValuesIn(CheckCases),
                         [](const auto& Info) { return std::string(Info.param.Title); });

struct TReductionCase {
    const char* Title;
    const char* N0;
    const char* P0;
    const char* Q0;
    const char* Caption;
    const char* Text;
    // Order counts: the test joins EmptyNames and ZeroRates and compares the result with
    // ClearedFields element by element, so both lists must follow the order used there.
    std::vector<F> ZeroRates;
    std::vector<F> EmptyNames;
};

// Test names and failures show a row by its title.
void PrintTo(const TReductionCase& Case, std::ostream* Out) {
    *Out << Case.Title;
}

class ReductionTable : public ::testing::TestWithParam<TReductionCase> {};

TEST_P(ReductionTable, ZeroesTheRatesAndNamesOfAbsentSpecies) {
    const TReductionCase& Case = GetParam();
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::N0) = Case.N0;
    TextOf(Texts, F::P0) = Case.P0;
    TextOf(Texts, F::Q0) = Case.Q0;
    TModelParameters p = Read(Texts);
    ASSERT_FALSE(CheckParameters(p).has_value());
    const TReduction* Reduction = ReductionFor(p);
    ASSERT_NE(Reduction, nullptr);
    EXPECT_STREQ(Reduction->Caption, Case.Caption);
    EXPECT_STREQ(Reduction->Text, Case.Text);
    const TModelParameters Before = p;
    ApplyReduction(*Reduction, p);

    // Member pointers tie each input field to the parameter it fills, so one loop covers all seven
    // rates, both those expected at 0 and those expected unchanged. The valid rates are all
    // positive, so a rate wrongly left alone cannot pass for a zeroed one.
    const std::pair<F, double TModelParameters::*> Rates[] = {
        {F::A, &TModelParameters::A}, {F::B, &TModelParameters::B}, {F::C, &TModelParameters::C},
        {F::D, &TModelParameters::D}, {F::E, &TModelParameters::E}, {F::F, &TModelParameters::F},
        {F::G, &TModelParameters::G}};
    for (const auto& [Field, Member] : Rates) {
        const bool Zeroed = std::count(Case.ZeroRates.begin(), Case.ZeroRates.end(), Field) > 0;
        EXPECT_EQ(p.*Member, Zeroed ? 0.0 : Before.*Member) << static_cast<int>(Field);
    }
    const std::pair<F, std::string TModelParameters::*> Names[] = {{F::Name1, &TModelParameters::Name1},
                                                                   {F::Name2, &TModelParameters::Name2},
                                                                   {F::Name3, &TModelParameters::Name3}};
    for (const auto& [Field, Member] : Names) {
        const bool Emptied = std::count(Case.EmptyNames.begin(), Case.EmptyNames.end(), Field) > 0;
        EXPECT_EQ(p.*Member, Emptied ? std::string() : Before.*Member);
    }
    // Cleared fields are the emptied names and the zeroed rates, never populations or the period.
    std::vector<F> Expected = Case.EmptyNames;
    Expected.insert(Expected.end(), Case.ZeroRates.begin(), Case.ZeroRates.end());
    EXPECT_EQ(Reduction->ClearedFields, Expected);
    EXPECT_EQ(p.N0, Before.N0);
    EXPECT_EQ(p.Years, Before.Years);
}

// Three species, each present or absent, make eight patterns. All three present needs no reduction
// and none present is refused by the check, which leaves these six. A row with one species left
// clears what two other rows clear together: OnlyTop joins NoPrey (A, B, D) and NoMid (B, C, D, E,
// G), so only F survives.
const TReductionCase ReductionCases[] = {
    {"OnlyTop",
     "0",
     "0",
     "2",
     "Single species model",
     "Parameters A, B, C, D, E, G set to 0!",
     {F::A, F::B, F::C, F::D, F::E, F::G},
     {F::Name1, F::Name2}},
    {"OnlyMid",
     "0",
     "5",
     "0",
     "Single species model",
     "Parameters A, B, D, E, F, G set to 0!",
     {F::A, F::B, F::D, F::E, F::F, F::G},
     {F::Name1, F::Name3}},
    {"OnlyPrey",
     "10",
     "0",
     "0",
     "Single species model",
     "Parameters B, C, D, E, F, G set to 0!",
     {F::B, F::C, F::D, F::E, F::F, F::G},
     {F::Name2, F::Name3}},
    {"NoPrey",
     "0",
     "5",
     "2",
     "Two species model",
     "Parameters A, B, D set to 0!",
     {F::A, F::B, F::D},
     {F::Name1}},
    {"NoMid",
     "10",
     "0",
     "2",
     "Two species model",
     "Parameters B, C, D, E, G set to 0!",
     {F::B, F::C, F::D, F::E, F::G},
     {F::Name2}},
    {"NoTop",
     "10",
     "5",
     "0",
     "Two species model",
     "Parameters E, F, G set to 0!",
     {F::E, F::F, F::G},
     {F::Name3}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ReductionTable, ::testing::ValuesIn(ReductionCases),
                         [](const auto& Info) { return std::string(Info.param.Title); });

TEST(ReductionFor, AllThreePresentNeedsNone) {
    EXPECT_EQ(ReductionFor(Read(ValidTexts())), nullptr);
}

} // namespace

// The pictures call a species without a name by its level, the same in every picture (the graph's
// legend, the phase plane's axes, the sweep's threshold); species count from 0 as everywhere.
TEST(PictureName, ASpeciesWithoutANameIsCalledByItsLevel) {
    EXPECT_EQ(PictureName("", 0), "lowest-level species");
    EXPECT_EQ(PictureName("", 1), "mid-level species");
    EXPECT_EQ(PictureName("", 2), "top-level species");
    EXPECT_EQ(PictureName("falcon", 2), "falcon");
    EXPECT_EQ(PictureName(" ", 0), " ");
}

namespace {

// Each refusal of the checked read: its kind, the field to mend and the start of its message.
struct TRefusalCase {
    const char* Name;
    TInputField Field;
    const char* Text;
    TRefusalKind Kind;
    TInputField Focus;
    // Only the beginning is compared, so the rest of the wording may change. A text that does not
    // convert is quoted at the start of its message.
    const char* MessageStart;
};

void PrintTo(const TRefusalCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CheckInputTextsRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(CheckInputTextsRefusal, NamesTheKindTheFieldAndTheReason) {
    const TRefusalCase& Case = GetParam();
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, Case.Field) = Case.Text;
    const TInputCheck Check = CheckInputTexts(Texts, '.');
    ASSERT_TRUE(Check.Refusal);
    EXPECT_EQ(Check.Refusal->Kind, Case.Kind);
    EXPECT_EQ(Check.Refusal->Focus, Case.Focus);
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with" and anything else is npos.
    EXPECT_EQ(Check.Refusal->Message.rfind(Case.MessageStart, 0), 0u) << Check.Refusal->Message;
    EXPECT_EQ(Check.Reduction, nullptr);
}

// The kind depends on the stage that stops the text: "1e" lacks the digits of its exponent and
// does not convert, while "-1" is a proper number and gets as far as the check.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckInputTextsRefusal,
    testing::Values(
        TRefusalCase{"RateNotANumber", F::C, "x", TRefusalKind::NotANumber, F::C, "\"x\""},
        TRefusalCase{"PopulationNotANumber", F::N0, "1e", TRefusalKind::NotANumber, F::N0, "\"1e\""},
        TRefusalCase{"PeriodNotWhole", F::EndTime, "5.5", TRefusalKind::NotANumber, F::EndTime, "\"5.5\""},
        TRefusalCase{"NegativeRate", F::E, "-1", TRefusalKind::FailedCheck, F::E,
                     "Species 2 predation death rate"},
        TRefusalCase{"ShortPeriod", F::EndTime, "4", TRefusalKind::FailedCheck, F::EndTime,
                     "Time period must be greater"}),
    [](const testing::TestParamInfo<TRefusalCase>& Info) { return std::string(Info.param.Name); });

TEST(CheckInputTexts, AgreesWithTheReadAndTheCheckItIsMadeOf) {
    // A text that does not convert leaves the set as the plain read leaves it.
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::D) = "two";
    TModelParameters Plain;
    EXPECT_THROW(ReadParameterTexts(Texts, '.', Plain), TConversionError);
    const TInputCheck NotANumber = CheckInputTexts(Texts, '.');
    EXPECT_EQ(NotANumber.Parameters.C, Plain.C);
    EXPECT_EQ(NotANumber.Parameters.D, 0);
    EXPECT_EQ(NotANumber.Parameters.Years, 0);

    // A failed check keeps every field as read, unreduced.
    TextOf(Texts, F::D) = "0.02";
    TextOf(Texts, F::Q0) = "0";
    // Q0 = 0 alone would be accepted and reduced, which clears E, F, G and Name3. A = 0 with
    // species 1 present makes the check refuse the set first, so G at 0.05 and Name3 still
    // "falcon" show that no reduction ran.
    TextOf(Texts, F::A) = "0";
    const TInputCheck Failed = CheckInputTexts(Texts, '.');
    ASSERT_TRUE(Failed.Refusal);
    EXPECT_EQ(Failed.Refusal->Message, CheckParameters(Read(Texts))->Message);
    EXPECT_EQ(Failed.Parameters.G, 0.05);
    EXPECT_EQ(Failed.Parameters.Name3, "falcon");
}

TEST(CheckInputTexts, ReducesAnAcceptedSetAndSaysHow) {
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::Q0) = "0";
    const TInputCheck Check = CheckInputTexts(Texts, '.');
    ASSERT_FALSE(Check.Refusal);
    ASSERT_NE(Check.Reduction, nullptr);
    EXPECT_STREQ(Check.Reduction->Caption, "Two species model");
    // The same pattern as the NoTop row: E, F and G go to 0 and Name3 is emptied, while D belongs
    // to the two species left and keeps its value.
    EXPECT_EQ(Check.Parameters.E, 0);
    EXPECT_EQ(Check.Parameters.G, 0);
    EXPECT_TRUE(Check.Parameters.Name3.empty());
    EXPECT_EQ(Check.Parameters.D, 0.02);

    const TInputCheck Whole = CheckInputTexts(ValidTexts(), '.');
    EXPECT_FALSE(Whole.Refusal);
    EXPECT_EQ(Whole.Reduction, nullptr);
    EXPECT_EQ(Whole.Parameters.G, 0.05);
}

TEST(CheckInputTexts, WritesItsMessagesInTheLanguageAsked) {
    // Upper case plays the part of another language: text that bypassed the translation would keep
    // its small letters and break the exact comparison below.
    const TTranslate Upper = [](const char* English) {
        std::string Text = English;
        for (char& c : Text) {
            // std::toupper is defined only for EOF and the values of unsigned char; a plain char
            // may be negative, hence the inner cast.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return Text;
    };
    TParameterTexts Texts = ValidTexts();
    TextOf(Texts, F::EndTime) = "3";
    EXPECT_EQ(CheckInputTexts(Texts, '.', Upper).Refusal->Message,
              "TIME PERIOD MUST BE GREATER THAN OR EQUAL TO 5 YEARS");
}

} // namespace
