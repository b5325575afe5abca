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

// The inputs in two lines, each starting with Prefix: "N0=150 P0=20 Q0=10 years=50", then the
// rates "a=0.6 ... g=0.02", every number in the shortest form that reads back to the same double.
std::string InputLines(const TModelParameters& Parameters, const std::string& Prefix);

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
// The same limited to the rows whose time lies from From to To, both included: what a zoomed picture
// shows.
std::string AccuracyAsCsvBetween(const TModelParameters& Parameters, std::int32_t StepsPerYear,
                                 const TTrajectory& Euler, const TTrajectory& Accurate, double From,
                                 double To);
// The same with the observations as further columns, "<name> (observed)" for each species counted:
// each count in the row of the sample it stands for, the other cells empty. A "#" line says when
// the observations start.
std::string RunsAsCsv(const TModelParameters& Parameters, const TTrajectory& Run,
                      const std::vector<TKeptRun>& Kept, const TObservations& Observations);

// RunsAsCsv, with the observations when there are, limited to the rows whose time lies from From to
// To, both included: what a zoomed graph shows.
std::string RunsAsCsvBetween(const TModelParameters& Parameters, const TTrajectory& Run,
                             const std::vector<TKeptRun>& Kept, const TObservations* Observations,
                             double From, double To);

// The samples of Run whose time lies from From to To, both included.
TTrajectory SamplesBetween(const TTrajectory& Run, double From, double To);

// A file name for a picture of this title, as a print dialog proposes it: without the characters
// that separate folders or that file systems refuse ("c/d" becomes "c-d"), blanks joined, no full
// stop at the end, at most about 80 bytes cut at a blank; "picture" for an empty title.
std::string FileNameOf(const std::string& Title);
