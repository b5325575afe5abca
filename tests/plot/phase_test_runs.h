// SPDX-License-Identifier: GPL-3.0-or-later
// The runs the phase-plane tests draw and show: a two-species cycle and a balanced chain.
#pragma once

#include "model/population_model.h"

inline TModelParameters TwoSpecies() {
    TModelParameters p;
    p.Name1 = "hare";
    p.Name2 = "lynx";
    p.N0 = 40;
    p.P0 = 9;
    p.A = 1;
    p.B = 0.1;
    p.C = 0.5;
    p.D = 0.02;
    p.Years = 20;
    return p;
}

inline TModelParameters BalancedChain() {
    TModelParameters p = TwoSpecies();
    p.Name3 = "owl";
    p.Q0 = 3;
    p.E = 0.05;
    p.F = 0.5;
    p.G = 0.05; // a·g = b·f = 0.05
    return p;
}
