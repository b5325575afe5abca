// SPDX-License-Identifier: GPL-3.0-or-later
// A read-once INI file: sections of key=value lines, looked up without regard to letter case.
#pragma once

#include <map>
#include <string>
#include <vector>

class TIniReader {
public:
    // Reads the whole file now; a file that is missing or cannot be read gives an empty reader.
    static TIniReader FromFile(const std::string& FileName);
    // Parses INI text held in memory (the text ends at its first NUL character, as a file line would).
    static TIniReader FromText(const std::string& Text);

    // The value after the "=", blanks around it removed and quotes kept, or Default when the section
    // or the key is missing. The first occurrence of a key in a section wins.
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;

    // Where the text said what, by line number from 1, for messages about a file a user wrote.
    // The line of the value ReadString gives, or 0 when the section or the key is missing.
    int LineOf(const std::string& Section, const std::string& Key) const;
    struct TSectionLine {
        std::string Name; // blanks around removed, letter case as written
        int Line;
    };
    // Every section heading in the order of the text, also those with no key below them.
    const std::vector<TSectionLine>& SectionLines() const { return Headings; }
    // The first line that is neither a section heading, a key=value pair, a comment nor blank
    // (such lines are skipped), or 0 when there is none.
    int FirstSkippedLine() const { return SkippedLine; }

private:
    struct TValue {
        std::string Text;
        int Line;
    };
    // Section and key names are stored in lower case; the values as the file gives them.
    std::map<std::string, std::map<std::string, TValue>> Sections;
    std::vector<TSectionLine> Headings;
    int SkippedLine = 0;

    struct TParse;
    static char* ReadLine(char* Buffer, int Size, void* Parse);
    static int StoreValue(void* Parse, const char* Section, const char* Key, const char* Value);
};
