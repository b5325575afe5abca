// SPDX-License-Identifier: GPL-3.0-or-later
#include "phase_analysis.h"

#include "model/elementary.h"
#include "text_translation.h"

#include <cmath>

namespace {

// Judges the long-term outlook of a food chain from its rates and measures how far a computed run
// strays from theory. AnalyseRun branches on which species take part and builds its answers
// through Readout, which leaves both equilibrium values empty for the caller to fill. RunDrift
// branches the same way, giving the chain's imbalance for three species and the drift of the
// cycle's invariant for the first two. Both share ChainIsBalanced, so the outlook and the rate
// agree on what counts as balance.
TPhaseReadout Readout(TChainOutlook Outlook, std::string Text) {
    return {Outlook, std::move(Text), {}, {}};
}

} // namespace

// The tolerance is relative, as rounding rarely leaves two products exactly equal: 2 and
// 2.000000001 balance, 2 and 2.00000001 do not. With both products 0 the test is 0 <= 0, which
// holds.
bool ChainIsBalanced(double a, double b, double f, double g) {
    const double Left = a * g, Right = b * f;
    return std::fabs(Left - Right) <= 1e-9 * std::fmax(std::fabs(Left), std::fabs(Right));
}

// Snaps to exactly 0 within the tolerance. Otherwise a negative rate goes with TopPredatorDiesOut
// and a positive one with PreyEscapes.
double ChainImbalanceRate(const TModelParameters& p) {
    return ChainIsBalanced(p.A, p.B, p.F, p.G) ? 0 : p.A * p.G - p.B * p.F;
}

TPhaseReadout AnalyseRun(const TModelParameters& p) {
    const bool Has1 = TakesPart(p, 0), Has2 = TakesPart(p, 1), Has3 = TakesPart(p, 2);
    if (Has1 && Has2 && Has3) {
        // Must precede the comparison below, which would take a rounding difference for a real
        // one.
        if (ChainIsBalanced(p.A, p.B, p.F, p.G)) {
            TPhaseReadout Result =
                Readout(TChainOutlook::Coexist,
                        ZRV_TRANSLATE_NOOP("Model", "The top predator can coexist: a·g = b·f"));
            // In balance a/b equals f/g, so one level of P holds both its prey and its predator
            // steady. B must not be 0, which CheckParameters ensures.
            Result.PStar = p.A / p.B;
            return Result;
        }
        if (p.A * p.G < p.B * p.F) {
            return Readout(TChainOutlook::TopPredatorDiesOut,
                           ZRV_TRANSLATE_NOOP("Model", "The top predator dies out: a·g < b·f"));
        }
        return Readout(
            TChainOutlook::PreyEscapes,
            ZRV_TRANSLATE_NOOP("Model", "No balance: the swings grow wider and wider (a·g > b·f)"));
    }
    if (Has1 && Has2) {
        TPhaseReadout Result = Readout(
            TChainOutlook::PredatorPreyCycle,
            ZRV_TRANSLATE_NOOP("Model", "Prey and predator cycle around the equilibrium N* = c/d, P* = a/b"));
        // With c = 0.5 and d = 0.02, N* is 25; with a = 1 and b = 0.1, P* is 10.
        Result.NStar = p.C / p.D;
        Result.PStar = p.A / p.B;
        return Result;
    }
    if (Has1) {
        return Readout(
            TChainOutlook::PreyAloneGrows,
            Has3 ? ZRV_TRANSLATE_NOOP(
                       "Model", "Without the mid-level species the prey grows and the top predator starves")
                 : ZRV_TRANSLATE_NOOP("Model", "Without predators the prey grows without limit"));
    }
    if (Has2) {
        return Readout(
            TChainOutlook::MidLevelStarves,
            Has3 ? ZRV_TRANSLATE_NOOP(
                       "Model", "Without prey the mid-level species dies out, and the top predator with it")
                 : ZRV_TRANSLATE_NOOP("Model", "Without prey the mid-level species dies out"));
    }
    return Readout(TChainOutlook::TopPredatorStarves,
                   ZRV_TRANSLATE_NOOP("Model", "Without its prey the top predator dies out"));
}

// Constant along an exact predator-prey cycle, so any change comes from the numerical solution. N
// and P must be positive for the logarithms.
double CycleInvariant(double N, double P, double a, double b, double c, double d) {
    return d * N - c * zrv_math::Log(N) + b * P - a * zrv_math::Log(P);
}

// Compares only the first and last points, so Run must not be empty.
std::optional<double> InvariantDriftPercent(const TTrajectory& Run, double a, double b, double c, double d) {
    const double N0 = Run.N.front(), P0 = Run.P.front(), N1 = Run.N.back(), P1 = Run.P.back();
    if (!(N0 > 0 && P0 > 0 && N1 > 0 && P1 > 0)) {
        return std::nullopt;
    }
    const double First = CycleInvariant(N0, P0, a, b, c, d);
    const double Last = CycleInvariant(N1, P1, a, b, c, d);
    if (First == 0 || !std::isfinite(Last)) {
        return std::nullopt;
    }
    // Dividing by the magnitude keeps the sign meaningful: from -2 to -1.9 gives +5, a rise.
    return (Last - First) / std::fabs(First) * 100;
}

TRunDrift RunDrift(const TModelParameters& p, const TTrajectory& Run) {
    const bool Has1 = TakesPart(p, 0), Has2 = TakesPart(p, 1), Has3 = TakesPart(p, 2);
    if (Has1 && Has2 && Has3) {
        return {TDriftKind::ChainRate, ChainImbalanceRate(p)};
    }
    if (!(Has1 && Has2)) {
        return {};
    }
    const std::optional<double> Drift = InvariantDriftPercent(Run, p.A, p.B, p.C, p.D);
    if (!Drift) {
        // A kind of its own, so that the 0 is not read as a run without drift.
        return {TDriftKind::CycleUndefined, 0};
    }
    return {TDriftKind::CycleDrift, *Drift};
}
