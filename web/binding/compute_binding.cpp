// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis computations as the page's workers call them: the sweep read and checked on the
// page's thread, its runs computed in parts by the pool's workers, each with its own instance of the
// model, and the texts and CSV of the whole made from the parts. The numbers are the ensemble
// engine's, so every run's summary is bit for bit ComputeTrajectory's, as on the desktop.
#include "model/ensemble.h"
#include "model/input_table.h"
#include "model/parameter_input.h"
#include "model/population_model.h"
#include "model/sweep.h"
#include "model/sweep_csv.h"
#include "model/sweep_texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using emscripten::val;

namespace {

// The summaries of a run as doubles: per species late minimum, late maximum, mean and final.
constexpr std::size_t SummaryDoubles = 4 * SpeciesCount;

TTranslate Translation(const val& Translate) {
    if (Translate.isUndefined() || Translate.isNull()) {
        return KeepEnglish;
    }
    return [Translate](const char* English) { return Translate(std::string(English)).as<std::string>(); };
}

char Separator(const std::string& Text) {
    return Text.empty() ? '.' : Text[0];
}

TModelParameters ParametersFrom(const val& Object) {
    TModelParameters P;
    P.Name1 = Object["Name1"].as<std::string>();
    P.Name2 = Object["Name2"].as<std::string>();
    P.Name3 = Object["Name3"].as<std::string>();
    double* const Numbers[] = {&P.N0, &P.P0, &P.Q0, &P.A, &P.B, &P.C, &P.D, &P.E, &P.F, &P.G};
    const char* const Names[] = {"N0", "P0", "Q0", "A", "B", "C", "D", "E", "F", "G"};
    for (std::size_t i = 0; i < 10; ++i) {
        *Numbers[i] = Object[Names[i]].as<double>();
    }
    P.Years = Object["Years"].as<std::int32_t>();
    return P;
}

val DoublesTo(const std::vector<double>& Values) {
    return val(emscripten::typed_memory_view(Values.size(), Values.data())).call<val>("slice");
}

// A worker of the page has no threads: the engine's one thread is the worker itself.
std::thread InPlace(std::function<void()> Work) {
    Work();
    return std::thread();
}

std::vector<TRunSummary> SummariesFrom(const val& Doubles) {
    const std::vector<double> Flat = emscripten::convertJSArrayToNumberVector<double>(Doubles);
    std::vector<TRunSummary> Summaries(Flat.size() / SummaryDoubles);
    for (std::size_t m = 0; m < Summaries.size(); ++m) {
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            TSpeciesSummary& s = Summaries[m].Species[k];
            const double* From = &Flat[m * SummaryDoubles + 4 * k];
            s = {From[0], From[1], From[2], From[3]};
        }
    }
    return Summaries;
}

std::array<bool, SpeciesCount> PresentOf(const TModelParameters& Parameters) {
    std::array<bool, SpeciesCount> Present{};
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Present[k] = TakesPart(Parameters, k);
    }
    return Present;
}

std::array<std::string, SpeciesCount> NamesOf(const TModelParameters& Parameters) {
    std::array<std::string, SpeciesCount> Names;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Names[k] = NameOf(Parameters, k);
    }
    return Names;
}

// The inputs the sweep offers: the field numbers and their names, in the desktop's order.
val SweepInputsOf() {
    val Array = val::array();
    for (TInputField Input : SweptInputs) {
        val One = val::object();
        One.set("field", static_cast<int>(Input));
        One.set("name", std::string(InputName(Input)));
        Array.call<void>("push", One);
    }
    return Array;
}

// The range of the sweep window's boxes read and checked as the desktop reads them: the values, or
// the fault's message and box ("From", "To", "Count").
val ReadSweep(const val& Object, int Field, const std::string& From, const std::string& To,
              const std::string& Count, bool Logarithmic, const std::string& DecimalSeparator,
              const val& Translate) {
    TSweepRange Range;
    val Result = val::object();
    const auto Fault = ReadSweepRange(ParametersFrom(Object), static_cast<TInputField>(Field),
                                      {From, To, Count, Logarithmic}, Separator(DecimalSeparator), Range,
                                      Translation(Translate));
    if (Fault) {
        static const char* const Boxes[] = {"From", "To", "Count", "Percent"};
        val Shown = val::object();
        Shown.set("message", Fault->Message);
        Shown.set("box", std::string(Boxes[static_cast<int>(Fault->Focus)]));
        Result.set("fault", Shown);
        return Result;
    }
    Result.set("values", DoublesTo(SweepValues(Range)));
    return Result;
}

// The summaries of the runs of Values, part of a sweep: SummaryDoubles per value, in order.
val SweepPart(const val& Object, int Field, const val& Values) {
    const std::vector<TEnsembleMember> Members =
        SweepMembers(ParametersFrom(Object), static_cast<TInputField>(Field),
                     emscripten::convertJSArrayToNumberVector<double>(Values));
    std::vector<TRunSummary> Summaries;
    SetEnsembleWorkerStarter(&InPlace);
    TEnsembleControl Control;
    Control.Threads = 1;
    ComputeEnsemble(Members, Summaries, Control);
    std::vector<double> Flat;
    Flat.reserve(Summaries.size() * SummaryDoubles);
    for (const TRunSummary& Summary : Summaries) {
        for (const TSpeciesSummary& s : Summary.Species) {
            Flat.insert(Flat.end(), {s.LateMinimum, s.LateMaximum, s.Mean, s.Final});
        }
    }
    return DoublesTo(Flat);
}

std::string ComputingText(double Runs, const val& Translate) {
    return SweepComputingText(static_cast<std::size_t>(Runs), Translation(Translate));
}

// The status line and CSV text of a sweep computed in parts.
val SweepResult(const val& Object, int Field, const val& ValuesArray, const val& Doubles,
                const std::string& DecimalSeparator, const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    const TModelParameters Parameters = ParametersFrom(Object);
    const auto Input = static_cast<TInputField>(Field);
    const std::vector<double> Values = emscripten::convertJSArrayToNumberVector<double>(ValuesArray);
    const std::vector<TRunSummary> Summaries = SummariesFrom(Doubles);
    const auto Present = PresentOf(Parameters);
    val Result = val::object();
    Result.set("status", SweepShownText(Values.size(), InputName(Input), Values.front(), Values.back(),
                                        Parameters.Years, Separator(DecimalSeparator), Tr) +
                             SweepBeyondHabitatText(RunsBeyondRealisticSize(Summaries, Present), Tr));
    Result.set("csv",
               SweepAsCsv(Parameters, InputName(Input), Values, Summaries, NamesOf(Parameters), Present));
    return Result;
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_compute) {
    emscripten::function("sweepInputs", &SweepInputsOf);
    emscripten::function("readSweep", &ReadSweep);
    emscripten::function("sweepPart", &SweepPart);
    emscripten::function("sweepComputingText", &ComputingText);
    emscripten::function("sweepResult", &SweepResult);
}
