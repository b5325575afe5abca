// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of the hare and lynx pelts of 1900-1920 (six inputs: both initial populations and a to d,
// on the misfit of logarithms): the time, the runs of the model and the batches they were computed
// in, with the runs side by side in the engine and one at a time through ComputeTrajectory; then the
// fitted values with their standard errors.
// Run: build/bench/fit_bench [data/hare_lynx.csv]
// Goals: the fit well under a second; batched at least 5 times faster than one at a time.
#include "model/ensemble.h"
#include "model/fit.h"
#include "model/run_reading.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A rough first guess, as a student would type it after looking at the data.
TModelParameters HandGuess() {
    TModelParameters p;
    p.Name1 = "Hare";
    p.Name2 = "Lynx";
    p.Name3 = "Wolf";
    p.N0 = 30;
    p.P0 = 4;
    p.A = 0.5;
    p.B = 0.02;
    p.C = 0.9;
    p.D = 0.03;
    p.Years = 20;
    return p;
}

double FitSeconds(const TObservations& o, const TModelParameters& Start, TFitEvaluation Evaluation,
                  TFitResult& Result) {
    TFitControl Control;
    Control.Evaluation = Evaluation;
    const auto Begin = std::chrono::steady_clock::now();
    FitObservations(o, Start, DefaultFitChoice(o), TMisfitMeasure::LogCounts, Result, Control);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
}

} // namespace

int main(int argc, char** argv) {
    const char* Path = argc > 1 ? argv[1] : ZRV_DATA_DIR "/hare_lynx.csv";
    std::ifstream File(Path, std::ios::binary);
    if (!File) {
        std::fprintf(stderr, "cannot open %s\n", Path);
        return 1;
    }
    std::stringstream Text;
    Text << File.rdbuf();
    const TModelParameters Start = HandGuess();
    const TObservations o = ReadObservations(Text.str(), {Start.Name1, Start.Name2, Start.Name3});
    if (const auto Refusal = CheckFit(o, Start, DefaultFitChoice(o), TMisfitMeasure::LogCounts)) {
        std::fprintf(stderr, "%s\n", Refusal->c_str());
        return 1;
    }
    std::printf("engine: %s, %zu runs per batch and thread; %u hardware threads\n", EnsembleTargetName(),
                EnsembleRunsPerBatch(), std::thread::hardware_concurrency());

    // The machine's own figures in this run, which the fit's times are to be read against: one run
    // of 20 years alone, and one batch of seven (a point and its six steps) in the engine.
    {
        TTrajectory Run;
        const auto Begin = std::chrono::steady_clock::now();
        ComputeTrajectory({Start.N0, Start.P0, Start.Q0, Start.A, Start.B, Start.C, Start.D, 0, 0, 0,
                           20 * SamplesPerYear, 20},
                          Run);
        const double Single =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Begin).count();
        std::vector<TEnsembleMember> Members(7, MemberOf(Start));
        std::vector<std::array<double, SpeciesCount>> Samples;
        const auto Batch = std::chrono::steady_clock::now();
        ComputeEnsembleSamples(Members, {0, 4800}, Samples);
        const double Seven =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Batch).count();
        std::printf(
            "one run of 20 years: %.1f ms through ComputeTrajectory; seven in one engine batch: %.1f ms\n",
            Single, Seven);
    }

    TFitResult Batched, Single;
    const double BatchedSeconds = FitSeconds(o, Start, TFitEvaluation::Batched, Batched);
    const double SingleSeconds = FitSeconds(o, Start, TFitEvaluation::OneAtATime, Single);
    std::printf("batched:      %.3f s, %lld runs of the model in %lld batches\n", BatchedSeconds,
                static_cast<long long>(Batched.ModelRuns), static_cast<long long>(Batched.ModelBatches));
    std::printf("one at a time: %.3f s, %lld runs of the model through ComputeTrajectory\n", SingleSeconds,
                static_cast<long long>(Single.ModelRuns));
    std::printf("speed-up: %.1f×; same fitted values: %s\n", SingleSeconds / BatchedSeconds,
                Batched.Fitted.A == Single.Fitted.A ? "yes" : "no");

    std::printf("\n%zu starting points, %zu local fits, %s; misfit (sum of squared log differences) "
                "%.4f before, %.4f after, over %zu counts\n",
                Batched.StartingPoints, Batched.LocalFitsRun,
                Batched.Converged ? "converged" : "NOT converged", Batched.MisfitBefore, Batched.MisfitAfter,
                Batched.Residuals);
    for (const TFittedInput& Input : Batched.FittedInputs) {
        std::printf("  %-3s = %10.5f ± %.5f%s\n", InputName(Input.Field),
                    ValueOf(Batched.Fitted, Input.Field), Input.StandardError,
                    Input.PoorlyDetermined ? "  (poorly determined)" : "");
    }
    if (Batched.PreyEquilibrium && Batched.PredatorEquilibrium) {
        std::printf("  equilibrium N* = c/d = %.3f, P* = a/b = %.3f\n", *Batched.PreyEquilibrium,
                    *Batched.PredatorEquilibrium);
    }
    // The fitted cycle's period as the phase plane measures it, over a run long enough for it.
    TModelParameters Long = Batched.Fitted;
    Long.Years = 100;
    if (const auto Period = MeasurePeriod(Long, ComputeRun(Long))) {
        std::printf("  the fitted cycle takes %.2f years\n", Period->Years);
    }
    return 0;
}
