// SPDX-License-Identifier: GPL-3.0-or-later
// The exploration with sliders for the page: which fields have a slider, where a slider's position
// and its keys put a value, the parameter set the sliders make, and the lines the view shows above
// its picture. Plain JavaScript values in and out; the run itself is the page's run worker's.
#include "model/explore_run.h"
#include "model/graph_texts.h"
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/phase_analysis.h"
#include "model/population_model.h"
#include "web/binding/binding_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>

using binding_values::ParametersFrom;
using binding_values::ParametersTo;
using binding_values::Separator;
using binding_values::Translation;
using emscripten::val;

namespace {

// The fields with a slider in the desktop window's order: field number, name ("N0", "a" …), whether
// it is an initial population, its species (from 0) and its position at opening.
val ExploreSliders() {
    val Sliders = val::array();
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (!HasSlider(Field)) {
            continue;
        }
        const TNumericInput& Input = NumericInputOf(Field);
        val One = val::object();
        One.set("field", static_cast<int>(i));
        One.set("name", std::string(Input.Name));
        One.set("population", Input.Population);
        One.set("species", static_cast<int>(Input.Species));
        One.set("opening", OpeningPosition(Field));
        Sliders.call<void>("push", One);
    }
    return Sliders;
}

TSliderPositions PositionsFrom(const val& Positions) {
    TSliderPositions Result = OpeningPositions();
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        if (HasSlider(static_cast<TInputField>(i))) {
            Result[i] = Positions[i].as<std::int32_t>();
        }
    }
    return Result;
}

// The parameter set of the sliders at Positions (indexed by field) over Years, from Opening.
val ExploredParametersOf(const val& Opening, const val& Positions, std::int32_t Years) {
    return ParametersTo(ExploredParameters(ParametersFrom(Opening), PositionsFrom(Positions), Years));
}

// "StepDown", "StepUp", "PageDown" or "PageUp" on a slider at Position whose field held Opening.
std::int32_t KeyPositionOf(int Field, double Opening, std::int32_t Position, const std::string& Key) {
    TSliderKey Move = TSliderKey::StepDown;
    if (Key == "StepUp") {
        Move = TSliderKey::StepUp;
    } else if (Key == "PageDown") {
        Move = TSliderKey::PageDown;
    } else if (Key == "PageUp") {
        Move = TSliderKey::PageUp;
    }
    return KeyPosition(static_cast<TInputField>(Field), Opening, Position, Move);
}

// What the view shows of a parameter set: each field's value as the label beside its slider writes
// it (indexed by field, "" for the fields without a slider), the title, the rates line and the
// outlook, in the language of Translate.
val ExploredTexts(const val& Object, const std::string& DecimalSeparator, const val& Translate) {
    const TModelParameters Parameters = ParametersFrom(Object);
    const char Decimal = Separator(DecimalSeparator);
    const TTranslate Tr = Translation(Translate);
    val Values = val::array();
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        Values.call<void>("push", HasSlider(Field) ? FormatGeneral(ValueOf(Parameters, Field), Decimal)
                                                   : std::string());
    }
    val Texts = val::object();
    Texts.set("values", Values);
    Texts.set("title", GraphTitle(Parameters, Tr));
    Texts.set("rates", RatesLine(Parameters, Decimal, Tr));
    Texts.set("outlook", Tr(AnalyseRun(Parameters).Text.c_str()));
    return Texts;
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_explore) {
    emscripten::function("exploreSliders", &ExploreSliders);
    emscripten::function("exploredParameters", &ExploredParametersOf);
    emscripten::function("exploreKeyPosition", &KeyPositionOf);
    emscripten::function("exploredTexts", &ExploredTexts);
    emscripten::constant("exploreSliderSteps", ExploreSliderSteps);
    emscripten::constant("exploreMinimumYears", MinimumYears);
    emscripten::constant("exploreMaximumYears", MaximumYears);
}
