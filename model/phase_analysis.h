// SPDX-License-Identifier: GPL-3.0-or-later
// What the equations predict for a run, for the phase plane: the equilibrium, the fate of the
// species in words, and how far the Euler method has moved a two-species orbit.
#pragma once

#include "population_model.h"

#include <optional>
#include <string>

enum class TChainOutlook {
    Coexist,            // all three, a·g = b·f: a line of equilibria, periodic orbits
    TopPredatorDiesOut, // all three, a·g < b·f
    PreyEscapes,        // all three, a·g > b·f: the top predator keeps the middle down, the prey grows
    PredatorPreyCycle,  // species 1 and 2
    PreyAloneGrows,     // species 1 alone, or with species 3 (which starves)
    MidLevelStarves,    // species 2 alone, or with species 3: no prey
    TopPredatorStarves, // species 3 alone
};

struct TPhaseReadout {
    TChainOutlook Outlook;
    std::string Text; // one line a student understands, in English as marked for translation
    // The equilibrium where one exists: N* and P* for the two-species cycle; for the chain with
    // a·g = b·f the level P* = a/b = f/g of the line of equilibria.
    std::optional<double> NStar, PStar;
};

TPhaseReadout AnalyseRun(const TModelParameters& Parameters);

// a·g and b·f agree to within rounding of the rates as typed.
bool ChainIsBalanced(double a, double b, double f, double g);

// a·g − b·f: the rate per year at which g·ln N + b·ln Q changes along the chain's exact orbits.
// A balanced chain gives exactly 0, so rounding of the rates as typed shows no change.
double ChainImbalanceRate(const TModelParameters& Parameters);

// V = d·N − c·ln N + b·P − a·ln P, constant along an exact two-species orbit.
double CycleInvariant(double N, double P, double a, double b, double c, double d);

// Change of V from the first sample to the last, in percent of |V| at the first; nothing when a
// population reaches 0 (V is then undefined).
std::optional<double> InvariantDriftPercent(const TTrajectory& Run, double a, double b, double c, double d);

// What the equations say about a quantity that exact orbits would keep, for the line under the readout.
enum class TDriftKind {
    None,           // a reduced model other than the two-species cycle: no such quantity
    ChainRate,      // all three species: Value is ChainImbalanceRate
    CycleDrift,     // species 1 and 2: Value is InvariantDriftPercent over the run
    CycleUndefined, // species 1 and 2, but a population reached 0, where V is undefined
};

struct TRunDrift {
    TDriftKind Kind = TDriftKind::None;
    double Value = 0;
};

TRunDrift RunDrift(const TModelParameters& Parameters, const TTrajectory& Run);
