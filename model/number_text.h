// SPDX-License-Identifier: GPL-3.0-or-later
// Text <-> number conversions shared by the input fields, the sample file and the settings.
// Every function is locale-free: the caller passes the decimal separator of the user's locale.
#pragma once

#include "model/text_translation.h"

#include <cstdint>
#include <string>
#include <string_view>

// A text that is not a number. The message quotes the text.
class TConversionError : public TModelError {
public:
    using TModelError::TModelError;
};

// Text to real. "." is the decimal point in every locale; "," only where DecimalSeparator is ",".
// Blanks around the number are ignored; anything else that is not wholly a finite number fails.
double ParseReal(const std::string& Text, char DecimalSeparator);

// Text to real accepting only the locale's own separator (no "." for "," locales).
double ParseLocaleReal(const std::string& Text, char DecimalSeparator);

// Strict decimal text to 32-bit signed integer: optional sign, digits, blanks around.
std::int32_t ParseInteger32(const std::string& Text);

// General format: at most 15 significant digits, no trailing zeros, the given separator.
std::string FormatGeneral(double Value, char DecimalSeparator);

// At most Digits significant digits (1 to 15) and no zeros at the end, in plain digits from 10^-4 up
// to 10^9 and as m·10ⁿ (UTF-8) beyond, never with an "e" exponent: "0.0159", "258100000",
// "3.001·10⁵⁹".
std::string SignificantText(double Value, int Digits, char DecimalSeparator);

// A population as the read-outs give it: two decimals up to 10^9, SignificantText with four digits
// beyond, so a run that overflows shows "3.001·10⁵⁹" rather than sixty digits.
std::string PopulationText(double Value, char DecimalSeparator);

// A fitted value and its standard error as a table of results gives them: the error to two
// significant digits and the value to the same decimal place, in plain digits ("0.540" and "0.059",
// "34.6" and "2.9", "34600" and "2900"); a value that is not zero but rounds to zero keeps two
// significant digits of its own ("7.0" and "2900"), since it may be written back as an input where a
// zero means something else. Without a finite
// error above zero there is no place to round to: the value keeps FormatGeneral, and so it does where
// that place lies more than 15 places after the point or beyond a double's 15 significant digits
// (the error then gets SignificantText with two digits). Error is empty for an error that is not
// finite, so the caller says why in its own words.
struct TValueWithError {
    std::string Value, Error;
};
TValueWithError RoundToError(double Value, double Error, char DecimalSeparator);

// The shortest decimal text that reads back bit-identical; "." as the decimal point always.
std::string ExactNumberText(double Value);

// Text without the blanks (space, tab, line breaks, form feed, vertical tab) at either end.
std::string_view TrimBlanks(std::string_view Text);

// Nearest whole number, halves to even.
double RoundHalfEven(double Value);

// RoundHalfEven as a 32-bit integer, saturated at the ends of the range (NaN gives 0).
std::int32_t RoundToInt32(double Value);
// The same in 64 bits.
std::int64_t RoundToInt64(double Value);
