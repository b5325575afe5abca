// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_export.h"

#include "csv_text.h"
#include "parameter_input.h"

#include <charconv>
#include <string_view>

std::string InputLines(const TModelParameters& p, const std::string& Prefix) {
    return Prefix + "N0=" + ExactNumberText(p.N0) + " P0=" + ExactNumberText(p.P0) +
           " Q0=" + ExactNumberText(p.Q0) + " years=" + std::to_string(p.Years) + "\n" + Prefix +
           "a=" + ExactNumberText(p.A) + " b=" + ExactNumberText(p.B) + " c=" + ExactNumberText(p.C) +
           " d=" + ExactNumberText(p.D) + " e=" + ExactNumberText(p.E) + " f=" + ExactNumberText(p.F) +
           " g=" + ExactNumberText(p.G) + "\n";
}

namespace {

// The species' column names: the name, or which species is absent, and a suffix for kept runs.
std::string SpeciesColumns(const TModelParameters& p, const std::string& Suffix) {
    std::string Text;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const std::string Absent = "species " + std::to_string(s + 1) + " (absent)";
        Text += "," + CsvTextField(NameOrDefault(NameOf(p, s), Absent) + Suffix);
    }
    return Text;
}

void AppendSample(std::string& Text, const TTrajectory& Run, std::size_t i) {
    if (i >= Run.T.size()) {
        Text += ",,,";
        return;
    }
    for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
        Text += ',';
        Text += ExactNumberText((*Series)[i]);
    }
}

} // namespace

std::string ExactNumberText(double Value) {
    char Buffer[64];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}

std::string RunAsCsv(const TModelParameters& p, const TTrajectory& Run) {
    return RunsAsCsv(p, Run, {});
}

std::string RunsAsCsv(const TModelParameters& p, const TTrajectory& Run, const std::vector<TKeptRun>& Kept) {
    std::string Text = "# Zorvane run: three-species Lotka-Volterra food chain\n" + InputLines(p, "# ");
    for (const TKeptRun& Other : Kept) {
        Text += InputLines(Other.Parameters, "# run " + std::to_string(Other.Number) + ": ");
    }
    Text += "t" + SpeciesColumns(p, "");
    for (const TKeptRun& Other : Kept) {
        Text += SpeciesColumns(Other.Parameters, " (run " + std::to_string(Other.Number) + ")");
    }
    Text += "\n";

    // Sample i lies at the same time in every run, so the longest run gives the time column.
    const TTrajectory* Longest = &Run;
    for (const TKeptRun& Other : Kept) {
        if (Other.Trajectory.T.size() > Longest->T.size()) {
            Longest = &Other.Trajectory;
        }
    }
    Text.reserve(Text.size() + Longest->T.size() * 80 * (1 + Kept.size()));
    for (std::size_t i = 0; i < Longest->T.size(); ++i) {
        Text += ExactNumberText(Longest->T[i]);
        AppendSample(Text, Run, i);
        for (const TKeptRun& Other : Kept) {
            AppendSample(Text, Other.Trajectory, i);
        }
        Text += '\n';
    }
    return Text;
}

std::string FileNameOf(const std::string& Title) {
    constexpr std::size_t Longest = 80;
    std::string Name;
    for (const char c : Title) {
        const auto Byte = static_cast<unsigned char>(c);
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            Name += '-';
        } else if (Byte < 0x20 || c == ' ') {
            if (!Name.empty() && Name.back() != ' ') {
                Name += ' ';
            }
        } else {
            Name += c;
        }
    }
    if (Name.size() > Longest) {
        const std::size_t Blank = Name.rfind(' ', Longest);
        if (Blank != std::string::npos && Blank > 0) {
            Name.erase(Blank);
        } else {
            // Cut before the character the limit falls in, never inside it.
            std::size_t Cut = Longest;
            while (Cut > 0 && (static_cast<unsigned char>(Name[Cut]) & 0xC0) == 0x80) {
                --Cut;
            }
            Name.erase(Cut);
        }
    }
    while (!Name.empty() &&
           (Name.back() == ' ' || Name.back() == '.' || Name.back() == ',' || Name.back() == ';')) {
        Name.pop_back();
    }
    return Name.empty() ? "picture" : Name;
}

TTrajectory SamplesBetween(const TTrajectory& Run, double From, double To) {
    TTrajectory Part;
    for (std::size_t i = 0; i < Run.T.size(); ++i) {
        if (Run.T[i] >= From && Run.T[i] <= To) {
            Part.T.push_back(Run.T[i]);
            Part.N.push_back(Run.N[i]);
            Part.P.push_back(Run.P[i]);
            Part.Q.push_back(Run.Q[i]);
        }
    }
    return Part;
}
