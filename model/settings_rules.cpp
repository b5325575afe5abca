// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_rules.h"

#include "number_text.h"

namespace {

struct TNamePair {
    const char* Standard;
    const char* Alternate;
};

const TNamePair NamePairs[] = {{"mouse", "worm"}, {"snake", "robin"}, {"owl", "falcon"}};

} // namespace

std::string IntervalText(std::int32_t Milliseconds, char DecimalSeparator) {
    return FormatGeneral(Milliseconds / 1000.0, DecimalSeparator);
}

std::optional<std::int32_t> IntervalMilliseconds(double Seconds) {
    const double Milliseconds = RoundHalfEven(Seconds * 1000);
    // Written so that NaN fails as well.
    if (!(Milliseconds >= ShortestInterval && Milliseconds <= LongestInterval)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Milliseconds);
}

std::string IntervalRangeText(char DecimalSeparator) {
    return "The simulation time interval must be from " + IntervalText(ShortestInterval, DecimalSeparator) +
           " to " + IntervalText(LongestInterval, DecimalSeparator) + " seconds per year.";
}

std::string NameForPictureSet(std::size_t Species, const std::string& Name, bool Alternate) {
    const TNamePair& Pair = NamePairs[Species];
    const char* const From = Alternate ? Pair.Standard : Pair.Alternate;
    const char* const To = Alternate ? Pair.Alternate : Pair.Standard;
    return Name == From ? To : Name;
}
