// SPDX-License-Identifier: GPL-3.0-or-later
// A read-once INI file: sections of key=value lines, looked up without regard to letter case.
#pragma once

#include <map>
#include <string>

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

private:
    // Section and key names are stored in lower case; the values as the file gives them.
    std::map<std::string, std::map<std::string, std::string>> Sections;

    static int StoreValue(void* Reader, const char* Section, const char* Key, const char* Value);
};
