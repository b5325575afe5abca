// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts: reading a help file for the viewer and the first-occurrence replacements that
// write the initial values with a subscript zero. Plain functions, testable without a window.
#pragma once

#include "model/help_commands.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A help file that cannot be shown: missing, unreadable, not UTF-8 text, or too large.
class THelpFileError : public std::runtime_error {
public:
    explicit THelpFileError(const std::string& Message) : std::runtime_error(Message) {}
};

// Larger files are refused: the real help texts are a few tens of kilobytes, and a viewer that
// wraps a text of many megabytes would stop answering for a long time.
constexpr std::int64_t MaximumHelpFileSize = 1024 * 1024;

// The whole file as text with its line breaks (CR LF, LF or CR) as "\n", without a leading byte
// order mark and without the break that ends the last line. Throws THelpFileError.
QString ReadHelpFile(const QString& FileName);

// The 1-based line of the first byte sequence that is not UTF-8, or 0 when the whole text is.
std::size_t FirstInvalidUtf8Line(const char* Text, std::size_t Size);

// Breaking a word that is wider than the box costs time in the square of its length, so a text
// holding a run this long without a blank or line break is wrapped anywhere instead.
constexpr qsizetype LongestWordWrappedAtBlanks = 2000;

// The length of the longest run of characters without white space.
qsizetype LongestUnbrokenRun(const QString& Text);

// Replaces the first occurrence of Pattern (exact, case-sensitive), if there is one.
void ReplaceFirst(QString& Text, const QString& Pattern, const QString& Replacement);

// The file of Command in the language in place (the English one where it has no translation), read
// and with its replacements made. Throws THelpFileError.
QString HelpTextFor(const THelpCommand& Command);
