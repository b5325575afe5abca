// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a run: a row a year, whole animals as the habitat counts them and two decimals,
// tab-separated cells for a spreadsheet and a CSV file of one row per year.
#include "common/chain_inputs.h"
#include "model/animation_rules.h"
#include "model/run_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Formats apart from the table's own code, so that the two check each other: printf writes the
// number with a point, and the loop then puts in the separator asked for.
std::string TwoDecimals(double Value, char Separator) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.2f", Value);
    std::string Text = Buffer;
    for (char& c : Text) {
        c = c == '.' ? Separator : c;
    }
    return Text;
}

TEST(RunTable, ARowAYearWithWholeAnimalsAndTwoDecimals) {
    const TModelParameters p = ChainInputs(10);
    const TTrajectory Run = ComputeRun(p);
    const TRunTable Table = RunTable(p, Run, ',');
    // The year and two columns for each of three species: whole animals first, then the same
    // population with two decimals.
    ASSERT_EQ(Table.Header.size(), 7u);
    EXPECT_EQ(Table.Header[0], "Year");
    EXPECT_EQ(Table.Header[1], p.Name1 + " (animals)");
    EXPECT_EQ(Table.Header[2], p.Name1);
    // Both ends have a row, so ten years make eleven, and the row's index is the year itself.
    ASSERT_EQ(Table.Rows.size(), 11u);
    for (std::int32_t Year : {0, 3, 10}) {
        const std::vector<std::string>& Row = Table.Rows[Year];
        // The table has one row a year but the run has SamplesPerYear samples, so the year is
        // scaled to find the sample behind it.
        const std::size_t Sample = static_cast<std::size_t>(Year) * SamplesPerYear;
        EXPECT_EQ(Row[0], std::to_string(Year));
        EXPECT_EQ(Row[3], std::to_string(WholeAnimals(Run.P[Sample])));
        EXPECT_EQ(Row[4], TwoDecimals(Run.P[Sample], ','));
        EXPECT_EQ(Row[6], TwoDecimals(Run.Q[Sample], ','));
    }
}

TEST(RunTable, AbsentSpeciesHaveNoColumnsAndASmallRestIsOneAnimal) {
    TModelParameters p = ChainInputs(30);
    p.Name1.clear();
    p.N0 = 0;
    // The rates that tie the snakes to the missing species go to zero as well, which leaves c
    // alone: a plain decline at 0.3 a year.
    p.A = p.B = p.D = 0;
    p.Name3.clear();
    p.Q0 = 0;
    p.E = p.F = p.G = 0;
    p.P0 = 400;
    p.C = 0.3;
    const TTrajectory Run = ComputeRun(p);
    const TRunTable Table = RunTable(p, Run, '.');
    ASSERT_EQ(Table.Header.size(), 3u);
    // After 23 years 0.40 of a snake is left: the habitat shows one.
    EXPECT_EQ(Table.Rows[23][1], "1");
    EXPECT_EQ(Table.Rows[23][2], "0.40");
    // About 400 * e^(-0.3 * 30) = 0.05 of a snake is left, and that counts as none, while the 0.40
    // of year 23, from 400 * e^(-6.9), still counts as one.
    EXPECT_EQ(Table.Rows[30][1], "0");
}

TEST(RunTable, TabSeparatedSelectionAndCsvOfOneRowAYear) {
    const TModelParameters p = ChainInputs(4);
    const TTrajectory Run = ComputeRun(p);
    const TRunTable Table = RunTable(p, Run, '.');
    const std::string Cells = TabSeparatedCells(Table, 1, 2, 0, 1);
    EXPECT_EQ(Cells, "1\t" + Table.Rows[1][1] + "\n2\t" + Table.Rows[2][1] + "\n");
    // Whole columns come with their header line.
    const std::string Columns = TabSeparatedCells(Table, 0, Table.Rows.size() - 1, 1, 2);
    EXPECT_EQ(Columns.substr(0, Columns.find('\n')), Table.Header[1] + "\t" + Table.Header[2]);
    EXPECT_EQ(Columns.substr(Columns.find('\n') + 1, Table.Rows[0][1].size() + 1), Table.Rows[0][1] + "\t");
    // Every row but the first is a part of the columns: no header.
    EXPECT_EQ(TabSeparatedCells(Table, 1, Table.Rows.size() - 1, 1, 2).substr(0, Table.Rows[1][1].size()),
              Table.Rows[1][1]);
    const std::string Csv = RunTableAsCsv(p, Run);
    std::size_t Lines = 0;
    for (char c : Csv) {
        Lines += c == '\n';
    }
    EXPECT_EQ(Lines, 1u + 5u);
    EXPECT_EQ(Csv.substr(0, Csv.find('\n')),
              "Year,mouse (animals),mouse,snake (animals),snake,falcon (animals),falcon");
    EXPECT_NE(Csv.find("\n4," + Table.Rows[4][1] + "," + Table.Rows[4][2] + ","), std::string::npos);
}

// The cells of one CSV line as a spreadsheet splits them: "," between cells, quotes around a cell
// that holds one, "" a quote inside them.
std::vector<std::string> CsvCells(const std::string& Line) {
    std::vector<std::string> Cells(1);
    bool Quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        if (Quoted && Line[i] == '"' && i + 1 < Line.size() && Line[i + 1] == '"') {
            Cells.back() += '"';
            ++i;
        } else if (Line[i] == '"') {
            Quoted = !Quoted;
        } else if (Line[i] == ',' && !Quoted) {
            Cells.emplace_back();
        } else {
            Cells.back() += Line[i];
        }
    }
    return Cells;
}

// Names come from users: one with a comma or a quote keeps its header cell, and one that begins as
// a formula reaches the spreadsheet as text, behind an apostrophe.
TEST(RunTable, TheCsvHeaderKeepsEveryNameInItsCellAndRunsNoFormula) {
    TModelParameters p = ChainInputs(2);
    p.Name1 = "mouse, field";
    p.Name2 = "=HYPERLINK(\"x\")";
    p.Name3 = "-falcon";
    const std::string Csv = RunTableAsCsv(p, ComputeRun(p));
    const std::vector<std::string> Header = CsvCells(Csv.substr(0, Csv.find('\n')));
    EXPECT_EQ(Header, (std::vector<std::string>{"Year", "mouse, field (animals)", "mouse, field",
                                                "'=HYPERLINK(\"x\") (animals)", "'=HYPERLINK(\"x\")",
                                                "'-falcon (animals)", "'-falcon"}));
    for (const char* Start : {"+", "@", "\t"}) {
        p.Name1 = std::string(Start) + "mouse";
        const std::string Text = RunTableAsCsv(p, ComputeRun(p));
        EXPECT_EQ(CsvCells(Text.substr(0, Text.find('\n')))[2], "'" + p.Name1) << Start;
    }
}

} // namespace
