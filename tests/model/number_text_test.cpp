// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks the way from text to number and back: strict parsing that throws TConversionError, and
// formatting for plain values, populations and values with an error. Accepted and rejected texts
// are two parameterized suites, while the formatting tests walk through arrays of values and
// expected strings. One test closes the circle by parsing what RoundToError wrote and measuring
// the distance. Where a separator matters it is an argument, so no test sets a locale.
struct TRealCase {
    const char* Text;
    char Separator;
    double Expected;
};

class ParseRealAccepts : public ::testing::TestWithParam<TRealCase> {};

// The comparison is exact: the text must give the same double as the literal in the table. "-0"
// passes because minus zero equals zero.
TEST_P(ParseRealAccepts, Number) {
    const TRealCase& Case = GetParam();
    EXPECT_EQ(ParseReal(Case.Text, Case.Separator), Case.Expected) << Case.Text;
}

// A point is read under either separator, a comma only where it is the separator. "1e-999" is too
// small for a double and becomes 0, whereas the too large "1e999" is among the rejected texts.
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
    // The exception is caught by hand because its message is examined too: it must quote the text
    // as given, outer blanks included.
    try {
        ParseReal(Text, GetParam().second);
        FAIL() << "accepted " << Text;
    } catch (const TConversionError& Error) {
        EXPECT_NE(std::string(Error.what()).find("\"" + Text + "\""), std::string::npos) << Error.what();
    }
}

// Thousands separators are not understood, so "1,000.5" fails under a point and "1.000,5" under a
// comma. "inf", "nan" and "0x10", which strtod would take, fail as well.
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
    // Length alone decides nothing: ten thousand leading zeros still give 1, the same zeros behind
    // the 1 overflow and throw, and behind the point they bring the value down to 0.
    EXPECT_EQ(ParseReal(std::string(10000, '0') + "1", '.'), 1);
    EXPECT_THROW(ParseReal("1" + std::string(10000, '0'), '.'), TConversionError);
    EXPECT_EQ(ParseReal("0." + std::string(10000, '0') + "1", '.'), 0);
}

TEST(ParseLocaleReal, TakesOnlyTheLocaleSeparator) {
    EXPECT_EQ(ParseLocaleReal("1,5", ','), 1.5);
    // Stricter than ParseReal, which reads a point even when the separator is a comma.
    EXPECT_THROW(ParseLocaleReal("1.5", ','), TConversionError);
    EXPECT_EQ(ParseLocaleReal("0.25", '.'), 0.25);
}

TEST(ParseInteger32, AcceptsDecimalWholeNumbersInRange) {
    EXPECT_EQ(ParseInteger32("5"), 5);
    EXPECT_EQ(ParseInteger32(" -12 "), -12);
    EXPECT_EQ(ParseInteger32("+40"), 40);
    EXPECT_EQ(ParseInteger32("2147483647"), 2147483647);
    // Written through numeric_limits because -2147483648 is a minus applied to a literal that does
    // not fit 32 bits, which gives it a wider type.
    EXPECT_EQ(ParseInteger32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ParseInteger32("007"), 7);
}

TEST(ParseInteger32, RejectsEverythingElse) {
    // Covers one step past either end of the range, a number too large even for 64 bits, and
    // "1e3", which is whole in value but not in form.
    for (const char* Text : {"", " ", "5.5", "5,0", "1e3", "0x10", "2147483648", "-2147483649", "abc", "+",
                             "1 000", "99999999999999999999"}) {
        EXPECT_THROW(ParseInteger32(Text), TConversionError) << Text;
    }
}

TEST(FormatGeneral, FifteenSignificantDigitsAndTheLocaleSeparator) {
    EXPECT_EQ(FormatGeneral(0.5, '.'), "0.5");
    EXPECT_EQ(FormatGeneral(0.5, ','), "0,5");
    EXPECT_EQ(FormatGeneral(1, '.'), "1");
    // Fifteen digits hide the binary remainder; with seventeen this would read
    // 0.10000000000000001.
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
    // 9.99996 rounds to 10.00 at four digits and loses its trailing zeros. A leading factor of
    // exactly 1 is left out, so 1e262 is only a power of ten. The escapes are a middle dot,
    // superscript digits and a superscript minus.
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

// The error to two significant digits, the value to the same place; no place without a finite error.
TEST(RoundToError, TheValueToTheDecimalPlaceOfTheErrorsSecondDigit) {
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        double Value, Error;
        char Separator;
        // The trailing underscore sets the expected text apart from the input of the same name.
        const char* Value_;
        const char* Error_;
    };
    // The error 0.05873 becomes 0.059, so the value gets three decimals and keeps its zero: 0.540.
    // The place is taken after rounding: 0.0996 becomes 0.10, which leaves 1.23456 two decimals,
    // not three. A value that would vanish at that place shows two digits of its own, as 7 beside
    // 2870 gives "7.0".
    const TCase Cases[] = {
        {0.54034, 0.05873, '.', "0.540", "0.059"},
        {34.62, 2.87, '.', "34.6", "2.9"},
        {0.54034, 0.05873, ',', "0,540", "0,059"},
        // An error far smaller than the value keeps many digits.
        {1234.56789, 0.00123, '.', "1234.5679", "0.0012"},
        {0.0206123, 0.0000347, '.', "0.020612", "0.000035"},
        // An error larger than the value rounds it to little or nothing.
        {0.0123, 0.456, '.', "0.01", "0.46"},
        {3.2, 45.6, '.', "3", "46"},
        {7, 2870, '.', "7.0", "2900"},
        {6e-10, 0.005, '.', "0.00000000060", "0.0050"},
        {3e-17, 0.005, '.', "3e-17", "0.0050"},
        // Rounding the error up carries into the next place.
        {1.23456, 0.0996, '.', "1.23", "0.10"},
        {543.2, 99.6, '.', "540", "100"},
        // Negative values; one that rounds to zero has no sign.
        {-34.62, 2.87, '.', "-34.6", "2.9"},
        {-0.003, 0.5, ',', "-0,0030", "0,50"},
        {-1234.56, 0.0311, '.', "-1234.560", "0.031"},
        // Values in the thousands.
        {4567.89, 23.4, '.', "4568", "23"},
        {12345.6, 678.9, '.', "12350", "680"},
        {98765.4, 4321, '.', "98800", "4300"},
        {0, 0.05, '.', "0.000", "0.050"},
        // No place to round to: the value in its general form.
        {0.54034, 0, '.', "0.54034", "0"},
        {0.54034, -0.01, '.', "0.54034", "-0.01"},
        {0.54034, Infinite, '.', "0.54034", ""},
        {-0.54034, NaN, ',', "-0,54034", ""},
        // A place beyond what a double holds.
        {1234.5, 1e-13, '.', "1234.5", "10\u207b\u00b9\u00b3"},
        {0, 2.5e-17, '.', "0", "2.5\u00b710\u207b\u00b9\u2077"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Value) + " +- " + std::to_string(Case.Error));
        const TValueWithError Rounded = RoundToError(Case.Value, Case.Error, Case.Separator);
        EXPECT_EQ(Rounded.Value, Case.Value_);
        EXPECT_EQ(Rounded.Error, Case.Error_);
    }
}

// What is shown reads back within half a unit of the error's last place.
TEST(RoundToError, TheShownValueIsWithinHalfAUnitOfTheErrorsLastPlace) {
    for (const double Value : {0.54034, -7.25e-3, 812.345, 61234.5}) {
        for (const double Error : {0.00071, 0.0587, 2.87, 345.0}) {
            SCOPED_TRACE(std::to_string(Value) + " +- " + std::to_string(Error));
            const TValueWithError Rounded = RoundToError(Value, Error, '.');
            // The place of the error's second digit: for 2.87 the logarithm's floor is 0, so the
            // unit is 0.1; for 345 it is 10. None of these errors rounds up to the next power of
            // ten, which would shift the unit.
            const double Unit = std::pow(10.0, std::floor(std::log10(Error)) - 1);
            // The small factor allows for binary rounding. 345 with a unit of 10 is an exact half
            // and lies right on the limit.
            EXPECT_LE(std::abs(ParseReal(Rounded.Value, '.') - Value), 0.5 * Unit * (1 + 1e-12));
            EXPECT_NEAR(ParseReal(Rounded.Error, '.'), Error, 0.5 * Unit * (1 + 1e-12));
        }
    }
}

TEST(PopulationText, TwoDecimalsAndNoLongDigitStrings) {
    EXPECT_EQ(PopulationText(152.344, '.'), "152.34");
    // Just below a billion the digits are still written out; the next value is far beyond it and
    // gets four significant digits and a power of ten.
    EXPECT_EQ(PopulationText(999999999.5, ','), "999999999,50");
    EXPECT_EQ(PopulationText(3.0007e59, '.'), "3.001\u00b710\u2075\u2079");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Halves are exact in binary, so these are true ties; std::round would give 1, 3 and 377 for
    // 0.5, 2.5 and 376.5.
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(376.5), 376);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundToInt32(2.6), 3);
    // Converting a double outside the range of an int is undefined in C++, so such values stop at
    // the nearest end, and NaN, which has none, becomes 0.
    EXPECT_EQ(RoundToInt32(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(RoundToInt32(-1e300), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
}

} // namespace
