// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop build's analysis numbers for the test that compares them with the page's workers'.
//   compute_dump --sweep SAMPLES_FILE SAMPLE INPUT FROM TO COUNT linear|logarithmic
// prints the CSV of the sweep of INPUT (its name as the sweep window offers it) of the sample's
// inputs, its range read from the texts given as the sweep window reads its boxes.
#include "model/ensemble.h"
#include "model/input_table.h"
#include "model/parameter_input.h"
#include "model/sample_file.h"
#include "model/sweep.h"
#include "model/sweep_csv.h"

#include <cstdio>
#include <cstdlib>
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

int Sweep(char** Arguments) {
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
        std::fputs(SweepAsCsv(Parameters, InputName(Input), Values, Summaries, Names, Present).c_str(),
                   stdout);
        return 0;
    }
    std::fprintf(stderr, "no input %s\n", Arguments[2]);
    return 2;
}

} // namespace

int main(int Count, char** Arguments) {
    if (Count == 9 && std::string(Arguments[1]) == "--sweep") {
        return Sweep(Arguments + 2);
    }
    std::fprintf(stderr,
                 "usage: compute_dump --sweep SAMPLES_FILE SAMPLE INPUT FROM TO COUNT linear|logarithmic\n");
    return 2;
}
