// SPDX-License-Identifier: GPL-3.0-or-later
// Round steps of 1, 2 or 5 times a power of ten and ranges widened to them, for the scales of the
// pictures beyond the run's own graph: the desktop's and the page's scales end on the same values.
#pragma once

// Room for the rounding of a value that is a whole number of steps in exact arithmetic.
constexpr double StepTolerance = 1e-9;

// 10^Exponent as the nearest double: a division by an exact power for negative exponents, where a
// product with an inexact 0.1 would drift.
double PowerOfTen(int Exponent);

// Zero, an infinity or NaN has no decade: the ends of a double's range stand in, so that no
// conversion to int overflows.
int DecadeOf(double Value);

// The round step of 1, 2 or 5 times a power of ten at or above Rough (> 0).
double RoundStepAtLeast(double Rough);

// The range widened to the round step of about Count parts that holds it: 0 stays 0, and a single
// value gets a range around it. Low <= High.
void WidenToRoundStep(double& Low, double& High, int Count = 6);

// The range widened to whole decades (0 < Low <= High).
void WidenToDecades(double& Low, double& High);
