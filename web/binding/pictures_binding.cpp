// SPDX-License-Identifier: GPL-3.0-or-later
// The model's readings of a run for the page's pictures: the phase plane's words, the point under the
// pointer, the table of the run and the CSV files. Plain JavaScript values in and out.
#include "model/parameter_input.h"
#include "model/phase_analysis.h"
#include "model/population_model.h"
#include "model/run_comparison.h"
#include "model/run_export.h"
#include "model/run_reading.h"
#include "model/run_table.h"
#include "plot/picture_view.h"
#include "web/binding/binding_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>

using binding_values::ParametersFrom;
using binding_values::ParametersTo;
using binding_values::Separator;
using binding_values::Translation;
using emscripten::val;

namespace {

// A Float64Array's values in one copy into the model's memory: the pointer's read-out passes the
// run's samples at every move.
TSimulationValues SeriesFrom(const val& Array) {
    TSimulationValues Values(Array["length"].as<std::size_t>());
    val(emscripten::typed_memory_view(Values.size(), Values.data())).call<void>("set", Array);
    return Values;
}

TTrajectory PictureRun(const val& Run) {
    TTrajectory Trajectory;
    Trajectory.T = SeriesFrom(Run["T"]);
    Trajectory.N = SeriesFrom(Run["N"]);
    Trajectory.P = SeriesFrom(Run["P"]);
    Trajectory.Q = SeriesFrom(Run["Q"]);
    return Trajectory;
}

val Optional(const std::optional<double>& Value) {
    return Value ? val(*Value) : val::null();
}

const char* DriftKindName(TDriftKind Kind) {
    switch (Kind) {
    case TDriftKind::ChainRate:
        return "ChainRate";
    case TDriftKind::CycleDrift:
        return "CycleDrift";
    case TDriftKind::CycleUndefined:
        return "CycleUndefined";
    case TDriftKind::None:
        break;
    }
    return "None";
}

// What the phase plane says and marks about a run: the readout line, the drift, the equilibrium
// and the lines where each population stops changing.
val PhaseReading(const val& Object, const val& Run, const std::string& DecimalSeparator,
                 const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    const TModelParameters Parameters = ParametersFrom(Object);
    const TTrajectory Trajectory = PictureRun(Run);
    const TPhaseReadout Readout = AnalyseRun(Parameters);
    const TRunDrift Drift = RunDrift(Parameters, Trajectory);
    val Result = val::object();
    Result.set("readout", PhaseReadoutLine(Parameters, Trajectory, Separator(DecimalSeparator), Tr));
    Result.set("nStar", Optional(Readout.NStar));
    Result.set("pStar", Optional(Readout.PStar));
    Result.set("driftKind", std::string(DriftKindName(Drift.Kind)));
    Result.set("driftValue", Drift.Value);
    Result.set("driftNumber", PlainNumber(Drift.Value, Separator(DecimalSeparator)));
    val Present = val::array();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Present.call<void>("push", TakesPart(Parameters, s));
    }
    Result.set("present", Present);
    val Names = val::array();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Names.call<void>("push", PictureName(NameOf(Parameters, s), s, Tr));
    }
    Result.set("names", Names);
    return Result;
}

// The sample of the orbit nearest to (x, y), among those inside the box when one is given; -1 when
// the box holds none.
int OrbitPointNear(const val& XValues, const val& YValues, double x, double y, double XUnit, double YUnit,
                   const val& Box) {
    const TSimulationValues X = SeriesFrom(XValues);
    const TSimulationValues Y = SeriesFrom(YValues);
    if (X.empty() || Y.empty()) {
        return -1;
    }
    if (Box.isUndefined() || Box.isNull()) {
        return static_cast<int>(NearestOrbitPoint(X, Y, x, y, XUnit, YUnit));
    }
    const TValueBox Within{Box["XLow"].as<double>(), Box["XHigh"].as<double>(), Box["YLow"].as<double>(),
                           Box["YHigh"].as<double>()};
    const std::optional<std::size_t> Sample = NearestOrbitPointWithin(X, Y, x, y, XUnit, YUnit, Within);
    return Sample ? static_cast<int>(*Sample) : -1;
}

int SampleNear(const val& Times, double Time) {
    const TSimulationValues T = SeriesFrom(Times);
    return T.empty() ? -1 : static_cast<int>(NearestSample(T, Time));
}

val CursorReadingOf(const val& Object, const val& Run, int Sample, const std::string& DecimalSeparator,
                    const val& Translate) {
    const TCursorReading Reading =
        CursorReading(ParametersFrom(Object), PictureRun(Run), static_cast<std::size_t>(Sample),
                      Separator(DecimalSeparator), Translation(Translate));
    val Result = val::object();
    Result.set("time", Reading.Time);
    val Species = val::array();
    for (const std::string& Text : Reading.Species) {
        Species.call<void>("push", Text);
    }
    Result.set("species", Species);
    return Result;
}

val RunTableOf(const val& Object, const val& Run, const std::string& DecimalSeparator, const val& Translate) {
    const TRunTable Table = RunTable(ParametersFrom(Object), PictureRun(Run), Separator(DecimalSeparator),
                                     Translation(Translate));
    val Header = val::array();
    for (const std::string& Cell : Table.Header) {
        Header.call<void>("push", Cell);
    }
    val Rows = val::array();
    for (const std::vector<std::string>& Row : Table.Rows) {
        val Cells = val::array();
        for (const std::string& Cell : Row) {
            Cells.call<void>("push", Cell);
        }
        Rows.call<void>("push", Cells);
    }
    val Result = val::object();
    Result.set("header", Header);
    Result.set("rows", Rows);
    return Result;
}

// The cells of a selection of the table as a spreadsheet takes them, from the model's own table.
std::string TableCells(const val& Object, const val& Run, const std::string& DecimalSeparator,
                       const val& Translate, int First, int Last, int Left, int Right) {
    const TRunTable Table = RunTable(ParametersFrom(Object), PictureRun(Run), Separator(DecimalSeparator),
                                     Translation(Translate));
    return TabSeparatedCells(Table, static_cast<std::size_t>(First), static_cast<std::size_t>(Last),
                             static_cast<std::size_t>(Left), static_cast<std::size_t>(Right));
}

std::string TableCsv(const val& Object, const val& Run) {
    return RunTableAsCsv(ParametersFrom(Object), PictureRun(Run));
}

// The runs kept for comparison, in the page's instance of the model, by the model's rules: one of
// the same inputs is not kept twice, and a sixth drops the oldest.
TRunComparison& Comparison() {
    static TRunComparison Kept;
    return Kept;
}

bool KeepForComparison(const val& Object, const val& Run) {
    return KeepRun(Comparison(), ParametersFrom(Object), PictureRun(Run));
}

void ClearKeptRuns() {
    ClearComparison(Comparison());
}

// The kept runs as the pictures draw them under the current run: each one's number, the line that
// says what it differs in, the differences themselves, its samples and the last one shown over the
// current run's period; and the one scale of all of them.
val KeptRuns(const val& Object, const val& Run, const std::string& DecimalSeparator, const val& Translate) {
    const TTranslate Tr = Translation(Translate);
    const TModelParameters Current = ParametersFrom(Object);
    const TTrajectory Trajectory = PictureRun(Run);
    val Runs = val::array();
    double Largest = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSimulationValues& Series = SeriesOf(Trajectory, s);
        Largest = std::max(Largest, LargestValueUpTo(Series, Series.size()));
    }
    for (const TKeptRun& Kept : Comparison().Runs) {
        val One = val::object();
        One.set("number", Kept.Number);
        One.set("text",
                DifferenceText(Kept.Number, Kept.Parameters, Current, Separator(DecimalSeparator), Tr));
        val Differences = val::array();
        for (const TInputDifference& Difference :
             InputDifferences(Kept.Parameters, Current, Separator(DecimalSeparator))) {
            val D = val::object();
            D.set("input", Difference.Input);
            D.set("kept", Difference.KeptValue);
            Differences.call<void>("push", D);
        }
        One.set("differences", Differences);
        val Present = val::array();
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Present.call<void>("push", TakesPart(Kept.Parameters, s));
        }
        One.set("present", Present);
        const std::size_t Last =
            Kept.Trajectory.T.empty() ? 0 : LastShownSample(Kept.Trajectory, Current.Years);
        One.set("last", static_cast<double>(Last));
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Largest = std::max(Largest, LargestValueUpTo(SeriesOf(Kept.Trajectory, s), Last + 1));
        }
        val Samples = val::object();
        const char* const Names[] = {"T", "N", "P", "Q"};
        const TSimulationValues* const Series[] = {&Kept.Trajectory.T, &Kept.Trajectory.N, &Kept.Trajectory.P,
                                                   &Kept.Trajectory.Q};
        for (std::size_t i = 0; i < 4; ++i) {
            Samples.set(
                Names[i],
                val(emscripten::typed_memory_view(Series[i]->size(), Series[i]->data())).call<val>("slice"));
        }
        One.set("run", Samples);
        Runs.call<void>("push", One);
    }
    val Result = val::object();
    Result.set("runs", Runs);
    Result.set("scaleMaximum", Largest);
    return Result;
}

// The run's CSV export with the kept runs beside it, limited to the years a zoomed graph shows when
// From and To are given.
std::string RunCsv(const val& Object, const val& Run, const val& From, const val& To) {
    const TModelParameters Parameters = ParametersFrom(Object);
    const TTrajectory Trajectory = PictureRun(Run);
    if (From.isUndefined() || From.isNull()) {
        return RunsAsCsv(Parameters, Trajectory, Comparison().Runs);
    }
    return RunsAsCsvBetween(Parameters, Trajectory, Comparison().Runs, nullptr, From.as<double>(),
                            To.as<double>());
}

// The kept runs as the run's CSV export needs them in another instance of the model (the run
// worker's): each one's number and parameters. Their samples are not copied across: every run the
// page shows is the model's run of its parameters, which the worker computes again bit for bit.
val KeptForExport() {
    val Runs = val::array();
    for (const TKeptRun& Kept : Comparison().Runs) {
        val One = val::object();
        One.set("number", Kept.Number);
        One.set("parameters", ParametersTo(Kept.Parameters));
        Runs.call<void>("push", One);
    }
    return Runs;
}

// RunCsv of the run of Parameters with the kept runs given (KeptForExport's), all computed here: for
// the run worker, so that no run's samples pass through the page's thread.
std::string RunCsvWith(const val& Object, const val& KeptRuns, const val& From, const val& To) {
    std::vector<TKeptRun> Kept;
    for (std::size_t k = 0; k < KeptRuns["length"].as<std::size_t>(); ++k) {
        const val One = KeptRuns[k];
        const TModelParameters Parameters = ParametersFrom(One["parameters"]);
        Kept.push_back({One["number"].as<std::int32_t>(), Parameters, ComputeRun(Parameters)});
    }
    const TModelParameters Parameters = ParametersFrom(Object);
    const TTrajectory Trajectory = ComputeRun(Parameters);
    if (From.isUndefined() || From.isNull()) {
        return RunsAsCsv(Parameters, Trajectory, Kept);
    }
    return RunsAsCsvBetween(Parameters, Trajectory, Kept, nullptr, From.as<double>(), To.as<double>());
}

std::string PictureFileName(const std::string& Title) {
    return FileNameOf(Title);
}

TPictureView ViewFrom(const val& Object) {
    return {Object["Left"].as<double>(), Object["Right"].as<double>(), Object["Bottom"].as<double>(),
            Object["Top"].as<double>()};
}

val ViewTo(const TPictureView& View) {
    val Object = val::object();
    Object.set("Left", View.Left);
    Object.set("Right", View.Right);
    Object.set("Bottom", View.Bottom);
    Object.set("Top", View.Top);
    return Object;
}

// The desktop's zoom and pan of a picture's view, so that both zoom alike step for step.
val ViewZoomedAbout(const val& View, double Factor, double X, double Y, double Reach) {
    return ViewTo(ZoomedAbout(ViewFrom(View), Factor, X, Y, Reach));
}

val ViewPanned(const val& View, double DX, double DY, double Reach) {
    return ViewTo(Panned(ViewFrom(View), DX, DY, Reach));
}

val ViewZoomedTo(const val& View, double X1, double Y1, double X2, double Y2, double Reach) {
    return ViewTo(ZoomedTo(ViewFrom(View), X1, Y1, X2, Y2, Reach));
}

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_pictures) {
    emscripten::function("phaseReading", &PhaseReading);
    emscripten::function("orbitPointNear", &OrbitPointNear);
    emscripten::function("sampleNear", &SampleNear);
    emscripten::function("cursorReading", &CursorReadingOf);
    emscripten::function("runTable", &RunTableOf);
    emscripten::function("tableCells", &TableCells);
    emscripten::function("tableCsv", &TableCsv);
    emscripten::function("runCsv", &RunCsv);
    emscripten::function("keptForExport", &KeptForExport);
    emscripten::function("runCsvWith", &RunCsvWith);
    emscripten::function("pictureFileName", &PictureFileName);
    emscripten::function("keepForComparison", &KeepForComparison);
    emscripten::function("clearComparison", &ClearKeptRuns);
    emscripten::function("keptRuns", &KeptRuns);
    emscripten::function("viewZoomedAbout", &ViewZoomedAbout);
    emscripten::function("viewPanned", &ViewPanned);
    emscripten::function("viewZoomedTo", &ViewZoomedTo);
}
