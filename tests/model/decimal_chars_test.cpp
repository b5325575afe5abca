// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal texts of the WebAssembly build, compared here with the standard library's own
// to_chars and from_chars, which the desktop build uses.
#include "model/decimal_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Without a format or precision, to_chars writes the fewest digits that read back as the same
// double. It adds no terminator, so the string is built from the returned end pointer. The longest
// such text, that of the negative largest double, takes 24 characters, well within the buffer.
std::string StandardShortest(double Value) {
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}

// Precision counts significant digits, as in printf's %g, and trailing zeros are dropped. It must
// stay small enough for the text to fit in 64 characters; the tests pass 12 and 15.
std::string StandardGeneral(double Value, int Precision) {
    char Buffer[64];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, Precision);
    return std::string(Buffer, Result.ptr);
}

// Values where the forms change: powers of ten and two, their neighbours, the ends of the range.
std::vector<double> EdgeValues() {
    // 0.0001 is the last power of ten that the general form writes without an exponent, and 1e15
    // the first that needs one at 15 digits. The final literal, 2^53 + 1, has no double of its own
    // and is stored as 9007199254740992.
    std::vector<double> Values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  0.0001,
                                  0.00012,
                                  1e-5,
                                  123456.0,
                                  1e15,
                                  1e16,
                                  1e21,
                                  1e22,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  0.3,
                                  2.0 / 3.0,
                                  9007199254740993.0};
    for (int Exponent = -30; Exponent <= 30; ++Exponent) {
        const double Power = std::pow(10.0, Exponent);
        // The neighbours test carrying: just below 1000 lies 999.99999999999989, which at 15
        // digits must round up to 1000. The ldexp term covers powers of two from 2^-300 to 2^300.
        Values.insert(Values.end(), {Power, std::nextafter(Power, 0.0), std::nextafter(Power, 1e308),
                                     1.5 * Power, -Power, std::ldexp(1.0, Exponent * 10)});
    }
    return Values;
}

std::vector<double> RandomValues() {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 Generator(7);
    std::vector<double> Values;
    for (int i = 0; i < 200000; ++i) {
        // Random bits reach all exponents evenly, subnormals included; about one pattern in 2048
        // is an infinity or NaN and is dropped below.
        const std::uint64_t Bits = Generator();
        double Value;
        std::memcpy(&Value, &Bits, sizeof Value);
        if (std::isfinite(Value)) {
            Values.push_back(Value);
        }
        // Values of the sizes the inputs and rates have.
        Values.push_back(std::uniform_real_distribution<double>(-1000, 1000)(Generator));
    }
    return Values;
}

TEST(DecimalChars, ShortestTextIsTheStandardOne) {
    for (const auto& Values : {EdgeValues(), RandomValues()}) {
        for (double Value : Values) {
            // ASSERT stops at the first mismatch, and hexfloat shows the exact double that caused
            // it.
            ASSERT_EQ(ShortestDecimal(Value), StandardShortest(Value)) << std::hexfloat << Value;
        }
    }
}

TEST(DecimalChars, GeneralTextIsTheStandardOne) {
    for (const auto& Values : {EdgeValues(), RandomValues()}) {
        for (double Value : Values) {
            ASSERT_EQ(GeneralDecimal(Value, 15), StandardGeneral(Value, 15)) << std::hexfloat << Value;
        }
    }
}

TEST(DecimalChars, ReadingGivesTheStandardValue) {
    std::vector<std::string> Texts = {"0",
                                      "-0",
                                      "1.5",
                                      "0.1",
                                      "123.456e-7",
                                      "1e308",
                                      "1.7976931348623157e308",
                                      "2.2250738585072014e-308",
                                      "4.9e-324",
                                      "1e-400",
                                      "-12.5e3"};
    for (double Value : RandomValues()) {
        Texts.push_back(StandardShortest(Value));
        // Twelve digits often name a decimal between two doubles, so reading must round correctly
        // and not merely undo the shortest text.
        Texts.push_back(StandardGeneral(Value, 12));
    }
    for (const std::string& Text : Texts) {
        double Expected = 0;
        const auto Standard = std::from_chars(Text.data(), Text.data() + Text.size(), Expected);
        const TDecimalRead Read = ReadDecimal(Text);
        // The length is compared even when the value is out of range: 1e-400 still uses all six
        // characters.
        ASSERT_EQ(Read.Used, static_cast<std::size_t>(Standard.ptr - Text.data())) << Text;
        // On a range error from_chars leaves Expected untouched, so there is no value to compare.
        if (Standard.ec == std::errc()) {
            ASSERT_EQ(Read.Error, std::errc()) << Text;
            // Comparing bytes tells -0 from 0, which == would not.
            ASSERT_EQ(std::memcmp(&Read.Value, &Expected, sizeof Expected), 0) << Text;
        }
    }
}

TEST(DecimalChars, OverflowIsOutOfRange) {
    EXPECT_EQ(ReadDecimal("1e309").Error, std::errc::result_out_of_range);
    EXPECT_EQ(ReadDecimal("-1e400").Error, std::errc::result_out_of_range);
    // The largest double is about 1.798e308, so this exponent must still be accepted.
    EXPECT_EQ(ReadDecimal("1e308").Error, std::errc());
}

} // namespace
