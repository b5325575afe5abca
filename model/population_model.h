// SPDX-License-Identifier: GPL-3.0-or-later
// The three-species food chain (prey N, mid-level predator P, top predator Q) and its
// integration into a trajectory of SamplesPerYear samples per simulated year.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TModelParameters {
    std::string Name1, Name2, Name3;
    double N0 = 0, P0 = 0, Q0 = 0, A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
    std::int32_t Years = 0;
};

using TSimulationValues = std::vector<double>;

struct TTrajectory {
    TSimulationValues T, N, P, Q;
};

constexpr std::int32_t SamplesPerYear = 240;
constexpr std::int32_t SubStepsPerSample = 1000;

// Species are indexed 0, 1, 2 for species 1, 2, 3 wherever they are handled alike.
constexpr std::size_t SpeciesCount = 3;

// N0, P0 or Q0; Name1, Name2 or Name3; the N, P or Q series.
double InitialPopulation(const TModelParameters& Parameters, std::size_t Species);
const std::string& NameOf(const TModelParameters& Parameters, std::size_t Species);
const TSimulationValues& SeriesOf(const TTrajectory& Trajectory, std::size_t Species);

// A species takes part in a run when it starts with a population above 0; the reduced model has
// set the rates of the others to 0.
constexpr bool TakesPart(double InitialPopulation) {
    return InitialPopulation > 0;
}
bool TakesPart(const TModelParameters& Parameters, std::size_t Species);

// One explicit Euler step; all three increments come from the state at the start of the step.
void EulerStep(double& N, double& P, double& Q, double a, double b, double c, double d, double e, double f,
               double g, double dt);

// Fills Trajectory afresh with Points + 1 samples, SubStepsPerSample Euler steps apart.
void ComputeTrajectory(double N0, double P0, double Q0, double a, double b, double c, double d, double e,
                       double f, double g, std::int32_t Points, std::int32_t Years, TTrajectory& Trajectory);

// A trajectory computed in pieces, for a computation that shows its run as it goes: the state after
// the last sample and what ComputeTrajectory would compute from it. Each piece continues this state,
// so the samples are those of one ComputeTrajectory call, bit for bit.
struct TTrajectoryInProgress {
    double N = 0, P = 0, Q = 0;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    double h = 0, dt = 0;
    std::int32_t Points = 0;
    std::int32_t NextSample = 1;
};

// Fills Trajectory afresh with the initial sample alone and returns the state ComputeTrajectory
// would start from with the same arguments.
TTrajectoryInProgress BeginTrajectory(double N0, double P0, double Q0, double a, double b, double c, double d,
                                      double e, double f, double g, std::int32_t Points, std::int32_t Years,
                                      TTrajectory& Trajectory);
// Appends up to Samples further samples to Trajectory; true when the last sample is there.
bool ContinueTrajectory(TTrajectoryInProgress& State, std::int32_t Samples, TTrajectory& Trajectory);

// The whole run of a parameter set: Years × SamplesPerYear samples after the initial one.
TTrajectory ComputeRun(const TModelParameters& Parameters);

// True when both sets give the same run bit for bit: every number the run reads has the same bits
// (0 and -0 differ), whatever the names.
bool SameRunInputs(const TModelParameters& First, const TModelParameters& Second);

// The largest entry; Values must hold at least one. A NaN entry never wins.
double SeriesMaximum(const TSimulationValues& Values);

// True when any population entry is infinite or NaN, i.e. the model left the range of a double.
bool HasNonFiniteValue(const TTrajectory& Trajectory);
// Why every command that computes a run refuses one for which HasNonFiniteValue holds: such a run has
// no picture counts and no curves. Marked English.
extern const char* const NonFiniteRunMessage;
