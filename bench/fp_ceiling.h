// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's own limit for the ensemble benchmark: multiplies and adds on many independent
// vectors, no memory traffic and nothing shared, in the instruction set Highway picks at run time
// (the one the engine picks).
#pragma once

#include <cstdint>

// Runs Iterations rounds of the chains and returns their sum, which the caller must use.
double RunFpCeiling(std::int64_t Iterations);
// Floating-point operations of one round (lanes × chains × one multiply and one add).
std::int64_t FpCeilingOperationsPerIteration();
const char* FpCeilingTargetName();
