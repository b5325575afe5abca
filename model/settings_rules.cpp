// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_rules.h"

#include "number_text.h"
#include "text_translation.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace {

// Converts and checks values that come from settings: the simulation interval, the species names
// that go with a picture set, and the text size. The functions are independent of each other apart
// from the interval limits and the name table, and they keep no state. Unusable input does not
// throw here: the interval gives an empty result, a name outside the table is returned unchanged,
// and the text sizes fall back to neutral values.
struct TNamePair {
    const char* Standard;
    const char* Alternate;
};

// Names the samples give, so translated with the samples' names.
const TNamePair NamePairs[] = {{ZRV_TRANSLATE_NOOP("Model", "mouse"), ZRV_TRANSLATE_NOOP("Model", "worm")},
                               {ZRV_TRANSLATE_NOOP("Model", "snake"), ZRV_TRANSLATE_NOOP("Model", "robin")},
                               {ZRV_TRANSLATE_NOOP("Model", "owl"), ZRV_TRANSLATE_NOOP("Model", "falcon")}};

} // namespace

std::string IntervalText(std::int32_t Milliseconds, char DecimalSeparator) {
    return FormatGeneral(Milliseconds / 1000.0, DecimalSeparator);
}

std::optional<std::int32_t> IntervalMilliseconds(double Seconds) {
    // Rounding comes before the range check, so a value a fraction of a millisecond outside a
    // limit can still round onto it and be accepted.
    const double Milliseconds = RoundHalfEven(Seconds * 1000);
    // Written so that NaN fails as well.
    if (!(Milliseconds >= ShortestInterval && Milliseconds <= LongestInterval)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Milliseconds);
}

std::string IntervalRangeText(char DecimalSeparator, const TTranslate& Translate) {
    return FillIn(
        Translate(ZRV_TRANSLATE_NOOP("Model",
                                     "The simulation time interval must be from %1 to %2 seconds per year.")),
        {IntervalText(ShortestInterval, DecimalSeparator), IntervalText(LongestInterval, DecimalSeparator)});
}

std::string NameForPictureSet(std::size_t Species, const std::string& Name, bool Alternate,
                              const TTranslate& Translate) {
    // Species indexes the table directly and must be 0, 1 or 2.
    const TNamePair& Pair = NamePairs[Species];
    const char* const From = Alternate ? Pair.Standard : Pair.Alternate;
    const char* const To = Alternate ? Pair.Alternate : Pair.Standard;
    // The English name swaps in every language, the translated one into its translated partner.
    if (Name == From) {
        return To;
    }
    // For species 0 with Alternate set, "mouse" becomes "worm", while "worm" itself or a name of
    // the user's own stays as it is.
    return Name == Translate(From) ? Translate(To) : Name;
}

int TextSizePercent(const std::string& Stored) {
    std::istringstream In(Stored);
    In.imbue(std::locale::classic());
    int Percent = 0;
    // The whole text a number: "150x" or "150.5" are not a size offered.
    if (!(In >> Percent) || !(In >> std::ws).eof()) {
        return 100;
    }
    const bool Offered =
        std::find(TextSizePercents.begin(), TextSizePercents.end(), Percent) != TextSizePercents.end();
    return Offered ? Percent : 100;
}

double TextSizeScale(int Percent, const std::string& UserFactor) {
    std::istringstream In(UserFactor);
    In.imbue(std::locale::classic());
    double User = 1;
    if (!(In >> User) || !(In >> std::ws).eof() || !std::isfinite(User) || !(User > 0)) {
        // Set again because a failed read may have overwritten User. "1,5" also ends here: the
        // classic locale stops at the comma and text is left over.
        User = 1;
    }
    // Multiplying by the double first avoids an integer division: 1.5 at 150 percent gives 2.25,
    // whereas Percent / 100 alone would be 1.
    return User * Percent / 100;
}
