// SPDX-License-Identifier: GPL-3.0-or-later
// The model as the page sees it: plain JavaScript values in and out, the model's own functions
// behind them. Nothing here computes, checks or words anything the model does not.
#include "model/animation_rules.h"
#include "model/graph_texts.h"
#include "model/help_commands.h"
#include "model/ini_reader.h"
#include "model/lesson_file.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/picture_description.h"
#include "model/population_model.h"
#include "model/random_source.h"
#include "model/sample_file.h"
#include "model/settings_rules.h"
#include "web/binding/binding_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>

using binding_values::ParametersFrom;
using binding_values::ParametersTo;
using binding_values::Separator;
using binding_values::Translation;
using emscripten::val;

namespace {

// Copies by position and stops at whichever ends first, the page's array or InputFieldCount. With
// a page array of 3 texts, only entries 0 to 2 are written and the rest keep what a new
// TParameterTexts holds; surplus page entries are ignored.
TParameterTexts TextsFrom(const val& Array) {
    TParameterTexts Texts;
    const auto Length = Array["length"].as<std::size_t>();
    for (std::size_t i = 0; i < InputFieldCount && i < Length; ++i) {
        Texts[i] = Array[i].as<std::string>();
    }
    return Texts;
}

// Keeps the order TextsFrom reads, so an array made here can be handed back to CheckInputs or
// LessonText unchanged.
val TextsTo(const TParameterTexts& Texts) {
    val Array = val::array();
    for (const std::string& Text : Texts) {
        Array.call<void>("push", Text);
    }
    return Array;
}

// A copy that stays valid after the model's memory grows.
val SeriesTo(const TSimulationValues& Values) {
    // typed_memory_view only points into the module's memory, and slice makes the typed array that
    // JavaScript owns. Callers pass series of local trajectories that are destroyed on return, so
    // a bare view would be left pointing at freed memory.
    return val(emscripten::typed_memory_view(Values.size(), Values.data())).call<val>("slice");
}

// The keys T, N, P and Q are the ones GraphTexts and PrepareComputed read back, so a result
// computed in the worker can be passed to them as it is. Rename a key here and in both of those
// together.
val TrajectoryTo(const TTrajectory& Trajectory) {
    val Object = val::object();
    Object.set("T", SeriesTo(Trajectory.T));
    Object.set("N", SeriesTo(Trajectory.N));
    Object.set("P", SeriesTo(Trajectory.P));
    Object.set("Q", SeriesTo(Trajectory.Q));
    return Object;
}

// Fields cross as their enum numbers, the same numbers LoadSample uses as array positions.
// Reordering TInputField therefore changes what the page receives.
val FieldsTo(const std::vector<TInputField>& Fields) {
    val Array = val::array();
    for (TInputField Field : Fields) {
        Array.call<void>("push", static_cast<int>(Field));
    }
    return Array;
}

// The shape shared by CheckInputs and IntervalFromText. Focus is a TInputField number, or -1 where
// no input field is concerned, as for the interval.
val Refusal(const char* Kind, const std::string& Message, int Focus) {
    val Object = val::object();
    Object.set("kind", std::string(Kind));
    Object.set("message", Message);
    Object.set("focus", Focus);
    return Object;
}

// Reads, checks and reduces the fourteen input texts as every command that computes a run does.
val CheckInputs(const val& Array, const std::string& DecimalSeparator, const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    const TInputCheck Check = CheckInputTexts(TextsFrom(Array), Separator(DecimalSeparator), Tr);
    val Result = val::object();
    // Both keys start as null, so the page can test either one without first asking whether it
    // exists. At most one of them is replaced below.
    Result.set("refusal", val::null());
    Result.set("reduction", val::null());
    // A refusal takes precedence over a reduction. Its message goes out as it stands because
    // CheckInputTexts was already given Tr, whereas a reduction carries untranslated texts that
    // are put through Tr here.
    if (const auto& Refused = Check.Refusal) {
        Result.set("refusal",
                   Refusal(Refused->Kind == TRefusalKind::NotANumber ? "NotANumber" : "FailedCheck",
                           Refused->Message, static_cast<int>(Refused->Focus)));
    } else if (const TReduction* Reduction = Check.Reduction) {
        val Shown = val::object();
        Shown.set("caption", Tr(Reduction->Caption));
        Shown.set("text", Tr(Reduction->Text));
        Shown.set("cleared", FieldsTo(Reduction->ClearedFields));
        Result.set("reduction", Shown);
    }
    // Set on every path, also next to a refusal, so the presence of parameters does not mean the
    // inputs were accepted; refusal has to be looked at first.
    Result.set("parameters", ParametersTo(Check.Parameters));
    return Result;
}

val ComputeRunOf(const val& Parameters) {
    const TTrajectory Run = ComputeRun(ParametersFrom(Parameters));
    val Result = TrajectoryTo(Run);
    // The series are returned even when this flag is true, which leaves the decision to refuse the
    // run to the caller.
    Result.set("nonFinite", HasNonFiniteValue(Run));
    return Result;
}

// Takes the numbers one by one and lets the caller choose Points, where Plan derives it from the
// years with RunPoints. No nonFinite flag is set.
val RawTrajectory(double N0, double P0, double Q0, double a, double b, double c, double d, double e, double f,
                  double g, std::int32_t Points, std::int32_t Years) {
    TTrajectory Trajectory;
    // The braces fill the parameters by position, with Points before Years. Both are 32-bit
    // integers, so swapping them would still compile.
    ComputeTrajectory({N0, P0, Q0, a, b, c, d, e, f, g, Points, Years}, Trajectory);
    return TrajectoryTo(Trajectory);
}

// The Graph command's texts and curves.
val GraphOf(const val& Object, const std::string& DecimalSeparator, const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    const TModelParameters Parameters = ParametersFrom(Object);
    const TTrajectory Run = ComputeRun(Parameters);
    val Result = TrajectoryTo(Run);
    Result.set("nonFinite", HasNonFiniteValue(Run));
    // A run with a non-finite value comes back with its series and the flag but without title,
    // rates, summary or description; the page must read nonFinite before it uses those texts.
    if (!HasNonFiniteValue(Run)) {
        Result.set("title", GraphTitle(Parameters, Tr));
        Result.set("rates", RatesLine(Parameters, Separator(DecimalSeparator), Tr));
        Result.set("summary", RunSummary(Parameters, Run, Separator(DecimalSeparator), Tr));
        Result.set("description",
                   RunDescription(Parameters, Run, 0, Parameters.Years, Separator(DecimalSeparator), Tr));
    }
    return Result;
}

// The Graph command's texts for a run computed elsewhere (the page's worker).
val GraphTexts(const val& Object, const val& Run, const std::string& DecimalSeparator, const val& Translate) {
    // Nothing here compares Run with Object or tests it for non-finite values. The caller must
    // pass the parameters the run was computed from, and must have looked at the nonFinite flag
    // that came with it.
    const TTranslate Tr = Translation(Translate);
    const TModelParameters Parameters = ParametersFrom(Object);
    TTrajectory Trajectory;
    // Copies the JavaScript numbers into the model's own vectors, so the texts below no longer
    // depend on the page's arrays.
    Trajectory.T = emscripten::convertJSArrayToNumberVector<double>(Run["T"]);
    Trajectory.N = emscripten::convertJSArrayToNumberVector<double>(Run["N"]);
    Trajectory.P = emscripten::convertJSArrayToNumberVector<double>(Run["P"]);
    Trajectory.Q = emscripten::convertJSArrayToNumberVector<double>(Run["Q"]);
    val Result = val::object();
    Result.set("title", GraphTitle(Parameters, Tr));
    Result.set("rates", RatesLine(Parameters, Separator(DecimalSeparator), Tr));
    Result.set("summary", RunSummary(Parameters, Trajectory, Separator(DecimalSeparator), Tr));
    Result.set("description",
               RunDescription(Parameters, Trajectory, 0, Parameters.Years, Separator(DecimalSeparator), Tr));
    return Result;
}

// The same test Prepare makes first. It lets the page refuse a start before sending the run to its
// worker, which PrepareComputed relies on because it does not repeat the test.
bool DrawableInitial(const val& Object) {
    return DrawableInitialPopulations(InitialPopulations(ParametersFrom(Object)));
}

val YearTo(const TYearDisplay& Year) {
    val Object = val::object();
    Object.set("ended", Year.Ended);
    Object.set("firstTick", Year.FirstTick);
    Object.set("timeText", Year.TimeText);
    val Species = val::array();
    for (const TSpeciesYear& One : Year.Species) {
        val Shown = val::object();
        // As a double the count arrives as an ordinary JavaScript number, whatever integer type
        // the model counts in.
        Shown.set("population", static_cast<double>(One.Population));
        Shown.set("populationText", One.PopulationText);
        Shown.set("changeText", One.Change.Text);
        Shown.set("changeColour", static_cast<int>(One.Change.Colour));
        Shown.set("shownBefore", One.ShownBefore);
        Shown.set("target", One.Target);
        Species.call<void>("push", Shown);
    }
    Object.set("species", Species);
    return Object;
}

// The habitat's run: Start prepares it as the desktop does, each tick is one AdvanceYear.
class THabitatRun {
public:
    // "" when the run is ready; otherwise which refusal applies: "initialBelowOne", "nonFinite" or
    // "tooManyAnimals".
    std::string Prepare(const val& Object) {
        // The initial populations are tested before ComputeRun, so a start refused for them costs
        // no computation. The remaining two refusals need the computed run and come from Plan.
        const TModelParameters Parameters = ParametersFrom(Object);
        if (!DrawableInitialPopulations(InitialPopulations(Parameters))) {
            return "initialBelowOne";
        }
        return Plan(Parameters, ComputeRun(Parameters));
    }
    // The same for a run computed elsewhere (the page's worker) of Parameters, whose initial
    // populations DrawableInitialPopulations has accepted.
    std::string PrepareComputed(const val& Object, const val& Run) {
        TTrajectory Trajectory;
        Trajectory.T = emscripten::convertJSArrayToNumberVector<double>(Run["T"]);
        Trajectory.N = emscripten::convertJSArrayToNumberVector<double>(Run["N"]);
        Trajectory.P = emscripten::convertJSArrayToNumberVector<double>(Run["P"]);
        Trajectory.Q = emscripten::convertJSArrayToNumberVector<double>(Run["Q"]);
        return Plan(ParametersFrom(Object), std::move(Trajectory));
    }
    // Returns a new array on each call, so changing it on the page does not touch State. The
    // counts belong to the last run that was accepted.
    val PictureCounts() const {
        val Array = val::array();
        for (std::int32_t Count : State.PictureCount) {
            Array.call<void>("push", Count);
        }
        return Array;
    }
    // Works on State, so each call moves the run on and the calls cannot be repeated for the same
    // year. Call it after a prepare that returned ""; the ended value in the result tells the page
    // when to stop.
    val Advance() { return YearTo(AdvanceYear(State)); }

private:
    // The shared second half of Prepare and PrepareComputed. Non-finite values are ruled out
    // before PlanRun works with the trajectory, and the animal count can be tested only on the
    // planned state.
    std::string Plan(const TModelParameters& Parameters, TTrajectory Trajectory) {
        if (HasNonFiniteValue(Trajectory)) {
            return "nonFinite";
        }
        TRunState Next = PlanRun(Parameters, RunPoints(Parameters.Years), std::move(Trajectory));
        if (TooManyAnimals(Parameters, Next)) {
            return "tooManyAnimals";
        }
        // State is replaced only once every test has passed. If a second prepare returns
        // "tooManyAnimals", the run accepted earlier is still in place and Advance continues that
        // one.
        State = std::move(Next);
        return "";
    }

    TRunState State;
};

val LoadSample(const std::string& SampleText, const std::string& NamesText, std::int32_t Number,
               const std::string& DecimalSeparator, const val& Translate) {
    const TIniReader File = TIniReader::FromText(SampleText);
    const TIniReader Names = TIniReader::FromText(NamesText);
    // The texts of the fields shown, in the order the loader shows them (the fields' order).
    val Shown = val::array();
    // LoadSampleValues needs somewhere to put the converted values, but the page is given only the
    // texts collected in Shown.
    TModelParameters Parameters;
    val Result = val::object();
    try {
        LoadSampleValues(
            File, Number, Separator(DecimalSeparator), Parameters,
            [&Shown](TInputField Field, const std::string& Text) {
                // Stored at the field's own number rather than appended. If only fields 0 and 3
                // were shown, the array would have length 4 with positions 1 and 2 undefined.
                Shown.set(static_cast<int>(Field), Text);
            },
            NamesText.empty() ? nullptr : &Names);
    } catch (const TConversionError& Failure) {
        // The presence of this key is how the page learns of a failed conversion; on success it is
        // absent.
        Result.set("error", Failure.Text(Translation(Translate)));
    }
    // Set after a failure too, so the page receives the texts that were shown before the
    // conversion stopped.
    Result.set("texts", Shown);
    return Result;
}

val ReadLesson(const std::string& Text, const std::string& FileName, const std::string& DecimalSeparator,
               const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    TLesson Lesson;
    val Result = val::object();
    // On failure the result holds error alone, without samples or observations.
    if (const auto Failure = ReadLessonText(Text, FileName, "", Separator(DecimalSeparator), Lesson, Tr)) {
        Result.set("error", *Failure);
        return Result;
    }
    val Samples = val::array();
    for (const TLessonSample& Sample : Lesson.Samples) {
        // Declared inside the loop so that a field one sample does not show cannot keep the
        // previous sample's text.
        TParameterTexts Shown;
        TModelParameters Parameters;
        // Every value was converted once by the reader, so this load cannot stop halfway.
        LoadSampleValues(
            Lesson.File, Sample.Number, Separator(DecimalSeparator), Parameters,
            [&Shown](TInputField Field, const std::string& Value) { TextOf(Shown, Field) = Value; });
        val One = val::object();
        One.set("number", Sample.Number);
        One.set("caption", Sample.Caption);
        One.set("comment", Sample.Comment);
        One.set("texts", TextsTo(Shown));
        Samples.call<void>("push", One);
    }
    Result.set("samples", Samples);
    Result.set("observations", Lesson.ObservationsPath);
    return Result;
}

val LessonText(const val& Fields, const std::string& DecimalSeparator, const std::string& Caption,
               const std::string& Comment, const val& Translate) {
    TParameterTexts Stored;
    val Result = val::object();
    // The result has either failure or text, never both. Stored is what goes into the lesson file,
    // so it is used only after LessonInputTexts has reported no failure.
    if (const auto Failure = LessonInputTexts(TextsFrom(Fields), Separator(DecimalSeparator), Stored,
                                              Translation(Translate))) {
        val Refused = val::object();
        Refused.set("field", static_cast<int>(Failure->Field));
        Refused.set("message", Failure->Message);
        Result.set("failure", Refused);
        return Result;
    }
    Result.set("text", LessonFileText(Stored, Caption, Comment, ""));
    return Result;
}

// The interval of Settings: the milliseconds, or the refusal's kind and message.
val IntervalFromText(const std::string& Text, const std::string& DecimalSeparator, const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    val Result = val::object();
    try {
        // Two kinds of failure part here: text that is no number throws and becomes "NotANumber"
        // in the catch below, while a number outside the range gives an empty result and becomes
        // "FailedCheck". The test is for presence, so a value of 0 would not count as a refusal.
        const auto Milliseconds = IntervalMilliseconds(ParseLocaleReal(Text, Separator(DecimalSeparator)));
        if (Milliseconds) {
            Result.set("milliseconds", *Milliseconds);
        } else {
            Result.set("refusal",
                       Refusal("FailedCheck", IntervalRangeText(Separator(DecimalSeparator), Tr), -1));
        }
    } catch (const TConversionError& Failure) {
        Result.set("refusal", Refusal("NotANumber", Failure.Text(Tr), -1));
    }
    return Result;
}

std::string IntervalTextOf(std::int32_t Milliseconds, const std::string& DecimalSeparator) {
    return IntervalText(Milliseconds, Separator(DecimalSeparator));
}

std::string NameForPictures(int Species, const std::string& Name, bool Alternate, const val& Translate) {
    // Species must not be negative: the cast would turn -1 into the largest std::size_t,
    // 4294967295 where that type has 32 bits.
    return NameForPictureSet(static_cast<std::size_t>(Species), Name, Alternate, Translation(Translate));
}

// Handed out untranslated, since no translation function comes in. The keys initialBelowOne and
// tooManyAnimals equal the refusals from Prepare, but its "nonFinite" corresponds to nonFiniteRun
// here.
val ModelTexts() {
    val Object = val::object();
    Object.set("initialBelowOne", std::string(InitialBelowOneText));
    Object.set("tooManyAnimals", std::string(TooManyAnimalsText));
    Object.set("defaultName1", std::string(DefaultName1));
    Object.set("defaultName2", std::string(DefaultName2));
    Object.set("defaultName3", std::string(DefaultName3));
    Object.set("lessonExtension", std::string(LessonFileExtension));
    Object.set("nonFiniteRun", std::string(NonFiniteRunMessage));
    Object.set("about", std::string(AboutText));
    return Object;
}

// The help command's file and replacements: "LV", "LV3" or "Help".
val HelpCommandOf(const std::string& Name) {
    // The match is exact and has no error case: any name other than "LV" and "LV3", including
    // "lv", gets HelpHelp.
    const THelpCommand& Command = Name == "LV" ? HelpLV : Name == "LV3" ? HelpLV3 : HelpHelp;
    val Object = val::object();
    Object.set("fileName", std::string(Command.FileName));
    val Replacements = val::array();
    // Each replacement becomes a two-element array, pattern first, in the order the command lists
    // them.
    for (const THelpReplacement& Pair : Command.Replacements) {
        val One = val::array();
        One.call<void>("push", std::string(Pair.Pattern));
        One.call<void>("push", std::string(Pair.Replacement));
        Replacements.call<void>("push", One);
    }
    Object.set("replacements", Replacements);
    return Object;
}

std::int32_t RandomOf(std::int32_t Range) {
    return Random(Range);
}

} // namespace

// The quoted names are what the page calls, so a change to one shows up only when the page runs,
// not when this compiles.
EMSCRIPTEN_BINDINGS(zorvane) {
    emscripten::function("checkInputs", &CheckInputs);
    emscripten::function("computeRun", &ComputeRunOf);
    emscripten::function("computeTrajectory", &RawTrajectory);
    emscripten::function("graph", &GraphOf);
    emscripten::function("graphTexts", &GraphTexts);
    emscripten::function("drawableInitialPopulations", &DrawableInitial);
    emscripten::function("loadSample", &LoadSample);
    emscripten::function("readLesson", &ReadLesson);
    emscripten::function("lessonText", &LessonText);
    emscripten::function("intervalFromText", &IntervalFromText);
    emscripten::function("intervalText", &IntervalTextOf);
    emscripten::function("nameForPictureSet", &NameForPictures);
    emscripten::function("modelTexts", &ModelTexts);
    emscripten::function("helpCommand", &HelpCommandOf);
    emscripten::function("random", &RandomOf);
    emscripten::function("restartRandom", &RestartRandom);
    // Each HabitatRun made on the page has its own State in the module's memory. JavaScript's
    // garbage collection cannot be relied on to free it, so the page should call delete() on a run
    // it has finished with.
    emscripten::class_<THabitatRun>("HabitatRun")
        .constructor<>()
        .function("prepare", &THabitatRun::Prepare)
        .function("prepareComputed", &THabitatRun::PrepareComputed)
        .function("pictureCounts", &THabitatRun::PictureCounts)
        .function("advance", &THabitatRun::Advance);
}
