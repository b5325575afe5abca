// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/settings_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks the rules behind the settings with tables of inputs and expected results. The first three
// tests cover the simulation interval: seconds become whole milliseconds or are refused,
// milliseconds become text again, and a message names the permitted range. The others cover
// species names that follow the chosen picture set, and the text size, from its stored percentage
// to the scale that multiplies the user's own factor. The tests share no state, and a new case is
// a new row in a table.
TEST(IntervalMilliseconds, RoundsToWholeMillisecondsWithinOneMillisecondAndOneHour) {
    const struct {
        double Seconds;
        // No value means the interval is refused. The range is checked after rounding, and halves
        // go to the even number: 0.0025 s is 2.5 and gives 2, 3600.0005 s rounds down to the limit
        // and passes, while 0.0005 s rounds to 0 and fails.
        std::optional<std::int32_t> Milliseconds;
    } Cases[] = {
        {1, 1000},
        {0.25, 250},
        {0.3333, 333},
        {0.001, 1},
        {0.0015, 2},
        {0.0025, 2},
        {3600, 3600000},
        {3600.0005, 3600000},
        {0.0005, std::nullopt},
        {0, std::nullopt},
        {-1, std::nullopt},
        {3600.0015, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(IntervalMilliseconds(Case.Seconds), Case.Milliseconds) << Case.Seconds;
    }
}

// Trailing zeros and a bare separator are dropped, so 1000 ms reads "1" and 250 ms "0.25"; the
// second argument is the decimal separator.
TEST(IntervalText, SecondsInTheGeneralFormat) {
    EXPECT_EQ(IntervalText(1000, '.'), "1");
    EXPECT_EQ(IntervalText(250, '.'), "0.25");
    EXPECT_EQ(IntervalText(333, '.'), "0.333");
    EXPECT_EQ(IntervalText(1500, ','), "1,5");
    EXPECT_EQ(IntervalText(3600000, '.'), "3600");
}

// The limits in the sentence are those IntervalMilliseconds applies, so the two must change
// together.
TEST(IntervalRangeText, NamesTheRangeInSeconds) {
    EXPECT_EQ(IntervalRangeText('.'),
              "The simulation time interval must be from 0.001 to 3600 seconds per year.");
    EXPECT_EQ(IntervalRangeText(','),
              "The simulation time interval must be from 0,001 to 3600 seconds per year.");
}

TEST(NameForPictureSet, SwapsTheSixNamesExactlyAndSpeciesThreeBackwards) {
    const struct {
        std::size_t Species;
        const char* Name;
        // True swaps towards worm, robin and falcon, false towards mouse, snake and owl. A name
        // comes back unchanged if it already fits, differs in case or by a space, is empty, or
        // belongs to another species, as "snake" does for species 0.
        bool Alternate;
        const char* Result;
    } Cases[] = {
        {0, "mouse", true, "worm"},
        {0, "worm", false, "mouse"},
        {1, "snake", true, "robin"},
        {1, "robin", false, "snake"},
        {2, "owl", true, "falcon"},
        {2, "falcon", false, "owl"},
        {2, "falcon", true, "falcon"},
        {2, "owl", false, "owl"},
        {0, "worm", true, "worm"},
        {0, "Mouse", true, "Mouse"},
        {1, "snake ", true, "snake "},
        {0, "snake", true, "snake"},
        {1, "", true, ""},
        {2, "hawk", false, "hawk"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(NameForPictureSet(Case.Species, Case.Name, Case.Alternate), Case.Result)
            << Case.Species << " " << Case.Name << " " << Case.Alternate;
    }
}

} // namespace

// Spaces around the number are accepted, but anything other than the five sizes falls back to 100,
// even a number with extra characters such as "200x".
TEST(TextSizePercent, ReadsOnlyTheSizesOffered) {
    const struct {
        const char* Stored;
        int Percent;
    } Cases[] = {
        {"100", 100},   {"125", 125}, {"150", 150},  {"175", 175},   {"200", 200},  {" 200 ", 200},
        {"", 100},      {"120", 100}, {"250", 100},  {"0", 100},     {"-200", 100}, {"200x", 100},
        {"150.5", 100}, {"1e2", 100}, {"x200", 100}, {"200 %", 100},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Stored);
        EXPECT_EQ(TextSizePercent(Case.Stored), Case.Percent);
    }
}

TEST(TextSizeScale, MultipliesTheUsersOwnScale) {
    const struct {
        int Percent;
        // An empty text means no factor of the user's own and counts as 1. An unusable one does
        // the same: 200 percent over "1,5" gives 2, not 3.
        const char* UserFactor;
        double Scale;
    } Cases[] = {
        {100, "", 1},
        {200, "", 2},
        {125, "", 1.25},
        {175, "", 1.75},
        {200, "1.5", 3},
        {125, "1.6", 2},
        {100, "2", 2},
        {150, " 2 ", 3},
        // What Qt would not take as a factor counts as none.
        {200, "0", 2},
        {200, "-1", 2},
        {200, "two", 2},
        {200, "1,5", 2},
        {200, "inf", 2},
        {200, "nan", 2},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Percent) + " over '" + Case.UserFactor + "'");
        // The comparison is exact, so 125 percent over 1.6 has to come out as 2 without a rounding
        // error.
        EXPECT_EQ(TextSizeScale(Case.Percent, Case.UserFactor), Case.Scale);
    }
}
