// SPDX-License-Identifier: GPL-3.0-or-later
// The fit to observations as the page sees it: the model's reader of observation files, the check
// and the fit itself (Ceres Solver, the desktop's own code), and the texts its window shows. Plain
// JavaScript values in and out; nothing here computes or words anything the model does not.
#include "model/fit.h"
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/observations.h"
#include "model/population_model.h"
#include "model/run_reading.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <string>
#include <utility>

using emscripten::val;

namespace {

TTranslate Translation(const val& Translate) {
    if (Translate.isUndefined() || Translate.isNull()) {
        return KeepEnglish;
    }
    return [Translate](const char* English) { return Translate(std::string(English)).as<std::string>(); };
}

char Separator(const std::string& Text) {
    return Text.empty() ? '.' : Text[0];
}

// The same names and order as the page's parameters (web/src/model.ts).
constexpr const char* NumberNames[] = {"N0", "P0", "Q0", "A", "B", "C", "D", "E", "F", "G"};

TModelParameters ParametersFrom(const val& Object) {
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

val ParametersTo(const TModelParameters& P) {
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

val NumbersTo(const std::vector<double>& Values) {
    val Array = val::array();
    for (double Value : Values) {
        Array.call<void>("push", Value);
    }
    return Array;
}

// Observations as plain data, which crosses to a worker as it is: NaN marks a missing count.
val ObservationsTo(const TObservations& o) {
    val Object = val::object();
    Object.set("FirstTime", o.FirstTime);
    Object.set("Times", NumbersTo(o.Times));
    val Has = val::array(), Names = val::array(), Counts = val::array();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Has.call<void>("push", o.HasCounts[s]);
        Names.call<void>("push", o.ColumnNames[s]);
        Counts.call<void>("push", NumbersTo(o.Counts[s]));
    }
    Object.set("HasCounts", Has);
    Object.set("ColumnNames", Names);
    Object.set("Counts", Counts);
    return Object;
}

TObservations ObservationsFrom(const val& Object) {
    TObservations o;
    o.FirstTime = Object["FirstTime"].as<double>();
    o.Times = emscripten::convertJSArrayToNumberVector<double>(Object["Times"]);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const auto i = static_cast<int>(s);
        o.HasCounts[s] = Object["HasCounts"][i].as<bool>();
        o.ColumnNames[s] = Object["ColumnNames"][i].as<std::string>();
        o.Counts[s] = emscripten::convertJSArrayToNumberVector<double>(Object["Counts"][i]);
    }
    return o;
}

TFitChoice ChoiceFrom(const val& Fields) {
    TFitChoice Choice;
    for (const int Field : emscripten::convertJSArrayToNumberVector<int>(Fields)) {
        Choice.push_back(static_cast<TInputField>(Field));
    }
    return Choice;
}

TMisfitMeasure MeasureFrom(const std::string& Name) {
    return Name == "Counts" ? TMisfitMeasure::Counts : TMisfitMeasure::LogCounts;
}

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

val OptionalTo(const std::optional<double>& Value) {
    return Value ? val(*Value) : val::null();
}

// The fit, from the page's worker: Progress(done, total) as it goes. Without threads here the local
// fits run one after another and each run is computed by ComputeTrajectory, which the engine's lanes
// equal bit for bit: the desktop's fit, the same arithmetic.
val FitOf(const val& Observations, const val& Start, const val& Fields, const std::string& Measure,
          const val& Progress) {
    TFitControl Control;
    Control.Evaluation = TFitEvaluation::OneAtATime;
    if (!Progress.isUndefined() && !Progress.isNull()) {
        Control.Progress = [&Progress](std::int64_t Done, std::int64_t Total) {
            Progress(static_cast<double>(Done), static_cast<double>(Total));
        };
    }
    TFitResult r;
    FitObservations(ObservationsFrom(Observations), ParametersFrom(Start), ChoiceFrom(Fields),
                    MeasureFrom(Measure), r, Control);
    val Result = val::object();
    Result.set("fitted", ParametersTo(r.Fitted));
    val Inputs = val::array();
    for (const TFittedInput& Input : r.FittedInputs) {
        val One = val::object();
        One.set("field", static_cast<int>(Input.Field));
        One.set("standardError", Input.StandardError);
        One.set("poorlyDetermined", Input.PoorlyDetermined);
        Inputs.call<void>("push", One);
    }
    Result.set("inputs", Inputs);
    Result.set("misfitBefore", r.MisfitBefore);
    Result.set("misfitAfter", r.MisfitAfter);
    Result.set("residualCount", static_cast<double>(r.Residuals));
    Result.set("converged", r.Converged);
    Result.set("preyEquilibrium", OptionalTo(r.PreyEquilibrium));
    Result.set("predatorEquilibrium", OptionalTo(r.PredatorEquilibrium));
    Result.set("modelRuns", static_cast<double>(r.ModelRuns));
    Result.set("startingPoints", static_cast<double>(r.StartingPoints));
    Result.set("localFitsRun", static_cast<double>(r.LocalFitsRun));
    val Residuals = val::array();
    for (const TFitResult::TResidual& One : r.ResidualValues) {
        val Shown = val::object();
        Shown.set("time", One.Time);
        Shown.set("species", static_cast<int>(One.Species));
        Shown.set("value", One.Value);
        Residuals.call<void>("push", Shown);
    }
    Result.set("residuals", Residuals);
    return Result;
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
    emscripten::function("fitObservations", &FitOf);
    emscripten::function("roundToError", &RoundToErrorOf);
    emscripten::function("shortNumber", &ShortNumber);
    emscripten::function("exactNumberText", &ExactText);
    emscripten::function("parseReal", &ParseRealOf);
    emscripten::function("phaseReadoutLine", &PhaseLineOf);
    emscripten::function("fitYears", &FitYearsOf);
}
