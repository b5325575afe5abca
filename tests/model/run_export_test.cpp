// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/csv_text.h"
#include "model/run_export.h"

#include "common/chain_inputs.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace {

// Checks the text written for export: runs as CSV, single text cells, proposed file names and the
// table that sets a run beside its accurate solution. The CSV tests skip or count the leading
// comment lines, compare the header as text, then split the rows and parse the cells back,
// expecting the very doubles that went in. Two splitters serve this: one for rows without empty
// cells at the end, one that keeps those cells. The remaining tests compare whole strings, mostly
// from tables of cases.
double ReadExact(const std::string& Text) {
    double Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // Parsing must use up the whole cell; a quote, a unit or a decimal comma left over would stop
    // it early.
    EXPECT_EQ(Result.ptr, Text.data() + Text.size()) << Text;
    return Value;
}

// An empty field after the last comma is lost, as getline finds nothing more to read: "1,2," gives
// two fields. Quotes are not understood either, so this suits plain number rows only.
std::vector<std::string> SplitCsvLine(const std::string& Line) {
    std::vector<std::string> Fields;
    std::stringstream Stream(Line);
    std::string Field;
    while (std::getline(Stream, Field, ',')) {
        Fields.push_back(Field);
    }
    return Fields;
}

TEST(RunAsCsv, RowsReadBackBitIdentical) {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.Name3 = "falcon";
    p.N0 = 100.1;
    p.P0 = 20;
    p.Q0 = 5;
    p.A = 1;
    p.B = 0.05;
    p.C = 0.5;
    p.D = 0.01;
    p.E = 0.1;
    p.F = 0.4;
    p.G = 0.02;
    p.Years = 5;
    TTrajectory Run;
    ComputeTrajectory({p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G, 1200, 5}, Run);
    std::stringstream Csv(RunAsCsv(p, Run));
    std::string Line;
    std::vector<std::string> Comments;
    // The loop ends on the first line without "#", which stays in Line: that is the header checked
    // below.
    while (std::getline(Csv, Line) && Line.rfind("#", 0) == 0) {
        Comments.push_back(Line);
    }
    ASSERT_EQ(Comments.size(), 3u);
    EXPECT_NE(Comments[1].find("N0=100.1"), std::string::npos);
    EXPECT_NE(Comments[2].find("g=0.02"), std::string::npos);
    EXPECT_EQ(Line, "t,mouse,snake,falcon");
    std::size_t Row = 0;
    while (std::getline(Csv, Line)) {
        const auto Fields = SplitCsvLine(Line);
        ASSERT_EQ(Fields.size(), 4u);
        // Must stand before the reads below, which would run past the series if the text had a row
        // too many.
        ASSERT_LT(Row, Run.T.size());
        EXPECT_EQ(ReadExact(Fields[0]), Run.T[Row]);
        EXPECT_EQ(ReadExact(Fields[1]), Run.N[Row]);
        EXPECT_EQ(ReadExact(Fields[2]), Run.P[Row]);
        EXPECT_EQ(ReadExact(Fields[3]), Run.Q[Row]);
        ++Row;
    }
    // Catches missing rows, which the loop alone would not notice.
    EXPECT_EQ(Row, Run.T.size());
}

TEST(RunAsCsv, NamesWithSeparatorsAreQuotedAndAbsentOnesNamed) {
    TModelParameters p;
    p.Name1 = "field mouse, grey";
    p.Name2 = "say \"snake\"";
    TTrajectory Run{{0}, {1}, {2}, {0}};
    std::stringstream Csv(RunAsCsv(p, Run));
    std::string Line;
    while (std::getline(Csv, Line) && Line.rfind("#", 0) == 0) {
    }
    // A comma puts the name in quotes, and a quote inside it is doubled. The third name was not
    // set, so its column is named by level.
    EXPECT_EQ(Line, "t,\"field mouse, grey\",\"say \"\"snake\"\"\",species 3 (absent)");
}

// A name that a spreadsheet would run as a formula is written as text: an apostrophe first, inside
// a quoted field. Numbers and harmless names stay as they are.
TEST(RunAsCsv, NamesThatLookLikeFormulasAreWrittenAsText) {
    // Only the first character decides: "mouse-deer" and "mouse =1" hold the same signs further on
    // and stay bare.
    const struct {
        const char* Name;
        const char* Field;
    } Cases[] = {
        {"=HYPERLINK(\"http://example.org\",\"mouse\")",
         "\"'=HYPERLINK(\"\"http://example.org\"\",\"\"mouse\"\")\""},
        {"+1", "\"'+1\""},
        {"-2+3", "\"'-2+3\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tcmd", "\"'\tcmd\""},
        {"\rcmd", "\"'\rcmd\""},
        {"=1,2", "\"'=1,2\""},
        {"mouse-deer", "mouse-deer"},
        {"mouse =1", "mouse =1"},
    };
    for (const auto& Case : Cases) {
        TModelParameters p;
        p.Name1 = Case.Name;
        p.N0 = 1;
        TTrajectory Run{{0}, {1}, {0}, {0}};
        const std::string Csv = RunAsCsv(p, Run);
        // The line break and "t," in front and the next column behind pin the whole cell, so an
        // extra quote or a missing apostrophe cannot slip through a partial match.
        const std::string Header =
            "\nt," + std::string(Case.Field) + ",species 2 (absent),species 3 (absent)\n";
        EXPECT_NE(Csv.find(Header), std::string::npos) << Case.Name << "\n" << Csv;
        // The rows keep their numbers as numbers.
        EXPECT_NE(Csv.find("\n0,1,0,0\n"), std::string::npos) << Csv;
    }
}

// What a spreadsheet must read as one cell, whatever it holds.
TEST(CsvTextField, QuotesEveryCellThatCouldEndOrSplitIt) {
    // A comma, a quote, a line feed or a carriage return calls for quotes; spaces alone and an
    // empty text do not. Line breaks are kept as they are inside the quotes.
    const struct {
        const char* Text;
        const char* Field;
    } Cases[] = {
        {"mouse", "mouse"},
        {"", ""},
        {"field mouse, grey", "\"field mouse, grey\""},
        {"say \"snake\"", "\"say \"\"snake\"\"\""},
        {"first line\nsecond", "\"first line\nsecond\""},
        {"old\r\nline end", "\"old\r\nline end\""},
        {"line end\r", "\"line end\r\""},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(CsvTextField(Case.Text), Case.Field) << Case.Text;
    }
}

} // namespace

// Fields of a row, the empty ones at its end included.
static std::vector<std::string> CsvFields(const std::string& Line) {
    // Starting with one empty field makes n commas give n + 1 fields, so "1,," yields "1" and two
    // empty ones.
    std::vector<std::string> Fields(1);
    for (char Character : Line) {
        if (Character == ',') {
            Fields.emplace_back();
        } else {
            Fields.back() += Character;
        }
    }
    return Fields;
}

TEST(RunsAsCsv, KeptRunsReadBackBitIdenticalBesideTheCurrentOne) {
    const TModelParameters p = ChainInputs(6);
    // One kept run longer than the current one, one shorter, of other inputs.
    TModelParameters Longer = p;
    Longer.G = 0.03;
    Longer.Years = 8;
    TModelParameters Shorter = p;
    Shorter.Name3 = "";
    Shorter.Q0 = 0;
    Shorter.Years = 5;
    // The numbers 2 and 4 leave a gap, so a header that counted positions instead of using the
    // run's own number would fail.
    const std::vector<TKeptRun> Kept = {{2, Longer, ComputeRun(Longer)}, {4, Shorter, ComputeRun(Shorter)}};
    const TTrajectory Run = ComputeRun(p);

    std::stringstream Csv(RunsAsCsv(p, Run, Kept));
    std::string Line;
    std::vector<std::string> Comments;
    while (std::getline(Csv, Line) && Line.rfind("#", 0) == 0) {
        Comments.push_back(Line);
    }
    // One general line, then two for the current run and two for each kept run: 1 + 2 + 2·2 = 7.
    ASSERT_EQ(Comments.size(), 7u);
    EXPECT_EQ(Comments[1], "# N0=150 P0=20 Q0=10 years=6");
    EXPECT_EQ(Comments[3], "# run 2: N0=150 P0=20 Q0=10 years=8");
    EXPECT_EQ(Comments[4], "# run 2: a=0.6 b=0.015 c=0.4 d=0.004 e=0.02 f=0.8 g=0.03");
    EXPECT_EQ(Comments[5], "# run 4: N0=150 P0=20 Q0=0 years=5");
    EXPECT_EQ(Line,
              "t,mouse,snake,falcon,mouse (run 2),snake (run 2),falcon (run 2),mouse (run 4),snake (run 4),"
              "species 3 (absent) (run 4)");

    // Same order as the column groups: the current run first, then the kept ones.
    const TTrajectory* Runs[] = {&Run, &Kept[0].Trajectory, &Kept[1].Trajectory};
    std::size_t Row = 0;
    while (std::getline(Csv, Line)) {
        const std::vector<std::string> Fields = CsvFields(Line);
        ASSERT_EQ(Fields.size(), 10u) << Line;
        ASSERT_LT(Row, Kept[0].Trajectory.T.size());
        // The time column follows the longest run, here 8 years with 8·240 + 1 = 1921 rows,
        // although the current run ends after 1441.
        EXPECT_EQ(ReadExact(Fields[0]), Kept[0].Trajectory.T[Row]);
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                // Column 0 is the time and each run takes three columns: species 2 of run 2 is at
                // 1 + 3·2 + 2 = 9, the last of the ten.
                const std::string& Field = Fields[1 + 3 * r + s];
                if (Row < Runs[r]->T.size()) {
                    EXPECT_EQ(ReadExact(Field), SeriesOf(*Runs[r], s)[Row]) << "row " << Row << " run " << r;
                } else {
                    // Past its end a run has empty cells; a 0 would read as a species that died
                    // out.
                    EXPECT_EQ(Field, "") << "row " << Row << " run " << r;
                }
            }
        }
        ++Row;
    }
    EXPECT_EQ(Row, Kept[0].Trajectory.T.size());
}

TEST(FileNameOf, ProposesANameWithoutFolderSeparators) {
    struct TCase {
        const char *Title, *Name;
    };
    const TCase Cases[] = {
        {"Prey and predator cycle around the equilibrium N* = c/d, P* = a/b.",
         "Prey and predator cycle around the equilibrium N- = c-d, P- = a-b"},
        {"3-species predator-prey model.", "3-species predator-prey model"},
        {"a\\b:c|d \t\n e", "a-b-c-d e"},
        {"", "picture"},
        {"///", "---"},
        {"  .  ", "picture"},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(FileNameOf(Case.Title), Case.Name) << Case.Title;
    }
    const std::string Long = FileNameOf(std::string(50, 'x') + " " + std::string(50, 'y'));
    // The 101 characters are too long, and the cut falls back to the space between the words
    // instead of keeping part of the second.
    EXPECT_EQ(Long, std::string(50, 'x'));
    // A cut inside a word never splits a character.
    const std::string Umlauts = FileNameOf(std::string(79, 'x') + "\u00fc\u00fc");
    // The letter takes two bytes in UTF-8, bytes 80 and 81 here. Keeping 80 bytes would leave half
    // of it, so it goes as a whole.
    EXPECT_EQ(Umlauts, std::string(79, 'x'));
}

TEST(AccuracyAsCsv, PutsTheRunBesideItsAccurateSolutionBitIdentical) {
    TModelParameters p;
    p.Name1 = "mouse";
    p.N0 = 25;
    p.A = 0.25;
    p.Years = 5;
    // Half-year Euler steps at a growth rate of 0.25 multiply by 1.125: 25, 28.125, 31.640625, all
    // exact in binary. The accurate value at 0.5 is 25·e^0.125.
    const TTrajectory Euler{{0, 0.5, 1}, {25, 28.125, 31.640625}, {0, 0, 0}, {0, 0, 0}};
    const TTrajectory Accurate{{0, 0.5}, {25, 25 * 1.1331484530668263}, {0, 0}, {0, 0}};
    const std::string Text = AccuracyAsCsv(p, 24, Euler, Accurate);
    std::stringstream Lines(Text);
    std::string Line;
    std::vector<std::string> Rows;
    while (std::getline(Lines, Line)) {
        Rows.push_back(Line);
    }
    // Four comment lines, the header and three samples; Rows[6] is therefore the sample at t =
    // 0.5.
    ASSERT_EQ(Rows.size(), 8u);
    EXPECT_EQ(Rows[0].rfind("# Zorvane run beside an accurate solution", 0), 0u);
    EXPECT_EQ(Rows[3], "# Euler's method at 24 steps a year; accurate: Dormand-Prince 5(4) at a tolerance of "
                       "1e-12 per step");
    EXPECT_EQ(Rows[4],
              "t,mouse (Euler),species 2 (absent) (Euler),species 3 (absent) (Euler),mouse (accurate),"
              "species 2 (absent) (accurate),species 3 (absent) (accurate)");
    // This row ends in a number, so the simple splitter finds all 1 + 3 + 3 cells. The last row
    // ends in empty ones and is compared as text.
    const std::vector<std::string> Second = SplitCsvLine(Rows[6]);
    ASSERT_EQ(Second.size(), 7u);
    EXPECT_EQ(ReadExact(Second[0]), 0.5);
    EXPECT_EQ(ReadExact(Second[1]), 28.125);
    EXPECT_EQ(ReadExact(Second[4]), 25 * 1.1331484530668263);
    // The accurate solution ended before the last sample: its cells are empty.
    EXPECT_EQ(Rows[7], "1,31.640625,0,0,,,");
}
