// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting inputs of the model to observed counts: least squares with Ceres Solver, bounds that keep
// every fitted input above 0, several starting points, standard errors from the Jacobian at the
// optimum. Every evaluation of the model is bit for bit the run Graph draws for those inputs.
#pragma once

#include "model/input_table.h"
#include "model/observations.h"
#include "model/population_model.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The inputs a fit changes, numeric input fields in any order: each counts once, and the fit takes
// them in the order of the input table.
using TFitChoice = std::vector<TInputField>;
// Whether Choice holds Field.
bool Chooses(const TFitChoice& Choice, TInputField Field);

enum class TMisfitMeasure {
    LogCounts, // the sum of squared differences of the logarithms of the counts
    Counts,    // the sum of squared differences of the counts
};

// The inputs fitted unless the user chooses otherwise: the rates and initial populations of the
// species the observations have counts for (a, b for species 1; c, d for 2; e, f, g for 3), in the
// order of the input table.
TFitChoice DefaultFitChoice(const TObservations& Observations);

// The period of the runs a fit evaluates: the whole years that cover the observations.
std::int32_t FitYears(const TObservations& Observations);
// The sample of a run that stands for an observation at Time years since the first row.
std::int32_t SampleIndexAt(double Time);

// Why these observations cannot be fitted from Start with these inputs, in the language of
// Translate, or nothing when they can.
std::optional<std::string> CheckFit(const TObservations& Observations, const TModelParameters& Start,
                                    const TFitChoice& Fitted, TMisfitMeasure Measure,
                                    const TTranslate& Translate = KeepEnglish);

// The misfit of Parameters' run to the observations (NaN when the run leaves the range of a double).
double Misfit(const TObservations& Observations, const TModelParameters& Parameters, TMisfitMeasure Measure);

// How the model's runs are computed: many side by side in the ensemble engine's lanes, or one at a
// time through ComputeTrajectory (the reference, for the benchmark and the tests).
enum class TFitEvaluation { Batched, OneAtATime };

struct TFitControl {
    // Called from the fitting threads, serialised, with the steps done and the most there can be.
    std::function<void(std::int64_t Done, std::int64_t Total)> Progress;
    const std::atomic<bool>* Cancel = nullptr;
    TFitEvaluation Evaluation = TFitEvaluation::Batched;
    // Local fits run from the best of the starting points, side by side.
    std::size_t LocalFits = 6;
};

struct TFittedInput {
    TInputField Field = TInputField::A;
    double StandardError = 0;      // infinite when the counts do not determine it
    bool PoorlyDetermined = false; // a standard error larger than the value
};

struct TFitResult {
    TModelParameters Fitted;                // Start with the fitted inputs replaced
    std::vector<TFittedInput> FittedInputs; // in the order of the input table
    double MisfitBefore = 0, MisfitAfter = 0;
    std::size_t Residuals = 0; // counts the misfit sums over
    bool Converged = false;    // the best local fit met its tolerances
    // N* = c/d and P* = a/b, when species 3 takes no part.
    std::optional<double> PreyEquilibrium, PredatorEquilibrium;
    std::int64_t ModelRuns = 0;    // runs of the model the fit computed
    std::int64_t ModelBatches = 0; // the engine calls they were computed in
    std::size_t StartingPoints = 0, LocalFitsRun = 0;
    // The residual of every count at the optimum, in the measure of the fit, with its time and species.
    struct TResidual {
        double Time;
        std::size_t Species;
        double Value;
    };
    std::vector<TResidual> ResidualValues;
};

// The entry of Field among Result's fitted inputs, or nullptr when it was not fitted.
const TFittedInput* FittedInputOf(const TFitResult& Result, TInputField Field);

// The first of the fit's starting points: the chosen rates estimated from the counts' own rates of
// change, the chosen initial populations taken from the first counts. Inputs it cannot estimate, and
// estimates that are not above 0, keep Start's value.
TModelParameters GradientEstimate(const TObservations& Observations, const TModelParameters& Start,
                                  const TFitChoice& Fitted);

enum class TFitOutcome { Complete, Cancelled };

// Fits the chosen inputs of Start to the observations; CheckFit must have passed. Returns Cancelled
// when the cancel flag was set on the way (Result is then not filled); returns only after every
// thread it started has ended.
TFitOutcome FitObservations(const TObservations& Observations, const TModelParameters& Start,
                            const TFitChoice& Fitted, TMisfitMeasure Measure, TFitResult& Result,
                            const TFitControl& Control = {});
