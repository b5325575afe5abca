// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/settings_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Table-driven checks of the settings rules that turn a typed interval into milliseconds, turn
// milliseconds back into text, and swap animal names when the picture set changes. The tests share
// no state and can run in any order. The text functions take the decimal separator as an argument,
// so no locale needs to be set up.
TEST(IntervalMilliseconds, RoundsToWholeMillisecondsWithinOneMillisecondAndOneHour) {
    // Ties go to the even millisecond: 0.0015 s is 1.5 ms and gives 2, and 0.0025 s is 2.5 ms and
    // also gives 2. The range applies after rounding, so 3600.0005 passes as 3600000, while 0.0005
    // rounds to 0 and yields no value.
    const struct {
        double Seconds;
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

TEST(IntervalText, SecondsInTheGeneralFormat) {
    EXPECT_EQ(IntervalText(1000, '.'), "1");
    EXPECT_EQ(IntervalText(250, '.'), "0.25");
    EXPECT_EQ(IntervalText(333, '.'), "0.333");
    EXPECT_EQ(IntervalText(1500, ','), "1,5");
    EXPECT_EQ(IntervalText(3600000, '.'), "3600");
}

TEST(IntervalRangeText, NamesTheRangeInSeconds) {
    EXPECT_EQ(IntervalRangeText('.'),
              "The simulation time interval must be from 0.001 to 3600 seconds per year.");
    EXPECT_EQ(IntervalRangeText(','),
              "The simulation time interval must be from 0,001 to 3600 seconds per year.");
}

TEST(NameForPictureSet, SwapsTheSixNamesExactlyAndSpeciesThreeBackwards) {
    // Species counts from 0. The match is on the whole name, so a capital or a trailing space
    // leaves it alone.
    const struct {
        std::size_t Species;
        const char* Name;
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
