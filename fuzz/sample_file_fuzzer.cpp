// SPDX-License-Identifier: GPL-3.0-or-later
// The sample file reader and the loading of all ten samples over arbitrary file contents. Only
// TConversionError may escape a load; a load that completes shows all fourteen fields in their
// order, the names as stored, and the period as its plain decimal text; look-ups ignore letter case.
#include "model/number_text.h"
#include "model/sample_file.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string UpperCase(std::string Text) {
    for (char& Character : Text) {
        if (Character >= 'a' && Character <= 'z') {
            Character = static_cast<char>(Character - 'a' + 'A');
        }
    }
    return Text;
}

void LoadEverySample(const TIniReader& File, char Separator) {
    for (std::int32_t Number = 0; Number <= 11; ++Number) {
        TModelParameters Parameters;
        std::vector<std::pair<TInputField, std::string>> Shown;
        try {
            LoadSampleValues(
                File, Number, Separator, Parameters,
                [&Shown](TInputField Field, const std::string& Text) { Shown.emplace_back(Field, Text); });
        } catch (const TConversionError&) {
            if (Shown.size() < 3 || Shown.size() >= InputFieldCount)
                std::abort();
            continue;
        }
        if (Shown.size() != InputFieldCount)
            std::abort();
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            if (Shown[i].first != static_cast<TInputField>(i))
                std::abort();
        }
        if (Shown[0].second != Parameters.Name1 || Shown[1].second != Parameters.Name2 ||
            Shown[2].second != Parameters.Name3)
            std::abort();
        if (Shown.back().second != std::to_string(Parameters.Years))
            std::abort();
        const std::string Section = SampleSectionName(Number);
        for (const char* Key : {"Species1", "n0", "time"}) {
            if (File.ReadString(Section, Key, "\x01") !=
                File.ReadString(UpperCase(Section), UpperCase(Key), "\x01"))
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    const TIniReader File = TIniReader::FromText(std::string(reinterpret_cast<const char*>(Data), Size));
    for (char Separator : {'.', ','}) {
        LoadEverySample(File, Separator);
    }
    return 0;
}
