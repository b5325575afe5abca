// SPDX-License-Identifier: GPL-3.0-or-later
// The fit to observations as the page sees it: the model's reader of observation files, the choice
// and the check of a fit, and the texts its window shows; the fit itself is the fit worker's
// (fit_worker_binding.cpp). Plain JavaScript values in and out; nothing here computes or words
// anything the model does not.
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/observations.h"
#include "model/population_model.h"
#include "model/run_reading.h"

#include "web/binding/fit_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <string>
#include <utility>

using emscripten::val;
using namespace fit_values;

namespace {

// The file's observations, or the reader's refusal with its line and column.
val ReadObservationsOf(const std::string& Text, const val& SpeciesNames, const val& Translate) {
    std::array<std::string, SpeciesCount> Names;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Names[s] = SpeciesNames[static_cast<int>(s)].as<std::string>();
    }
    val Result = val::object();
    try {
        Result.set("observations", ObservationsTo(ReadObservations(Text, Names)));
    } catch (const TObservationsError& Failure) {
        Result.set("error", Failure.Text(Translation(Translate)));
    }
    return Result;
}

// The numeric inputs in the order of the input table, with the fields' numbers.
val NumericInputList() {
    val Array = val::array();
    for (const TNumericInput& Input : NumericInputs) {
        val One = val::object();
        One.set("field", static_cast<int>(Input.Field));
        One.set("name", std::string(Input.Name));
        Array.call<void>("push", One);
    }
    return Array;
}

val DefaultChoiceOf(const val& Observations) {
    val Array = val::array();
    for (const TInputField Field : DefaultFitChoice(ObservationsFrom(Observations))) {
        Array.call<void>("push", static_cast<int>(Field));
    }
    return Array;
}

val CheckFitOf(const val& Observations, const val& Start, const val& Fields, const std::string& Measure,
               const val& Translate) {
    const auto Refusal = CheckFit(ObservationsFrom(Observations), ParametersFrom(Start), ChoiceFrom(Fields),
                                  MeasureFrom(Measure), Translation(Translate));
    return Refusal ? val(*Refusal) : val::null();
}

// A fitted value to the precision of its standard error, as the fit window's table shows it.
val RoundToErrorOf(double Value, double Error, const std::string& DecimalSeparator) {
    const TValueWithError Rounded = RoundToError(Value, Error, Separator(DecimalSeparator));
    val Result = val::object();
    Result.set("value", Rounded.Value);
    Result.set("error", Rounded.Error);
    return Result;
}

// Six significant digits, as the fit window's table and notes show a start or a misfit.
std::string ShortNumber(double Value, const std::string& DecimalSeparator) {
    char Text[40];
    std::snprintf(Text, sizeof Text, "%.6g", Value);
    std::string Shown = Text;
    for (char& c : Shown) {
        if (c == '.') {
            c = Separator(DecimalSeparator);
        }
    }
    return Shown;
}

std::string ExactText(double Value) {
    return ExactNumberText(Value);
}

double ParseRealOf(const std::string& Text, const std::string& DecimalSeparator) {
    return ParseReal(Text, Separator(DecimalSeparator));
}

// The phase plane's line for Parameters' run: the equilibrium to the inputs' precision, the period.
std::string PhaseLineOf(const val& Parameters, const std::string& DecimalSeparator, const val& Translate) {
    const TModelParameters p = ParametersFrom(Parameters);
    return PhaseReadoutLine(p, ComputeRun(p), Separator(DecimalSeparator), Translation(Translate));
}

val FitYearsOf(const val& Observations) {
    return val(FitYears(ObservationsFrom(Observations)));
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_fit) {
    emscripten::function("readObservations", &ReadObservationsOf);
    emscripten::function("numericInputs", &NumericInputList);
    emscripten::function("defaultFitChoice", &DefaultChoiceOf);
    emscripten::function("checkFit", &CheckFitOf);
    emscripten::function("roundToError", &RoundToErrorOf);
    emscripten::function("shortNumber", &ShortNumber);
    emscripten::function("exactNumberText", &ExactText);
    emscripten::function("parseReal", &ParseRealOf);
    emscripten::function("phaseReadoutLine", &PhaseLineOf);
    emscripten::function("fitYears", &FitYearsOf);
}
