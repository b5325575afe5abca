// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct TRealCase {
    const char* Text;
    char Separator;
    double Expected;
};

class ParseRealAccepts : public ::testing::TestWithParam<TRealCase> {};

TEST_P(ParseRealAccepts, Number) {
    const TRealCase& Case = GetParam();
    EXPECT_EQ(ParseReal(Case.Text, Case.Separator), Case.Expected) << Case.Text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRealAccepts,
                         ::testing::Values(TRealCase{"0.5", '.', 0.5}, TRealCase{"0.5", ',', 0.5},
                                           TRealCase{"0,5", ',', 0.5}, TRealCase{"  12  ", '.', 12},
                                           TRealCase{"-3.25", '.', -3.25}, TRealCase{"+7", '.', 7},
                                           TRealCase{"1e3", '.', 1000}, TRealCase{"2.5E-2", '.', 0.025},
                                           TRealCase{".5", '.', 0.5}, TRealCase{"5.", '.', 5},
                                           TRealCase{"-0", '.', 0}, TRealCase{"1e-999", '.', 0},
                                           TRealCase{"0.1", '.', 0.1}));

class ParseRealRejects : public ::testing::TestWithParam<std::pair<const char*, char>> {};

TEST_P(ParseRealRejects, TextAndQuotesItInTheMessage) {
    const std::string Text = GetParam().first;
    try {
        ParseReal(Text, GetParam().second);
        FAIL() << "accepted " << Text;
    } catch (const TConversionError& Error) {
        EXPECT_NE(std::string(Error.what()).find("\"" + Text + "\""), std::string::npos) << Error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRealRejects,
                         ::testing::Values(std::pair{"", '.'}, std::pair{"   ", '.'}, std::pair{"0,5", '.'},
                                           std::pair{"1,000.5", '.'}, std::pair{"1.000,5", ','},
                                           std::pair{"1.5.5", ','}, std::pair{"abc", '.'},
                                           std::pair{"1e", '.'}, std::pair{"inf", '.'}, std::pair{"nan", '.'},
                                           std::pair{"1e999", '.'}, std::pair{"0x10", '.'},
                                           std::pair{"--1", '.'}, std::pair{"1 2", '.'},
                                           std::pair{"\xc3\xa9", '.'}, std::pair{".", '.'},
                                           std::pair{"e5", '.'}));

TEST(ParseReal, LongDigitStrings) {
    EXPECT_EQ(ParseReal(std::string(10000, '0') + "1", '.'), 1);
    EXPECT_THROW(ParseReal("1" + std::string(10000, '0'), '.'), TConversionError);
    EXPECT_EQ(ParseReal("0." + std::string(10000, '0') + "1", '.'), 0);
}

TEST(ParseLocaleReal, TakesOnlyTheLocaleSeparator) {
    EXPECT_EQ(ParseLocaleReal("1,5", ','), 1.5);
    EXPECT_THROW(ParseLocaleReal("1.5", ','), TConversionError);
    EXPECT_EQ(ParseLocaleReal("0.25", '.'), 0.25);
}

TEST(ParseInteger32, AcceptsDecimalWholeNumbersInRange) {
    EXPECT_EQ(ParseInteger32("5"), 5);
    EXPECT_EQ(ParseInteger32(" -12 "), -12);
    EXPECT_EQ(ParseInteger32("+40"), 40);
    EXPECT_EQ(ParseInteger32("2147483647"), 2147483647);
    EXPECT_EQ(ParseInteger32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ParseInteger32("007"), 7);
}

TEST(ParseInteger32, RejectsEverythingElse) {
    for (const char* Text : {"", " ", "5.5", "5,0", "1e3", "0x10", "2147483648", "-2147483649", "abc", "+",
                             "1 000", "99999999999999999999"}) {
        EXPECT_THROW(ParseInteger32(Text), TConversionError) << Text;
    }
}

TEST(FormatGeneral, FifteenSignificantDigitsAndTheLocaleSeparator) {
    EXPECT_EQ(FormatGeneral(0.5, '.'), "0.5");
    EXPECT_EQ(FormatGeneral(0.5, ','), "0,5");
    EXPECT_EQ(FormatGeneral(1, '.'), "1");
    EXPECT_EQ(FormatGeneral(0.1, '.'), "0.1");
    EXPECT_EQ(FormatGeneral(0.333, '.'), "0.333");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, '.'), "0.333333333333333");
    EXPECT_EQ(FormatGeneral(-0.0, '.'), "0");
    EXPECT_EQ(FormatGeneral(-2.25, '.'), "-2.25");
    EXPECT_EQ(FormatGeneral(250, '.'), "250");
}

TEST(SignificantText, PlainDigitsUpToABillionAndPowersOfTenBeyond) {
    struct TCase {
        double Value;
        int Digits;
        char Separator;
        const char* Text;
    };
    const TCase Cases[] = {
        {0.0158865646944856, 3, '.', "0.0159"},
        {0.0158865646944856, 4, ',', "0,01589"},
        {0.02, 4, '.', "0.02"},
        {258100000, 4, '.', "258100000"},
        {2.581e9, 4, '.', "2.581\u00b710\u2079"},
        {3.0007e59, 4, '.', "3.001\u00b710\u2075\u2079"},
        {1e262, 4, '.', "10\u00b2\u2076\u00b2"},
        {-4.2e-7, 2, '.', "-4.2\u00b710\u207b\u2077"},
        {9.99996, 4, '.', "10"},
        {0, 4, '.', "0"},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(SignificantText(Case.Value, Case.Digits, Case.Separator), Case.Text) << Case.Value;
    }
}

TEST(PopulationText, TwoDecimalsAndNoLongDigitStrings) {
    EXPECT_EQ(PopulationText(152.344, '.'), "152.34");
    EXPECT_EQ(PopulationText(999999999.5, ','), "999999999,50");
    EXPECT_EQ(PopulationText(3.0007e59, '.'), "3.001\u00b710\u2075\u2079");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(376.5), 376);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundToInt32(2.6), 3);
    EXPECT_EQ(RoundToInt32(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInt32(-1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
}

} // namespace
