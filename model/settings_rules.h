// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the Settings menu that need no window: the real time of a simulated year and the
// species names that go with each picture set.
#pragma once

#include "text_translation.h"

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
