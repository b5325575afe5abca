// SPDX-License-Identifier: GPL-3.0-or-later
// Observed counts of the species over time, read from a comma-separated file: a header row, a first
// column of times in years, then up to three columns of counts. A column goes to the species whose
// name it carries (case-insensitive), the others to the remaining species in order. Empty cells are
// missing values and "#" lines are comments, so a run the program exported reads back.
#pragma once

#include "model/population_model.h"
#include "model/text_translation.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A file that cannot be read as observations; the message names the line and, where there is one,
// the column.
class TObservationsError : public TModelError {
public:
    using TModelError::TModelError;
};

// The longest span of times a file may cover, counted from its first row.
constexpr double LongestObservedSpan = 1000;

struct TObservations {
    // The first row's time as written (1900 for counts of 1900 to 1920): the start of the run.
    double FirstTime = 0;
    // Years since the first row, strictly increasing, the first 0.
    std::vector<double> Times;
    // Per species: whether the file has a column for it, the column's name, and its counts row by
    // row (NaN where the cell is empty).
    std::array<bool, SpeciesCount> HasCounts{};
    std::array<std::string, SpeciesCount> ColumnNames;
    std::array<std::vector<double>, SpeciesCount> Counts;
    // Per species with counts: true when its column was given to it by position, its header naming
    // none of the species; SpeciesNames are the names the file was read with, to say so.
    std::array<bool, SpeciesCount> ByPosition{};
    std::array<std::string, SpeciesCount> SpeciesNames;
};

// True when Value marks a missing count.
bool IsMissing(double Value);

// Reads Text; SpeciesNames are the names of species 1, 2 and 3 as the main window has them.
// Throws TObservationsError for a file that is not one of observations.
TObservations ReadObservations(const std::string& Text,
                               const std::array<std::string, SpeciesCount>& SpeciesNames);

// The largest count observed within the first Years years: the scale a run's picture needs to show
// them all.
double ObservationsMaximum(const TObservations& Observations, std::int32_t Years);

// The number of counts present in the file (cells that are not empty).
std::size_t PresentCounts(const TObservations& Observations);
