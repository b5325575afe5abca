// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_texts.h"

#include "number_text.h"
#include "parameter_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Builds the texts that go with the plot of a run: a title, the line of rates, a spoken-style
// summary of the curves and the reason a run is refused. English literals go through Translate
// first and receive their values afterwards, so a translation sees markers such as %1, not
// numbers. The functions keep no state; those that take a trajectory expect the one computed from
// the same Parameters.
std::string GraphTitle(const TModelParameters& Parameters, const TTranslate& Translate) {
    const bool NoN = Parameters.N0 == 0;
    const bool NoP = Parameters.P0 == 0;
    const bool NoQ = Parameters.Q0 == 0;
    // The first row that holds decides; the order of the rows matters.
    // Whole sentences, so that each language words them as it needs.
    const char* Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model.");
    // The pairs come before the single zeros: with P0 = Q0 = 0 the row for NoP alone would hold
    // too, and would wrongly imply a top-level species.
    if (NoP && NoQ) {
        Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model (lowest-level species only).");
    } else if (NoN && NoQ) {
        Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model (mid-level species only).");
    } else if (NoN && NoP) {
        Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model (top-level species only).");
    } else if (NoN) {
        Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model (no lowest-level species).");
    } else if (NoP) {
        Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model (no mid-level species).");
    } else if (NoQ) {
        Title = ZRV_TRANSLATE_NOOP("Model", "3-species predator-prey model (no top-level species).");
    }
    return Translate(Title);
}

std::string RatesLine(const TModelParameters& Parameters, char DecimalSeparator,
                      const TTranslate& Translate) {
    const std::pair<const char*, double> Rates[] = {
        {"a=", Parameters.A},   {"  b=", Parameters.B}, {"  c=", Parameters.C}, {"  d=", Parameters.D},
        {"  e=", Parameters.E}, {"  f=", Parameters.F}, {"  g=", Parameters.G}};
    // The two blanks are added outside the translated text, so a translation need not keep them.
    std::string Line = Translate(ZRV_TRANSLATE_NOOP("Model", "Lotka-Volterra values:")) + "  ";
    for (const auto& [Name, Rate] : Rates) {
        Line += Name;
        Line += FormatGeneral(Rate, DecimalSeparator);
    }
    return Line;
}

// Small values keep three significant digits and may take an exponent: 0.012345 gives 0.0123, and
// 0.00001234 gives 1.23e-05.
std::string ReadableNumber(double Value, char DecimalSeparator) {
    // From 999.5 on, three significant digits would need an exponent.
    if (std::fabs(Value) >= 999.5) {
        return std::to_string(RoundToInt64(Value));
    }
    char Buffer[32];
    std::snprintf(Buffer, sizeof Buffer, "%.3g", Value);
    std::string Text(Buffer);
    // Text without a point passes unchanged: 12.0 is written as 12.
    std::replace(Text.begin(), Text.end(), '.', DecimalSeparator);
    return Text;
}

std::string RunSummary(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                       char DecimalSeparator, const TTranslate& Translate) {
    std::string Text = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "Population curves over %1 years.")),
                              {std::to_string(Parameters.Years)});
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const std::string Number = std::to_string(s + 1);
        const TSimulationValues& Series = SeriesOf(Trajectory, s);
        // The test for an empty series also guards the dereferences below, as minmax_element would
        // return the end iterator twice.
        if (!TakesPart(Parameters, s) || Series.empty()) {
            Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "species %1 is absent.")), {Number});
            continue;
        }
        const auto [Smallest, Largest] = std::minmax_element(Series.begin(), Series.end());
        Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 (species %2) from %3 to %4.")),
                             {NameOf(Parameters, s), Number, ReadableNumber(*Smallest, DecimalSeparator),
                              ReadableNumber(*Largest, DecimalSeparator)});
    }
    return Text;
}

// Scans the species in turn for the earliest sample that is not finite, then words the refusal by
// how early it comes.
std::string NonFiniteRunText(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                             char DecimalSeparator, const TTranslate& Translate) {
    // In species order, so that the index s found here also suits NameOf and PictureName.
    const TSimulationValues* const Series[SpeciesCount] = {&Trajectory.N, &Trajectory.P, &Trajectory.Q};
    // The number of samples stands for "none found".
    std::size_t First = Trajectory.T.size(), Species = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSimulationValues& Values = *Series[s];
        // Each species is searched only before the earliest failure so far. If N fails at sample
        // 40 and P at 25, P is named and Q is searched up to 24; on a tie the lower species stays.
        for (std::size_t i = 0; i < std::min(First, Values.size()); ++i) {
            if (!std::isfinite(Values[i])) {
                First = i;
                Species = s;
                break;
            }
        }
    }
    // Without a failing sample there is no species to name, so the general message serves.
    if (First >= Trajectory.T.size()) {
        return Translate(NonFiniteRunMessage);
    }
    const std::string Name = PictureName(NameOf(Parameters, Species), Species, Translate);
    // At index 0 or 1 at most the first sample is finite, so there is no later time to report.
    // Returning here also keeps First - 1 below from wrapping around.
    if (First <= 1) {
        return FillIn(Translate(ZRV_TRANSLATE_NOOP(
                          "Model", "The initial populations are beyond what the program can compute: %1 "
                                   "overflows in the run's first step. Choose smaller initial populations.")),
                      {Name});
    }
    // The last time the run could still be computed, to the hundredth of a year.
    const double Years = std::nearbyint(Trajectory.T[First - 1] * 100) / 100;
    return FillIn(Translate(ZRV_TRANSLATE_NOOP(
                      "Model", "The population of %1 grows beyond what the program can compute after %2 "
                               "years. Choose a shorter time period or smaller rates.")),
                  {Name, FormatGeneral(Years, DecimalSeparator)});
}
