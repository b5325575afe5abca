// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a run as a learner does: the sample under the cursor, the period of a cycle measured
// from the run, and the phase plane's readout with its numbers rounded for reading.
#pragma once

#include "population_model.h"
#include "text_translation.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The sample whose time is nearest to Time, of times in increasing order; the first or the last
// outside them. Times must hold at least one.
std::size_t NearestSample(const TSimulationValues& Times, double Time);

// The point of the orbit (X[k], Y[k]) nearest to (x, y) when a unit of X spans XUnit and a unit
// of Y spans YUnit on the screen, so that "nearest" is what the eye sees. X and Y must hold at
// least one point.
std::size_t NearestOrbitPoint(const TSimulationValues& X, const TSimulationValues& Y, double x, double y,
                              double XUnit, double YUnit);

// The values of a rectangle of the phase plane, its ends included.
struct TValueBox {
    double XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;
};
// NearestOrbitPoint among the points inside Box, as a zoomed picture shows them; nothing when no
// point lies inside.
std::optional<std::size_t> NearestOrbitPointWithin(const TSimulationValues& X, const TSimulationValues& Y,
                                                   double x, double y, double XUnit, double YUnit,
                                                   const TValueBox& Box);

struct TCyclePeriod {
    double Years = 0;   // the mean time between passes through the section
    int FullCycles = 0; // passes through the section within the run, minus one (0 when none or one)
    // The passes were found on the model's orbit continued beyond the run's last sample, with the
    // run's own step: the run shows no full cycle of its own.
    bool Continued = false;
};

// The period of a run that cycles, from the times at which the mid-level species rises through
// a/b, where the prey has its largest value: the passes are found between samples and placed by
// linear interpolation. Nothing for a model that does not cycle (only two species, 1 and 2, or all
// three with a·g = b·f do), or for a run that does not return: one whose prey at a pass differs
// from the first pass by more than ReturnTolerance of it. The chain needs two full cycles in the
// run. Two species keep a closed orbit, so one full cycle is enough; and a run that shows none is
// continued, past its end, for at most ContinuedYearsLimit years until it shows one, as long as
// both species keep at least one animal (a species below one is lost to the habitat).
constexpr double ReturnTolerance = 0.01;
constexpr std::int32_t ContinuedYearsLimit = 500;
std::optional<TCyclePeriod> MeasurePeriod(const TModelParameters& Parameters, const TTrajectory& Run);

// A number rounded for reading: at most six significant digits, no trailing zeros, no exponent
// from 0.0001 up to a million ("0.00075", "10.4167", "100").
std::string PlainNumber(double Value, char DecimalSeparator);

// The significant digits of Value as its shortest exact text writes it, zeros at either end not
// counted: 0.0237 has 3, 0.540 (read back as 0.54) 2, 1200 2; at least 1.
int SignificantDigitsOf(double Value);

// An equilibrium such as N* = c/d shown to the precision its inputs have: as many significant
// digits as the less precise of the two (a fitted 0.796 and 0.0237 give 33.6, not 33.5865), yet at
// least EquilibriumLeastDigits, since a rate typed as 0.5 is exact rather than known to one digit,
// and at most EquilibriumMostDigits. Computed from the values alone, so every window that shows the
// equilibrium of the same inputs writes it the same way.
constexpr int EquilibriumLeastDigits = 3, EquilibriumMostDigits = 6;
std::string EquilibriumText(double Numerator, double Denominator, char DecimalSeparator);

// The phase plane's readout line: what the equations predict, the equilibrium's numbers
// (EquilibriumText) and, for a run that cycles, its period and how it was measured; ends with a
// full stop. Written in the language of Translate, as are the cursor's readings.
std::string PhaseReadoutLine(const TModelParameters& Parameters, const TTrajectory& Run,
                             char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// What the cursor reads at sample Sample of Run: the time, and each species' name with its
// population, two decimals each; an absent species is named by its level, with the status row's
// "-----" for its population.
struct TCursorReading {
    std::string Time;
    std::string Species[SpeciesCount];
};
TCursorReading CursorReading(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample,
                             char DecimalSeparator, const TTranslate& Translate = KeepEnglish);
// The same in one line: "t = 12.50 years: mouse 152.34, snake 20.10, falcon 9.87".
std::string CursorLine(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t Sample,
                       char DecimalSeparator);
