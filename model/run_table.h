// SPDX-License-Identifier: GPL-3.0-or-later
// A run as a table, year by year: for each species that takes part, its population as whole
// animals, counted as the habitat counts them, and with two decimals.
#pragma once

#include "population_model.h"
#include "text_translation.h"

#include <cstddef>
#include <string>
#include <vector>

struct TRunTable {
    std::vector<std::string> Header;            // "Year", then two columns per species
    std::vector<std::vector<std::string>> Rows; // one per year from 0 to the period, cells as shown
};

// The table of Run, whose period is Parameters.Years; numbers with the separator given.
TRunTable RunTable(const TModelParameters& Parameters, const TTrajectory& Run, char DecimalSeparator,
                   const TTranslate& Translate = KeepEnglish);

// The cells of rows First .. Last and columns Left .. Right (all included) as tab-separated lines,
// as a spreadsheet takes them from the clipboard. Whole columns (every row, as Ctrl+A selects) come
// with their header line first, so the pasted columns say what they hold; a part of a column does not.
std::string TabSeparatedCells(const TRunTable& Table, std::size_t First, std::size_t Last, std::size_t Left,
                              std::size_t Right);

// The whole table as CSV: the header, then one row per year; numbers with "." always.
std::string RunTableAsCsv(const TModelParameters& Parameters, const TTrajectory& Run);
