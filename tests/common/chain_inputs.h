// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of the shipped sample 7, a balanced chain of mouse, snake and falcon (a·g = b·f), for
// tests of several units that need a run of all three species.
#pragma once

#include "model/population_model.h"

#include <cstdint>

inline TModelParameters ChainInputs(std::int32_t Years = 50, double G = 0.02) {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.Name3 = "falcon";
    p.N0 = 150;
    p.P0 = 20;
    p.Q0 = 10;
    p.A = 0.6;
    p.B = 0.015;
    p.C = 0.4;
    p.D = 0.004;
    p.E = 0.02;
    p.F = 0.8;
    p.G = G;
    p.Years = Years;
    return p;
}
