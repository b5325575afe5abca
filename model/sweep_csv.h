// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV text of a sweep.
#pragma once

#include "model/ensemble.h"
#include "model/population_model.h"

#include <array>
#include <string>
#include <vector>

// One row per swept value: the value, then the late minimum, late maximum, mean and final value of
// each species that takes part, at full precision; a header row names the columns.
std::string SweepAsCsv(const std::string& InputName, const std::vector<double>& Values,
                       const std::vector<TRunSummary>& Summaries,
                       const std::array<std::string, SpeciesCount>& Names,
                       const std::array<bool, SpeciesCount>& Present);
// The same after "#" lines that give the sweep and the inputs it held fixed, as a run's CSV file
// gives its inputs (the swept input's value there is the one the sweep started from).
std::string SweepAsCsv(const TModelParameters& Fixed, const std::string& InputName,
                       const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                       const std::array<std::string, SpeciesCount>& Names,
                       const std::array<bool, SpeciesCount>& Present);
// The same with only the rows of the values from From to To, both included: what a zoomed picture
// shows; the "#" lines still give the whole sweep.
std::string SweepAsCsvBetween(const TModelParameters& Fixed, const std::string& InputName,
                              const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                              const std::array<std::string, SpeciesCount>& Names,
                              const std::array<bool, SpeciesCount>& Present, double From, double To);
