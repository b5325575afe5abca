// SPDX-License-Identifier: GPL-3.0-or-later
// Earlier runs kept beside the one shown, so that a change of one input can be seen against the
// run before it, and what the kept runs' inputs differ in, in words.
#pragma once

#include "population_model.h"
#include "text_translation.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A kept run and the number it is listed under: 1 for the first kept since the last clear, and
// so on, so a run keeps its number while older ones are dropped.
struct TKeptRun {
    std::int32_t Number = 0;
    TModelParameters Parameters;
    TTrajectory Trajectory;
};

constexpr std::size_t MaximumKeptRuns = 5;

// The kept runs, oldest first, and the number the next one gets.
struct TRunComparison {
    std::vector<TKeptRun> Runs;
    std::int32_t NextNumber = 1;
};

// Whether two parameter sets are the same inputs: every name, population, rate and the period.
// Numbers are compared as numbers, so "0.10" and "0.1" are the same input.
bool SameInputs(const TModelParameters& First, const TModelParameters& Second);

// Keeps the run unless one of the same inputs is kept already (a run follows from its inputs);
// beyond MaximumKeptRuns the oldest is dropped. Returns whether the run was added.
bool KeepRun(TRunComparison& Comparison, const TModelParameters& Parameters, const TTrajectory& Trajectory);

// Drops every kept run; the next one kept is run 1 again.
void ClearComparison(TRunComparison& Comparison);

// One input in which a kept run differs from the current one, with both values as texts.
struct TInputDifference {
    std::string Input; // "name 1", "N0", "g", "years", ...
    std::string KeptValue;
    std::string CurrentValue;
};

// The inputs in which Kept differs from Current, in the order of the input fields. Names are
// quoted; numbers are in the general format with the given separator, and where two different
// numbers would read alike there, in the shortest text that tells them apart.
std::vector<TInputDifference> InputDifferences(const TModelParameters& Kept, const TModelParameters& Current,
                                               char DecimalSeparator);

// "run 2: g = 0.03 (now 0.02), Q0 = 5 (now 10)", or "run 2: same inputs".
// Written in the language of Translate.
std::string DifferenceText(std::int32_t Number, const TModelParameters& Kept, const TModelParameters& Current,
                           char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// The sample of Run that is drawn last when the run is shown over a period of Years: a longer run
// is cut there, a shorter one ends at its own last sample.
std::size_t LastShownSample(const TTrajectory& Run, std::int32_t Years);

// The largest of the first End values of Series (all of them when it has fewer), as the pictures'
// scales take it: a NaN never wins, as in SeriesMaximum; minus infinity when there is none.
double LargestValueUpTo(const TSimulationValues& Series, std::size_t End);
