// SPDX-License-Identifier: GPL-3.0-or-later
// How exact a run is: an accurate solution of the same equations by an adaptive high-order method,
// Euler's method at the program's step and at coarser ones, all sampled at the program's sample
// times, and the difference between them.
#pragma once

#include "population_model.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

// The accurate solution's tolerances, absolute and relative, for each step of the adaptive method.
constexpr double AccurateTolerance = 1e-12;

// The steps of Euler's method the comparison offers: the program's own and 100, 1,000 and 10,000
// times coarser. Only the comparison uses the coarser ones; Start and Graph keep the program's.
enum class TEulerStep { Program, Coarser100, Coarser1000, Coarser10000 };
constexpr std::size_t EulerStepCount = 4;
constexpr std::array<TEulerStep, EulerStepCount> EulerSteps = {
    TEulerStep::Program, TEulerStep::Coarser100, TEulerStep::Coarser1000, TEulerStep::Coarser10000};
// 240,000, 2,400, 240 and 24.
std::int32_t StepsPerYear(TEulerStep Step);

enum class TAccuracyOutcome {
    Complete,
    Cancelled,
    // The accurate solution left the range of a double, or its step shrank to nothing: the
    // trajectory ends at the last sample it reached.
    OutOfRange,
};

struct TAccuracyControl {
    // Called on the calling thread about once per simulated year with the samples done and the total.
    std::function<void(std::int64_t Done, std::int64_t Total)> Progress;
    // Looked at between samples.
    const std::atomic<bool>* Cancel = nullptr;
};

// The run of Parameters (Years × SamplesPerYear samples after the initial one) by the Dormand–Prince
// 5(4) method with step control at AccurateTolerance, read at the sample times from its dense output.
// A population below 0 counts as 0, as in the model: the exact solution never reaches 0 from above,
// so this only keeps a rounding error near 0 from feeding back.
TAccuracyOutcome ComputeAccurateRun(const TModelParameters& Parameters, TTrajectory& Result,
                                    const TAccuracyControl& Control = {});

// The run of Parameters by Euler's method at StepsPerYear steps a year, sampled at the program's sample
// times. At 240,000 a year it is ComputeTrajectory's run, bit for bit. StepsPerYear must be a multiple
// of SamplesPerYear or divide it (std::invalid_argument otherwise); when the steps are farther apart
// than the samples, a sample between two steps lies on the straight line between them, as Euler's
// method draws its solution. Each step clamps a population below 0 to 0, as the model does.
// Complete or Cancelled.
TAccuracyOutcome ComputeEulerRun(const TModelParameters& Parameters, std::int32_t StepsPerYear,
                                 TTrajectory& Result, const TAccuracyControl& Control = {});

// How far one species of an Euler run is from the accurate solution.
struct TSpeciesDifference {
    bool Present = false; // the species takes part (its accurate maximum is above 0)
    double Maximum = 0;   // the accurate solution's largest population
    double Largest = 0; // the largest |Euler − accurate| over the samples; infinite once Euler left the range
    double Percent = 0;         // Largest in per cent of Maximum
    double Time = 0;            // when Largest occurs (the first such sample)
    TSimulationValues Relative; // (Euler − accurate) / Maximum at each sample; empty when absent
};

struct TRunDifference {
    TSimulationValues T; // the sample times both runs hold
    std::array<TSpeciesDifference, SpeciesCount> Species;
};

// Sample by sample over the samples both trajectories hold.
TRunDifference CompareRuns(const TTrajectory& Euler, const TTrajectory& Accurate);

// The comparison a window shows: both runs and their difference.
struct TAccuracyResult {
    TEulerStep Step = TEulerStep::Program;
    TAccuracyOutcome Outcome = TAccuracyOutcome::Complete;
    TTrajectory Euler, Accurate;
    TRunDifference Difference;
    // Whether Euler's run was the one given rather than computed here.
    bool EulerGiven = false;
};

// Both runs of Parameters and their difference; Progress counts the accurate solution's samples and then
// Euler's. When Accurate already holds the accurate run of Parameters (a complete one) it is used as it is;
// so is Euler, the program's run of Parameters (ComputeRun's), when Step is the program's own.
TAccuracyOutcome ComputeAccuracy(const TModelParameters& Parameters, TEulerStep Step, TAccuracyResult& Result,
                                 const TAccuracyControl& Control = {}, const TTrajectory* Accurate = nullptr,
                                 const TTrajectory* Euler = nullptr);
