// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_csv.h"

#include "model/csv_text.h"
#include "model/number_text.h"
#include "model/run_export.h"

#include <cmath>
#include <cstdio>

namespace {

// Writes a sweep as CSV, one row per value, optionally after "#" lines that describe the sweep and
// the inputs held fixed. The plain SweepAsCsv builds the table; the other two public functions put
// the text of SweepLines in front of it, and SweepAsCsvBetween first filters the rows. Values and
// summaries are matched by index throughout, so both vectors must be in the same order. This
// helper formats each number in the table.
std::string FullPrecision(double Value) {
    // A run that left the range of a double has no mean or range to give: an empty cell, which
    // spreadsheets and data tools read as a missing value. As "%g" writes it, "-nan" would begin like
    // a formula.
    if (std::isnan(Value)) {
        return "";
    }
    char Text[32];
    // 17 significant digits are enough to read back the same double. The longest result, with
    // sign, point and a three-digit exponent, takes 24 characters and fits the buffer.
    std::snprintf(Text, sizeof Text, "%.17g", Value);
    return Text;
}

} // namespace

std::string SweepAsCsv(const std::string& InputName, const std::vector<double>& Values,
                       const std::vector<TRunSummary>& Summaries,
                       const std::array<std::string, SpeciesCount>& Names,
                       const std::array<bool, SpeciesCount>& Present) {
    // This order must match the list of summary members written in the rows below, or the values
    // would stand under the wrong headings.
    static const char* const Columns[] = {"late minimum", "late maximum", "mean", "final"};
    std::string Text = CsvTextField(InputName);
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        if (Present[k]) {
            for (const char* Column : Columns) {
                Text += "," + CsvTextField(Names[k] + " " + Column);
            }
        }
    }
    Text += "\n";
    // Stops at the shorter vector, so a value without a summary gets no row.
    for (std::size_t i = 0; i < Values.size() && i < Summaries.size(); ++i) {
        Text += FullPrecision(Values[i]);
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            // The same test as in the header, which keeps the number of cells equal in each line.
            if (Present[k]) {
                const TSpeciesSummary& s = Summaries[i].Species[k];
                for (double Value : {s.LateMinimum, s.LateMaximum, s.Mean, s.Final}) {
                    Text += "," + FullPrecision(Value);
                }
            }
        }
        Text += "\n";
    }
    return Text;
}

namespace {

std::string SweepLines(const TModelParameters& Fixed, const std::string& InputName,
                       const std::vector<double>& Values) {
    std::string Text = "# Zorvane sweep of " + InputName;
    // Front and back exist only when there are values; an empty sweep gets the line without a
    // range.
    if (!Values.empty()) {
        Text += " from " + ExactNumberText(Values.front()) + " to " + ExactNumberText(Values.back()) +
                " in " + std::to_string(Values.size()) + " values";
    }
    return Text + "; the other inputs held at\n" + InputLines(Fixed, "# ");
}

} // namespace

std::string SweepAsCsv(const TModelParameters& Fixed, const std::string& InputName,
                       const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                       const std::array<std::string, SpeciesCount>& Names,
                       const std::array<bool, SpeciesCount>& Present) {
    return SweepLines(Fixed, InputName, Values) + SweepAsCsv(InputName, Values, Summaries, Names, Present);
}

std::string SweepAsCsvBetween(const TModelParameters& Fixed, const std::string& InputName,
                              const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                              const std::array<std::string, SpeciesCount>& Names,
                              const std::array<bool, SpeciesCount>& Present, double From, double To) {
    std::vector<double> Inside;
    std::vector<TRunSummary> Theirs;
    for (std::size_t i = 0; i < Values.size() && i < Summaries.size(); ++i) {
        // Value and summary are copied together, so the filtered vectors still match by index. A
        // range that holds no value leaves just the "#" lines and the header.
        if (Values[i] >= From && Values[i] <= To) {
            Inside.push_back(Values[i]);
            Theirs.push_back(Summaries[i]);
        }
    }
    // SweepLines receives the unfiltered Values on purpose, so its range and count describe the
    // whole sweep, while the table receives the filtered rows.
    return SweepLines(Fixed, InputName, Values) + SweepAsCsv(InputName, Inside, Theirs, Names, Present);
}
