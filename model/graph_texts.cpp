// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_texts.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string GraphTitle(const TModelParameters& Parameters) {
    const bool NoN = Parameters.N0 == 0;
    const bool NoP = Parameters.P0 == 0;
    const bool NoQ = Parameters.Q0 == 0;
    // The first row that holds decides; the order of the rows matters.
    const char* Suffix = "";
    if (NoP && NoQ) {
        Suffix = " (lowest-level species only)";
    } else if (NoN && NoQ) {
        Suffix = " (mid-level species only)";
    } else if (NoN && NoP) {
        Suffix = " (top-level species only)";
    } else if (NoN) {
        Suffix = " (no lowest-level species)";
    } else if (NoP) {
        Suffix = " (no mid-level species)";
    } else if (NoQ) {
        Suffix = " (no top-level species)";
    }
    return std::string("3-species predator-prey model") + Suffix + ".";
}

std::string RatesLine(const TModelParameters& Parameters, char DecimalSeparator) {
    const std::pair<const char*, double> Rates[] = {
        {"a=", Parameters.A},   {"  b=", Parameters.B}, {"  c=", Parameters.C}, {"  d=", Parameters.D},
        {"  e=", Parameters.E}, {"  f=", Parameters.F}, {"  g=", Parameters.G}};
    std::string Line = "Lotka-Volterra values:  ";
    for (const auto& [Name, Rate] : Rates) {
        Line += Name;
        Line += FormatGeneral(Rate, DecimalSeparator);
    }
    return Line;
}

std::string ReadableNumber(double Value, char DecimalSeparator) {
    // From 999.5 on, three significant digits would need an exponent.
    if (std::fabs(Value) >= 999.5) {
        return std::to_string(RoundToInt64(Value));
    }
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%.3g", Value);
    std::string Text(Buffer);
    std::replace(Text.begin(), Text.end(), '.', DecimalSeparator);
    return Text;
}

std::string RunSummary(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                       char DecimalSeparator) {
    std::string Text = "Population curves over " + std::to_string(Parameters.Years) + " years.";
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const std::string Species = "species " + std::to_string(s + 1);
        const TSimulationValues& Series = SeriesOf(Trajectory, s);
        if (!TakesPart(Parameters, s) || Series.empty()) {
            Text += " " + Species + " is absent.";
            continue;
        }
        const auto [Smallest, Largest] = std::minmax_element(Series.begin(), Series.end());
        Text += " " + NameOf(Parameters, s) + " (" + Species + ") from " +
                ReadableNumber(*Smallest, DecimalSeparator) + " to " +
                ReadableNumber(*Largest, DecimalSeparator) + ".";
    }
    return Text;
}
