// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_reading.h"

#include "animation_rules.h"
#include "number_text.h"
#include "parameter_input.h"
#include "phase_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Turns a run into what is read at the cursor and beside the phase plane. The nearest-sample and
// nearest-point searches yield an index, and the cursor reading turns a sample index into time and
// population texts. The period comes from upward crossings of a level set by the rates; a
// two-species run with too few is continued piece by piece, and the result stands only if the prey
// returns to its first value. The readout line joins the analysis, the equilibrium and that period
// in one sentence.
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

// The passes of Run, whose times are counted from Start, added to Passes.
void AddSectionPasses(const TTrajectory& Run, double Level, double Start, std::vector<TSectionPass>& Passes) {
    // Starts at the second sample, as a pass needs a pair, and stops with the shortest of the
    // three series.
    for (std::size_t k = 1; k < Run.P.size() && k < Run.N.size() && k < Run.T.size(); ++k) {
        const double Before = Run.P[k - 1], After = Run.P[k];
        // Strict below and inclusive at the level: a sample exactly on it ends one rise and cannot
        // start another, so no pass is counted twice. Falling crossings are left out.
        if (Before < Level && After >= Level) {
            // The condition above makes After greater than Before, so the divisor is positive.
            // With Level 20 and samples 19 and 23, Share is 0.25, and the pass lies a quarter of
            // the way on in both time and prey.
            const double Share = (Level - Before) / (After - Before);
            Passes.push_back({Start + Run.T[k - 1] + Share * (Run.T[k] - Run.T[k - 1]),
                              Run.N[k - 1] + Share * (Run.N[k] - Run.N[k - 1])});
        }
    }
}

// Whether the habitat still holds both species: at least one animal of each, in numbers.
bool BothLive(double N, double P) {
    // NaN already fails the comparisons; isfinite is what turns away an infinity.
    return N >= 1 && P >= 1 && std::isfinite(N) && std::isfinite(P);
}

// The two-species orbit continued from the last sample of Run until Passes holds Needed passes, for
// at most ContinuedYearsLimit years. The step is the run's own: Years / (Years · SamplesPerYear) is
// the same double for every whole number of years, so the samples are those a longer run would
// have. False when a species falls below one animal on the way: the habitat would have lost it, and
// the orbit the equations go on with is no cycle of the animals.
bool AddContinuedPasses(const TModelParameters& p, const TTrajectory& Run, double Level, std::size_t Needed,
                        std::vector<TSectionPass>& Passes) {
    constexpr std::int32_t PieceYears = 10;
    TTrajectory Piece;
    double N = Run.N.back(), P = Run.P.back(), Q = Run.Q.empty() ? 0 : Run.Q.back(), Start = Run.T.back();
    // Passes already holds those of the run itself, so a run that is one short needs only one
    // more. The loop computes at most 50 pieces of ten years.
    for (std::int32_t Done = 0; Done < ContinuedYearsLimit && Passes.size() < Needed; Done += PieceYears) {
        TEnsembleMember Continued = MemberOf(p);
        Continued.N0 = N;
        Continued.P0 = P;
        Continued.Q0 = Q;
        Continued.Points = RunPoints(PieceYears);
        Continued.Years = PieceYears;
        ComputeTrajectory(Continued, Piece);
        // The whole piece is checked before its passes are added, so a species lost late in the
        // ten years still ends the measurement, even if the needed pass came earlier.
        for (std::size_t k = 0; k < Piece.T.size(); ++k) {
            if (!BothLive(Piece.N[k], Piece.P[k])) {
                return false;
            }
        }
        // Piece counts its time from its own beginning, so Start moves its passes onto the run's
        // clock. Start may grow only after this call. Each piece begins at the last values of the
        // one before, so a rise across the seam is not missed.
        AddSectionPasses(Piece, Level, Start, Passes);
        N = Piece.N.back();
        P = Piece.P.back();
        Q = Piece.Q.back();
        Start += Piece.T.back();
    }
    return true;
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
    // The early returns for both ends make k - 1 and k below valid indices.
    if (After == Times.begin()) {
        return 0;
    }
    if (After == Times.end()) {
        return Times.size() - 1;
    }
    const std::size_t k = static_cast<std::size_t>(After - Times.begin());
    // A tie goes to the earlier sample: between times 1 and 2, a Time of 1.5 gives the sample at
    // 1.
    return Time - Times[k - 1] <= Times[k] - Time ? k - 1 : k;
}

std::size_t NearestOrbitPoint(const TSimulationValues& X, const TSimulationValues& Y, double x, double y,
                              double XUnit, double YUnit) {
    std::size_t Best = 0;
    double BestDistance = INFINITY;
    for (std::size_t k = 0; k < X.size() && k < Y.size(); ++k) {
        // Differences are scaled before they are squared: with XUnit 2 and YUnit 1, a point 3 away
        // in X counts as 6 and loses to one 5 away in Y.
        const double dx = (X[k] - x) * XUnit, dy = (Y[k] - y) * YUnit;
        const double Distance = dx * dx + dy * dy;
        // The strict comparison keeps the first of equally near points and passes over a NaN
        // distance. Squared distances have the same order as distances, so no root is needed.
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
        // Negating the whole test also leaves out a point with a NaN coordinate, which a test for
        // lying outside would let through.
        if (!(X[k] >= Box.XLow && X[k] <= Box.XHigh && Y[k] >= Box.YLow && Y[k] <= Box.YHigh)) {
            continue;
        }
        const double dx = (X[k] - x) * XUnit, dy = (Y[k] - y) * YUnit;
        const double Distance = dx * dx + dy * dy;
        // Testing for an empty Best takes the first point inside the box even when its distance is
        // infinite, so an empty result means only that no point was inside.
        if (!Best || Distance < BestDistance) {
            Best = k;
            BestDistance = Distance;
        }
    }
    return Best;
}

std::optional<TCyclePeriod> MeasurePeriod(const TModelParameters& Parameters, const TTrajectory& Run) {
    // Written as a negated comparison so that a NaN rate is refused along with zero, before B
    // becomes a divisor.
    if (!Cycles(Parameters) || !(Parameters.B > 0) || Run.T.empty() || Run.N.empty() || Run.P.empty()) {
        return std::nullopt;
    }
    const double Level = Parameters.A / Parameters.B;
    const bool TwoSpecies = AnalyseRun(Parameters).Outlook == TChainOutlook::PredatorPreyCycle;
    // Passes bound the cycles between them: two passes enclose one cycle, three enclose two.
    const std::size_t Needed = TwoSpecies ? 2 : 3;
    std::vector<TSectionPass> Passes;
    AddSectionPasses(Run, Level, 0, Passes);
    // Counted before the orbit is continued, so it tells what the run itself shows. With no pass,
    // the -1 is raised to 0.
    const int FullCycles = std::max(0, static_cast<int>(Passes.size()) - 1);
    const bool Continued = Passes.size() < Needed && TwoSpecies;
    if (Continued && !AddContinuedPasses(Parameters, Run, Level, Needed, Passes)) {
        return std::nullopt;
    }
    if (Passes.size() < Needed) {
        return std::nullopt;
    }
    const double FirstPrey = Passes.front().Prey;
    for (const TSectionPass& Pass : Passes) {
        // A first pass with 50 prey accepts later ones from about 49.5 to 50.5. Each is held
        // against the first, not its neighbour, so a slow drift cannot slip through in small
        // steps; a NaN is refused too.
        if (!(std::fabs(Pass.Prey - FirstPrey) <= ReturnTolerance * FirstPrey)) {
            return std::nullopt;
        }
    }
    // The mean interval needs only the outer passes: times 3, 13.2 and 23 give 20 / 2 = 10 years.
    // Needed is at least 2, so the divisor is never zero.
    const double Years = (Passes.back().Time - Passes.front().Time) / static_cast<double>(Passes.size() - 1);
    return TCyclePeriod{Years, FullCycles, Continued};
}

int SignificantDigitsOf(double Value) {
    const std::string Text = ExactNumberText(Value);
    std::string Digits;
    for (const char c : Text) {
        // Digits of an exponent say nothing about precision: 2.5e-07 stops at the e and counts 2.
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c >= '0' && c <= '9') {
            Digits += c;
        }
    }
    const std::size_t First = Digits.find_first_not_of('0');
    // Zero ends here, as does a text without digits.
    if (First == std::string::npos) {
        return 1;
    }
    const std::size_t Last = Digits.find_last_not_of('0');
    // 0.0237 leaves the digits 00237, with First 2 and Last 4, hence 3. Zeros between other digits
    // count: 1.05 has 3.
    return static_cast<int>(Last - First + 1);
}

std::string EquilibriumText(double Numerator, double Denominator, char DecimalSeparator) {
    // For 0.5 and 0.0237 the smaller count is 1, raised to 3, so the quotient reads 21.1.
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
    // If either number is not finite, neither is shown; the prediction and any period still are.
    if (Finite(Readout.NStar) && Finite(Readout.PStar)) {
        // Readout only decides whether the value is shown. The text is made from the rates again,
        // because its rounding depends on their digits.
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
        const std::string Years = Fixed2(Period->Years, DecimalSeparator);
        // Asked first because a continued run has FullCycles 0 and would otherwise be described as
        // showing 0 full cycles.
        if (Period->Continued) {
            Line += FillIn(Translate(ZRV_TRANSLATE_NOOP(
                               "Model", "; one cycle takes %1 years (measured on the model's orbit continued "
                                        "beyond the %2 years shown)")),
                           {Years, std::to_string(Parameters.Years)});
        } else if (Period->FullCycles == 1) {
            Line +=
                FillIn(Translate(ZRV_TRANSLATE_NOOP(
                           "Model", "; one cycle takes %1 years (measured over the one full cycle the run "
                                    "shows)")),
                       {Years});
        } else {
            Line += FillIn(Translate(ZRV_TRANSLATE_NOOP(
                               "Model", "; one cycle takes %1 years; the run shows %2 full cycles")),
                           {Years, std::to_string(Period->FullCycles)});
        }
    }
    return Line + ".";
}

TCursorReading CursorReading(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample,
                             char DecimalSeparator, const TTranslate& Translate) {
    TCursorReading Reading;
    Reading.Time = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "t = %1 years")),
                          {Fixed2(Run.T[Sample], DecimalSeparator)});
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        // A species that starts at none stays at none, every term of its equation having it as a
        // factor: it takes no part, and reads as the status row shows it.
        const TSimulationValues& Series = SeriesOf(Run, s);
        // The first value decides, not the one at Sample, so a species that has dwindled to almost
        // nothing still shows its number.
        const bool TakesPart = Series.front() > 0;
        Reading.Species[s] = LevelName(Parameters, s, Translate) + " " +
                             (TakesPart ? PopulationText(Series[Sample], DecimalSeparator) : AbsentText);
    }
    return Reading;
}

std::string CursorLine(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample,
                       char DecimalSeparator) {
    // Called without Translate, so this line stays in English.
    const TCursorReading Reading = CursorReading(Parameters, Run, Sample, DecimalSeparator);
    return Reading.Time + ": " + Reading.Species[0] + ", " + Reading.Species[1] + ", " + Reading.Species[2];
}
