// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared samples of the sample file: which keys a sample holds, their defaults, and how each
// value becomes a field of the parameter set and the text its input edit shows.
#pragma once

#include "ini_reader.h"
#include "parameter_input.h"

#include <cstdint>
#include <functional>
#include <string>

// "Sample" followed by the number in decimal.
std::string SampleSectionName(std::int32_t Number);

// The key under which a sample section holds an input field ("Species1" ... "time"); the fields'
// order is the order in which LoadSampleValues reads them.
const char* SampleKeyOf(TInputField Field);

// Called after each key has been stored, with the field and the text its edit is to show.
using TShowSampleValue = std::function<void(TInputField Field, const std::string& Text)>;

// Copies sample Number into Parameters key by key: the three names, then n0, p0, q0, a to g as reals,
// then time as a whole number. A value that does not convert throws TConversionError; the keys
// before it have then been stored and shown, that key and the later ones are left as they were.
// Names, where given, is a translation of the sample file that holds only the species' names under
// the same sections and keys: a name the sample gives is taken from there when it has one.
void LoadSampleValues(const TIniReader& File, std::int32_t Number, char DecimalSeparator,
                      TModelParameters& Parameters, const TShowSampleValue& Show,
                      const TIniReader* Names = nullptr);
