// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop build's readings of a sample's run, for the test that compares the page's pictures
// with them: the inputs checked and reduced as Graph does, the run computed, then one of
//   pictures_dump SAMPLES_FILE N readout: the phase plane's readout line
//   pictures_dump SAMPLES_FILE N drift: the kind of its drift line, its value, and that in three digits
//   pictures_dump SAMPLES_FILE N table-csv: the table of the run as CSV
//   pictures_dump SAMPLES_FILE N table-cells FIRST LAST LEFT RIGHT: those cells of the table, tab-separated
//   pictures_dump SAMPLES_FILE N run-csv [FROM TO]: the run's CSV export, of the years FROM .. TO if given
//   pictures_dump SAMPLES_FILE N cursor SAMPLE: the read-out at that sample, time and species tab-separated
//   pictures_dump SAMPLES_FILE N kept K...: with the runs of samples K... kept, in that order, the line of
//   each kept run, then the CSV export of the run with them beside it
//   pictures_dump SAMPLES_FILE N describe [FROM TO]: the graph's description, of the years FROM .. TO if
//   given pictures_dump SAMPLES_FILE N describe-phase [XLOW XHIGH YLOW YHIGH]...: the phase plane's
//   description as its window composes it, each panel zoomed on the box given for it (none: every panel
//   whole) pictures_dump --time SAMPLES_FILE: the benchmark's figures instead, milliseconds (the best of
//   three) of the phase plane's readout, the table and the run's CSV of a 1000-year run of sample 7
#include "model/ini_reader.h"
#include "model/parameter_input.h"
#include "model/phase_analysis.h"
#include "model/picture_description.h"
#include "model/population_model.h"
#include "model/run_comparison.h"
#include "model/run_export.h"
#include "model/run_reading.h"
#include "model/run_sound.h"
#include "model/run_table.h"
#include "model/sample_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

TModelParameters CheckedSample(const TIniReader& File, std::int32_t n) {
    TParameterTexts Texts;
    TModelParameters Loaded;
    LoadSampleValues(File, n, '.', Loaded,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    return CheckInputTexts(Texts, '.').Parameters;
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

double BestMilliseconds(const std::function<std::size_t()>& Work) {
    double Best = 1e300;
    std::size_t Kept = 0;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        Kept += Work();
        const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Start;
        Best = std::min(Best, Took.count());
    }
    // The results' sizes are used, so that the work is not left out.
    return Kept > 0 ? Best : -1;
}

int Times(const char* SampleFile) {
    TModelParameters p = CheckedSample(TIniReader::FromFile(SampleFile), 7);
    p.Years = 1000;
    const TTrajectory Run = ComputeRun(p);
    std::printf("readout %.3f\n", BestMilliseconds([&] { return PhaseReadoutLine(p, Run, '.').size(); }));
    std::printf("table %.3f\n", BestMilliseconds([&] { return RunTable(p, Run, '.').Rows.size(); }));
    std::printf("csv %.3f\n", BestMilliseconds([&] { return RunAsCsv(p, Run).size(); }));
    return 0;
}

} // namespace

int main(int Count, char** Arguments) {
    if (Count == 3 && std::string(Arguments[1]) == "--time") {
        return Times(Arguments[2]);
    }
    if (Count < 4) {
        std::fputs("usage: pictures_dump SAMPLES_FILE N WHAT [ARGUMENTS]\n", stderr);
        return 2;
    }
    const TModelParameters p = CheckedSample(TIniReader::FromFile(Arguments[1]), std::stoi(Arguments[2]));
    const TTrajectory Run = ComputeRun(p);
    const std::string What = Arguments[3];
    std::string Text;
    if (What == "readout") {
        Text = PhaseReadoutLine(p, Run, '.') + "\n";
    } else if (What == "drift") {
        const TRunDrift Drift = RunDrift(p, Run);
        // The desktop's line writes a cycle's drift with three significant digits, as %.3g does.
        char Digits[32];
        std::snprintf(Digits, sizeof Digits, "%.3g", Drift.Value);
        Text = std::string(DriftKindName(Drift.Kind)) + "\t" + PlainNumber(Drift.Value, '.') + "\t" + Digits +
               "\n";
    } else if (What == "table-csv") {
        Text = RunTableAsCsv(p, Run);
    } else if (What == "table-cells" && Count == 8) {
        Text = TabSeparatedCells(RunTable(p, Run, '.'), std::stoul(Arguments[4]), std::stoul(Arguments[5]),
                                 std::stoul(Arguments[6]), std::stoul(Arguments[7]));
    } else if (What == "run-csv" && Count == 4) {
        Text = RunAsCsv(p, Run);
    } else if (What == "run-csv" && Count == 6) {
        Text = RunsAsCsvBetween(p, Run, {}, nullptr, std::stod(Arguments[4]), std::stod(Arguments[5]));
    } else if (What == "cursor" && Count == 5) {
        const TCursorReading Reading = CursorReading(p, Run, std::stoul(Arguments[4]), '.');
        Text = Reading.Time;
        for (const std::string& Species : Reading.Species) {
            Text += "\t" + Species;
        }
        Text += "\n";
    } else if (What == "describe" && (Count == 4 || Count == 6)) {
        const double From = Count == 6 ? std::stod(Arguments[4]) : 0;
        const double To = Count == 6 ? std::stod(Arguments[5]) : p.Years;
        Text = RunDescription(p, Run, From, To, '.') + "\n";
    } else if (What == "describe-phase") {
        // The panels of species 2 against 1 and of 3 against 2, as far as both take part.
        int Box = 4;
        for (std::size_t i = 0; i < 2; ++i) {
            const bool Zoomed = Box + 4 <= Count;
            const TValueBox Shown =
                Zoomed ? TValueBox{std::stod(Arguments[Box]), std::stod(Arguments[Box + 1]),
                                   std::stod(Arguments[Box + 2]), std::stod(Arguments[Box + 3])}
                       : TValueBox{};
            if (!TakesPart(p, i) || !TakesPart(p, i + 1)) {
                continue;
            }
            Box += Zoomed ? 4 : 0;
            Text += PhaseDescription(p, Run, i, i + 1, '.', KeepEnglish, Zoomed ? &Shown : nullptr) + " ";
        }
        Text += PhaseReadoutLine(p, Run, '.') + "\n";
    } else if (What == "sound") {
        const std::vector<float> Sound = RenderRunSound(p, Run);
        std::uint32_t Hash = 2166136261u;
        for (const float Sample : Sound) {
            std::uint32_t Bits = 0;
            std::memcpy(&Bits, &Sample, sizeof Bits);
            for (int Byte = 0; Byte < 4; ++Byte) {
                Hash = (Hash ^ ((Bits >> (8 * Byte)) & 0xffu)) * 16777619u;
            }
        }
        Text = std::to_string(Sound.size()) + "\t" + std::to_string(Hash) + "\n";
        for (int i = 4; i < Count; ++i) {
            char Digits[32];
            std::snprintf(Digits, sizeof Digits, "%.9g",
                          static_cast<double>(Sound.at(std::stoul(Arguments[i]))));
            Text += std::string(Digits) + "\n";
        }
    } else if (What == "kept") {
        TRunComparison Comparison;
        const TIniReader File = TIniReader::FromFile(Arguments[1]);
        for (int i = 4; i < Count; ++i) {
            const TModelParameters Kept = CheckedSample(File, std::stoi(Arguments[i]));
            KeepRun(Comparison, Kept, ComputeRun(Kept));
        }
        for (const TKeptRun& Kept : Comparison.Runs) {
            Text += DifferenceText(Kept.Number, Kept.Parameters, p, '.') + "\n";
        }
        Text += RunsAsCsv(p, Run, Comparison.Runs);
    } else {
        std::fputs("pictures_dump: unknown request\n", stderr);
        return 2;
    }
    std::fwrite(Text.data(), 1, Text.size(), stdout);
    return 0;
}
