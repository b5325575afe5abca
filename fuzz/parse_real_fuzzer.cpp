// SPDX-License-Identifier: GPL-3.0-or-later
// ParseReal and ParseLocaleReal over arbitrary text: they either give a finite number or throw
// TConversionError, and a number they give formats and reads back to itself within 15 digits.
#include "model/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

void Check(const std::string& Text, char Separator, bool LocaleOnly) {
    double Value;
    try {
        Value = LocaleOnly ? ParseLocaleReal(Text, Separator) : ParseReal(Text, Separator);
    } catch (const TConversionError&) {
        return;
    }
    if (!std::isfinite(Value)) {
        std::abort();
    }
    const double Again = ParseLocaleReal(FormatGeneral(Value, Separator), Separator);
    // Subnormals carry fewer digits, hence the absolute floor.
    if (std::fabs(Again - Value) > std::fmax(std::fabs(Value) * 1e-14, 1e-300)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    for (char Separator : {'.', ','}) {
        Check(Text, Separator, false);
        Check(Text, Separator, true);
    }
    return 0;
}
