// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ini_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Turns INI text, from a string or a file, into a reader and checks what it answers. Lookups go
// through one table: a parameterized test parses a case's text, asks for one key with a fallback
// and compares the raw string. Separate tests follow line numbers and skipped lines. The file
// tests share a fixture that names a scratch file after the running test and removes it at the
// end.
struct TLookupCase {
    const char* Name;
    const char* Text;
    const char* Section;
    const char* Key;
    const char* Expected;
};

class IniReaderLookup : public ::testing::TestWithParam<TLookupCase> {};

// No case's text holds the word "default", so the fallback cannot be mistaken for a value: "time="
// gives an empty string, an absent key gives "default".
TEST_P(IniReaderLookup, GivesTheValueAsWritten) {
    const TLookupCase& Case = GetParam();
    EXPECT_EQ(TIniReader::FromText(Case.Text).ReadString(Case.Section, Case.Key, "default"), Case.Expected);
}

// The lambda at the end makes the test names from Name, so a new case needs a unique one of
// letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReaderLookup,
    ::testing::Values(
        TLookupCase{"CapitalsInFile", "[SAMPLE7]\nN0=5\n", "Sample7", "n0", "5"},
        TLookupCase{"CapitalsInLookUp", "[sample7]\nn0=5\n", "SAMPLE7", "N0", "5"},
        TLookupCase{"BlanksAroundRemoved", "[S]\n  n0 =  12.5  \n", "S", "n0", "12.5"},
        TLookupCase{"QuotesKept", "[S]\nSpecies1=\"mouse\"\n", "S", "Species1", "\"mouse\""},
        TLookupCase{"NothingAfterEquals", "[S]\ntime=\n", "S", "time", ""},
        TLookupCase{"SemicolonInsideValueKept", "[S]\na=0.5 ; per year\n", "S", "a", "0.5 ; per year"},
        TLookupCase{"IndentedLineIsItsOwnKey", "[S]\na=1\n  b=2\n", "S", "b", "2"},
        TLookupCase{"IndentedLineDoesNotExtendThePrevious", "[S]\na=1\n  b=2\n", "S", "a", "1"},
        TLookupCase{"FirstOccurrenceWins", "[S]\na=1\na=2\n", "S", "a", "1"},
        TLookupCase{"WindowsLineEnds", "[S]\r\na=1\r\nb=2\r\n", "S", "a", "1"},
        TLookupCase{"SectionNameTrimmed", "[ Sample1 ]\na=3\n", "Sample1", "a", "3"},
        TLookupCase{"CommentLinesIgnored", "[S]\n;a=1\n#a=2\na=3\n", "S", "a", "3"},
        TLookupCase{"MalformedLinesSkipped", "garbage\n[S]\nno equals here\nx=1\n", "S", "x", "1"},
        TLookupCase{"UnclosedSectionSkipped", "[S]\nx=1\n[broken\nx=2\n", "S", "x", "1"},
        TLookupCase{"OtherSectionsApart", "[A]\nx=1\n[B]\nx=2\n", "B", "x", "2"},
        TLookupCase{"MissingKey", "[S]\nx=1\n", "S", "y", "default"},
        TLookupCase{"MissingSection", "[S]\nx=1\n", "T", "x", "default"},
        TLookupCase{"KeyBeforeAnySectionBelongsToNone", "x=1\n[S]\n", "S", "x", "default"},
        TLookupCase{"EmptyText", "", "S", "x", "default"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(IniReader, ReadsALongLineWhole) {
    const std::string Long(5000, 'm');
    const TIniReader Reader = TIniReader::FromText("[S]\nSpecies1=" + Long + "\nn0=7\n");
    EXPECT_EQ(Reader.ReadString("S", "Species1", ""), Long);
    // The key behind the long line must still be found, so the tail of that line has not swallowed
    // what follows.
    EXPECT_EQ(Reader.ReadString("S", "n0", ""), "7");
}

// Lines are counted as an editor counts them: from 1, over comments, blank lines, Windows line ends,
// a byte order mark and lines longer than inih's first buffer.
TEST(IniReader, TellsTheLineOfEachValueAndHeading) {
    const std::string Long(5000, 'm');
    const TIniReader Reader =
        TIniReader::FromText("\xEF\xBB\xBF[Sample1]\r\n; comment\r\n\r\nSpecies1=" + Long +
                             "\r\nn0=7\r\n  [ Empty ]  \n[sample1]\nn0=8\nq0=2\n");
    EXPECT_EQ(Reader.LineOf("SAMPLE1", "Species1"), 4);
    EXPECT_EQ(Reader.LineOf("Sample1", "n0"), 5); // the first occurrence, as ReadString gives it
    EXPECT_EQ(Reader.LineOf("Sample1", "q0"), 9);
    // Zero means that there is no such line.
    EXPECT_EQ(Reader.LineOf("Sample1", "time"), 0);
    EXPECT_EQ(Reader.LineOf("Empty", "n0"), 0);
    // Lookups merge the two Sample1 sections, but the list of headings keeps both, hence three
    // entries.
    ASSERT_EQ(Reader.SectionLines().size(), 3u);
    EXPECT_EQ(Reader.SectionLines()[0].Name, "Sample1");
    EXPECT_EQ(Reader.SectionLines()[0].Line, 1);
    EXPECT_EQ(Reader.SectionLines()[1].Name, "Empty");
    EXPECT_EQ(Reader.SectionLines()[1].Line, 6);
    EXPECT_EQ(Reader.SectionLines()[2].Line, 7);
    EXPECT_EQ(Reader.FirstSkippedLine(), 0);
}

TEST(IniReader, TellsTheFirstLineItSkipped) {
    // Both faults count as skipped lines, and the earlier is told: 4, not the unclosed heading at
    // 5.
    EXPECT_EQ(TIniReader::FromText("[S]\nx=1\n\nno equals here\n[broken\n").FirstSkippedLine(), 4);
    EXPECT_EQ(TIniReader::FromText("[S]\nx=1\n[broken\n").FirstSkippedLine(), 3);
}

class IniReaderFile : public ::testing::Test {
protected:
    // One file per test: the tests of this suite may run at the same time.
    std::string FileName = ::testing::TempDir() + "ini_reader_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
    // Binary mode keeps line ends as given. The stream closes on return, so the content is in the
    // file before a reader opens it.
    void Write(const std::string& Content) {
        std::ofstream File(FileName, std::ios::binary | std::ios::trunc);
        File << Content;
    }
    void TearDown() override { std::remove(FileName.c_str()); }
};

TEST_F(IniReaderFile, MissingFileReadsAsEmpty) {
    const TIniReader Reader = TIniReader::FromFile(::testing::TempDir() + "no such file.ini");
    EXPECT_EQ(Reader.ReadString("Sample7", "n0", "0"), "0");
}

TEST_F(IniReaderFile, ADirectoryReadsAsEmpty) {
    const TIniReader Reader = TIniReader::FromFile(::testing::TempDir());
    EXPECT_EQ(Reader.ReadString("Sample7", "n0", "0"), "0");
}

// Neither has an end: reading them would wait for a writer, or read until memory runs out.
TEST_F(IniReaderFile, APipeOrADeviceReadsAsEmptyWithoutWaiting) {
    // mkfifo fails on a name that exists, so a leftover of an aborted run has to go first.
    std::remove(FileName.c_str());
    ASSERT_EQ(mkfifo(FileName.c_str(), 0600), 0);
    EXPECT_EQ(TIniReader::FromFile(FileName).ReadString("Sample7", "n0", "0"), "0");
    EXPECT_EQ(TIniReader::FromFile("/dev/zero").ReadString("Sample7", "n0", "0"), "0");
}

TEST_F(IniReaderFile, ReadsOnceAndAnswersFromMemory) {
    Write("[Sample1]\nn0=10\n");
    const TIniReader Reader = TIniReader::FromFile(FileName);
    // Changes the file behind the reader's back; a reader that went back to it would answer 99.
    Write("[Sample1]\nn0=99\n");
    EXPECT_EQ(Reader.ReadString("Sample1", "n0", "0"), "10");
}

} // namespace
