// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/observations.h"

#include "common/chain_inputs.h"
#include "model/run_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Checks how a table of observed counts in CSV is read, how it is refused, and how it fits with
// the export of a run. The reader gets these species names, because a column goes to the species
// it names and only then by order. Success gives times relative to the first one and counts by
// species; a fault is thrown, with its line and column where they apply. The last tests take an
// export back in, write observations beside a run and read the data file that is shipped.
const std::array<std::string, SpeciesCount> Names = {"Hare", "Lynx", "Wolf"};

struct TBadFile {
    const char* What;
    const char* Text;
    const char* Message;
};

class BadObservationFile : public testing::TestWithParam<TBadFile> {};

TEST_P(BadObservationFile, IsRefusedWithItsLineAndColumn) {
    try {
        ReadObservations(GetParam().Text, Names);
        // Reached only if nothing was thrown. An exception of another type is not caught here, and
        // the test framework reports it as a failure.
        FAIL() << "read without complaint";
    } catch (const TObservationsError& Error) {
        EXPECT_EQ(std::string(Error.what()), GetParam().Message);
    }
}

// Comment lines count: the line number is the one an editor shows.
const TBadFile BadFiles[] = {
    {"empty", "", "The file holds no header row and no observations."},
    {"only comments", "# nothing\n\n", "The file holds no header row and no observations."},
    {"no count column", "# c\nyear\n1900\n",
     "Line 2: the header names no column of counts after the column of times."},
    {"four count columns", "t,a,b,c,d\n0,1,2,3,4\n",
     "Line 1, column 5: more than three columns of counts; there are three species."},
    {"header alone", "t,hare\n", "Line 1: the header is not followed by any row of observations."},
    {"no header", "1900,30,4\n1901,47.2,6.1\n",
     "Line 1: the first row holds numbers; a header row naming the columns comes first."},
    {"count not a number", "t,hare,lynx\n0,1,2\n# gap\n1,3,x2\n",
     "Line 4, column 3: \"x2\" is not a number."},
    {"decimal comma", "t,hare\n0,1,5\n", "Line 2, column 3: more cells than the header has (2)."},
    {"time not a number", "t,hare\n0,1\nsoon,2\n", "Line 3, column 1: \"soon\" is not a number."},
    {"time missing", "t,hare\n0,1\n,2\n", "Line 3, column 1: the time is missing."},
    {"negative count", "t,hare,lynx\n0,1,2\n1,-3,2\n", "Line 3, column 2: a count cannot be negative (-3)."},
    {"negative fraction", "t,hare\n0,-0.5\n", "Line 2, column 2: a count cannot be negative (-0.5)."},
    {"infinite count", "t,hare\n0,inf\n", "Line 2, column 2: \"inf\" is not a number."},
    {"times repeat", "t,hare\n1900,1\n1901,2\n1901,3\n",
     "Line 4, column 1: the times must increase, but 1901 follows 1901."},
    {"times fall", "t,hare\n1900,1\n1899.5,2\n",
     "Line 3, column 1: the times must increase, but 1899.5 follows 1900."},
    {"beyond 1000 years", "t,hare\n1900,1\n2900,2\n2900.5,3\n",
     "Line 4, column 1: 2900.5 is more than 1000 years after the first time, 1900."},
    // What is not text at all is told as such, not by its first cell.
    {"a picture", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "Line 2: the file holds binary data, not observations."},
    {"a control byte after the header", "t,hare\n0,1\n\x01\x02",
     "Line 3: the file holds binary data, not observations."},
    {"UTF-16", "\xFF\xFEt\0,\0", "Line 1: the text is UTF-16; save the observations as UTF-8 text."},
    {"counts all empty", "t,hare,lynx\n1900,,\n1901, , \n1902\n",
     "The file holds times but no count: every cell of its columns of counts is empty."},
    {"two columns for one species", "t,lynx,LYNX\n0,1,2\n",
     "Line 1, column 3: a second column for \"Lynx\"."},
    // A quoted name may break across lines: the lines after it keep the editor's numbers.
    {"after a header name of two lines", "t,\"snowshoe\nhare\"\n0,1\n1,x\n",
     "Line 4, column 2: \"x\" is not a number."},
    {"after a count cell of two lines", "t,hare\n0,\"1\n\"\n1,2\n2,x\n",
     "Line 5, column 2: \"x\" is not a number."},
};

INSTANTIATE_TEST_SUITE_P(Table, BadObservationFile, testing::ValuesIn(BadFiles),
                         [](const testing::TestParamInfo<TBadFile>& Info) {
                             std::string Name = Info.param.What;
                             for (char& c : Name) {
                                 // Test names take only letters, digits and underscores, so
                                 // "UTF-16" becomes UTF_16; two descriptions must still differ
                                 // after that. The cast is needed because isalnum is undefined for
                                 // a negative char.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return Name;
                         });

TEST(ReadObservations, MatchesColumnsByNameThenByOrder) {
    // "lynx" goes to species 2 by name; the unnamed column takes the first species left.
    const TObservations o = ReadObservations("Year, LYNX ,pelts\n1900,4,30\n1902.5,,47\n", Names);
    EXPECT_EQ(o.FirstTime, 1900);
    // Times count from the first row: 1902.5 - 1900 = 2.5.
    EXPECT_EQ(o.Times, (std::vector<double>{0, 2.5}));
    EXPECT_TRUE(o.HasCounts[0]);
    EXPECT_TRUE(o.HasCounts[1]);
    EXPECT_FALSE(o.HasCounts[2]);
    EXPECT_EQ(o.ColumnNames[0], "pelts");
    EXPECT_EQ(o.ColumnNames[1], "LYNX");
    EXPECT_EQ(o.Counts[0], (std::vector<double>{30, 47}));
    // A missing count keeps its place, so the counts of a species stay in step with Times. A
    // species without a column has an empty list instead, as the third one shows.
    ASSERT_EQ(o.Counts[1].size(), 2U);
    EXPECT_EQ(o.Counts[1][0], 4);
    EXPECT_TRUE(IsMissing(o.Counts[1][1]));
    EXPECT_TRUE(o.Counts[2].empty());
    // Two pelts and one lynx; the missing cell is not counted.
    EXPECT_EQ(PresentCounts(o), 3U);
}

TEST(ReadObservations, ACellOfOnlyBlanksIsAMissingCount) {
    // Spreadsheets write an empty cell between separators as blanks, tabs included.
    const TObservations o = ReadObservations("t,Hare,Lynx\n0,1, \n1, ,3\n2,\t,4\n", Names);
    ASSERT_EQ(o.Counts[0].size(), 3U);
    EXPECT_EQ(o.Counts[0][0], 1);
    EXPECT_TRUE(IsMissing(o.Counts[0][1]));
    EXPECT_TRUE(IsMissing(o.Counts[0][2]));
    EXPECT_TRUE(IsMissing(o.Counts[1][0]));
    EXPECT_EQ(o.Counts[1][1], 3);
    EXPECT_EQ(o.Counts[1][2], 4);
    EXPECT_EQ(PresentCounts(o), 3U);
}

TEST(ReadObservations, ACountOfZeroIsCountedNotRefused) {
    // A species that has died out, or was not seen that year.
    const TObservations o = ReadObservations("Year,Hare,Lynx\n1900,10,0\n1901,0,2\n1902,0.0,+0\n", Names);
    EXPECT_EQ(o.Counts[0], (std::vector<double>{10, 0, 0}));
    EXPECT_EQ(o.Counts[1], (std::vector<double>{0, 2, 0}));
    // The three zeros count as observations, unlike empty cells; "0.0" and "+0" are zeros as well.
    EXPECT_EQ(PresentCounts(o), 6U);
}

TEST(ReadObservations, ShortRowsQuotesAndLineEndsOfSpreadsheets) {
    // Combines a byte order mark before the comment, \r\n line ends, a quoted comma and a last row
    // one cell short. "hare, snowshoe" is not the name Hare, so that column is placed by order,
    // while Wolf is placed by name.
    const TObservations o = ReadObservations(
        "\xEF\xBB\xBF# from a spreadsheet\r\n\"time\",\"hare, snowshoe\",Wolf\r\n0,\"1\",2\r\n1,3\r\n",
        Names);
    EXPECT_EQ(o.ColumnNames[0], "hare, snowshoe");
    EXPECT_EQ(o.ColumnNames[2], "Wolf");
    EXPECT_FALSE(o.HasCounts[1]);
    EXPECT_EQ(o.Counts[0], (std::vector<double>{1, 3}));
    EXPECT_EQ(o.Counts[2][0], 2);
    EXPECT_TRUE(IsMissing(o.Counts[2][1]));
}

TEST(ReadObservations, AnExportedRunReadsBack) {
    TModelParameters p = ChainInputs(6);
    // The comma, the quotes and the leading minus all have to survive the export, or the column
    // would no longer match its species.
    p.Name2 = "-snake, \"the\" long one";
    const TTrajectory Run = ComputeRun(p);
    const TObservations o = ReadObservations(RunAsCsv(p, Run), {p.Name1, p.Name2, p.Name3});
    // Compared exactly, so the export has to write enough digits for each double to read back
    // unchanged.
    ASSERT_EQ(o.Times, Run.T);
    EXPECT_EQ(o.FirstTime, 0);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        EXPECT_EQ(o.ColumnNames[s], NameOf(p, s));
        EXPECT_EQ(o.Counts[s], SeriesOf(Run, s)) << s;
    }
}

TEST(ReadObservations, TheExportCarriesTheCountsInTheRowsOfTheirSamples) {
    TModelParameters p = ChainInputs(5);
    p.Name3 = "wolf";
    // Counts at 1 and 2.5 years and one beyond the 5 years of the run, which has no row for it.
    const TObservations o = ReadObservations("year,mouse,snake\n1900,1,\n1901,2,3\n1902.5,4,5\n1906,6,7\n",
                                             {p.Name1, p.Name2, p.Name3});
    const std::string Text = RunsAsCsv(p, ComputeRun(p), {}, o);
    std::vector<std::string> Lines;
    std::stringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);) {
        Lines.push_back(Line);
    }
    EXPECT_EQ(Lines[3], "# observed: time 0 is 1900 in the observations");
    // Only species with observed counts get an extra column, so wolf has none.
    EXPECT_EQ(Lines[4], "t,mouse,snake,wolf,mouse (observed),snake (observed)");
    const auto EndsWith = [](const std::string& Line, const std::string& End) {
        return Line.size() >= End.size() && Line.compare(Line.size() - End.size(), End.size(), End) == 0;
    };
    EXPECT_TRUE(EndsWith(Lines[5], ",1,")) << Lines[5];               // sample 0
    EXPECT_TRUE(EndsWith(Lines[5 + SamplesPerYear], ",2,3"));         // sample 240
    // Evaluated from the left: 240 * 5 / 2 = 600. With 5 / 2 taken first, whole-number division
    // would give row 480.
    EXPECT_TRUE(EndsWith(Lines[5 + SamplesPerYear * 5 / 2], ",4,5")); // sample 600
    EXPECT_TRUE(EndsWith(Lines[6], ",,")) << Lines[6];                // no count
    // Five lines up to the header, then samples 0 to 1200: 1206 lines, so the counts add no rows
    // of their own.
    EXPECT_EQ(Lines.size(), 5U + 5 * SamplesPerYear + 1);
    EXPECT_EQ(Text.find(",6,7"), std::string::npos);
    // Without observations the text is the export as it was.
    EXPECT_EQ(RunsAsCsv(p, ComputeRun(p), {}), RunAsCsv(p, ComputeRun(p)));
}

TEST(ReadObservations, TheShippedHareAndLynxPelts) {
    std::ifstream File(ZRV_DATA_DIR "/hare_lynx.csv", std::ios::binary);
    ASSERT_TRUE(File);
    std::stringstream Text;
    Text << File.rdbuf();
    EXPECT_NE(Text.str().find("# "), std::string::npos);
    const TObservations o = ReadObservations(Text.str(), {"Mouse", "Snake", "Falcon"});
    EXPECT_EQ(o.FirstTime, 1900);
    ASSERT_EQ(o.Times.size(), 21U);
    EXPECT_EQ(o.Times.back(), 20);
    // Neither name matches a species given here, so the columns go to the first two in order.
    EXPECT_EQ(o.ColumnNames[0], "Hare");
    EXPECT_EQ(o.ColumnNames[1], "Lynx");
    EXPECT_FALSE(o.HasCounts[2]);
    EXPECT_EQ(o.Counts[0][3], 77.4);
    EXPECT_EQ(o.Counts[1][4], 59.4);
    // 21 years of two species, with no cell missing.
    EXPECT_EQ(PresentCounts(o), 42U);
}

} // namespace
