// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop build's analysis numbers for the test that compares them with the page's workers'.
//   compute_dump --sweep SAMPLES_FILE SAMPLE INPUT FROM TO COUNT linear|logarithmic
// prints the CSV of the sweep of INPUT (its name as the sweep window offers it) of the sample's
// inputs, its range read from the texts given as the sweep window reads its boxes.
//   compute_dump --sweep-picture SAMPLES_FILE SAMPLE INPUT FROM TO COUNT linear|logarithmic
//   [logarithmic-populations]
// the same sweep placed on the sweep window's 900 × 520 picture by the desktop's plot: the plot's
// rectangle, a line per value and species that takes part (the value's number, the species', the
// segment's column, its top and bottom rows and the final population's row, "-" for none), then the
// current value's column and that of the line a·g = b·f ("-" where not shown); with
// logarithmic-populations on the window's logarithmic population scale;
//   compute_dump --chance SAMPLES_FILE SAMPLE SEED RUNS
// prints the CSV with every run of RUNS chance runs of the sample's inputs from SEED;
//   compute_dump --chance-ends SAMPLES_FILE SAMPLE SEED RUNS
// a line per run instead: its events and the moment each species died out ("-" if it did not), exact.
//   compute_dump --accurate SAMPLES_FILE
// for each of the ten samples the digest (as web_native_dump's) of its accurate solution and of
// Euler's run at 240 steps a year, and the accurate solution's outcome;
//   compute_dump --observations FILE NAME1 NAME2 NAME3
// the observations reader's refusal of FILE in English, or the number of counts it read;
//   compute_dump --explore SAMPLES_FILE SAMPLE YEARS MOVES
// the exploration window opened on the sample's inputs, its sliders moved by the keys MOVES (a list
// of NAME:KEY, KEY one of StepDown StepUp PageDown PageUp Home End, "-" for none) and its period set
// to YEARS: a line per slider (its name, position and the value its label shows), then the digest
// of the run the window computes;
//   compute_dump --phase-accuracy SAMPLES_FILE SAMPLE
// the phase window's comparison of the sample's run with the accurate solution: the species that
// differs most (-1: none), its largest difference in per cent and when (exact), and the outcome;
//   compute_dump --sensitivity SAMPLES_FILE SAMPLE PERCENT
// the sweep window's sensitivity of the sample's inputs: a line per species that takes part (its
// number and mean with the rates as they are), then a line per bar (the rate, the change with it
// lowered and raised, exact; the top of its row and the columns of the two bars on the sweep window's
// 900 × 520 picture); last the status line in English;
//   compute_dump --time SAMPLES_FILE THREADS
// the benchmark's figures on THREADS threads (0: every core), milliseconds, the best of three: a
// sweep of sample 7's a over 101 values from 0.2 to 2 and 100 years, and 1000 chance runs of
// sample 7 over 50 years from seed 1.
#include "model/accurate_run.h"
#include "model/chance_model.h"
#include "model/ensemble.h"
#include "model/explore_run.h"
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/observations.h"
#include "model/parameter_input.h"
#include "model/sample_file.h"
#include "model/sensitivity.h"
#include "model/sweep.h"
#include "model/sweep_csv.h"
#include "model/sweep_texts.h"
#include "model/tornado_layout.h"
#include "plot/sweep_plot.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TModelParameters CheckedSample(const TIniReader& File, std::int32_t n) {
    TParameterTexts Texts;
    TModelParameters Loaded;
    LoadSampleValues(File, n, '.', Loaded,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    const TInputCheck Check = CheckInputTexts(Texts, '.', KeepEnglish);
    return Check.Parameters;
}

void PrintSweepPicture(const TModelParameters& Parameters, TInputField Input, bool LogarithmicValues,
                       bool LogarithmicPopulations, const std::vector<double>& Values,
                       const std::vector<TRunSummary>& Summaries) {
    TSweepPicture Picture;
    Picture.Values = Values;
    Picture.Summaries = Summaries;
    Picture.LogarithmicValues = LogarithmicValues;
    Picture.LogarithmicPopulations = LogarithmicPopulations;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Picture.Present[k] = TakesPart(Parameters, k);
    }
    const TSweepAxes Axes = SweepAxes(QSize(900, 520), Picture);
    std::printf("rect %d %d %d %d\n", Axes.Rect.Left, Axes.Rect.Right, Axes.Rect.Top, Axes.Rect.Bottom);
    for (std::size_t i = 0; i < Values.size(); ++i) {
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const TSpeciesSummary& s = Summaries[i].Species[k];
            if (!Picture.Present[k] || !std::isfinite(s.LateMinimum) || !std::isfinite(s.LateMaximum)) {
                continue;
            }
            const std::string Final = std::isfinite(s.Final) ? std::to_string(SweepY(Axes, s.Final)) : "-";
            std::printf("%zu %zu %d %d %d %s\n", i, k, SpeciesColumn(Axes, Values[i], k),
                        SweepY(Axes, s.LateMaximum), SweepY(Axes, s.LateMinimum), Final.c_str());
        }
    }
    const auto Shown = [&](std::optional<double> Value) {
        return Value && *Value >= Values.front() && *Value <= Values.back()
                   ? std::to_string(SweepX(Axes, *Value))
                   : std::string("-");
    };
    std::printf("current %s\n", Shown(ValueOf(Parameters, Input)).c_str());
    std::printf("threshold %s\n", Shown(CoexistenceThreshold(Parameters, Input)).c_str());
}

int Sweep(char** Arguments, bool Picture, bool LogarithmicPopulations) {
    const TModelParameters Parameters =
        CheckedSample(TIniReader::FromFile(Arguments[0]), std::atoi(Arguments[1]));
    for (TInputField Input : SweptInputs) {
        if (std::string(InputName(Input)) != Arguments[2]) {
            continue;
        }
        TSweepRange Range;
        if (const auto Fault = ReadSweepRange(
                Parameters, Input,
                {Arguments[3], Arguments[4], Arguments[5], std::string(Arguments[6]) == "logarithmic"}, '.',
                Range)) {
            std::fprintf(stderr, "refused: %s\n", Fault->Message.c_str());
            return 1;
        }
        const std::vector<double> Values = SweepValues(Range);
        std::vector<TRunSummary> Summaries;
        if (ComputeEnsemble(SweepMembers(Parameters, Input, Values), Summaries) !=
            TEnsembleOutcome::Complete) {
            return 1;
        }
        std::array<bool, SpeciesCount> Present{};
        std::array<std::string, SpeciesCount> Names;
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            Present[k] = TakesPart(Parameters, k);
            Names[k] = NameOf(Parameters, k);
        }
        if (Picture) {
            PrintSweepPicture(Parameters, Input, std::string(Arguments[6]) == "logarithmic",
                              LogarithmicPopulations, Values, Summaries);
            return 0;
        }
        std::fputs(SweepAsCsv(Parameters, InputName(Input), Values, Summaries, Names, Present).c_str(),
                   stdout);
        return 0;
    }
    std::fprintf(stderr, "no input %s\n", Arguments[2]);
    return 2;
}

int Chance(char** Arguments, bool Ends) {
    TChanceRequest Request;
    Request.Parameters = CheckedSample(TIniReader::FromFile(Arguments[0]), std::atoi(Arguments[1]));
    Request.Seed = std::strtoull(Arguments[2], nullptr, 10);
    Request.Runs = std::atoi(Arguments[3]);
    std::vector<TChanceRunSummary> Runs;
    if (ComputeChanceRuns(Request, Runs) != TChanceOutcome::Complete) {
        return 1;
    }
    if (!Ends) {
        std::fputs(ChanceRunsAsCsv(Request, Runs, true).c_str(), stdout);
        return 0;
    }
    for (const TChanceRunSummary& Run : Runs) {
        std::printf("%lld", static_cast<long long>(Run.Events));
        for (const std::optional<double>& Time : Run.ExtinctionTime) {
            std::printf(" %s", Time ? ExactNumberText(*Time).c_str() : "-");
        }
        std::printf("\n");
    }
    return 0;
}

// Two 32-bit FNV-1a streams over the 32-bit words of T, N, P and Q, the second taking each series'
// words from its end: web_native_dump's digest, which the page computes alike (web/src/run_hash.ts).
std::string Digest(const TTrajectory& Run) {
    std::uint32_t First = 0x811c9dc5u;
    std::uint32_t Second = 0x050c5d1fu;
    for (const TSimulationValues* Series : {&Run.T, &Run.N, &Run.P, &Run.Q}) {
        std::vector<std::uint32_t> Words(Series->size() * 2);
        if (!Series->empty()) {
            std::memcpy(Words.data(), Series->data(), Words.size() * sizeof(std::uint32_t));
        }
        for (std::size_t i = 0; i < Words.size(); ++i) {
            First = (First ^ Words[i]) * 0x01000193u;
            Second = (Second ^ Words[Words.size() - 1 - i]) * 0x01000193u;
        }
    }
    char Text[17];
    std::snprintf(Text, sizeof Text, "%08x%08x", First, Second);
    return Text;
}

int Accurate(char** Arguments) {
    const TIniReader File = TIniReader::FromFile(Arguments[0]);
    for (std::int32_t n = 1; n <= 10; ++n) {
        TAccuracyResult Result;
        const TAccuracyOutcome Outcome =
            ComputeAccuracy(CheckedSample(File, n), TEulerStep::Coarser1000, Result);
        std::printf("%d %s %s %s\n", n, Digest(Result.Accurate).c_str(), Digest(Result.Euler).c_str(),
                    Outcome == TAccuracyOutcome::OutOfRange ? "outOfRange" : "complete");
    }
    return 0;
}

int Explore(char** Arguments) {
    const TModelParameters Opening =
        CheckedSample(TIniReader::FromFile(Arguments[0]), std::atoi(Arguments[1]));
    TSliderPositions Positions = OpeningPositions();
    std::stringstream Moves(std::string(Arguments[3]) == "-" ? "" : Arguments[3]);
    for (std::string Move; std::getline(Moves, Move, ',');) {
        const std::string Name = Move.substr(0, Move.find(':'));
        const std::string Key = Move.substr(Move.find(':') + 1);
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            const auto Field = static_cast<TInputField>(i);
            if (!HasSlider(Field) || Name != InputName(Field)) {
                continue;
            }
            std::int32_t& Position = Positions[i];
            // The slider's own keys: Home and End, and a population's steps of a hundredth and a tenth.
            if (Key == "Home" || Key == "End") {
                Position = Key == "Home" ? 0 : ExploreSliderSteps;
            } else if (IsPopulationField(Field)) {
                const std::int32_t Step =
                    Key.rfind("Page", 0) == 0 ? ExploreSliderSteps / 10 : ExploreSliderSteps / 100;
                Position = std::clamp(Position + (Key.find("Up") != std::string::npos ? Step : -Step), 0,
                                      ExploreSliderSteps);
            } else {
                const TSliderKey Moved = Key == "StepDown"   ? TSliderKey::StepDown
                                         : Key == "StepUp"   ? TSliderKey::StepUp
                                         : Key == "PageDown" ? TSliderKey::PageDown
                                                             : TSliderKey::PageUp;
                Position = KeyPosition(Field, ValueOf(Opening, Field), Position, Moved);
            }
        }
    }
    const TModelParameters Current = ExploredParameters(Opening, Positions, std::atoi(Arguments[2]));
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (HasSlider(Field)) {
            std::printf("%s %d %s\n", InputName(Field), Positions[i],
                        FormatGeneral(ValueOf(Current, Field), '.').c_str());
        }
    }
    // The run as the window computes it, in pieces.
    TTrajectory Run;
    const std::atomic<bool> Cancel{false};
    ComputeRunInPieces(
        Current, 48, std::chrono::milliseconds(20),
        [&Run](TTrajectory&& Samples, bool) { AppendSamples(Run, Samples); }, Cancel);
    std::printf("run %s\n", Digest(Run).c_str());
    return 0;
}

int PhaseAccuracy(char** Arguments) {
    const TModelParameters Parameters =
        CheckedSample(TIniReader::FromFile(Arguments[0]), std::atoi(Arguments[1]));
    TTrajectory Accurate;
    const TAccuracyOutcome Outcome = ComputeAccurateRun(Parameters, Accurate);
    const TRunDifference Difference = CompareRuns(ComputeRun(Parameters), Accurate);
    int Worst = -1;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (Difference.Species[s].Present &&
            (Worst < 0 ||
             Difference.Species[s].Percent > Difference.Species[static_cast<std::size_t>(Worst)].Percent)) {
            Worst = static_cast<int>(s);
        }
    }
    const TSpeciesDifference None;
    const TSpeciesDifference& Species =
        Worst < 0 ? None : Difference.Species[static_cast<std::size_t>(Worst)];
    std::printf("%d %.17g %.17g %s\n", Worst, Species.Percent, Species.Time,
                Outcome == TAccuracyOutcome::OutOfRange ? "outOfRange" : "complete");
    return 0;
}

int Sensitivity(char** Arguments) {
    const TModelParameters Parameters =
        CheckedSample(TIniReader::FromFile(Arguments[0]), std::atoi(Arguments[1]));
    const double Percent = std::atof(Arguments[2]);
    std::vector<TRunSummary> Summaries;
    TEnsembleControl Control;
    Control.Threads = 1;
    ComputeEnsemble(SensitivityMembers(Parameters, Percent), Summaries, Control);
    const TSensitivity Result = SensitivityOf(Percent, Summaries);
    std::array<bool, SpeciesCount> Present{};
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Present[k] = TakesPart(Parameters, k);
    }
    const auto Layout = TornadoLayout(900, 520, Present, Result);
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        if (!Present[k]) {
            continue;
        }
        std::printf("species %zu %.17g\n", k, Result.BaseMean[k]);
        for (std::size_t i = 0; i < Result.Bars[k].size(); ++i) {
            const TSensitivityBar& Bar = Result.Bars[k][i];
            std::printf("%s %.17g %.17g %d %d %d\n", InputName(Bar.Rate), Bar.Lowered, Bar.Raised,
                        TornadoRowTop(Layout[k].Rect, i), TornadoWholeX(Layout[k], Bar.Lowered),
                        TornadoWholeX(Layout[k], Bar.Raised));
        }
    }
    std::printf("%s\n", SensitivityShownText(Percent, Parameters.Years, '.').c_str());
    return 0;
}

int Observations(char** Arguments) {
    std::ifstream File(Arguments[0], std::ios::binary);
    std::stringstream Text;
    Text << File.rdbuf();
    try {
        const TObservations Read = ReadObservations(Text.str(), {Arguments[1], Arguments[2], Arguments[3]});
        std::printf("counts %zu\n", PresentCounts(Read));
    } catch (const TObservationsError& Error) {
        std::printf("refused %s\n", Error.Text(KeepEnglish).c_str());
    }
    return 0;
}

template <typename TWork> double BestMilliseconds(TWork Work) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        if (!Work()) {
            return 0;
        }
        const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Start;
        Best = std::min(Best, Took.count());
    }
    return Best;
}

int Time(char** Arguments) {
    TModelParameters Parameters = CheckedSample(TIniReader::FromFile(Arguments[0]), 7);
    const auto Threads = static_cast<unsigned>(std::atoi(Arguments[1]));
    Parameters.Years = 100;
    TSweepRange Range;
    Range.From = 0.2;
    Range.To = 2;
    Range.Count = 101;
    const std::vector<TEnsembleMember> Members = SweepMembers(Parameters, TInputField::A, SweepValues(Range));
    TEnsembleControl Sweep;
    Sweep.Threads = Threads;
    std::printf("sweep %.1f\n", BestMilliseconds([&] {
                    std::vector<TRunSummary> Summaries;
                    return ComputeEnsemble(Members, Summaries, Sweep) == TEnsembleOutcome::Complete;
                }));
    TChanceRequest Request;
    Request.Parameters = CheckedSample(TIniReader::FromFile(Arguments[0]), 7);
    Request.Runs = 1000;
    Request.PictureStride = ChancePictureStride(Request.Parameters.Years);
    TChanceControl Chance;
    Chance.Threads = Threads;
    std::printf("chance %.1f\n", BestMilliseconds([&] {
                    std::vector<TChanceRunSummary> Runs;
                    return ComputeChanceRuns(Request, Runs, Chance) == TChanceOutcome::Complete;
                }));
    return 0;
}

} // namespace

int main(int Count, char** Arguments) {
    if (Count == 9 && std::string(Arguments[1]) == "--sweep") {
        return Sweep(Arguments + 2, false, false);
    }
    if ((Count == 9 || (Count == 10 && std::string(Arguments[9]) == "logarithmic-populations")) &&
        std::string(Arguments[1]) == "--sweep-picture") {
        return Sweep(Arguments + 2, true, Count == 10);
    }
    if (Count == 3 && std::string(Arguments[1]) == "--accurate") {
        return Accurate(Arguments + 2);
    }
    if (Count == 6 && std::string(Arguments[1]) == "--observations") {
        return Observations(Arguments + 2);
    }
    if (Count == 4 && std::string(Arguments[1]) == "--phase-accuracy") {
        return PhaseAccuracy(Arguments + 2);
    }
    if (Count == 5 && std::string(Arguments[1]) == "--sensitivity") {
        return Sensitivity(Arguments + 2);
    }
    if (Count == 6 && std::string(Arguments[1]) == "--explore") {
        return Explore(Arguments + 2);
    }
    if (Count == 4 && std::string(Arguments[1]) == "--time") {
        return Time(Arguments + 2);
    }
    if (Count == 6 &&
        (std::string(Arguments[1]) == "--chance" || std::string(Arguments[1]) == "--chance-ends")) {
        return Chance(Arguments + 2, std::string(Arguments[1]) == "--chance-ends");
    }
    std::fprintf(
        stderr,
        "usage: compute_dump --sweep SAMPLES_FILE SAMPLE INPUT FROM TO COUNT linear|logarithmic\n"
        "       compute_dump --sweep-picture SAMPLES_FILE SAMPLE INPUT FROM TO COUNT linear|logarithmic\n"
        "           [logarithmic-populations]\n"
        "       compute_dump --chance|--chance-ends SAMPLES_FILE SAMPLE SEED RUNS\n"
        "       compute_dump --explore SAMPLES_FILE SAMPLE YEARS MOVES\n"
        "       compute_dump --phase-accuracy SAMPLES_FILE SAMPLE\n"
        "       compute_dump --sensitivity SAMPLES_FILE SAMPLE PERCENT\n"
        "       compute_dump --accurate SAMPLES_FILE\n"
        "       compute_dump --observations FILE NAME1 NAME2 NAME3\n"
        "       compute_dump --time SAMPLES_FILE THREADS\n");
    return 2;
}
