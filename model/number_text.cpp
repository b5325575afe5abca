// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include "decimal_chars.h"
#include "model/elementary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

// Turns text into numbers and numbers into text without consulting a locale, and rounds doubles to
// whole numbers. The two parsers of reals share one path: trim, split into sign, digits and
// exponent, rebuild as plain text with ".", then convert; the text as it was given travels along
// only to be quoted in a refusal. The writers format with "." and put the caller's separator in at
// the end. RoundToError builds on the other writers to match a value's decimal places to those of
// its error. Nothing here keeps state between calls.
bool IsBlank(char Character) {
    return Character == ' ' || Character == '\t' || Character == '\n' || Character == '\r' ||
           Character == '\f' || Character == '\v';
}

bool IsDigit(char Character) {
    return Character >= '0' && Character <= '9';
}

// Quotes the caller's text, blanks included. Being noreturn, it lets a parser refuse in the middle
// of a branch without inventing a value to return.
[[noreturn]] void FailReal(const std::string& Text) {
    throw TConversionError(
        TMessagePieces{{ZRV_TRANSLATE_NOOP("Model", "\"%1\" is not a valid number"), {Text}}});
}

[[noreturn]] void FailInteger(const std::string& Text) {
    throw TConversionError(
        TMessagePieces{{ZRV_TRANSLATE_NOOP("Model", "\"%1\" is not a valid whole number"), {Text}}});
}

// The pieces of [sign] digits [sep digits] [e [sign] digits], with at least one mantissa digit.
struct TDecimalText {
    bool Negative = false;
    // Views into the text that was split, so that text must outlive this struct. Either may be
    // empty, but not both once SplitDecimal has returned true.
    std::string_view IntegerDigits, FractionDigits;
    long long Exponent = 0;
    bool ExponentHuge = false;
};

// Walks Text once from left to right and succeeds only if the walk ends exactly at its end, so
// blanks must be trimmed beforehand. ".5" and "5." pass with one part empty; ".", "-", "1e" and
// "1e+" do not. On false, Out may be partly filled and is not to be used.
bool SplitDecimal(std::string_view Text, char Separator, TDecimalText& Out) {
    std::size_t i = 0;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        Out.Negative = Text[i] == '-';
        ++i;
    }
    const std::size_t IntegerStart = i;
    while (i < Text.size() && IsDigit(Text[i])) {
        ++i;
    }
    Out.IntegerDigits = Text.substr(IntegerStart, i - IntegerStart);
    if (i < Text.size() && Text[i] == Separator) {
        ++i;
        const std::size_t FractionStart = i;
        while (i < Text.size() && IsDigit(Text[i])) {
            ++i;
        }
        Out.FractionDigits = Text.substr(FractionStart, i - FractionStart);
    }
    if (Out.IntegerDigits.empty() && Out.FractionDigits.empty()) {
        return false;
    }
    if (i < Text.size() && (Text[i] == 'e' || Text[i] == 'E')) {
        ++i;
        bool NegativeExponent = false;
        if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
            NegativeExponent = Text[i] == '-';
            ++i;
        }
        const std::size_t ExponentStart = i;
        while (i < Text.size() && IsDigit(Text[i])) {
            // Stops accumulating once the exponent has ten significant digits, so a long run of
            // digits cannot overflow. "1e12345678901" stops at 1234567890 and sets ExponentHuge,
            // while zeros in front, as in "1e00000000000005", count for nothing.
            if (Out.Exponent < 1000000000LL) {
                Out.Exponent = Out.Exponent * 10 + (Text[i] - '0');
            } else {
                Out.ExponentHuge = true;
            }
            ++i;
        }
        if (i == ExponentStart) {
            return false;
        }
        if (NegativeExponent) {
            Out.Exponent = -Out.Exponent;
        }
    }
    return i == Text.size();
}

// Decimal order of magnitude of the first non-zero digit, used to tell an underflow from an overflow.
long long LeadingMagnitude(const TDecimalText& Parts) {
    std::size_t Leading = 0;
    while (Leading < Parts.IntegerDigits.size() && Parts.IntegerDigits[Leading] == '0') {
        ++Leading;
    }
    if (Leading < Parts.IntegerDigits.size()) {
        // Counts places from the decimal point: "5" gives 1, "500" gives 3, and below, "0.5" gives
        // 0 and "0.005" gives -2. A result of 0 or less therefore means a value below 1.
        return static_cast<long long>(Parts.IntegerDigits.size() - Leading) + Parts.Exponent;
    }
    std::size_t FractionZeros = 0;
    while (FractionZeros < Parts.FractionDigits.size() && Parts.FractionDigits[FractionZeros] == '0') {
        ++FractionZeros;
    }
    return -static_cast<long long>(FractionZeros) + Parts.Exponent;
}

// Original serves only the error message; Text is the trimmed form that gets converted. A text
// that passes SplitDecimal is rebuilt rather than converted directly, because from_chars knows
// only "." and takes no leading "+".
double ConvertDecimal(const std::string& Original, std::string_view Text, char Separator) {
    TDecimalText Parts;
    if (!SplitDecimal(Text, Separator, Parts)) {
        FailReal(Original);
    }
    std::string Plain;
    Plain.reserve(Text.size() + 24);
    if (Parts.Negative) {
        Plain += '-';
    }
    // ".5" is rebuilt as "0.5", and "5." as "5", since the point is added only when digits follow
    // it.
    Plain += Parts.IntegerDigits.empty() ? std::string_view("0") : Parts.IntegerDigits;
    if (!Parts.FractionDigits.empty()) {
        Plain += '.';
        Plain += Parts.FractionDigits;
    }
    if (Parts.ExponentHuge) {
        // Far outside any double: only a zero mantissa survives, and a tiny value rounds to zero.
        Plain += Parts.Exponent < 0 ? "e-999999" : "e999999";
    } else if (Parts.Exponent != 0) {
        Plain += 'e';
        Plain += std::to_string(Parts.Exponent);
    }
#if defined(__cpp_lib_to_chars)
    double Value = 0;
    const auto [End, Error] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), Value);
#else
    const TDecimalRead Read = ReadDecimal(Plain);
    double Value = Read.Value;
    const char* End = Plain.data() + Read.Used;
    const std::errc Error = Read.Error;
#endif
    // This one error code covers both too large and too small. "1e-400" has magnitude 1 - 400 =
    // -399 and becomes zero with its sign kept; "1e400" has 401 and is refused.
    if (Error == std::errc::result_out_of_range) {
        if (LeadingMagnitude(Parts) <= 0) {
            return Parts.Negative ? -0.0 : 0.0;
        }
        FailReal(Original);
    }
    if (Error != std::errc() || End != Plain.data() + Plain.size() || !std::isfinite(Value)) {
        FailReal(Original);
    }
    return Value;
}

} // namespace

// With "," as separator the first "." is turned into ",", so "1.5" and "1,5" read alike. Only one
// is replaced: "1.234,5" becomes "1,234,5" and is refused, so a grouping mark is never silently
// taken for a decimal point.
double ParseReal(const std::string& Text, char DecimalSeparator) {
    std::string Working(TrimBlanks(Text));
    if (DecimalSeparator == ',') {
        const std::size_t Dot = Working.find('.');
        if (Dot != std::string::npos) {
            Working[Dot] = ',';
        }
    }
    return ConvertDecimal(Text, Working, DecimalSeparator);
}

double ParseLocaleReal(const std::string& Text, char DecimalSeparator) {
    return ConvertDecimal(Text, TrimBlanks(Text), DecimalSeparator);
}

std::int32_t ParseInteger32(const std::string& Text) {
    const std::string_view Trimmed = TrimBlanks(Text);
    std::string_view Digits = Trimmed;
    bool Negative = false;
    if (!Digits.empty() && (Digits.front() == '+' || Digits.front() == '-')) {
        Negative = Digits.front() == '-';
        Digits.remove_prefix(1);
    }
    if (Digits.empty()) {
        FailInteger(Text);
    }
    long long Value = 0;
    for (char Character : Digits) {
        if (!IsDigit(Character)) {
            FailInteger(Text);
        }
        Value = Value * 10 + (Character - '0');
        // The limit is one above the largest positive result so that "-2147483648" gets through;
        // the range check after the sign is applied refuses "2147483648". Checking at each digit
        // also keeps Value far from overflowing, however long the text.
        if (Value > 2147483648LL) {
            FailInteger(Text);
        }
    }
    if (Negative) {
        Value = -Value;
    }
    if (Value > std::numeric_limits<std::int32_t>::max() ||
        Value < std::numeric_limits<std::int32_t>::min()) {
        FailInteger(Text);
    }
    return static_cast<std::int32_t>(Value);
}

// Fifteen digits hide binary noise (0.1 + 0.2 gives "0.3") but may not read back to the same
// double; ExactNumberText is for that. Large values take an exponent, as in "1e+20", which
// ParseReal accepts.
std::string FormatGeneral(double Value, char DecimalSeparator) {
    if (Value == 0) {
        return "0"; // also for -0, which a user never means
    }
#if defined(__cpp_lib_to_chars)
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, 15);
    std::string Text(Buffer, Result.ptr);
#else
    std::string Text = GeneralDecimal(Value, 15);
#endif
    const std::size_t Dot = Text.find('.');
    if (Dot != std::string::npos) {
        Text[Dot] = DecimalSeparator;
    }
    return Text;
}

// The result points into the caller's characters and is valid only as long as they are. Text of
// blanks alone gives an empty view.
std::string_view TrimBlanks(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) {
        Text.remove_prefix(1);
    }
    while (!Text.empty() && IsBlank(Text.back())) {
        Text.remove_suffix(1);
    }
    return Text;
}

double RoundHalfEven(double Value) {
    // nearbyint follows the current rounding mode; the program never leaves the default, to nearest even.
    return std::nearbyint(Value);
}

std::int64_t RoundToInt64(double Value) {
    const double Rounded = RoundHalfEven(Value);
    // 2^63 is exactly representable; everything from it on no longer fits.
    constexpr double Limit = 9223372036854775808.0;
    // Converting a double outside the integer's range is undefined behaviour, so both ends are
    // caught before the cast. -2^63 itself fits, hence the strict comparison below. NaN fails both
    // comparisons and is dealt with at the return.
    if (Rounded >= Limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (Rounded < -Limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return std::isnan(Rounded) ? 0 : static_cast<std::int64_t>(Rounded);
}

std::int32_t RoundToInt32(double Value) {
    // Rounds before comparing, so that 2147483646.6 is seen as the 2147483647 it becomes.
    const double Rounded = RoundHalfEven(Value);
    if (std::isnan(Rounded)) {
        return 0;
    }
    if (Rounded >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (Rounded <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(Rounded);
}

namespace {

std::string Superscript(int Exponent) {
    static const char* const Digits[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string Text = Exponent < 0 ? "\u207b" : "";
    for (const char Digit : std::to_string(Exponent < 0 ? -Exponent : Exponent)) {
        Text += Digits[Digit - '0'];
    }
    return Text;
}

// printf's digits with the separator asked for and without zeros at the end of the fraction.
std::string Trimmed(const char* Digits, char DecimalSeparator) {
    std::string Text = Digits;
    // Zeros are cut only when there is a point: "3.000" becomes "3", but "100" keeps its zeros.
    // Digits must carry no exponent, or the zeros of "e+10" would be cut too.
    if (Text.find('.') != std::string::npos) {
        Text.erase(Text.find_last_not_of('0') + 1);
        if (Text.back() == '.') {
            Text.pop_back();
        }
    }
    std::replace(Text.begin(), Text.end(), '.', DecimalSeparator);
    return Text;
}

} // namespace

std::string SignificantText(double Value, int Digits, char DecimalSeparator) {
    Digits = std::clamp(Digits, 1, 15);
    // Infinity and NaN must leave here, since their printed form has no "e" for the search below
    // to find.
    if (!std::isfinite(Value) || Value == 0) {
        return FormatGeneral(Value, DecimalSeparator);
    }
    // The exponent after rounding to Digits figures: 9.9996 to four is 10.00.
    char Buffer[400];
    std::snprintf(Buffer, sizeof Buffer, "%.*e", Digits - 1, Value);
    const int Exponent = std::atoi(std::strchr(Buffer, 'e') + 1);
    if (Exponent >= -4 && Exponent < 9) {
        std::snprintf(Buffer, sizeof Buffer, "%.*f", std::max(0, Digits - 1 - Exponent), Value);
        return Trimmed(Buffer, DecimalSeparator);
    }
    *std::strchr(Buffer, 'e') = '\0';
    const std::string Mantissa = Trimmed(Buffer, DecimalSeparator);
    // A mantissa of one is left out: 1e12 reads as "10¹²" and -1e12 as "-10¹²".
    return (Mantissa == "1"    ? ""
            : Mantissa == "-1" ? "-"
                               : Mantissa + "\u00b7") +
           "10" + Superscript(Exponent);
}

// Below the limit the two decimals stay even when they are zeros, so 12 reads "12.00".
std::string PopulationText(double Value, char DecimalSeparator) {
    if (std::isfinite(Value) && std::abs(Value) >= 1e9) {
        return SignificantText(Value, 4, DecimalSeparator);
    }
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.2f", Value);
    std::string Text = Buffer;
    std::replace(Text.begin(), Text.end(), '.', DecimalSeparator);
    return Text;
}

std::string ExactNumberText(double Value) {
#if defined(__cpp_lib_to_chars)
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
#else
    return ShortestDecimal(Value);
#endif
}

namespace {

// The decimal places of an error's second significant digit after rounding (negative for tens,
// hundreds, ...): 0.0587 has 3, and 0.0996, which rounds to 0.10, has 2.
int ErrorDecimals(double Error) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.1e", Error);
    return 1 - std::atoi(std::strchr(Buffer, 'e') + 1);
}

// The decimal exponent of Value's first digit: 2 for 345, -3 for 0.004.
int LeadingExponent(double Value) {
    // Fifteen digits are printed so that a value a hair under a power of ten counts as that power.
    // Value must be finite, or there is no "e" to find.
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.14e", Value);
    return std::atoi(std::strchr(Buffer, 'e') + 1);
}

// Value rounded to Decimals places in plain digits, halves to even.
std::string FixedText(double Value, int Decimals, char DecimalSeparator) {
    char Buffer[400];
    if (Decimals >= 0) {
        std::snprintf(Buffer, sizeof Buffer, "%.*f", Decimals, Value);
    } else {
        // printf cannot round to the left of the point, so the value is rounded in units: 34567
        // with Decimals -2 is 345.67 hundreds, then 346, then "34600".
        const double Unit = zrv_math::Pow(10.0, -Decimals);
        std::snprintf(Buffer, sizeof Buffer, "%.0f", RoundHalfEven(Value / Unit) * Unit);
    }
    std::string Text = Buffer;
    // A negative value rounded away to nothing reads as the zero it is.
    if (Text.front() == '-' && Text.find_first_not_of("-0.") == std::string::npos) {
        Text.erase(0, 1);
    }
    std::replace(Text.begin(), Text.end(), '.', DecimalSeparator);
    return Text;
}

} // namespace

TValueWithError RoundToError(double Value, double Error, char DecimalSeparator) {
    if (!std::isfinite(Error)) {
        return {FormatGeneral(Value, DecimalSeparator), ""};
    }
    // Written as a negation, though NaN has already left above; an error of zero or below gives no
    // decimal place to round to.
    if (!std::isfinite(Value) || !(Error > 0)) {
        return {FormatGeneral(Value, DecimalSeparator), FormatGeneral(Error, DecimalSeparator)};
    }
    const int Decimals = ErrorDecimals(Error);
    // The digits from the first one of the larger number down to the last place shown. For 0.54
    // and 0.0587 that is 3 + 1 - 1 = 3; for 1234567890123 and 0.001 it is 4 + 1 + 12 = 17, more
    // than a double holds.
    const int ShownDigits = Decimals + 1 + LeadingExponent(std::max(std::abs(Value), Error));
    if (Decimals > 15 || ShownDigits > 15) {
        return {FormatGeneral(Value, DecimalSeparator), SignificantText(Error, 2, DecimalSeparator)};
    }
    std::string Shown = FixedText(Value, Decimals, DecimalSeparator);
    // A value written back as an input must stay what it is: a zero would remove a species or a
    // rate. One that is not zero keeps two significant digits where its error rounds it away.
    if (Value != 0 && Shown.find_first_not_of("0.,") == std::string::npos) {
        // For 7 with an error of 2900, rounding to hundreds gave "0"; the value's own exponent 0
        // gives one decimal and "7.0". No "-" needs testing above, because FixedText drops it from
        // a zero.
        const int OwnDecimals = 1 - LeadingExponent(Value);
        Shown = OwnDecimals > 15 ? FormatGeneral(Value, DecimalSeparator)
                                 : FixedText(Value, OwnDecimals, DecimalSeparator);
    }
    return {Shown, FixedText(Error, Decimals, DecimalSeparator)};
}
