// SPDX-License-Identifier: GPL-3.0-or-later
// The time of the accurate solution of sample 7 over 50 and 1,000 years beside the program's own
// Euler run, and the largest difference of every shipped sample from its accurate solution at each
// of the comparison's Euler steps.
// The accuracy window's result with Euler's run computed again and with the main window's run taken.
// Then the phase plane's opening on the real window (offscreen unless QT_QPA_PLATFORM says otherwise)
// and the time until its line about the accurate solution arrives from the window's worker.
// Run: build/bench/accurate_run_bench [samples.ini]
// The machine may be shared: the times are the best of three rounds.
#include "analysis/phase_window.h"
#include "model/accurate_run.h"
#include "model/sample_file.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

template <typename TWork> double BestSeconds(TWork&& Work) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        Work();
        Best =
            std::min(Best, std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    }
    return Best;
}

// The sample as Start and Graph run it: read, checked, reduced.
TModelParameters SampleParameters(const TIniReader& File, std::int32_t Number) {
    TModelParameters p;
    TParameterTexts Texts;
    LoadSampleValues(File, Number, '.', p,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    ReadParameterTexts(Texts, '.', p);
    if (const TReduction* Reduction = ReductionFor(p)) {
        ApplyReduction(*Reduction, p);
    }
    return p;
}

std::string Cell(const TSpeciesDifference& Difference) {
    if (!Difference.Present) {
        return "-";
    }
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.3g (%.3g%%) t=%.2f", Difference.Largest, Difference.Percent,
                  Difference.Time);
    return Text;
}

} // namespace

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    const TIniReader File = TIniReader::FromFile(argc > 1 ? argv[1] : ZRV_SAMPLES_FILE);
    TModelParameters Chain = SampleParameters(File, 7);

    std::printf("Sample 7, best of three rounds:\n");
    for (std::int32_t Years : {50, 1000}) {
        Chain.Years = Years;
        TTrajectory Run;
        const double Accurate = BestSeconds([&] { ComputeAccurateRun(Chain, Run); });
        const double Euler =
            BestSeconds([&] { ComputeEulerRun(Chain, StepsPerYear(TEulerStep::Program), Run); });
        std::printf("  %4d years: accurate solution %.3f s, the program's Euler run %.3f s\n", Years,
                    Accurate, Euler);
    }

    // The accuracy window at the program's step, its accurate solution known: computing Euler's run
    // again, or taking the run the main window keeps for the same inputs.
    std::printf("\nThe accuracy window's result at the program's step, the accurate solution known:\n");
    for (std::int32_t Years : {50, 1000}) {
        Chain.Years = Years;
        TTrajectory Accurate;
        ComputeAccurateRun(Chain, Accurate);
        const TTrajectory Kept = ComputeRun(Chain);
        TAccuracyResult Result;
        const double Again =
            BestSeconds([&] { ComputeAccuracy(Chain, TEulerStep::Program, Result, {}, &Accurate); });
        const double Taken =
            BestSeconds([&] { ComputeAccuracy(Chain, TEulerStep::Program, Result, {}, &Accurate, &Kept); });
        std::printf("  %4d years: Euler's run computed again %.3f s, the kept run taken %.3f s\n", Years,
                    Again, Taken);
    }

    std::printf("\nLargest difference from the accurate solution: absolute (per cent of the species' "
                "maximum) and time in years\n");
    for (TEulerStep Step : EulerSteps) {
        std::printf("\nEuler at %d steps a year\n", StepsPerYear(Step));
        std::printf("%-7s %-34s %-34s %-34s\n", "sample", "species 1", "species 2", "species 3");
        for (std::int32_t Number = 1; Number <= 10; ++Number) {
            TAccuracyResult Result;
            const TAccuracyOutcome Outcome = ComputeAccuracy(SampleParameters(File, Number), Step, Result);
            std::printf("%-7d %-34s %-34s %-34s%s\n", Number, Cell(Result.Difference.Species[0]).c_str(),
                        Cell(Result.Difference.Species[1]).c_str(),
                        Cell(Result.Difference.Species[2]).c_str(),
                        Outcome == TAccuracyOutcome::Complete ? "" : " (accurate solution incomplete)");
        }
    }

    std::printf("\nThe phase plane of sample 7, best of three rounds:\n");
    {
        TPhaseWindow Phase;
        for (std::int32_t Years : {50, 1000}) {
            Chain.Years = Years;
            const TTrajectory Run = ComputeRun(Chain);
            double Opening = 1e300, Line = 1e300;
            for (int Round = 0; Round < 3; ++Round) {
                QElapsedTimer Clock;
                Clock.start();
                Phase.ShowRun(Chain, Run);
                Opening = std::min(Opening, Clock.nsecsElapsed() / 1e6);
                while (Phase.Busy()) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                }
                Line = std::min(Line, Clock.nsecsElapsed() / 1e6);
            }
            std::printf("  %4d years: opening %.1f ms, the line about the accurate solution after %.1f ms\n",
                        Years, Opening, Line);
        }
    }
    return 0;
}
