// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_reading.h"

#include "number_text.h"
#include "parameter_input.h"
#include "phase_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

std::string WithSeparator(std::string Text, char DecimalSeparator) {
    std::replace(Text.begin(), Text.end(), '.', DecimalSeparator);
    return Text;
}

std::string Fixed2(double Value, char DecimalSeparator) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.2f", Value);
    return WithSeparator(Buffer, DecimalSeparator);
}

bool Cycles(const TModelParameters& p) {
    const TChainOutlook Outlook = AnalyseRun(p).Outlook;
    return Outlook == TChainOutlook::PredatorPreyCycle || Outlook == TChainOutlook::Coexist;
}

// A pass of the section: the time and the prey there, both interpolated between two samples.
struct TSectionPass {
    double Time, Prey;
};

std::vector<TSectionPass> SectionPasses(const TTrajectory& Run, double Level) {
    std::vector<TSectionPass> Passes;
    for (std::size_t k = 1; k < Run.P.size() && k < Run.N.size() && k < Run.T.size(); ++k) {
        const double Before = Run.P[k - 1], After = Run.P[k];
        if (Before < Level && After >= Level) {
            const double Share = (Level - Before) / (After - Before);
            Passes.push_back({Run.T[k - 1] + Share * (Run.T[k] - Run.T[k - 1]),
                              Run.N[k - 1] + Share * (Run.N[k] - Run.N[k - 1])});
        }
    }
    return Passes;
}

std::string LevelName(const TModelParameters& Parameters, std::size_t Species, const TTranslate& Translate) {
    const std::string& Name = NameOf(Parameters, Species);
    if (!Name.empty()) {
        return Name;
    }
    const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
    return Translate(Levels[Species]);
}

} // namespace

std::size_t NearestSample(const TSimulationValues& Times, double Time) {
    const auto After = std::lower_bound(Times.begin(), Times.end(), Time);
    if (After == Times.begin()) {
        return 0;
    }
    if (After == Times.end()) {
        return Times.size() - 1;
    }
    const std::size_t k = static_cast<std::size_t>(After - Times.begin());
    return Time - Times[k - 1] <= Times[k] - Time ? k - 1 : k;
}

std::size_t NearestOrbitPoint(const TSimulationValues& X, const TSimulationValues& Y, double x, double y,
                              double XUnit, double YUnit) {
    std::size_t Best = 0;
    double BestDistance = INFINITY;
    for (std::size_t k = 0; k < X.size() && k < Y.size(); ++k) {
        const double dx = (X[k] - x) * XUnit, dy = (Y[k] - y) * YUnit;
        const double Distance = dx * dx + dy * dy;
        if (Distance < BestDistance) {
            Best = k;
            BestDistance = Distance;
        }
    }
    return Best;
}

std::optional<std::size_t> NearestOrbitPointWithin(const TSimulationValues& X, const TSimulationValues& Y,
                                                   double x, double y, double XUnit, double YUnit,
                                                   const TValueBox& Box) {
    std::optional<std::size_t> Best;
    double BestDistance = INFINITY;
    for (std::size_t k = 0; k < X.size() && k < Y.size(); ++k) {
        if (!(X[k] >= Box.XLow && X[k] <= Box.XHigh && Y[k] >= Box.YLow && Y[k] <= Box.YHigh)) {
            continue;
        }
        const double dx = (X[k] - x) * XUnit, dy = (Y[k] - y) * YUnit;
        const double Distance = dx * dx + dy * dy;
        if (!Best || Distance < BestDistance) {
            Best = k;
            BestDistance = Distance;
        }
    }
    return Best;
}

std::optional<TCyclePeriod> MeasurePeriod(const TModelParameters& Parameters, const TTrajectory& Run) {
    if (!Cycles(Parameters) || !(Parameters.B > 0)) {
        return std::nullopt;
    }
    const std::vector<TSectionPass> Passes = SectionPasses(Run, Parameters.A / Parameters.B);
    if (Passes.size() < 3) {
        return std::nullopt;
    }
    const double FirstPrey = Passes.front().Prey;
    for (const TSectionPass& Pass : Passes) {
        if (!(std::fabs(Pass.Prey - FirstPrey) <= ReturnTolerance * FirstPrey)) {
            return std::nullopt;
        }
    }
    const int FullCycles = static_cast<int>(Passes.size()) - 1;
    return TCyclePeriod{(Passes.back().Time - Passes.front().Time) / FullCycles, FullCycles};
}

int SignificantDigitsOf(double Value) {
    const std::string Text = ExactNumberText(Value);
    std::string Digits;
    for (const char c : Text) {
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c >= '0' && c <= '9') {
            Digits += c;
        }
    }
    const std::size_t First = Digits.find_first_not_of('0');
    if (First == std::string::npos) {
        return 1;
    }
    const std::size_t Last = Digits.find_last_not_of('0');
    return static_cast<int>(Last - First + 1);
}

std::string EquilibriumText(double Numerator, double Denominator, char DecimalSeparator) {
    const int Digits = std::clamp(std::min(SignificantDigitsOf(Numerator), SignificantDigitsOf(Denominator)),
                                  EquilibriumLeastDigits, EquilibriumMostDigits);
    return SignificantText(Numerator / Denominator, Digits, DecimalSeparator);
}

std::string PlainNumber(double Value, char DecimalSeparator) {
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.6g", Value);
    return WithSeparator(Buffer, DecimalSeparator);
}

std::string PhaseReadoutLine(const TModelParameters& Parameters, const TTrajectory& Run,
                             char DecimalSeparator, const TTranslate& Translate) {
    const TPhaseReadout Readout = AnalyseRun(Parameters);
    std::string Line = Translate(Readout.Text.c_str());
    // Rates near the smallest doubles put the equilibrium beyond any number worth showing.
    const auto Finite = [](const std::optional<double>& Value) { return !Value || std::isfinite(*Value); };
    if (Finite(Readout.NStar) && Finite(Readout.PStar)) {
        const std::string PStar =
            Readout.PStar ? EquilibriumText(Parameters.A, Parameters.B, DecimalSeparator) : "";
        if (Readout.NStar && Readout.PStar) {
            Line += " (N* = " + EquilibriumText(Parameters.C, Parameters.D, DecimalSeparator) +
                    ", P* = " + PStar + ")";
        } else if (Readout.PStar) {
            Line += " (P* = " + PStar + ")";
        }
    }
    if (const std::optional<TCyclePeriod> Period = MeasurePeriod(Parameters, Run)) {
        Line += FillIn(Translate(ZRV_TRANSLATE_NOOP(
                           "Model", "; one cycle takes %1 years; the run shows %2 full cycles")),
                       {Fixed2(Period->Years, DecimalSeparator), std::to_string(Period->FullCycles)});
    }
    return Line + ".";
}

TCursorReading CursorReading(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample,
                             char DecimalSeparator, const TTranslate& Translate) {
    TCursorReading Reading;
    Reading.Time = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "t = %1 years")),
                          {Fixed2(Run.T[Sample], DecimalSeparator)});
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Reading.Species[s] = LevelName(Parameters, s, Translate) + " " +
                             PopulationText(SeriesOf(Run, s)[Sample], DecimalSeparator);
    }
    return Reading;
}

std::string CursorLine(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample,
                       char DecimalSeparator) {
    const TCursorReading Reading = CursorReading(Parameters, Run, Sample, DecimalSeparator);
    return Reading.Time + ": " + Reading.Species[0] + ", " + Reading.Species[1] + ", " + Reading.Species[2];
}
