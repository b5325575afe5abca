// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_export.h"

#include "csv_text.h"
#include "number_text.h"
#include "parameter_input.h"

#include <cmath>
#include <limits>
#include <string_view>

// Turns runs into comma-separated text, and also cuts a run to a time span and makes file names
// from titles. The RunsAsCsv functions and RunAsCsv all end in CsvOfRuns, which writes the "#"
// lines, the header row and then the samples; the accuracy export has its own loop but shares the
// helpers for inputs, column names and cells. Both rest on index i meaning the same time in every
// run, and on the header and the rows listing their columns in the same order.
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
        // The suffix is joined on before the text becomes a CSV field, so the name and the suffix
        // form one cell.
        Text += "," + CsvTextField(NameOrDefault(NameOf(p, s), Absent) + Suffix);
    }
    return Text;
}

void AppendSample(std::string& Text, const TTrajectory& Run, std::size_t i) {
    // A run that has ended still fills its three cells, empty, so the columns to its right stay in
    // place.
    if (i >= Run.T.size()) {
        Text += ",,,";
        return;
    }
    // The order has to match that of SpeciesColumns. The three series must be as long as T, since
    // only T is checked.
    for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
        Text += ',';
        Text += ExactNumberText((*Series)[i]);
    }
}

// Rows whose time lies outside From to To are left out.
std::string CsvOfRuns(const TModelParameters& p, const TTrajectory& Run, const std::vector<TKeptRun>& Kept,
                      const TObservations* Observed, double From = -HUGE_VAL, double To = HUGE_VAL) {
    std::string Text = "# Zorvane run: three-species Lotka-Volterra food chain\n" + InputLines(p, "# ");
    for (const TKeptRun& Other : Kept) {
        Text += InputLines(Other.Parameters, "# run " + std::to_string(Other.Number) + ": ");
    }
    // The row each observation stands in: that of the sample a fit compares it with.
    std::vector<std::size_t> ObservedSpecies;
    // Indexed by sample, it holds the observation row to print beside that sample, or -1 for none.
    std::vector<std::ptrdiff_t> RowOfSample;
    if (Observed != nullptr) {
        Text += "# observed: time 0 is " + ExactNumberText(Observed->FirstTime) + " in the observations\n";
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (Observed->HasCounts[s]) {
                ObservedSpecies.push_back(s);
            }
        }
        for (std::size_t r = 0; r < Observed->Times.size(); ++r) {
            // An observation goes to the nearest sample: one at 2 years lands on sample 2 *
            // SamplesPerYear.
            const double Sample = std::nearbyint(Observed->Times[r] * SamplesPerYear);
            // The limit is the current run's length, even when a kept run is longer, so later
            // observations get no row. A NaN time fails the test too.
            if (Sample >= 0 && Sample < static_cast<double>(Run.T.size())) {
                const auto i = static_cast<std::size_t>(Sample);
                // The vector only grows, and the gaps become -1: a first observation at sample 4
                // makes five entries, four of them -1. If two observations round to the same
                // sample, the later one takes the place.
                RowOfSample.resize(std::max(RowOfSample.size(), i + 1), -1);
                RowOfSample[i] = static_cast<std::ptrdiff_t>(r);
            }
        }
    }
    Text += "t" + SpeciesColumns(p, "");
    for (const TKeptRun& Other : Kept) {
        Text += SpeciesColumns(Other.Parameters, " (run " + std::to_string(Other.Number) + ")");
    }
    // The observed columns come last, in the order in which the cells are written below.
    for (std::size_t s : ObservedSpecies) {
        const std::string Absent = "species " + std::to_string(s + 1);
        Text += "," + CsvTextField(NameOrDefault(NameOf(p, s), Absent) + " (observed)");
    }
    Text += "\n";

    // Sample i lies at the same time in every run, so the longest run gives the time column.
    const TTrajectory* Longest = &Run;
    for (const TKeptRun& Other : Kept) {
        // Only a strictly longer run takes over, so the current run gives the times when lengths
        // are equal.
        if (Other.Trajectory.T.size() > Longest->T.size()) {
            Longest = &Other.Trajectory;
        }
    }
    // A rough estimate that saves reallocations; text beyond it still fits. For 1001 samples and
    // two kept runs it reserves 1001 * 80 * 3 = 240240 bytes more.
    Text.reserve(Text.size() + Longest->T.size() * 80 * (1 + Kept.size()));
    for (std::size_t i = 0; i < Longest->T.size(); ++i) {
        // Written as a negation so that a NaN time is left out as well. The default bounds are
        // infinite and let every other time through.
        if (!(Longest->T[i] >= From && Longest->T[i] <= To)) {
            continue;
        }
        Text += ExactNumberText(Longest->T[i]);
        AppendSample(Text, Run, i);
        for (const TKeptRun& Other : Kept) {
            AppendSample(Text, Other.Trajectory, i);
        }
        // RowOfSample ends at the last sample with an observation, so later samples have to be
        // checked against its size.
        const std::ptrdiff_t Row = i < RowOfSample.size() ? RowOfSample[i] : -1;
        for (std::size_t s : ObservedSpecies) {
            // The comma is written before the count is looked at, so a missing count leaves an
            // empty cell instead of shifting the row.
            Text += ',';
            if (Row >= 0 && !IsMissing(Observed->Counts[s][static_cast<std::size_t>(Row)])) {
                Text += ExactNumberText(Observed->Counts[s][static_cast<std::size_t>(Row)]);
            }
        }
        Text += '\n';
    }
    return Text;
}

} // namespace

std::string RunAsCsv(const TModelParameters& p, const TTrajectory& Run) {
    return RunsAsCsv(p, Run, {});
}

std::string RunsAsCsv(const TModelParameters& p, const TTrajectory& Run, const std::vector<TKeptRun>& Kept) {
    // A null pointer leaves out the observed columns and the "#" line about them.
    return CsvOfRuns(p, Run, Kept, nullptr);
}

std::string RunsAsCsv(const TModelParameters& p, const TTrajectory& Run, const std::vector<TKeptRun>& Kept,
                      const TObservations& Observations) {
    return CsvOfRuns(p, Run, Kept, &Observations);
}

std::string RunsAsCsvBetween(const TModelParameters& p, const TTrajectory& Run,
                             const std::vector<TKeptRun>& Kept, const TObservations* Observations,
                             double From, double To) {
    return CsvOfRuns(p, Run, Kept, Observations, From, To);
}

std::string AccuracyAsCsv(const TModelParameters& p, std::int32_t StepsPerYear, const TTrajectory& Euler,
                          const TTrajectory& Accurate) {
    // Infinite bounds make the limited version write every row.
    const double Everything = std::numeric_limits<double>::infinity();
    return AccuracyAsCsvBetween(p, StepsPerYear, Euler, Accurate, -Everything, Everything);
}

std::string AccuracyAsCsvBetween(const TModelParameters& p, std::int32_t StepsPerYear,
                                 const TTrajectory& Euler, const TTrajectory& Accurate, double From,
                                 double To) {
    std::string Text =
        "# Zorvane run beside an accurate solution: three-species Lotka-Volterra food chain\n" +
        InputLines(p, "# ") + "# Euler's method at " + std::to_string(StepsPerYear) +
        " steps a year; accurate: Dormand-Prince 5(4) at a tolerance of 1e-12 per step\n";
    Text += "t" + SpeciesColumns(p, " (Euler)") + SpeciesColumns(p, " (accurate)") + "\n";
    // The longer solution supplies the time column; AppendSample leaves the other's cells empty
    // once it has ended.
    const TTrajectory& Longer = Euler.T.size() >= Accurate.T.size() ? Euler : Accurate;
    for (std::size_t i = 0; i < Longer.T.size(); ++i) {
        if (!(Longer.T[i] >= From && Longer.T[i] <= To)) {
            continue;
        }
        Text += ExactNumberText(Longer.T[i]);
        AppendSample(Text, Euler, i);
        AppendSample(Text, Accurate, i);
        Text += '\n';
    }
    return Text;
}

std::string FileNameOf(const std::string& Title) {
    constexpr std::size_t Longest = 80;
    std::string Name;
    for (const char c : Title) {
        // As a signed char, a byte of a multi-byte UTF-8 character would be negative and pass for
        // a control character below.
        const auto Byte = static_cast<unsigned char>(c);
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            Name += '-';
        } else if (Byte < 0x20 || c == ' ') {
            // A blank is added only after something that is not a blank, so runs of blanks shrink
            // to one and none stands at the front.
            if (!Name.empty() && Name.back() != ' ') {
                Name += ' ';
            }
        } else {
            Name += c;
        }
    }
    if (Name.size() > Longest) {
        // The search starts at index 80 and goes backwards, so what is left in front of the blank
        // is at most 80 bytes.
        const std::size_t Blank = Name.rfind(' ', Longest);
        if (Blank != std::string::npos && Blank > 0) {
            Name.erase(Blank);
        } else {
            // Cut before the character the limit falls in, never inside it.
            std::size_t Cut = Longest;
            // UTF-8 continuation bytes have the form 10xxxxxx. If a three-byte character starts at
            // byte 79, Cut steps back from 80 to 79 and the whole character goes.
            while (Cut > 0 && (static_cast<unsigned char>(Name[Cut]) & 0xC0) == 0x80) {
                --Cut;
            }
            Name.erase(Cut);
        }
    }
    // This comes after the cut, which may itself leave such a character at the end. "Run 3., "
    // loses its blank, comma and full stop in turn and becomes "Run 3".
    while (!Name.empty() &&
           (Name.back() == ' ' || Name.back() == '.' || Name.back() == ',' || Name.back() == ';')) {
        Name.pop_back();
    }
    // A title of nothing but blanks or full stops ends up empty here too.
    return Name.empty() ? "picture" : Name;
}

// All four series are copied together, so they stay equally long and index k still means one
// sample. N, P and Q must be at least as long as T.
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
