// SPDX-License-Identifier: GPL-3.0-or-later
#include "ini_reader.h"

#include "number_text.h"

#include <ini.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

TIniReader TIniReader::FromText(const std::string& Text) {
    TIniReader Reader;
    UsePlainIniRules();
    // A line that is neither a section, a key=value pair nor a comment is skipped; the rest still counts.
    ini_parse_string(Text.c_str(), &TIniReader::StoreValue, &Reader);
    return Reader;
}

int TIniReader::StoreValue(void* Reader, const char* Section, const char* Key, const char* Value) {
    auto& Keys = static_cast<TIniReader*>(Reader)->Sections[LowerCase(std::string(TrimBlanks(Section)))];
    Keys.emplace(LowerCase(Key), Value ? Value : "");
    return 1;
}

std::string TIniReader::ReadString(const std::string& Section, const std::string& Key,
                                   const std::string& Default) const {
    const auto FoundSection = Sections.find(LowerCase(Section));
    if (FoundSection == Sections.end()) {
        return Default;
    }
    const auto FoundKey = FoundSection->second.find(LowerCase(Key));
    return FoundKey == FoundSection->second.end() ? Default : FoundKey->second;
}
