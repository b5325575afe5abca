// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures told in words for the page, by the same functions that word the desktop's: the run as
// the graph shows it, the habitat's year, the phase plane's orbits and the fit; and what the run's
// announcements name and the run's sound. Plain JavaScript values in and
// out; nothing here words anything itself.
#include "model/fit.h"
#include "model/parameter_input.h"
#include "model/picture_description.h"
#include "model/population_model.h"
#include "model/run_sound.h"
#include "web/binding/binding_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using binding_values::ParametersFrom;
using binding_values::Separator;
using binding_values::Translation;
using emscripten::val;

namespace {

TTrajectory RunFrom(const val& Run) {
    TTrajectory Trajectory;
    Trajectory.T = emscripten::convertJSArrayToNumberVector<double>(Run["T"]);
    Trajectory.N = emscripten::convertJSArrayToNumberVector<double>(Run["N"]);
    Trajectory.P = emscripten::convertJSArrayToNumberVector<double>(Run["P"]);
    Trajectory.Q = emscripten::convertJSArrayToNumberVector<double>(Run["Q"]);
    return Trajectory;
}

// What the description says of the whole run, read once per run and language: a zoomed graph
// describes itself anew at every step of the wheel.
val WholeRunReading(const val& Parameters, const val& Run, const std::string& DecimalSeparator,
                    const val& Translate) {
    const TWholeRunReading Whole = ReadWholeRun(ParametersFrom(Parameters), RunFrom(Run),
                                                Separator(DecimalSeparator), Translation(Translate));
    val Object = val::object();
    Object.set("cycles", Whole.Cycles);
    Object.set("readoutLine", Whole.ReadoutLine);
    return Object;
}

// The run between the years From and To, as the graph shows it.
std::string DescribeRun(const val& Parameters, const val& Run, double From, double To, const val& Whole,
                        const std::string& DecimalSeparator, const val& Translate) {
    const TWholeRunReading Reading{Whole["cycles"].as<bool>(), Whole["readoutLine"].as<std::string>()};
    return RunDescription(ParametersFrom(Parameters), RunFrom(Run), From, To, Reading,
                          Separator(DecimalSeparator), Translation(Translate));
}

// The habitat at the year shown: Populations and Pictures are each species' animals and the
// pictures showing them (the year's population and target).
std::string DescribeHabitat(const val& Parameters, const std::string& YearText, const val& Populations,
                            const val& Pictures, const val& Translate) {
    const TModelParameters Played = ParametersFrom(Parameters);
    const TTranslate Tr = Translation(Translate);
    std::array<THabitatSpecies, SpeciesCount> Species;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Species[s] = {TakesPart(Played, s), PictureName(NameOf(Played, s), s, Tr),
                      static_cast<std::int64_t>(Populations[s].as<double>()), Pictures[s].as<std::int32_t>()};
    }
    return HabitatDescription(YearText, Played.Years, Species, Tr);
}

// The phase plane's panel of species X across and Y up; Shown the values a zoomed panel shows (null
// when it shows the whole orbit).
std::string DescribePhase(const val& Parameters, const val& Run, std::int32_t X, std::int32_t Y,
                          const std::string& DecimalSeparator, const val& Translate, const val& Shown) {
    TValueBox Box{};
    const bool Zoomed = !Shown.isNull() && !Shown.isUndefined();
    if (Zoomed) {
        Box = {Shown["XLow"].as<double>(), Shown["XHigh"].as<double>(), Shown["YLow"].as<double>(),
               Shown["YHigh"].as<double>()};
    }
    return PhaseDescription(ParametersFrom(Parameters), RunFrom(Run), static_cast<std::size_t>(X),
                            static_cast<std::size_t>(Y), Separator(DecimalSeparator), Translation(Translate),
                            Zoomed ? &Box : nullptr);
}

// What the announcements of a run name: each species as the habitat calls it, whether it takes part,
// the sample from which it has died out for good and that year's text, and the samples of a year.
val RunSpeech(const val& Parameters, const val& Run, const std::string& DecimalSeparator,
              const val& Translate) {
    const TModelParameters Played = ParametersFrom(Parameters);
    const TTrajectory Trajectory = RunFrom(Run);
    const TTranslate Tr = Translation(Translate);
    val Species = val::array();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        val One = val::object();
        One.set("name", PictureName(NameOf(Played, s), s, Tr));
        One.set("takesPart", TakesPart(Played, s));
        One.set("extinction", val::null());
        const std::optional<std::size_t> Gone = ExtinctionSample(SeriesOf(Trajectory, s));
        if (Gone && *Gone < Trajectory.T.size()) {
            val Extinction = val::object();
            Extinction.set("sample", static_cast<double>(*Gone));
            Extinction.set("yearText", YearsText(Trajectory.T[*Gone], Separator(DecimalSeparator)));
            One.set("extinction", Extinction);
        }
        Species.call<void>("push", One);
    }
    val Result = val::object();
    Result.set("species", Species);
    Result.set("samplesPerYear", Played.Years > 0 ? RunPoints(Played.Years) / Played.Years : 1);
    return Result;
}

// The run's sound as the desktop's Listen plays it, whole: mono samples at its sample rate.
val RunSound(const val& Parameters, const val& Run) {
    const std::vector<float> Samples = RenderRunSound(ParametersFrom(Parameters), RunFrom(Run));
    val Result = val::object();
    Result.set("samples",
               val(emscripten::typed_memory_view(Samples.size(), Samples.data())).call<val>("slice"));
    Result.set("sampleRate", RunSoundSampleRate);
    Result.set("seconds", RunSoundSeconds);
    return Result;
}

// A fit: each fitted input with its value to its standard error, and the misfit before and after.
std::string DescribeFit(const val& Fitted, const val& Inputs, double MisfitBefore, double MisfitAfter,
                        const std::string& DecimalSeparator, const val& Translate) {
    TFitResult Result;
    Result.Fitted = ParametersFrom(Fitted);
    const auto Count = Inputs["length"].as<std::size_t>();
    for (std::size_t i = 0; i < Count; ++i) {
        TFittedInput Input;
        Input.Field = static_cast<TInputField>(Inputs[i]["field"].as<int>());
        Input.StandardError = Inputs[i]["standardError"].as<double>();
        Result.FittedInputs.push_back(Input);
    }
    Result.MisfitBefore = MisfitBefore;
    Result.MisfitAfter = MisfitAfter;
    return FitDescription(Result, Separator(DecimalSeparator), Translation(Translate));
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_access) {
    emscripten::function("wholeRunReading", &WholeRunReading);
    emscripten::function("describeRun", &DescribeRun);
    emscripten::function("describeHabitat", &DescribeHabitat);
    emscripten::function("describePhase", &DescribePhase);
    emscripten::function("runSpeech", &RunSpeech);
    emscripten::function("runSound", &RunSound);
    emscripten::function("describeFit", &DescribeFit);
}
