// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis computations as the page's workers call them: the sweep read and checked on the
// page's thread, its runs computed in parts by the pool's workers, each with its own instance of the
// model, and the texts and CSV of the whole made from the parts. The numbers are the ensemble
// engine's, so every run's summary is bit for bit ComputeTrajectory's, as on the desktop.
#include "model/accurate_run.h"
#include "model/chance_model.h"
#include "model/ensemble.h"
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/observations.h"
#include "model/parameter_input.h"
#include "model/population_model.h"
#include "model/round_steps.h"
#include "model/sensitivity.h"
#include "model/sweep.h"
#include "model/sweep_csv.h"
#include "model/sweep_layout.h"
#include "model/sweep_texts.h"
#include "model/tornado_layout.h"
#include "web/binding/binding_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using binding_values::ParametersFrom;
using binding_values::ParametersTo;
using binding_values::Separator;
using binding_values::Translation;
using emscripten::val;

namespace {

// The summaries of a run as doubles: per species late minimum, late maximum, mean and final.
constexpr std::size_t SummaryDoubles = 4 * SpeciesCount;

val DoublesTo(const std::vector<double>& Values) {
    return val(emscripten::typed_memory_view(Values.size(), Values.data())).call<val>("slice");
}

// A worker of the page has no threads: the engine's one thread is the worker itself.
std::thread InPlace(std::function<void()> Work) {
    Work();
    return std::thread();
}

// A Float64Array's numbers, copied at once rather than number by number.
std::vector<double> DoublesFrom(const val& Array) {
    std::vector<double> Values(Array["length"].as<std::size_t>());
    val(emscripten::typed_memory_view(Values.size(), Values.data())).call<void>("set", Array);
    return Values;
}

std::vector<TRunSummary> SummariesFrom(const val& Doubles) {
    const std::vector<double> Flat = DoublesFrom(Doubles);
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
        SweepMembers(ParametersFrom(Object), static_cast<TInputField>(Field), DoublesFrom(Values));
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

// The summaries of members as doubles, SummaryDoubles per member, in order.
val SummariesOfMembers(const std::vector<TEnsembleMember>& Members) {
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

// The sensitivity's percent box read and checked as the desktop reads it: the percent, or the fault's
// message.
val ReadSensitivity(const std::string& Text, const std::string& DecimalSeparator, const val& Translate) {
    double Percent = 0;
    val Result = val::object();
    if (const auto Fault =
            ReadSensitivityPercent(Text, Separator(DecimalSeparator), Percent, Translation(Translate))) {
        Result.set("fault", Fault->Message);
    } else {
        Result.set("percent", Percent);
    }
    return Result;
}

int SensitivityMemberCount(const val& Object, double Percent) {
    return static_cast<int>(SensitivityMembers(ParametersFrom(Object), Percent).size());
}

// The summaries of the sensitivity's members First .. First + Count − 1, part of its runs.
val SensitivityPart(const val& Object, double Percent, int First, int Count) {
    const std::vector<TEnsembleMember> All = SensitivityMembers(ParametersFrom(Object), Percent);
    return SummariesOfMembers(std::vector<TEnsembleMember>(All.begin() + First, All.begin() + First + Count));
}

// The tornado chart of the sensitivity's runs on a picture Width × Height, placed by the model's
// layout as the desktop's: per species whether it takes part, its name, its mean over the period with
// the rates as they are (and that as the picture writes it), its panel and zero column, and its bars,
// the largest change first (the rate's name, the changes with it lowered and raised, the top of its
// row and the columns the two bars reach, null for a change that is no number); and the status line.
val SensitivityResult(const val& Object, double Percent, const val& Doubles, int Width, int Height,
                      const std::string& DecimalSeparator, const val& Translate) {
    const TModelParameters Parameters = ParametersFrom(Object);
    const char Decimal = Separator(DecimalSeparator);
    const TSensitivity Sensitivity = SensitivityOf(Percent, SummariesFrom(Doubles));
    const auto Present = PresentOf(Parameters);
    const auto Layout = TornadoLayout(Width, Height, Present, Sensitivity);
    const auto Column = [](const TTornadoLayout& Panel, double Change) {
        return std::isfinite(Change) ? val(TornadoWholeX(Panel, Change)) : val::null();
    };
    val Species = val::array();
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TTornadoLayout& Panel = Layout[k];
        val One = val::object();
        One.set("present", Present[k]);
        One.set("name", NameOf(Parameters, k));
        One.set("baseMean", Sensitivity.BaseMean[k]);
        One.set("meanText", SignificantText(Sensitivity.BaseMean[k], 4, Decimal));
        val Rect = val::object();
        Rect.set("left", Panel.Rect.Left);
        Rect.set("right", Panel.Rect.Right);
        Rect.set("top", Panel.Rect.Top);
        Rect.set("bottom", Panel.Rect.Bottom);
        One.set("rect", Rect);
        One.set("zero", TornadoWholeX(Panel, 0));
        val Bars = val::array();
        for (std::size_t i = 0; i < Sensitivity.Bars[k].size(); ++i) {
            const TSensitivityBar& Bar = Sensitivity.Bars[k][i];
            val B = val::object();
            B.set("rate", std::string(InputName(Bar.Rate)));
            B.set("lowered", Bar.Lowered);
            B.set("raised", Bar.Raised);
            B.set("top", TornadoRowTop(Panel.Rect, i));
            B.set("loweredX", Column(Panel, Bar.Lowered));
            B.set("raisedX", Column(Panel, Bar.Raised));
            Bars.call<void>("push", B);
        }
        One.set("bars", Bars);
        Species.call<void>("push", One);
    }
    val Result = val::object();
    Result.set("species", Species);
    Result.set("percentText", SignificantText(Percent, 4, Decimal));
    Result.set("barHeight", TornadoBarHeight);
    Result.set("status", SensitivityShownText(Percent, Parameters.Years, Decimal, Translation(Translate)));
    return Result;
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
    const std::vector<double> Values = DoublesFrom(ValuesArray);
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

// The sweep's picture Width × Height placed by the model's scale, as the desktop's: the plot, for each
// value and species that takes part the column of its segment, the rows of its late maximum and
// minimum and of its final population (null for a run beyond a double), the scale's round ticks with
// their numbers, the current value's column and where a·g = b·f (null where they are outside), and
// the texts written beside that line.
val SweepPicture(const val& Object, int Field, const val& ValuesArray, const val& Doubles,
                 bool LogarithmicValues, bool LogarithmicPopulations, int Width, int Height,
                 const std::string& DecimalSeparator, const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    const char Decimal = Separator(DecimalSeparator);
    const TModelParameters Parameters = ParametersFrom(Object);
    const auto Input = static_cast<TInputField>(Field);
    const std::vector<double> Values = DoublesFrom(ValuesArray);
    const std::vector<TRunSummary> Summaries = SummariesFrom(Doubles);
    const auto Present = PresentOf(Parameters);
    const TSweepScale Scale =
        SweepScale(Width, Height, Values, Summaries, Present, LogarithmicValues, LogarithmicPopulations);
    val Result = val::object();
    val Rect = val::object();
    Rect.set("left", Scale.Left);
    Rect.set("right", Scale.Right);
    Rect.set("top", Scale.Top);
    Rect.set("bottom", Scale.Bottom);
    Result.set("rect", Rect);
    const auto Row = [&](double Population) {
        return std::isfinite(Population) ? val(SweepWholeY(Scale, Population)) : val::null();
    };
    val Runs = val::array();
    for (std::size_t i = 0; i < std::min(Values.size(), Summaries.size()); ++i) {
        val Species = val::array();
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const TSpeciesSummary& s = Summaries[i].Species[k];
            if (!Present[k] || !std::isfinite(s.LateMinimum) || !std::isfinite(s.LateMaximum)) {
                Species.call<void>("push", val::null());
                continue;
            }
            val One = val::object();
            One.set("x", SweepWholeColumn(Scale, Values[i], k));
            One.set("top", SweepWholeY(Scale, s.LateMaximum));
            One.set("bottom", SweepWholeY(Scale, s.LateMinimum));
            One.set("final", Row(s.Final));
            Species.call<void>("push", One);
        }
        Runs.call<void>("push", Species);
    }
    Result.set("runs", Runs);
    Result.set("dotSize", SweepDotSize);
    // Round ticks of the whole scale: powers of ten on a logarithmic one, else the round step of
    // about ten parts (the values) or of the six the populations' scale was widened to.
    const auto Ticks = [&](double Low, double High, bool Logarithmic, int Parts, bool Across) {
        val Array = val::array();
        std::vector<double> At;
        if (Logarithmic && Low > 0 && High > Low) {
            for (int Power = DecadeOf(Low) + (PowerOfTen(DecadeOf(Low)) < Low * (1 - StepTolerance) ? 1 : 0);
                 PowerOfTen(Power) <= High * (1 + StepTolerance); ++Power) {
                At.push_back(PowerOfTen(Power));
            }
        } else if (High > Low) {
            const double Step = RoundStepAtLeast((High - Low) / Parts);
            for (double k = std::ceil(Low / Step - StepTolerance); k * Step <= High + Step * StepTolerance;
                 ++k) {
                At.push_back(k * Step == 0 ? 0 : k * Step);
            }
        }
        for (double Value : At) {
            val One = val::object();
            One.set("at", Across ? SweepWholeX(Scale, Value) : SweepWholeY(Scale, Value));
            One.set("text", SignificantText(Value, 4, Decimal));
            Array.call<void>("push", One);
        }
        return Array;
    };
    Result.set("xTicks", Ticks(Scale.XMinimum, Scale.XMaximum, Scale.LogarithmicX, 10, true));
    Result.set("yTicks", Ticks(Scale.YMinimum, Scale.YMaximum, Scale.LogarithmicY, 6, false));
    Result.set("inputName", std::string(InputName(Input)));
    const double Current = ValueOf(Parameters, Input);
    const bool InRange = !Values.empty() && Current >= Values.front() && Current <= Values.back();
    Result.set("current", InRange ? val(SweepWholeX(Scale, Current)) : val::null());
    const std::optional<double> Threshold = CoexistenceThreshold(Parameters, Input);
    if (Threshold && !Values.empty() && *Threshold >= Values.front() && *Threshold <= Values.back()) {
        val Line = val::object();
        Line.set("x", SweepWholeX(Scale, *Threshold));
        Line.set("valueText", SignificantText(*Threshold, 4, Decimal));
        Line.set("who", PictureName(NameOf(Parameters, 2), 2, Tr));
        Line.set("survivesAbove", TopPredatorSurvivesAbove(Input));
        Result.set("threshold", Line);
    } else {
        Result.set("threshold", val::null());
    }
    val Names = val::array();
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Names.call<void>("push", Present[k] ? val(NameOf(Parameters, k)) : val::null());
    }
    Result.set("names", Names);
    return Result;
}

// A chance run's summary as doubles: its events, then per species whether and when it died out,
// then its Years + 1 yearly counts and its picture's samples (floats, which a double holds exactly).
void PutChanceRun(const TChanceRunSummary& Run, std::vector<double>& Flat) {
    Flat.push_back(static_cast<double>(Run.Events));
    for (const std::optional<double>& Time : Run.ExtinctionTime) {
        Flat.push_back(Time ? 1 : 0);
        Flat.push_back(Time.value_or(0));
    }
    Flat.push_back(static_cast<double>(Run.Picture.size()));
    for (const auto& Counts : Run.Yearly) {
        Flat.insert(Flat.end(), Counts.begin(), Counts.end());
    }
    for (const auto& Counts : Run.Picture) {
        Flat.insert(Flat.end(), Counts.begin(), Counts.end());
    }
}

std::vector<TChanceRunSummary> ChanceRunsFrom(const std::vector<double>& Flat, std::int32_t Years) {
    std::vector<TChanceRunSummary> Runs;
    std::size_t At = 0;
    while (At < Flat.size()) {
        TChanceRunSummary Run;
        Run.Events = static_cast<std::int64_t>(Flat[At++]);
        for (std::optional<double>& Time : Run.ExtinctionTime) {
            const bool DiedOut = Flat[At++] != 0;
            const double When = Flat[At++];
            if (DiedOut) {
                Time = When;
            }
        }
        const auto PictureSamples = static_cast<std::size_t>(Flat[At++]);
        Run.Yearly.resize(static_cast<std::size_t>(Years) + 1);
        for (auto& Counts : Run.Yearly) {
            for (double& Count : Counts) {
                Count = Flat[At++];
            }
        }
        Run.Picture.resize(PictureSamples);
        for (auto& Counts : Run.Picture) {
            for (float& Count : Counts) {
                Count = static_cast<float>(Flat[At++]);
            }
        }
        Runs.push_back(std::move(Run));
    }
    return Runs;
}

// The seed crosses as its decimal text: a JavaScript number holds no whole number above 2^53 exactly.
TChanceRequest ChanceRequestOf(const val& Object, const std::string& Seed, std::int32_t FirstRun,
                               std::int32_t Runs) {
    TChanceRequest Request;
    Request.Parameters = ParametersFrom(Object);
    Request.Seed = ParseChanceSeed(Seed).value_or(0);
    Request.FirstRun = FirstRun;
    Request.Runs = Runs;
    Request.PictureStride = ChancePictureStride(Request.Parameters.Years);
    return Request;
}

// The chance window's boxes read as the desktop reads them: the runs, or which fault ("runsText",
// "runsRange" or "seed"); the seed stays text.
val ReadChanceBoxes(const std::string& RunsText, const std::string& SeedText) {
    val Result = val::object();
    std::int32_t Runs = 0;
    try {
        Runs = ParseInteger32(RunsText);
    } catch (const TConversionError&) {
        Result.set("fault", std::string("runsText"));
        return Result;
    }
    if (Runs < 1 || Runs > MaximumChanceRuns) {
        Result.set("fault", std::string("runsRange"));
        Result.set("most", MaximumChanceRuns);
        return Result;
    }
    if (!ParseChanceSeed(SeedText)) {
        Result.set("fault", std::string("seed"));
        return Result;
    }
    Result.set("runs", Runs);
    return Result;
}

// Runs FirstRun … FirstRun + Runs − 1 of the seed, their summaries one after the other; or a single
// NaN when one needed too many events.
val ChancePart(const val& Object, const std::string& Seed, std::int32_t FirstRun, std::int32_t Runs) {
    const TChanceRequest Request = ChanceRequestOf(Object, Seed, FirstRun, Runs);
    std::vector<TChanceRunSummary> Results;
    TChanceControl Control;
    Control.Threads = 1;
    std::vector<double> Flat;
    if (ComputeChanceRuns(Request, Results, Control) != TChanceOutcome::Complete) {
        Flat.push_back(std::nan(""));
        return DoublesTo(Flat);
    }
    for (const TChanceRunSummary& Run : Results) {
        PutChanceRun(Run, Flat);
    }
    return DoublesTo(Flat);
}

std::string ChanceCheck(const val& Object, const val& Translate) {
    return CheckChanceInputs(ParametersFrom(Object), Translation(Translate)).value_or("");
}

std::string TooManyEvents(const val& Translate) {
    return TooManyEventsMessage(Translation(Translate));
}

// The line on dying out and the CSV (with every run) of the runs computed in parts.
val ChanceResult(const val& Object, const std::string& Seed, std::int32_t Runs, const val& Doubles,
                 const std::string& DecimalSeparator, const val& Translate) {
    const TChanceRequest Request = ChanceRequestOf(Object, Seed, 0, Runs);
    const std::vector<TChanceRunSummary> All = ChanceRunsFrom(DoublesFrom(Doubles), Request.Parameters.Years);
    val Result = val::object();
    Result.set("extinction", ExtinctionLine(Request.Parameters, ExtinctionStatistics(Request.Parameters, All),
                                            Separator(DecimalSeparator), Translation(Translate)));
    Result.set("csv", ChanceRunsAsCsv(Request, All, true));
    double Events = 0;
    for (const TChanceRunSummary& Run : All) {
        Events += static_cast<double>(Run.Events);
    }
    Result.set("events", Events);
    return Result;
}

val TrajectoryTo(const TTrajectory& Run) {
    val Object = val::object();
    Object.set("T", DoublesTo(Run.T));
    Object.set("N", DoublesTo(Run.N));
    Object.set("P", DoublesTo(Run.P));
    Object.set("Q", DoublesTo(Run.Q));
    return Object;
}

// The accuracy of the run: the accurate solution and Euler's run at the step of EulerSteps[Step],
// with what the status line says of them: the outcome ("complete" or "outOfRange"), the steps a
// year, and the first time at which Euler's run holds a population that is no number (or null).
val AccuracyOf(const val& Object, int Step) {
    TAccuracyResult Result;
    const TAccuracyOutcome Outcome =
        ComputeAccuracy(ParametersFrom(Object), EulerSteps.at(static_cast<std::size_t>(Step)), Result);
    val Shown = val::object();
    Shown.set("outcome", std::string(Outcome == TAccuracyOutcome::OutOfRange ? "outOfRange" : "complete"));
    Shown.set("stepsPerYear", StepsPerYear(Result.Step));
    Shown.set("accurate", TrajectoryTo(Result.Accurate));
    Shown.set("euler", TrajectoryTo(Result.Euler));
    Shown.set("leavesRangeAt", val::null());
    for (std::size_t k = 0; k < Result.Euler.T.size(); ++k) {
        if (!std::isfinite(Result.Euler.N[k]) || !std::isfinite(Result.Euler.P[k]) ||
            !std::isfinite(Result.Euler.Q[k])) {
            Shown.set("leavesRangeAt", Result.Euler.T[k]);
            break;
        }
    }
    return Shown;
}

// The phase plane's comparison of the run of Parameters with the accurate solution, as the desktop's
// phase window makes it: the species that differs most (-1: none takes part), its name as the line
// writes it (the level's default name, in English, where it has none), its largest difference in
// per cent of its largest accurate population and when, and the outcome ("complete" or "outOfRange").
val PhaseAccuracyOf(const val& Object) {
    const TModelParameters Parameters = ParametersFrom(Object);
    TTrajectory Accurate;
    const TAccuracyOutcome Outcome = ComputeAccurateRun(Parameters, Accurate);
    const TRunDifference Difference = CompareRuns(ComputeRun(Parameters), Accurate);
    std::optional<std::size_t> Worst;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (Difference.Species[s].Present &&
            (!Worst || Difference.Species[s].Percent > Difference.Species[*Worst].Percent)) {
            Worst = s;
        }
    }
    val Shown = val::object();
    Shown.set("species", Worst ? static_cast<int>(*Worst) : -1);
    Shown.set("outcome", std::string(Outcome == TAccuracyOutcome::OutOfRange ? "outOfRange" : "complete"));
    if (Worst) {
        const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
        const std::string& Name = NameOf(Parameters, *Worst);
        Shown.set("name", Name);
        Shown.set("level", std::string(Levels[*Worst]));
        Shown.set("percent", Difference.Species[*Worst].Percent);
        Shown.set("time", Difference.Species[*Worst].Time);
    }
    return Shown;
}

// Observed counts opened from a file, read by the model's reader, as the graph draws them over a run.
class TObservationsShown {
public:
    // "" when Text was read; otherwise the reader's message (which names the line and column), in
    // the language of Translate. A refused file leaves what was read before as it was.
    std::string Read(const std::string& Text, const val& Names, const val& Translate) {
        std::array<std::string, SpeciesCount> SpeciesNames;
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            SpeciesNames[k] = Names[k].as<std::string>();
        }
        try {
            Observations = ReadObservations(Text, SpeciesNames);
        } catch (const TObservationsError& Error) {
            return Error.Text(Translation(Translate));
        }
        return "";
    }
    double Maximum(std::int32_t Years) const {
        return Observations ? ObservationsMaximum(*Observations, Years) : 0;
    }
    // The markers within the first Years years: species, time and count of each in turn.
    val Markers(std::int32_t Years) const {
        std::vector<double> Flat;
        for (std::size_t s = 0; Observations && s < SpeciesCount; ++s) {
            const TObservations& o = *Observations;
            for (std::size_t r = 0; o.HasCounts[s] && r < o.Times.size() && o.Times[r] <= Years; ++r) {
                if (!IsMissing(o.Counts[s][r])) {
                    Flat.insert(Flat.end(), {static_cast<double>(s), o.Times[r], o.Counts[s][r]});
                }
            }
        }
        return DoublesTo(Flat);
    }
    double Present() const { return Observations ? static_cast<double>(PresentCounts(*Observations)) : 0; }

private:
    std::optional<TObservations> Observations;
};

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_compute) {
    emscripten::class_<TObservationsShown>("Observations")
        .constructor<>()
        .function("read", &TObservationsShown::Read)
        .function("maximum", &TObservationsShown::Maximum)
        .function("markers", &TObservationsShown::Markers)
        .function("present", &TObservationsShown::Present);
    emscripten::function("accuracy", &AccuracyOf);
    emscripten::function("phaseAccuracy", &PhaseAccuracyOf);
    emscripten::function("readSensitivity", &ReadSensitivity);
    emscripten::function("sensitivityMemberCount", &SensitivityMemberCount);
    emscripten::function("sensitivityPart", &SensitivityPart);
    emscripten::function("sensitivityResult", &SensitivityResult);
    emscripten::function("readChanceBoxes", &ReadChanceBoxes);
    emscripten::function("chancePart", &ChancePart);
    emscripten::function("chanceCheck", &ChanceCheck);
    emscripten::function("tooManyEventsMessage", &TooManyEvents);
    emscripten::function("chanceResult", &ChanceResult);
    emscripten::function("sweepInputs", &SweepInputsOf);
    emscripten::function("ensembleRunsPerBatch", &EnsembleRunsPerBatch);
    emscripten::function("readSweep", &ReadSweep);
    emscripten::function("sweepPart", &SweepPart);
    emscripten::function("sweepComputingText", &ComputingText);
    emscripten::function("sweepResult", &SweepResult);
    emscripten::function("sweepPicture", &SweepPicture);
}
