// SPDX-License-Identifier: GPL-3.0-or-later
// What every part of the binding passes across alike: the page's translation of the model's texts,
// its decimal separator, and a parameter set as a plain JavaScript object with the page's names
// (web/src/model.ts).
#pragma once

#include "model/population_model.h"
#include "model/text_translation.h"

#include <emscripten/val.h>

#include <cstddef>
#include <string>

namespace binding_values {

using emscripten::val;

// A function from the English text to the reader's; the English itself where the page gives none.
inline TTranslate Translation(const val& Translate) {
    if (Translate.isUndefined() || Translate.isNull()) {
        return KeepEnglish;
    }
    return [Translate](const char* English) { return Translate(std::string(English)).as<std::string>(); };
}

inline char Separator(const std::string& Text) {
    return Text.empty() ? '.' : Text[0];
}

// The same names and order as the page's parameters (web/src/model.ts).
constexpr const char* NumberNames[] = {"N0", "P0", "Q0", "A", "B", "C", "D", "E", "F", "G"};

inline TModelParameters ParametersFrom(const val& Object) {
    TModelParameters P;
    P.Name1 = Object["Name1"].as<std::string>();
    P.Name2 = Object["Name2"].as<std::string>();
    P.Name3 = Object["Name3"].as<std::string>();
    double* const Numbers[] = {&P.N0, &P.P0, &P.Q0, &P.A, &P.B, &P.C, &P.D, &P.E, &P.F, &P.G};
    for (std::size_t i = 0; i < 10; ++i) {
        *Numbers[i] = Object[NumberNames[i]].as<double>();
    }
    P.Years = Object["Years"].as<std::int32_t>();
    return P;
}

inline val ParametersTo(const TModelParameters& P) {
    val Object = val::object();
    Object.set("Name1", P.Name1);
    Object.set("Name2", P.Name2);
    Object.set("Name3", P.Name3);
    const double Numbers[] = {P.N0, P.P0, P.Q0, P.A, P.B, P.C, P.D, P.E, P.F, P.G};
    for (std::size_t i = 0; i < 10; ++i) {
        Object.set(NumberNames[i], Numbers[i]);
    }
    Object.set("Years", P.Years);
    return Object;
}

} // namespace binding_values
