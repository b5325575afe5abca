// SPDX-License-Identifier: GPL-3.0-or-later
// The whole input check and reduction over arbitrary texts in the fourteen fields (split at
// newlines). Whatever the texts, the checked read throws nothing and refuses a text that does not
// convert exactly where the plain read throws, and a set it accepts is one the model can run:
// populations not negative, one present, the period in bounds, every rate of an absent species 0,
// and a reduction exactly when a species is absent.
#include "model/number_text.h"
#include "model/parameter_input.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    TParameterTexts Texts;
    std::size_t Field = 0, Start = 0;
    for (std::size_t i = 0; i <= Input.size() && Field < InputFieldCount; ++i) {
        if (i == Input.size() || Input[i] == '\n') {
            Texts[Field++] = Input.substr(Start, i - Start);
            Start = i + 1;
        }
    }
    for (char Separator : {'.', ','}) {
        const TInputCheck Check = CheckInputTexts(Texts, Separator);
        // The checked read refuses a text that does not convert exactly where the plain read throws.
        bool Converts = true;
        try {
            TModelParameters Read;
            ReadParameterTexts(Texts, Separator, Read);
        } catch (const TConversionError&) {
            Converts = false;
        }
        const bool NotANumber = Check.Refusal && Check.Refusal->Kind == TRefusalKind::NotANumber;
        if (NotANumber == Converts)
            std::abort();
        if (Check.Refusal)
            continue;
        const TModelParameters& p = Check.Parameters;
        if (p.N0 < 0 || p.P0 < 0 || p.Q0 < 0 || !(p.N0 > 0 || p.P0 > 0 || p.Q0 > 0))
            std::abort();
        if (p.Years < 5 || p.Years > MaximumYears)
            std::abort();
        if (p.N0 == 0 && (p.A != 0 || p.B != 0 || p.D != 0 || !p.Name1.empty()))
            std::abort();
        if (p.P0 == 0 && (p.B != 0 || p.C != 0 || p.D != 0 || p.E != 0 || p.G != 0 || !p.Name2.empty()))
            std::abort();
        if (p.Q0 == 0 && (p.E != 0 || p.F != 0 || p.G != 0 || !p.Name3.empty()))
            std::abort();
        if ((Check.Reduction != nullptr) != ((p.N0 > 0) + (p.P0 > 0) + (p.Q0 > 0) < 3))
            std::abort();
    }
    return 0;
}
