// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/phase_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The rates put the equilibrium at c/d = 50 and a/b = 20, with f/g = 20 as well. Tests shift F
// alone to unbalance the chain: 0.5 makes b·f = 0.025, 0.3 makes it 0.015. Years is not set here,
// so a test that calls ComputeRun sets it first.
TModelParameters Chain(double N0, double P0, double Q0) {
    TModelParameters p;
    p.N0 = N0;
    p.P0 = P0;
    p.Q0 = Q0;
    p.A = 1;
    p.B = 0.05;
    p.C = 0.5;
    p.D = 0.01;
    p.E = 0.1;
    p.F = 0.4;
    p.G = 0.02; // a·g = 0.02 = b·f
    return p;
}

TEST(AnalyseRun, ChainOutlookFollowsTheSignOfAgMinusBf) {
    TModelParameters p = Chain(100, 20, 5);
    TPhaseReadout r = AnalyseRun(p);
    EXPECT_EQ(r.Outlook, TChainOutlook::Coexist);
    EXPECT_EQ(r.Text, "The top predator can coexist: a\u00b7g = b\u00b7f");
    ASSERT_TRUE(r.PStar.has_value());
    EXPECT_DOUBLE_EQ(*r.PStar, 20);

    p.F = 0.5;
    r = AnalyseRun(p);
    EXPECT_EQ(r.Outlook, TChainOutlook::TopPredatorDiesOut);
    EXPECT_EQ(r.Text, "The top predator dies out: a\u00b7g < b\u00b7f");

    p.F = 0.3;
    EXPECT_EQ(AnalyseRun(p).Outlook, TChainOutlook::PreyEscapes);
}

TEST(AnalyseRun, BalanceAllowsRoundingOfTypedRates) {
    // a = g = 0.1, b = 0.02, f = 0.5: a·g and b·f differ in the last bit as doubles.
    EXPECT_NE(0.1 * 0.1, 0.02 * 0.5);
    EXPECT_TRUE(ChainIsBalanced(0.1, 0.02, 0.5, 0.1));
    // One part in a thousand is already too much: 0.1 · 0.1001 = 0.01001 against 0.01. The
    // tolerance may cover rounding only.
    EXPECT_FALSE(ChainIsBalanced(0.1, 0.02, 0.5, 0.1001));
}

TEST(AnalyseRun, ReducedModels) {
    struct TCase {
        double N0, P0, Q0;
        TChainOutlook Outlook;
    };
    // The outlook is decided from the bottom up: prey without the mid-level species grows whether
    // or not the top predator is there, and without prey the mid-level species starves.
    const TCase Cases[] = {
        {100, 20, 0, TChainOutlook::PredatorPreyCycle}, {100, 0, 0, TChainOutlook::PreyAloneGrows},
        {100, 0, 5, TChainOutlook::PreyAloneGrows},     {0, 20, 0, TChainOutlook::MidLevelStarves},
        {0, 20, 5, TChainOutlook::MidLevelStarves},     {0, 0, 5, TChainOutlook::TopPredatorStarves},
    };
    for (const TCase& Case : Cases) {
        const TPhaseReadout r = AnalyseRun(Chain(Case.N0, Case.P0, Case.Q0));
        EXPECT_EQ(r.Outlook, Case.Outlook) << Case.N0 << " " << Case.P0 << " " << Case.Q0;
        EXPECT_FALSE(r.Text.empty());
    }
    const TPhaseReadout Cycle = AnalyseRun(Chain(100, 20, 0));
    EXPECT_DOUBLE_EQ(*Cycle.NStar, 50); // c/d
    EXPECT_DOUBLE_EQ(*Cycle.PStar, 20); // a/b
}

TEST(AnalyseRun, PredictionsHoldInTheComputedRuns) {
    TModelParameters p = Chain(100, 20, 5);
    p.F = 0.5; // a·g < b·f
    TTrajectory Run;
    // Here a·g − b·f = −0.005 a year, so g·ln N + b·ln Q falls by 1 in 200 years. With N merely
    // cycling, ln Q falls by about 1 / 0.05 = 20, far more than the factor of a thousand asked
    // for.
    ComputeTrajectory({p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G, 200 * 240, 200}, Run);
    EXPECT_LT(Run.Q.back(), 1e-3 * p.Q0);

    p.F = 0.3; // a·g > b·f: g·ln N + b·ln Q grows at the rate a·g − b·f
    ComputeTrajectory({p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G, 100 * 240, 100}, Run);
    const double Start = p.G * std::log(Run.N.front()) + p.B * std::log(Run.Q.front());
    const double End = p.G * std::log(Run.N.back()) + p.B * std::log(Run.Q.back());
    // P cancels out of the growth of this sum, so its rate is constant: 0.02 − 0.015 = 0.005 a
    // year, checked to within 2 percent.
    EXPECT_NEAR((End - Start) / 100, p.A * p.G - p.B * p.F, 1e-4);
    EXPECT_GT(SeriesMaximum(Run.N),
              10 * SeriesMaximum(TSimulationValues(Run.N.begin(), Run.N.begin() + 2400)));
}

TEST(InvariantDriftPercent, ComparesFirstAndLastSample) {
    TTrajectory Run;
    Run.N = {50, 60};
    Run.P = {20, 25};
    const double a = 1, b = 0.05, c = 0.5, d = 0.01;
    const double First = d * 50 - c * std::log(50.0) + b * 20 - a * std::log(20.0);
    const double Last = d * 60 - c * std::log(60.0) + b * 25 - a * std::log(25.0);
    ASSERT_TRUE(InvariantDriftPercent(Run, a, b, c, d).has_value());
    // Both values are negative, about −3.452 and −3.416, so dividing by the absolute value keeps
    // the sign of the change: the drift is about +1.03 percent.
    EXPECT_DOUBLE_EQ(*InvariantDriftPercent(Run, a, b, c, d), (Last - First) / std::fabs(First) * 100);
    // The logarithm of 0 is not finite, so a run that ends without one of the species has no drift
    // value at all.
    Run.P.back() = 0;
    EXPECT_FALSE(InvariantDriftPercent(Run, a, b, c, d).has_value());
}

TEST(ChainImbalanceRate, IsAgMinusBfAndExactlyZeroForABalancedChain) {
    TModelParameters p = Chain(100, 20, 5);
    EXPECT_EQ(ChainImbalanceRate(p), 0);
    p.F = 0.5; // a·g = 0.02 < b·f = 0.025
    EXPECT_EQ(ChainImbalanceRate(p), 1 * 0.02 - 0.05 * 0.5);
    p.F = 0.3;
    EXPECT_GT(ChainImbalanceRate(p), 0);
    // Typed rates whose products differ in the last bit count as balanced.
    p.A = 0.1, p.B = 0.02, p.F = 0.5, p.G = 0.1;
    // Guards the point of the next check: had the products come out equal, a result of 0 would say
    // nothing about the tolerance.
    ASSERT_NE(p.A * p.G - p.B * p.F, 0);
    EXPECT_EQ(ChainImbalanceRate(p), 0);
}

TEST(RunDrift, FollowsTheSpeciesTakingPart) {
    struct TCase {
        double N0, P0, Q0;
        TDriftKind Kind;
    };
    const TCase Cases[] = {
        {100, 20, 5, TDriftKind::ChainRate}, {100, 20, 0, TDriftKind::CycleDrift},
        {100, 0, 0, TDriftKind::None},       {100, 0, 5, TDriftKind::None},
        {0, 20, 0, TDriftKind::None},        {0, 20, 5, TDriftKind::None},
        {0, 0, 5, TDriftKind::None},
    };
    for (const TCase& Case : Cases) {
        TModelParameters p = Chain(Case.N0, Case.P0, Case.Q0);
        p.F = 0.5;
        p.Years = 5;
        const TTrajectory Run = ComputeRun(p);
        const TRunDrift Drift = RunDrift(p, Run);
        EXPECT_EQ(Drift.Kind, Case.Kind) << Case.N0 << " " << Case.P0 << " " << Case.Q0;
        if (Case.Kind == TDriftKind::ChainRate) {
            EXPECT_EQ(Drift.Value, ChainImbalanceRate(p));
        } else if (Case.Kind == TDriftKind::CycleDrift) {
            EXPECT_EQ(Drift.Value, *InvariantDriftPercent(Run, p.A, p.B, p.C, p.D));
            // Keeps the comparison above from being 0 against 0.
            EXPECT_NE(Drift.Value, 0);
        }
    }
}

TEST(RunDrift, IsUndefinedForACycleThatLosesASpecies) {
    const TModelParameters p = Chain(40, 9, 0);
    // The four series are T, N, P and Q. P starts at 9, so this is a cycle, but it ends at 0,
    // where InvariantDriftPercent has no value; the kind is then CycleUndefined, not None.
    const TTrajectory Died{{0, 1}, {40, 60}, {9, 0}, {0, 0}};
    EXPECT_EQ(RunDrift(p, Died).Kind, TDriftKind::CycleUndefined);
}

} // namespace
