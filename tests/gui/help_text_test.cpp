// SPDX-License-Identifier: GPL-3.0-or-later
// Reading help files and the first-occurrence replacement, without a window.
#include "frame/help_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the text functions behind the help viewer on their own: finding invalid UTF-8, replacing
// a first match, measuring the longest unbroken run and reading a file. The first two run through
// tables whose rows name themselves or their text on failure, and the file test works in its own
// temporary directory.
struct TUtf8Case {
    const char* Name;
    QByteArray Bytes;
    // Counted from 1, with 0 for valid text: the latin-1 case has two line breaks before its bad
    // byte, hence 3.
    std::size_t Line;
};

TEST(HelpText, FirstInvalidUtf8LineFindsTheLineOfTheFirstBadSequence) {
    const TUtf8Case Cases[] = {
        {"empty", "", 0},
        {"ascii", "plain\ntext\n", 0},
        {"two, three and four bytes", "\xC2\xB7 \xE2\x82\x80 \xE2\x80\x93 \xF0\x9F\x90\x81", 0},
        {"latin-1 byte", "ok\nok\nLotka\xE9Volterra", 3},
        {"stray continuation byte", "\x80", 1},
        {"overlong slash", "a\n\xC0\xAF", 2},
        {"overlong three bytes", "\xE0\x80\xAF", 1},
        {"surrogate", "\xED\xA0\x80", 1},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"largest code point", "\xF4\x8F\xBF\xBF", 0},
        {"cut at the end", "ok\n\xE2\x82", 2},
        {"lead byte without continuation", "\xE2(\x80", 1},
        {"F5 lead byte", "\xF5\x80\x80\x80", 1},
    };
    for (const TUtf8Case& Case : Cases) {
        EXPECT_EQ(FirstInvalidUtf8Line(Case.Bytes.constData(), static_cast<std::size_t>(Case.Bytes.size())),
                  Case.Line)
            << Case.Name;
    }
}

TEST(HelpText, ReplaceFirstChangesOnlyTheFirstExactMatch) {
    // "U0 u0" shows that case matters, since the capital is passed over, and "menu0" that a match
    // may lie inside a word.
    const std::tuple<const char*, const char*, const char*> Cases[] = {
        {"u0 u0", "u0", "U u0"},          {"U0 u0", "u0", "U0 U"}, {"menu0", "u0", "menU"},
        {"none here", "u0", "none here"}, {"", "u0", ""},
    };
    for (const auto& [Text, Pattern, Expected] : Cases) {
        QString Result = QString::fromUtf8(Text);
        ReplaceFirst(Result, QString::fromUtf8(Pattern), QStringLiteral("U"));
        EXPECT_EQ(Result, QString::fromUtf8(Expected)) << Text;
    }
}

TEST(HelpText, LongestUnbrokenRunCountsBetweenBlanksAndBreaks) {
    EXPECT_EQ(LongestUnbrokenRun(QString()), 0);
    // The runs are 2, 4 and 3 characters long, so the answer is 4.
    EXPECT_EQ(LongestUnbrokenRun(QStringLiteral("ab abcd\nabc")), 4);
    // A tab ends a run as well; counted as part of it, the result would be 8.
    EXPECT_EQ(LongestUnbrokenRun(QStringLiteral("ab\tabcde")), 5);
}

TEST(HelpText, ReadHelpFileKeepsTheTextAndNamesTheFileWhenItFails) {
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath("text.txt");
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("a \xE2\x82\x80\r\n\r\nb\n");
    File.close();
    // Each CR LF becomes one line break, the empty line stays, and the break at the end of the
    // file is dropped.
    EXPECT_EQ(ReadHelpFile(Name), QString::fromUtf8("a \u2080\n\nb"));
    try {
        ReadHelpFile(Dir.filePath("absent.txt"));
        FAIL() << "no failure for a missing file";
    } catch (const THelpFileError& Failure) {
        EXPECT_NE(std::string(Failure.what()).find("absent.txt"), std::string::npos) << Failure.what();
    }
}

} // namespace
