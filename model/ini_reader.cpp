// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_reader.h"

#include "number_text.h"

#include <ini.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

std::string LowerCase(std::string Text) {
    for (char& Character : Text) {
        if (Character >= 'A' && Character <= 'Z') {
            Character = static_cast<char>(Character - 'A' + 'a');
        }
    }
    return Text;
}

// inih's defaults differ from a plain INI reader in three ways that would change what a value is:
// an indented line would continue the previous value, " ;" would start a comment inside a value,
// and a long line would be cut into pieces. Lines grow on the heap up to the limit below instead.
void UsePlainIniRules() {
    ini_allow_multiline = false;
    ini_allow_inline_comments = false;
    ini_stop_on_first_error = false;
    ini_use_stack = false;
    ini_allow_realloc = true;
    ini_max_line = 1 << 20;
}

} // namespace

TIniReader TIniReader::FromFile(const std::string& FileName) {
    // Only a regular file has an end: a pipe would block the start until something writes to it,
    // and a device such as /dev/zero would be read until memory runs out. Like a folder, they read
    // as a missing file.
    std::error_code Failure;
    if (!std::filesystem::is_regular_file(FileName, Failure)) {
        return TIniReader();
    }
    std::ifstream File(FileName, std::ios::binary);
    if (!File) {
        return TIniReader();
    }
    std::ostringstream Content;
    Content << File.rdbuf();
    return FromText(Content.str());
}

// inih reads the text through ReadLine, one line per call (a long line in several calls), and calls
// StoreValue after each key=value line; the line being parsed is the one ReadLine began last.
struct TIniReader::TParse {
    TIniReader& Reader;
    const char* Next;
    std::size_t Left;
    int Line = 0;
    bool AtLineStart = true;
};

namespace {

bool IsSpace(char Character) {
    return Character == ' ' || Character == '\t' || Character == '\n' || Character == '\r' ||
           Character == '\f' || Character == '\v';
}

// A heading as inih takes it: after blanks (and a byte order mark on the first line), "[" up to the
// first "]"; a "[" without "]" is a malformed line, which inih reports.
bool SectionHeading(std::string_view Line, bool First, std::string& Name) {
    if (First && Line.substr(0, 3) == "\xEF\xBB\xBF") {
        Line.remove_prefix(3);
    }
    while (!Line.empty() && IsSpace(Line.front())) {
        Line.remove_prefix(1);
    }
    if (Line.empty() || Line.front() != '[') {
        return false;
    }
    const std::size_t Close = Line.find(']');
    if (Close == std::string_view::npos) {
        return false;
    }
    Name = std::string(TrimBlanks(Line.substr(1, Close - 1)));
    return true;
}

} // namespace

char* TIniReader::ReadLine(char* Buffer, int Size, void* Parse) {
    auto& Text = *static_cast<TParse*>(Parse);
    if (Text.Left == 0 || Size < 2) {
        return nullptr;
    }
    if (Text.AtLineStart) {
        Text.AtLineStart = false;
        ++Text.Line;
        const std::string_view Rest(Text.Next, Text.Left);
        std::string Name;
        if (SectionHeading(Rest.substr(0, Rest.find('\n')), Text.Line == 1, Name)) {
            Text.Reader.Headings.push_back({std::move(Name), Text.Line});
        }
    }
    char* Out = Buffer;
    while (Size > 1 && Text.Left != 0) {
        const char Character = *Text.Next++;
        --Text.Left;
        *Out++ = Character;
        if (Character == '\n') {
            Text.AtLineStart = true;
            break;
        }
        --Size;
    }
    *Out = '\0';
    return Buffer;
}

TIniReader TIniReader::FromText(const std::string& Text) {
    TIniReader Reader;
    UsePlainIniRules();
    TParse Parse{Reader, Text.c_str(), std::strlen(Text.c_str())};
    // A line that is neither a section, a key=value pair nor a comment is skipped; the rest still counts.
    const int FirstError = ini_parse_stream(&TIniReader::ReadLine, &Parse, &TIniReader::StoreValue, &Parse);
    // Below 0 inih ran out of memory, which says nothing about a line.
    Reader.SkippedLine = FirstError > 0 ? FirstError : 0;
    return Reader;
}

int TIniReader::StoreValue(void* Parse, const char* Section, const char* Key, const char* Value) {
    auto& Text = *static_cast<TParse*>(Parse);
    auto& Keys = Text.Reader.Sections[LowerCase(std::string(TrimBlanks(Section)))];
    Keys.emplace(LowerCase(Key), TValue{Value ? Value : "", Text.Line});
    return 1;
}

std::string TIniReader::ReadString(const std::string& Section, const std::string& Key,
                                   const std::string& Default) const {
    const auto FoundSection = Sections.find(LowerCase(Section));
    if (FoundSection == Sections.end()) {
        return Default;
    }
    const auto FoundKey = FoundSection->second.find(LowerCase(Key));
    return FoundKey == FoundSection->second.end() ? Default : FoundKey->second.Text;
}

int TIniReader::LineOf(const std::string& Section, const std::string& Key) const {
    const auto FoundSection = Sections.find(LowerCase(Section));
    if (FoundSection == Sections.end()) {
        return 0;
    }
    const auto FoundKey = FoundSection->second.find(LowerCase(Key));
    return FoundKey == FoundSection->second.end() ? 0 : FoundKey->second.Line;
}
