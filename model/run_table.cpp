// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_table.h"

#include "model/animation_rules.h"
#include "model/csv_text.h"
#include "model/number_text.h"

#include <algorithm>

// Turns a finished run into a year-by-year table of text and writes that table out in two forms.
// RunTable does the sampling and formatting, so the other two functions only join ready-made
// cells: TabSeparatedCells takes a selected rectangle, while RunTableAsCsv builds a table of its
// own and writes all of it. Headings and cells are pushed in the same species order, which keeps
// column numbers aligned between Header and each row.
TRunTable RunTable(const TModelParameters& Parameters, const TTrajectory& Run, char DecimalSeparator,
                   const TTranslate& Translate) {
    TRunTable Table;
    Table.Header.push_back(Translate(ZRV_TRANSLATE_NOOP("Model", "Year")));
    std::vector<std::size_t> Shown;
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        if (TakesPart(Parameters, Species)) {
            Shown.push_back(Species);
            const std::string& Name = NameOf(Parameters, Species);
            Table.Header.push_back(FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 (animals)")), {Name}));
            Table.Header.push_back(Name);
        }
    }
    for (std::int32_t Year = 0; Year <= Parameters.Years; ++Year) {
        const std::size_t Sample = static_cast<std::size_t>(Year) * SamplesPerYear;
        // A trajectory shorter than the period ends the table early. Only Run.T is checked, so the
        // series of each species shown must be as long as Run.T.
        if (Sample >= Run.T.size()) {
            break;
        }
        std::vector<std::string> Row{std::to_string(Year)};
        for (const std::size_t Species : Shown) {
            const double Value = SeriesOf(Run, Species)[Sample];
            Row.push_back(std::to_string(WholeAnimals(Value)));
            Row.push_back(PopulationText(Value, DecimalSeparator));
        }
        Table.Rows.push_back(std::move(Row));
    }
    return Table;
}

std::string TabSeparatedCells(const TRunTable& Table, std::size_t First, std::size_t Last, std::size_t Left,
                              std::size_t Right) {
    std::string Text;
    // A table of years 0 to 50 has 51 rows, so First 0 and Last 50 bring the header; Last 49 does
    // not. An empty table gives no text at all.
    if (First == 0 && !Table.Rows.empty() && Last + 1 >= Table.Rows.size()) {
        for (std::size_t Column = Left; Column <= Right && Column < Table.Header.size(); ++Column) {
            Text += (Column > Left ? "\t" : "") + Table.Header[Column];
        }
        Text += '\n';
    }
    for (std::size_t Row = First; Row <= Last && Row < Table.Rows.size(); ++Row) {
        const std::vector<std::string>& Cells = Table.Rows[Row];
        for (std::size_t Column = Left; Column <= Right && Column < Cells.size(); ++Column) {
            Text += (Column > Left ? "\t" : "") + Cells[Column];
        }
        Text += '\n';
    }
    return Text;
}

std::string RunTableAsCsv(const TModelParameters& Parameters, const TTrajectory& Run) {
    // The point is fixed here because the comma separates the fields; a decimal comma would split
    // a number in two.
    const TRunTable Table = RunTable(Parameters, Run, '.');
    std::string Text;
    for (std::size_t i = 0; i < Table.Header.size(); ++i) {
        // Headings after the first contain a species' name taken from Parameters, so they go
        // through CsvTextField; the year heading is a fixed word.
        Text += (i > 0 ? "," : "") + (i == 0 ? Table.Header[i] : CsvTextField(Table.Header[i]));
    }
    Text += '\n';
    for (const std::vector<std::string>& Row : Table.Rows) {
        for (std::size_t i = 0; i < Row.size(); ++i) {
            Text += (i > 0 ? "," : "") + Row[i];
        }
        Text += '\n';
    }
    return Text;
}
