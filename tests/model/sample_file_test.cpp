// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"
#include "model/sample_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TShown = std::vector<std::pair<TInputField, std::string>>;

// Keeps the stored values and the shown texts outside the call, so that a test can still see how
// far loading came after an exception.
struct TLoad {
    TModelParameters Parameters;
    TShown Shown;

    void Run(const std::string& Ini, std::int32_t Number, char Separator = '.') {
        LoadSampleValues(
            TIniReader::FromText(Ini), Number, Separator, Parameters,
            [this](TInputField Field, const std::string& Text) { Shown.emplace_back(Field, Text); });
    }
};

// n0 is written as 0.50 so that the shown text can differ from the file's.
const char* const Sample3 = "[Sample3]\n"
                            "Species1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
                            "n0=0.50\np0=20\nq0=5\n"
                            "a=1\nb=0.05\nc=0.5\nd=0.01\ne=0.1\nf=0.2\ng=0.02\n"
                            "time=50\n";

TEST(LoadSampleValues, StoresAndShowsEveryKeyInOrder) {
    TLoad Load;
    Load.Run(Sample3, 3);
    const TShown Expected = {
        {TInputField::Name1, "mouse"}, {TInputField::Name2, "snake"}, {TInputField::Name3, "falcon"},
        {TInputField::N0, "0.5"},      {TInputField::P0, "20"},       {TInputField::Q0, "5"},
        {TInputField::A, "1"},         {TInputField::B, "0.05"},      {TInputField::C, "0.5"},
        {TInputField::D, "0.01"},      {TInputField::E, "0.1"},       {TInputField::F, "0.2"},
        {TInputField::G, "0.02"},      {TInputField::EndTime, "50"},
    };
    // Compares the order too. N0 is shown as "0.5", so the text is made anew from the number and
    // not copied from the file.
    EXPECT_EQ(Load.Shown, Expected);
    const TModelParameters& P = Load.Parameters;
    EXPECT_EQ(P.Name1, "mouse");
    EXPECT_EQ(P.Name3, "falcon");
    EXPECT_EQ(P.N0, 0.5);
    EXPECT_EQ(P.Q0, 5);
    EXPECT_EQ(P.B, 0.05);
    EXPECT_EQ(P.G, 0.02);
    EXPECT_EQ(P.Years, 50);
}

TEST(LoadSampleValues, CapitalsInSectionAndKeys) {
    TLoad Load;
    // Section and keys are found whatever their case, and the many keys left out do not stop the
    // loading.
    Load.Run("[SAMPLE7]\nSPECIES2=snake\nN0=12\nTIME=8\n", 7);
    EXPECT_EQ(Load.Parameters.Name2, "snake");
    EXPECT_EQ(Load.Parameters.N0, 12);
    EXPECT_EQ(Load.Parameters.Years, 8);
}

TEST(LoadSampleValues, MissingSampleGivesEmptyNamesAndZeros) {
    TLoad Load;
    // Filled beforehand to prove that missing keys overwrite old values; otherwise parts of the
    // previous sample would stay mixed with the new one.
    Load.Parameters.Name1 = "typed";
    Load.Parameters.A = 3;
    Load.Parameters.Years = 20;
    // The text holds just [Sample3], so asking for sample 4 finds no section.
    Load.Run(Sample3, 4);
    ASSERT_EQ(Load.Shown.size(), InputFieldCount);
    // The first three fields are the names, which fall back to empty text; the numbers after them,
    // the end time included, fall back to 0.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Load.Shown[i].second, "");
    }
    for (std::size_t i = 3; i < InputFieldCount; ++i) {
        EXPECT_EQ(Load.Shown[i].second, "0");
    }
    EXPECT_EQ(Load.Parameters.Name1, "");
    EXPECT_EQ(Load.Parameters.A, 0);
    EXPECT_EQ(Load.Parameters.Years, 0);
}

TEST(LoadSampleValues, MissingFileIsAnEmptyFile) {
    TLoad Load;
    LoadSampleValues(
        TIniReader::FromFile(::testing::TempDir() + "absent.ini"), 7, '.', Load.Parameters,
        [&Load](TInputField Field, const std::string& Text) { Load.Shown.emplace_back(Field, Text); });
    // Must stop the test here, because back() on an empty vector is undefined.
    ASSERT_EQ(Load.Shown.size(), InputFieldCount);
    EXPECT_EQ(Load.Shown.back(), std::make_pair(TInputField::EndTime, std::string("0")));
}

TEST(LoadSampleValues, CommaLocaleShowsTheFilesPointAsComma) {
    TLoad Load;
    // The separator governs the shown text alone: the file is read with its point, so 0.50 is
    // stored as 0.5 and shown as "0,5".
    Load.Run(Sample3, 3, ',');
    EXPECT_EQ(Load.Parameters.N0, 0.5);
    EXPECT_EQ(Load.Parameters.B, 0.05);
    EXPECT_EQ(Load.Shown[3].second, "0,5");
    EXPECT_EQ(Load.Shown[7].second, "0,05");
}

struct TStopCase {
    const char* Name;
    const char* Ini;
    std::size_t KeysApplied; // shown before the failing key, names included
};

class LoadSampleValuesStops : public ::testing::TestWithParam<TStopCase> {};

TEST_P(LoadSampleValuesStops, AtTheValueThatDoesNotConvert) {
    TLoad Load;
    // Values that none of the cases' files contain, so it shows whether a field was written before
    // the stop.
    Load.Parameters.G = 9;
    Load.Parameters.Years = 77;
    EXPECT_THROW(Load.Run(GetParam().Ini, 1), TConversionError);
    // Missing keys are shown with their fallback and count as well: with e=fast the three names,
    // n0, p0, q0 and a to d make 10.
    EXPECT_EQ(Load.Shown.size(), GetParam().KeysApplied);
    // The failing key and those after it keep what they held.
    EXPECT_EQ(Load.Parameters.Years, 77);
    // G is the thirteenth field, so it is still untouched when at most 12 were shown. In the case
    // with 13 it was already replaced and just the time failed.
    if (GetParam().KeysApplied <= 12) {
        EXPECT_EQ(Load.Parameters.G, 9);
    }
}

// An empty value is not a missing key: "b=" stops the loading, while a key left out gives 0. The
// names become part of the test names, where GoogleTest takes letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSampleValuesStops,
    ::testing::Values(TStopCase{"FractionInTime", "[Sample1]\nn0=5\na=1\ng=0.5\ntime=10.5\n", 13},
                      TStopCase{"NothingAfterEquals", "[Sample1]\nn0=5\np0=3\nq0=2\na=1\nb=\n", 7},
                      TStopCase{"QuotedNumber", "[Sample1]\nSpecies1=mouse\nn0=\"5\"\n", 3},
                      TStopCase{"CommaWhereThePointIsTheSeparator", "[Sample1]\np0=0,5\n", 4},
                      TStopCase{"Word", "[Sample1]\ne=fast\n", 10}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(LoadSampleValues, FractionInTimeLeavesEverythingElseLoaded) {
    TLoad Load;
    // Nothing is rolled back on the exception: what came before the time stays stored, so a caller
    // that catches it holds a partly loaded sample.
    EXPECT_THROW(Load.Run("[Sample1]\nSpecies1=mouse\nn0=5\na=1\ng=0.5\ntime=10.5\n", 1), TConversionError);
    EXPECT_EQ(Load.Parameters.Name1, "mouse");
    EXPECT_EQ(Load.Parameters.N0, 5);
    EXPECT_EQ(Load.Parameters.A, 1);
    EXPECT_EQ(Load.Parameters.G, 0.5);
    // The field that fails is not shown, so the last one shown is the one before it.
    EXPECT_EQ(Load.Shown.back(), std::make_pair(TInputField::G, std::string("0.5")));
}

TEST(SampleSectionName, DecimalWithoutLeadingZeros) {
    EXPECT_EQ(SampleSectionName(1), "Sample1");
    EXPECT_EQ(SampleSectionName(10), "Sample10");
    // The number goes into the name unchecked, its sign included.
    EXPECT_EQ(SampleSectionName(-1), "Sample-1");
}

} // namespace
