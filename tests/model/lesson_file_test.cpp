// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lesson_file.h"
#include "model/sample_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Checks how a lesson's text becomes samples with an observations path, how it is refused, and how
// a lesson is written so that the same reader takes it back. Most tests pass text straight to the
// reader, where an empty optional means success and a string is the refusal. The fixture near the
// end adds what only a real file can show: size, kind, permissions and growth during the read. The
// table of bad texts fixes each message with its line number, so a change in wording or in the
// order of the checks shows up there.
const char* const OneSample =
    "; prepared for class 7b\n"
    "[Sample1]\n"
    "Caption=Falcons and snakes\n"
    "Comment=Watch the falcons follow the snakes.\n"
    "Species1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
    "n0=150\np0=20\nq0=10\na=0.6\nb=0.015\nc=0.4\nd=0.004\ne=0.02\nf=0.8\ng=0.02\ntime=50\n";

TEST(LessonFile, ReadsOneSampleWithItsCaptionAndComment) {
    TLesson Lesson;
    ASSERT_EQ(ReadLessonText(OneSample, "lesson.zorvane", "/class", '.', Lesson), std::nullopt);
    ASSERT_EQ(Lesson.Samples.size(), 1u);
    EXPECT_EQ(Lesson.Samples[0].Number, 1);
    EXPECT_EQ(Lesson.Samples[0].Caption, "Falcons and snakes");
    EXPECT_EQ(Lesson.Samples[0].Comment, "Watch the falcons follow the snakes.");
    // The file keeps each value as the text it was written in, not as a converted number.
    EXPECT_EQ(Lesson.File.ReadString("Sample1", "g", ""), "0.02");
    EXPECT_EQ(Lesson.ObservationsPath, "");
}

// Every number of a sample, which a lesson must give.
const std::string Numbers =
    "n0=1\np0=2\nq0=3\na=0.6\nb=0.015\nc=0.4\nd=0.004\ne=0.02\nf=0.8\ng=0.02\ntime=50\n";

TEST(LessonFile, SamplesComeInTheOrderOfTheirNumbersAndAnUnnamedOneGetsItsNumber) {
    // The headings stand out of order on purpose: sorted as text, Sample10 would come before
    // Sample3. [SAMPLE1] shows that case does not matter in a heading, and [Other] that an unknown
    // section is passed over without a refusal.
    const std::string Text = "[Sample3]\nCaption=third\n" + Numbers + "[SAMPLE1]\n" + Numbers +
                             "[Other]\nx=y\n[Sample10]\n" + Numbers;
    TLesson Lesson;
    ASSERT_EQ(ReadLessonText(Text, "l", "", '.', Lesson), std::nullopt);
    ASSERT_EQ(Lesson.Samples.size(), 3u);
    EXPECT_EQ(Lesson.Samples[0].Number, 1);
    EXPECT_EQ(Lesson.Samples[0].Caption, "Sample 1");
    EXPECT_EQ(Lesson.Samples[1].Number, 3);
    EXPECT_EQ(Lesson.Samples[1].Caption, "third");
    EXPECT_EQ(Lesson.Samples[2].Number, 10);
}

TEST(LessonFile, TheShippedSampleFileIsALessonOfTenSamples) {
    // Binary mode hands over the bytes as they are. If the file cannot be opened, Text stays empty
    // and the read below is refused for holding no sample, so the test fails there.
    std::ifstream File(ZRV_SAMPLES_FILE, std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
    TLesson Lesson;
    ASSERT_EQ(ReadLessonText(Text, "samples.ini", "", '.', Lesson), std::nullopt);
    EXPECT_EQ(Lesson.Samples.size(), 10u);
}

TEST(LessonFile, ObservationsAreResolvedAgainstTheLessonsFolder) {
    const std::string Text = std::string("[Lesson]\nObservations=../data/counts.csv\n") + OneSample;
    TLesson Lesson;
    ASSERT_EQ(ReadLessonText(Text, "l", "/school/class", '.', Lesson), std::nullopt);
    // The .. is folded away: /school/class and ../data/counts.csv give /school/data/counts.csv,
    // without a class/.. left in the middle.
    EXPECT_EQ(Lesson.ObservationsPath, "/school/data/counts.csv");
}

// Name becomes part of the test's name, so it may hold only letters, digits and underscores and
// must differ from case to case. Text is a std::string because some cases hold NUL bytes, which a
// plain C string would end at.
struct TBadCase {
    const char* Name;
    std::string Text;
    std::string Message;
};

class BadLessonText : public ::testing::TestWithParam<TBadCase> {};

// Each refusal names the file and the line at fault, and leaves the lesson as it was.
TEST_P(BadLessonText, IsRefusedWithItsLine) {
    const TBadCase& Case = GetParam();
    TLesson Lesson;
    // A value set beforehand shows whether a refused read touches the lesson; an empty path could
    // not tell "left alone" from "cleared".
    Lesson.ObservationsPath = "kept";
    const auto Failure = ReadLessonText(Case.Text, "lesson.zorvane", "", '.', Lesson);
    ASSERT_TRUE(Failure.has_value());
    EXPECT_EQ(*Failure, Case.Message);
    EXPECT_EQ(Lesson.ObservationsPath, "kept");
    EXPECT_TRUE(Lesson.Samples.empty());
}

// Longer than the 60 bytes that a refusal quotes of a bad line. With 59 of these before a letter
// of two bytes, the letter fills bytes 60 and 61 and is dropped; with 58 it ends at byte 60 and
// stays.
const std::string Long(100, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLessonText,
    ::testing::Values(
        TBadCase{
            "NotASampleFile", "Year,Mice,Snakes\n0,150,20\n",
            "\"lesson.zorvane\", line 1: \"Year,Mice,Snakes\" is not a line of a sample file, which holds "
            "[sections], key=value lines and ; comments."},
        TBadCase{
            "StrayWordAfterASample", "[Sample1]\nn0=4\r\nwolves\r\n",
            "\"lesson.zorvane\", line 3: \"wolves\" is not a line of a sample file, which holds [sections], "
            "key=value lines and ; comments."},
        TBadCase{"LongBadLineQuotedShort", "[Sample1]\n" + Long + "\n",
                 "\"lesson.zorvane\", line 2: \"" + Long.substr(0, 60) +
                     "...\" is not a line of a sample file, which holds [sections], key=value lines and ; "
                     "comments."},
        // A letter of two bytes across the cut is left out whole, one before it is kept whole.
        TBadCase{"LongBadLineCutBeforeALetter", "[Sample1]\n" + Long.substr(0, 59) + "\xC3\xA4" + Long + "\n",
                 "\"lesson.zorvane\", line 2: \"" + Long.substr(0, 59) +
                     "...\" is not a line of a sample file, which holds [sections], key=value lines and ; "
                     "comments."},
        TBadCase{
            "LongBadLineCutAfterALetter", "[Sample1]\n" + Long.substr(0, 58) + "\xC3\xA4" + Long + "\n",
            "\"lesson.zorvane\", line 2: \"" + Long.substr(0, 58) +
                "\xC3\xA4...\" is not a line of a sample file, which holds [sections], key=value lines and ; "
                "comments."},
        TBadCase{"LongBadLineCutInALetterOfFour",
                 "[Sample1]\n" + Long.substr(0, 58) + "\xF0\x9F\xA6\x8A" + Long + "\n",
                 "\"lesson.zorvane\", line 2: \"" + Long.substr(0, 58) +
                     "...\" is not a line of a sample file, which holds [sections], key=value lines and ; "
                     "comments."},
        TBadCase{"UnclosedHeading", "[Sample1\nn0=4\n",
                 "\"lesson.zorvane\", line 1: \"[Sample1\" is not a line of a sample file, which holds "
                 "[sections], "
                 "key=value lines and ; comments."},
        TBadCase{"NoSampleSection", "; only a comment\n[Lesson]\nObservations=a.csv\n",
                 "\"lesson.zorvane\" holds no sample: a lesson has sections [Sample1] to [Sample10]."},
        TBadCase{"EmptyFile", "",
                 "\"lesson.zorvane\" holds no sample: a lesson has sections [Sample1] to [Sample10]."},
        TBadCase{
            "EleventhSample", "[Sample1]\nn0=1\n[Sample10]\nn0=1\n[Sample11]\nn0=1\n",
            "\"lesson.zorvane\", line 5: [Sample11] is not one of [Sample1] to [Sample10]: a lesson holds at "
            "most ten samples."},
        TBadCase{"SampleZero", "[Sample0]\n",
                 "\"lesson.zorvane\", line 1: [Sample0] is not one of [Sample1] to [Sample10]: samples are "
                 "numbered from 1, without leading zeros."},
        TBadCase{"LeadingZero", "[Sample1]\n" + Numbers + "[Sample03]\n" + Numbers,
                 "\"lesson.zorvane\", line 13: [Sample03] is not one of [Sample1] to [Sample10]: samples are "
                 "numbered from 1, without leading zeros."},
        // A number left out would read as 0: g = 0 starves the top predator without a word.
        TBadCase{"KeyLeftOut",
                 "[Sample1]\n" + Numbers + "\n[Sample2]\nCaption=No g\n" +
                     Numbers.substr(0, Numbers.find("g=")) + "time=50\n",
                 "\"lesson.zorvane\", line 14: [Sample2] gives no value of \"g\"; every sample of a lesson "
                 "gives n0, p0, q0, a to g and time."},
        TBadCase{"OnlyNames", "[Sample1]\nSpecies1=vole\n",
                 "\"lesson.zorvane\", line 1: [Sample1] gives no value of \"n0\"; every sample of a lesson "
                 "gives n0, p0, q0, a to g and time."},
        TBadCase{"TimeLeftOut", "[Sample4]\n" + Numbers.substr(0, Numbers.find("time=")),
                 "\"lesson.zorvane\", line 1: [Sample4] gives no value of \"time\"; every sample of a "
                 "lesson gives n0, p0, q0, a to g and time."},
        TBadCase{"RateNotANumber", "[Sample1]\nn0=4\n\n[Sample2]\nSpecies1=vole\nb=fast\n",
                 "\"lesson.zorvane\", line 6: the value \"fast\" of \"b\" in [Sample2] is not a number."},
        TBadCase{"FirstNumberNotANumber", "[Sample1]\nSpecies1=vole\nn0=many\n",
                 "\"lesson.zorvane\", line 3: the value \"many\" of \"n0\" in [Sample1] is not a number."},
        TBadCase{"EmptyValue", "[Sample1]\nq0=\n",
                 "\"lesson.zorvane\", line 2: the value \"\" of \"q0\" in [Sample1] is not a number."},
        TBadCase{
            "FractionOfYears", "[Sample1]\ntime=12.5\n",
            "\"lesson.zorvane\", line 2: the value \"12.5\" of \"time\" in [Sample1] is not a whole number."},
        TBadCase{"CommaUnderAPointLocale", "[Sample1]\na=0,5\n",
                 "\"lesson.zorvane\", line 2: the value \"0,5\" of \"a\" in [Sample1] is not a number."},
        TBadCase{"NulByte", std::string("[Sample1]\nn0=4\n\0\0\0", 18),
                 "\"lesson.zorvane\", line 3: the file holds binary data, not the text of a lesson."},
        TBadCase{"ControlByte", "[Sample1]\nSpecies1=mo\x01use\n",
                 "\"lesson.zorvane\", line 2: the file holds binary data, not the text of a lesson."},
        TBadCase{"Latin1", "[Sample1]\nSpecies1=Mus\xe9\n",
                 "\"lesson.zorvane\", line 2: the text is not UTF-8 but in another encoding (Latin-1, "
                 "perhaps); save the lesson as UTF-8 text."},
        // What is not UTF-8 by the standard's table: an overlong form, a surrogate, beyond U+10FFFF,
        // a character cut short at the end.
        TBadCase{"OverlongSlash", "[Sample1]\nSpecies1=a\xC0\xAF\n",
                 "\"lesson.zorvane\", line 2: the text is not UTF-8 but in another encoding (Latin-1, "
                 "perhaps); save the lesson as UTF-8 text."},
        TBadCase{"Surrogate", "[Sample1]\nSpecies1=a\xED\xA0\x80\n",
                 "\"lesson.zorvane\", line 2: the text is not UTF-8 but in another encoding (Latin-1, "
                 "perhaps); save the lesson as UTF-8 text."},
        TBadCase{"BeyondUnicode", "[Sample1]\nSpecies1=a\xF4\x90\x80\x80\n",
                 "\"lesson.zorvane\", line 2: the text is not UTF-8 but in another encoding (Latin-1, "
                 "perhaps); save the lesson as UTF-8 text."},
        TBadCase{"CutShortAtTheEnd", "[Sample1]\nSpecies1=a\xE2\x82",
                 "\"lesson.zorvane\", line 2: the text is not UTF-8 but in another encoding (Latin-1, "
                 "perhaps); save the lesson as UTF-8 text."},
        TBadCase{"EscapeByte",
                 "[Sample1]\nSpecies1=mo\x1B"
                 "use\n",
                 "\"lesson.zorvane\", line 2: the file holds binary data, not the text of a lesson."},
        TBadCase{"DeleteByte", "[Sample1]\nSpecies1=mo\x7Fuse\n",
                 "\"lesson.zorvane\", line 2: the file holds binary data, not the text of a lesson."},
        TBadCase{"Utf16LittleEndian", std::string("\xFF\xFE[\0S\0", 6),
                 "\"lesson.zorvane\", line 1: the text is UTF-16; save the lesson as UTF-8 text."},
        TBadCase{"Utf16BigEndian", std::string("\xFE\xFF\0[\0S", 6),
                 "\"lesson.zorvane\", line 1: the text is UTF-16; save the lesson as UTF-8 text."},
        TBadCase{"NotUtf8AndControlBytes", "[Sample1]\nSpecies1=Mus\xe9\n\x01\n",
                 "\"lesson.zorvane\", line 2: the file holds binary data, not the text of a lesson."},
        TBadCase{"PngPicture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                 "\"lesson.zorvane\", line 1: the file holds binary data, not the text of a lesson."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(LessonFile, TextWithAByteOrderMarkAndUtf8NamesIsText) {
    TLesson Lesson;
    // The mark stands directly before the first heading, so it has to be skipped or [Sample1]
    // would not be seen as a heading.
    ASSERT_EQ(ReadLessonText("\xEF\xBB\xBF[Sample1]\nSpecies1=Spitzmaus \xC3\xA4\n" + Numbers, "l", "", '.',
                             Lesson),
              std::nullopt);
    EXPECT_EQ(Lesson.File.ReadString("Sample1", "Species1", ""), "Spitzmaus \xC3\xA4");
    // The edges of UTF-8, up to the last character at the file's very end, are text.
    const std::string Edges =
        "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
    // Edges holds U+0080, U+07FF, U+0800, U+D7FF, U+E000, U+10000 and U+10FFFF: the first and last
    // characters of each length and both sides of the surrogates. Species1 comes last and without
    // a line end, so the final character closes the text. The lesson read before is replaced, not
    // added to.
    ASSERT_EQ(ReadLessonText("[Sample1]\n" + Numbers + "Species1=" + Edges, "l", "", '.', Lesson),
              std::nullopt);
    EXPECT_EQ(Lesson.File.ReadString("Sample1", "Species1", ""), Edges);
}

TEST(LessonFile, ACommaReadsWhereTheLocaleWritesOne) {
    TLesson Lesson;
    std::string Text = "[Sample1]\n" + Numbers;
    // Only a changes; b=0.015 and the others keep their points. The read passes, so under a comma
    // locale both signs are taken. Under a point locale the same 0,5 is refused, as the table of
    // bad texts shows.
    Text.replace(Text.find("a=0.6"), 5, "a=0,5");
    EXPECT_EQ(ReadLessonText(Text, "l", "", ',', Lesson), std::nullopt);
    EXPECT_EQ(Lesson.File.ReadString("Sample1", "a", ""), "0,5");
}

TEST(LessonInputTexts, StoreNumbersWithAPointAndAnEmptyNumberAsZero) {
    // The order is three names, three initial populations, the rates a to g and the time. Names
    // are stored as typed, with the leading blank of " falcon" and the empty second name, while
    // numbers are trimmed, so " 50 " becomes "50". A number such as 1e1 keeps its notation.
    TParameterTexts Fields = {"mouse", "",    " falcon", "150", "",    "1e1",  "0,6",
                              "0.015", "0,4", "4e-3",    "0",   "0,8", "0,02", " 50 "};
    TParameterTexts Stored;
    ASSERT_EQ(LessonInputTexts(Fields, ',', Stored), std::nullopt);
    const TParameterTexts Expected = {"mouse", "",    " falcon", "150", "0",   "1e1",  "0.6",
                                      "0.015", "0.4", "4e-3",    "0",   "0.8", "0.02", "50"};
    EXPECT_EQ(Stored, Expected);
}

TEST(LessonInputTexts, NameTheFirstNumberThatDoesNotConvert) {
    // Two numbers are bad, "x" at index 8, which is c, and "y" at index 10, which is e. Only the
    // first in field order is reported.
    TParameterTexts Fields = {"a",   "b", "c",   "1", "2",   "3",   "0.5",
                              "0.5", "x", "0.5", "y", "0.5", "0.5", "10"};
    TParameterTexts Stored;
    // Marks the output, to show that a failed conversion stores nothing, not even the names that
    // come before the bad number.
    Stored[0] = "untouched";
    const auto Failure = LessonInputTexts(Fields, '.', Stored);
    ASSERT_TRUE(Failure.has_value());
    EXPECT_EQ(Failure->Field, TInputField::C);
    EXPECT_EQ(Failure->Message, "\"x\" is not a valid number");
    EXPECT_EQ(Stored[0], "untouched");
    Fields[8] = "0.5";
    Fields[10] = "0.5";
    // With both rates mended, 7.5 is a valid number but not a whole one, and the time has to be
    // whole.
    Fields[13] = "7.5";
    EXPECT_EQ(LessonInputTexts(Fields, '.', Stored)->Field, TInputField::EndTime);
}

// What is written reads back as the same sample, through the same loader as the sample file's.
TEST(LessonFileText, ReadsBackAsTheSampleItWrote) {
    // The semicolon in the third name must not start a comment when read back: only a line that
    // begins with one is a comment here. The empty second name has to survive as well.
    const TParameterTexts Stored = {"mouse", "",    "falcon ; bird", "150", "0",   "10",   "0.6",
                                    "0.015", "0.4", "0.004",         "0",   "0.8", "0.02", "50"};
    const std::string Text = LessonFileText(Stored, "Two\r\nspecies", "Line one\nline two", "obs/counts.csv");
    TLesson Lesson;
    ASSERT_EQ(ReadLessonText(Text, "l", "/lessons", '.', Lesson), std::nullopt);
    ASSERT_EQ(Lesson.Samples.size(), 1u);
    // A caption takes one line of the file, so each line-end character becomes a blank: \r\n
    // leaves two.
    EXPECT_EQ(Lesson.Samples[0].Caption, "Two  species");
    EXPECT_EQ(Lesson.Samples[0].Comment, "Line one\nline two");
    EXPECT_EQ(Lesson.ObservationsPath, "/lessons/obs/counts.csv");
    TModelParameters Parameters;
    TParameterTexts Shown;
    // The loader fills Parameters with converted numbers and hands each field's text to the
    // callback. Collecting those texts allows a comparison with all that was written, not only
    // with the few parameters checked below.
    LoadSampleValues(Lesson.File, 1, '.', Parameters,
                     [&Shown](TInputField Field, const std::string& Value) { TextOf(Shown, Field) = Value; });
    EXPECT_EQ(Shown, Stored);
    EXPECT_EQ(Parameters.Name3, "falcon ; bird");
    EXPECT_EQ(Parameters.G, 0.02);
    EXPECT_EQ(Parameters.Years, 50);
}

// A comment keeps its lines: the first under Comment, as every reader of lesson files knows it, the
// others under Comment2, Comment3 …; blank lines inside stay, those at the end go.
TEST(LessonFileText, KeepsTheCommentsLinesWhereTheFirstReadsAsBefore) {
    const TParameterTexts Stored = {"mouse", "snake", "falcon", "150",  "50",  "10",   "0.6",
                                    "0.015", "0.4",   "0.004",  "0.02", "0.8", "0.02", "50"};
    // \r\n and \n both end a line, and blanks at the start of a line are dropped. The last line
    // looks like a heading; written after "Comment4=" it is an ordinary value and opens no second
    // sample.
    const std::string Comment = "Watch the falcons.\r\n\n  Then change g; see a·g = b·f.\n[Sample2]\n\n";
    const std::string Text = LessonFileText(Stored, "c", Comment, "");
    // The search starts at the line end before Comment and runs on to Species1, so it also proves
    // that nothing is written for the blank lines at the end. The blank line inside appears as an
    // empty Comment2.
    EXPECT_NE(Text.find("\nComment=Watch the falcons.\nComment2=\nComment3=Then change g; see a·g = b·f.\n"
                        "Comment4=[Sample2]\nSpecies1="),
              std::string::npos)
        << Text;
    TLesson Lesson;
    ASSERT_EQ(ReadLessonText(Text, "l", "/lessons", '.', Lesson), std::nullopt);
    ASSERT_EQ(Lesson.Samples.size(), 1u);
    // An empty Comment2 counts as a line and the reading goes on to Comment3. In the gap case
    // further down Comment2 is absent altogether, and there the comment ends.
    EXPECT_EQ(Lesson.Samples[0].Comment, "Watch the falcons.\n\nThen change g; see a·g = b·f.\n[Sample2]");
    // A file of one line, as every file saved before, reads as it did; a Comment3 without a Comment2
    // belongs to no comment.
    const std::string OneLine = LessonFileText(Stored, "c", "Only this", "");
    EXPECT_EQ(OneLine.find("Comment2"), std::string::npos);
    std::string Gap = OneLine;
    // Replaces the whole line, line end included, so that the stray key follows Comment directly.
    // The length is taken from the same text that is searched for; change both together.
    Gap.replace(Gap.find("Comment=Only this\n"), std::string("Comment=Only this\n").size(),
                "Comment=Only this\nComment3=stray\n");
    ASSERT_EQ(ReadLessonText(Gap, "l", "/lessons", '.', Lesson), std::nullopt);
    EXPECT_EQ(Lesson.Samples[0].Comment, "Only this");
}

TEST(LessonFileText, WritesNoLessonSectionWithoutObservations) {
    // The writer does not check its input: empty fields are written as empty values, though the
    // reader would refuse an empty number. LessonInputTexts is what turns them into 0 beforehand.
    const std::string Text = LessonFileText(TParameterTexts{}, "c", "", "");
    EXPECT_EQ(Text.find("[Lesson]"), std::string::npos);
    EXPECT_NE(Text.find("[Sample1]\nCaption=c\nComment=\nSpecies1=\n"), std::string::npos);
}

// The second argument is the path of the lesson file, not of its folder. The result is the inverse
// of what the reader does: it resolves ../data/counts.csv against /school/class to the same
// absolute path.
TEST(RelativeObservationsPath, IsSeenFromTheLessonsFolder) {
    EXPECT_EQ(RelativeObservationsPath("/school/data/counts.csv", "/school/class/lesson.zorvane"),
              "../data/counts.csv");
    EXPECT_EQ(RelativeObservationsPath("/school/class/counts.csv", "/school/class/lesson.zorvane"),
              "counts.csv");
}

// Gives each test a new folder of its own, so that tests running side by side cannot meet in a
// file name, and removes it with all that the test left in it.
class LessonFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        std::string Template = (fs::temp_directory_path() / "zrv_lesson_XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable string, and Folder may take
        // the name only afterwards.
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }
    // The file without permissions and the pipe go too: removing an entry takes rights on the
    // folder, not on the file.
    void TearDown() override { fs::remove_all(Folder); }
    std::string Write(const std::string& Name, const std::string& Text) {
        const std::string Path = Folder + "/" + Name;
        // The stream is a temporary, closed at the end of this statement, so the text has left its
        // buffer before the path is returned to a caller that reads it at once.
        std::ofstream(Path, std::ios::binary) << Text;
        return Path;
    }
    std::string Folder;
};

TEST_F(LessonFileOnDisk, ReadsAFileAndResolvesItsObservationsBesideIt) {
    // The section and key are in lower case, unlike in the other tests, so their case must not
    // matter either.
    const std::string Path =
        Write("l.zorvane", std::string("[lesson]\nobservations=counts.csv\n") + OneSample);
    TLesson Lesson;
    ASSERT_EQ(ReadLessonFile(Path, '.', Lesson), std::nullopt);
    EXPECT_EQ(Lesson.ObservationsPath, Folder + "/counts.csv");
    EXPECT_EQ(Lesson.Samples.size(), 1u);
}

TEST_F(LessonFileOnDisk, RefusesWhatCannotBeALesson) {
    // One byte over the limit: 262145 bytes. The message counts begun kilobytes, so it says 257
    // KB; rounded down it would claim 256 KB and contradict itself.
    const std::string Huge = Write("huge.zorvane", std::string(MaximumLessonFileBytes + 1, ';'));
    const std::string Locked = Write("locked.zorvane", OneSample);
    // Must come after the write, which needs the permission that is taken away here.
    chmod(Locked.c_str(), 0);
    const bool Root = geteuid() == 0; // root reads any file
    const std::string Gone = Folder + "/gone.zorvane";
    const std::string Pipe = Folder + "/pipe.zorvane";
    // Nobody writes to this pipe, so an ordinary open for reading would wait forever. The reader
    // has to tell by the kind of file, before it blocks, that this is no lesson. /dev/zero is the
    // opposite case, a source that never ends.
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    // An empty Message means that the read is expected to succeed, which happens to the locked
    // file under root.
    struct TCase {
        std::string Path, Message;
    } Cases[] = {
        {Huge,
         "\"" + Huge + "\" is too large for a lesson file: 257 KB, where a lesson takes at most 256 KB."},
        {Gone, "The lesson file \"" + Gone + "\" does not exist (any more)."},
        {Folder, "\"" + Folder + "\" is a folder, not a lesson file."},
        {"/dev/zero", "\"/dev/zero\" is not a file that can be read whole, so not a lesson file."},
        {Pipe, "\"" + Pipe + "\" is not a file that can be read whole, so not a lesson file."},
        {Locked, Root ? "" : "The lesson file \"" + Locked + "\" cannot be read: Permission denied."},
    };
    for (const TCase& Case : Cases) {
        // Adds the path to each failure inside the loop, as the checks are the same lines for
        // every case.
        SCOPED_TRACE(Case.Path);
        TLesson Lesson;
        const auto Failure = ReadLessonFile(Case.Path, '.', Lesson);
        if (Case.Message.empty()) {
            EXPECT_EQ(Failure, std::nullopt);
        } else {
            EXPECT_EQ(Failure, Case.Message);
            EXPECT_TRUE(Lesson.Samples.empty());
        }
    }
}

// The limit is the largest lesson there may be, not the smallest that is refused.
TEST_F(LessonFileOnDisk, ALessonOfExactlyTheLimitIsRead) {
    std::string Text = OneSample;
    // 100 bytes: the semicolon, 98 dashes and the line end.
    const std::string Comment = ";" + std::string(98, '-') + "\n";
    // Stops while at least one and less than two comment lines' worth of room is left, that is 100
    // to 199 bytes. The last line can therefore be cut to fit, and its count of dashes, the room
    // less 2, cannot go below zero.
    while (Text.size() + 2 * Comment.size() <= MaximumLessonFileBytes) {
        Text += Comment;
    }
    Text += ";" + std::string(MaximumLessonFileBytes - Text.size() - 2, '-') + "\n";
    ASSERT_EQ(Text.size(), 262144u);
    TLesson Lesson;
    EXPECT_EQ(ReadLessonFile(Write("full.zorvane", Text), '.', Lesson), std::nullopt);
    EXPECT_EQ(Lesson.Samples.size(), 1u);
    // One more line end is harmless as text, so only the size can be the reason for the refusal.
    const auto Failure = ReadLessonFile(Write("over.zorvane", Text + "\n"), '.', Lesson);
    ASSERT_TRUE(Failure.has_value());
    EXPECT_NE(Failure->find("is too large for a lesson file: 257 KB"), std::string::npos) << *Failure;
}

// A file that keeps growing while it is read is read no further than a lesson can be, and refused.
TEST_F(LessonFileOnDisk, AFileThatGrowsWhileReadIsRefusedAsTooLarge) {
    const std::string Path = Write("growing.zorvane", OneSample);
    // Both counters are shared by the two threads, hence atomic: the flag ends the writer, and the
    // count tells the test how far the file has grown.
    std::atomic<bool> StopWriting{false};
    std::atomic<std::uintmax_t> Written{0};
    std::thread Writer([&] {
        // Append mode keeps the valid lesson at the start, so the content gives no other reason
        // for a refusal.
        std::ofstream Out(Path, std::ios::binary | std::ios::app);
        const std::string Comment = ";" + std::string(4094, 'x') + "\n";
        while (!StopWriting) {
            // Each pass adds 4096 bytes and flushes them before counting, so the count does not
            // run ahead of what was handed to the system.
            Out << Comment << std::flush;
            Written += Comment.size();
        }
    });
    // Past the limit before the read begins, and growing on while it reads.
    while (Written <= 2 * MaximumLessonFileBytes) {
        std::this_thread::yield();
    }
    TLesson Lesson;
    const auto Failure = ReadLessonFile(Path, '.', Lesson);
    // The writer is stopped and joined before the first ASSERT. That macro returns on failure, and
    // destroying a thread that is still joinable would end the whole test program.
    StopWriting = true;
    Writer.join();
    ASSERT_TRUE(Failure.has_value());
    // The size in the message depends on the moment of the read, so only the words on both sides
    // of it are compared.
    EXPECT_NE(Failure->find("is too large for a lesson file"), std::string::npos) << *Failure;
    EXPECT_NE(Failure->find("where a lesson takes at most 256 KB."), std::string::npos) << *Failure;
    EXPECT_TRUE(Lesson.Samples.empty());
}

} // namespace
