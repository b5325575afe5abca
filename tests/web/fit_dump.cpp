// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop build's fit of observations for the test that compares the page's with it: the inputs
// of the hare and lynx lesson, checked as the main window checks them, fitted to a file of counts with
// the default choice of inputs, on both misfits. One line per misfit and fitted input, every number
// with all its digits:
//   misfit MEASURE BEFORE AFTER CONVERGED
//   input MEASURE NAME VALUE STANDARD_ERROR
//   fit_dump OBSERVATIONS_FILE
//   fit_dump --time OBSERVATIONS_FILE: the benchmark's figures instead, milliseconds of the fit of the
//   misfit of logarithms (the best of three): as the desktop fits, on every core with the engine's
//   lanes ("fit"), and as the page fits, on one thread one run at a time ("fit_one_thread").
#include "model/fit.h"
#include "model/input_table.h"
#include "model/observations.h"
#include "model/parameter_input.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

namespace {

// The lesson's first guess, as the README has the user type it.
const TParameterTexts LessonTexts = {"Hare", "Lynx", "wolf", "30", "4", "0", "0.5",
                                     "0.02", "0.9",  "0.03", "0",  "0", "0", "20"};

TFitResult FitOnce(const TObservations& o, const TModelParameters& Start, TMisfitMeasure Measure,
                   const TFitControl& Control = {}) {
    TFitResult Result;
    FitObservations(o, Start, DefaultFitChoice(o), Measure, Result, Control);
    return Result;
}

std::thread NoThread(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "one thread");
}

double BestOfThree(const std::function<void()>& Work) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Begin = std::chrono::steady_clock::now();
        Work();
        Best = std::min(
            Best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Begin).count());
    }
    return Best;
}

} // namespace

int main(int Count, char** Arguments) {
    const bool Timed = Count == 3 && std::string(Arguments[1]) == "--time";
    if (Count != 2 && !Timed) {
        std::fprintf(stderr, "usage: fit_dump [--time] OBSERVATIONS_FILE\n");
        return 2;
    }
    std::ifstream File(Arguments[Count - 1], std::ios::binary);
    std::stringstream Text;
    Text << File.rdbuf();
    const TModelParameters Start = CheckInputTexts(LessonTexts, '.').Parameters;
    const TObservations o = ReadObservations(Text.str(), {Start.Name1, Start.Name2, Start.Name3});
    if (Timed) {
        std::printf("fit %.1f\n", BestOfThree([&] { FitOnce(o, Start, TMisfitMeasure::LogCounts); }));
        TFitControl OneThread;
        OneThread.Evaluation = TFitEvaluation::OneAtATime;
        SetFitThreadStarter(&NoThread);
        std::printf("fit_one_thread %.1f\n",
                    BestOfThree([&] { FitOnce(o, Start, TMisfitMeasure::LogCounts, OneThread); }));
        return 0;
    }
    const std::pair<const char*, TMisfitMeasure> Measures[] = {{"LogCounts", TMisfitMeasure::LogCounts},
                                                               {"Counts", TMisfitMeasure::Counts}};
    for (const auto& [Name, Measure] : Measures) {
        const TFitResult r = FitOnce(o, Start, Measure);
        std::printf("misfit %s %.17g %.17g %d\n", Name, r.MisfitBefore, r.MisfitAfter, r.Converged ? 1 : 0);
        for (const TFittedInput& Input : r.FittedInputs) {
            std::printf("input %s %s %.17g %.17g\n", Name, InputName(Input.Field),
                        ValueOf(r.Fitted, Input.Field), Input.StandardError);
        }
    }
    return 0;
}
