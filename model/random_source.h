// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one pseudo-random source. Its start is fixed, never taken from the clock, so every
// program start scatters the same sequence of runs' pictures the same way.
#pragma once

#include <cstdint>

// A whole number drawn uniformly from 0 to Range - 1; Range must be at least 1.
std::int32_t Random(std::int32_t Range);

// Back to the fixed start of the sequence, as at program start.
void RestartRandom();
