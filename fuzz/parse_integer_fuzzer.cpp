// SPDX-License-Identifier: GPL-3.0-or-later
// ParseInteger32 over arbitrary text, checked against a plain reading of the same grammar.
#include "model/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Compared directly, so the result does not depend on the locale and a byte above 127 or a NUL is
// not a blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Trimmed, optional sign, at least one digit, nothing else, within 32 bits.
std::optional<std::int64_t> Expected(const std::string& Text) {
    std::size_t Begin = 0, End = Text.size();
    while (Begin < End && IsBlank(Text[Begin]))
        ++Begin;
    while (End > Begin && IsBlank(Text[End - 1]))
        --End;
    bool Negative = false;
    if (Begin < End && (Text[Begin] == '+' || Text[Begin] == '-')) {
        Negative = Text[Begin] == '-';
        ++Begin;
    }
    // Catches empty text, blanks alone and a lone sign; a blank after the sign, as in "- 5", fails
    // the digit test below.
    if (Begin == End)
        return std::nullopt;
    std::int64_t Value = 0;
    for (std::size_t i = Begin; i < End; ++i) {
        if (Text[i] < '0' || Text[i] > '9')
            return std::nullopt;
        Value = Value * 10 + (Text[i] - '0');
        // Stopping here keeps the next multiplication far from 64-bit overflow, however many
        // digits follow. The bound is 2147483648, not INT32_MAX, because "-2147483648" has to get
        // through.
        if (Value > (1LL << 31))
            return std::nullopt;
    }
    Value = Negative ? -Value : Value;
    // Only now is the sign known to count: 2147483648 is refused, -2147483648 is kept.
    if (Value > INT32_MAX || Value < INT32_MIN)
        return std::nullopt;
    return Value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<std::int64_t> Want = Expected(Text);
    try {
        const std::int32_t Got = ParseInteger32(Text);
        if (!Want || *Want != Got)
            std::abort();
    } catch (const TConversionError&) {
        // A refusal is right only where Expected found no value; any other exception type escapes
        // and ends the run.
        if (Want)
            std::abort();
    }
    return 0;
}
