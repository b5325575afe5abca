// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep: one input of a parameter set stepped over a range, every other input kept, each value
// one member of an ensemble.
#pragma once

#include "model/ensemble.h"
#include "model/input_table.h"
#include "model/parameter_input.h"
#include "model/text_translation.h"

#include <optional>
#include <string>
#include <vector>

// The inputs a sweep may step, in the order the sweep window offers them: the rates first, then the
// initial populations. Input below is always one of them.
constexpr std::array<TInputField, 10> SweptInputs = {
    TInputField::A, TInputField::B, TInputField::C,  TInputField::D,  TInputField::E,
    TInputField::F, TInputField::G, TInputField::N0, TInputField::P0, TInputField::Q0,
};

constexpr std::int32_t MinimumSweepCount = 2;
constexpr std::int32_t MaximumSweepCount = 1000;
constexpr std::int32_t DefaultSweepCount = 101;

struct TSweepRange {
    double From = 0, To = 0;
    std::int32_t Count = DefaultSweepCount;
    bool Logarithmic = false;
};

// Why the range cannot be swept, in the language of Translate, or nothing when it can; Parameters
// are the checked inputs. The readers below write their faults in that language too.
std::optional<std::string> CheckSweep(const TModelParameters& Parameters, TInputField Input,
                                      const TSweepRange& Range, const TTranslate& Translate = KeepEnglish);

// The sweep window's boxes and what a fault names of them: the message and the box to go to, as the
// input check names a field.
enum class TSweepBox { From, To, Count, Percent };
struct TSweepFault {
    std::string Message;
    TSweepBox Focus;
};
struct TSweepTexts {
    std::string From, To, Count;
    bool Logarithmic = false;
};
// The fault of a box whose text is not a number, named as the box's label names it.
std::string NotANumberText(TSweepBox Box, const std::string& Text, const TTranslate& Translate = KeepEnglish);

// Reads the range's texts into Range (From, To as reals, the count as a whole number) and checks it
// with CheckSweep. A text that is not a number is the fault of its box, the first of From, To and
// Count; a count out of bounds sends the user to Count, any other fault to From.
std::optional<TSweepFault> ReadSweepRange(const TModelParameters& Parameters, TInputField Input,
                                          const TSweepTexts& Texts, char DecimalSeparator, TSweepRange& Range,
                                          const TTranslate& Translate = KeepEnglish);

// Count values from From to To, both ends included, evenly spaced or evenly on a logarithmic scale.
std::vector<double> SweepValues(const TSweepRange& Range);

// The members of the sweep: Parameters with Input set to each value in turn.
std::vector<TEnsembleMember> SweepMembers(const TModelParameters& Parameters, TInputField Input,
                                          const std::vector<double>& Values);

// In a three-species run, the value of a, b, f or g at which a·g = b·f, where the top predator's
// fate turns; nothing for the other inputs, for a reduced model or where no such value exists.
std::optional<double> CoexistenceThreshold(const TModelParameters& Parameters, TInputField Input);
// The top predator survives above the threshold when a or g is swept, below it for b or f.
bool TopPredatorSurvivesAbove(TInputField Input);

// A population above this has left any habitat there is: the runs show the equations, not animals.
constexpr double RealisticPopulationLimit = 1e12;
// How many runs had a species that takes part above RealisticPopulationLimit in the last half of
// the period or at its end, or beyond the range of a double.
std::size_t RunsBeyondRealisticSize(const std::vector<TRunSummary>& Summaries,
                                    const std::array<bool, SpeciesCount>& Present);
