// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the Settings menu that need no window: the real time of a simulated year and the
// species names that go with each picture set.
#pragma once

#include "text_translation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Accepted real time per simulated year, in milliseconds: from 1 ms to one hour. A timer needs a
// positive period, and a longer one would make a run look frozen.
constexpr std::int32_t ShortestInterval = 1;
constexpr std::int32_t LongestInterval = 3600000;

// The interval in seconds as the input box offers it: general format, the given separator.
std::string IntervalText(std::int32_t Milliseconds, char DecimalSeparator);

// Seconds to whole milliseconds (halves to even), or nothing when outside the accepted range.
std::optional<std::int32_t> IntervalMilliseconds(double Seconds);

// Why an interval was refused, with the accepted range in seconds, in the language of Translate.
std::string IntervalRangeText(char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// The name that species Species (0, 1 or 2, as everywhere) takes when the alternate picture set is
// switched on (Alternate) or off. Only the exact name of the set being left changes. The top
// predator's pair runs the other way round: switching the alternate set on turns "owl" into "falcon".
// A name as Translate gives it turns into its partner as Translate gives that.
std::string NameForPictureSet(std::size_t Species, const std::string& Name, bool Alternate,
                              const TTranslate& Translate = KeepEnglish);

// The text sizes the Settings menu offers, in percent of the design's size. The windows' fixed
// layouts grow with the text, so a size is the whole program's scale.
constexpr std::array<int, 5> TextSizePercents = {100, 125, 150, 175, 200};

// The text size a stored setting reads as: one of those offered, and 100 for anything else (no
// setting, a text that is not a whole number, a size not offered).
int TextSizePercent(const std::string& Stored);

// The scale the program starts with for text size Percent over the user's own scale UserFactor (the
// text of QT_SCALE_FACTOR): the two multiply, so a pupil who needs both gets both. A UserFactor that
// is empty or not a positive number counts as 1, as Qt itself reads it.
double TextSizeScale(int Percent, const std::string& UserFactor);
