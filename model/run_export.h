// SPDX-License-Identifier: GPL-3.0-or-later
// A run as comma-separated text: the parameters in leading "#" lines, a header row with the
// species' names, then one row per sample with every number in the shortest form that reads back
// to the same double.
#pragma once

#include "observations.h"
#include "population_model.h"
#include "run_comparison.h"

#include <string>

std::string RunAsCsv(const TModelParameters& Parameters, const TTrajectory& Run);

// The run with the kept runs beside it: the current run's "#" lines, then those of each kept run
// ("# run k: ..."); after the current run's columns three per kept run, "<species> (run k)"; rows
// to the longest run, with empty cells where a run has ended. Without kept runs, RunAsCsv.
std::string RunsAsCsv(const TModelParameters& Parameters, const TTrajectory& Run,
                      const std::vector<TKeptRun>& Kept);

// A run of Euler's method at StepsPerYear steps a year beside the accurate solution of the same inputs:
// the run's "#" lines and one naming both methods, then after the time three columns "<species>
// (Euler)" and three "<species> (accurate)"; rows to the longer run, with empty cells where one ends.
std::string AccuracyAsCsv(const TModelParameters& Parameters, std::int32_t StepsPerYear,
                          const TTrajectory& Euler, const TTrajectory& Accurate);
// The same with the observations as further columns, "<name> (observed)" for each species counted:
// each count in the row of the sample it stands for, the other cells empty. A "#" line says when
// the observations start.
std::string RunsAsCsv(const TModelParameters& Parameters, const TTrajectory& Run,
                      const std::vector<TKeptRun>& Kept, const TObservations& Observations);
