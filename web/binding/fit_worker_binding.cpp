// SPDX-License-Identifier: GPL-3.0-or-later
// The fit itself, for the page's fit worker: the desktop's own code with Ceres Solver, in a module of
// its own so that the page and its run worker do not carry the solver.
#include "model/fit.h"
#include "web/binding/fit_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;
using namespace fit_values;

namespace {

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

} // namespace

EMSCRIPTEN_BINDINGS(zorvane_fit_worker) {
    emscripten::function("fitObservations", &FitOf);
}
