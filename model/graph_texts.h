// SPDX-License-Identifier: GPL-3.0-or-later
// The two text lines above the plot of a run, the model's title and the rates, and the run in
// words for those who cannot see the plot.
#pragma once

#include "population_model.h"
#include "text_translation.h"

#include <string>

// "3-species predator-prey model", with a suffix naming the species taking part when some are
// absent, and a full stop.
std::string GraphTitle(const TModelParameters& Parameters, const TTranslate& Translate = KeepEnglish);

// "Lotka-Volterra values:  a=...  b=... ... g=..." with each rate in the general format.
std::string RatesLine(const TModelParameters& Parameters, char DecimalSeparator,
                      const TTranslate& Translate = KeepEnglish);

// What the curves show: the period, and for each species its name and its smallest and largest
// population over the run, rounded for reading, or that it is absent. Trajectory holds the run
// of Parameters. Each function writes in the language of Translate.
std::string RunSummary(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                       char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// A population rounded for reading: three significant digits, whole numbers from 999.5 on.
std::string ReadableNumber(double Value, char DecimalSeparator);

// Why a run for which HasNonFiniteValue holds is refused, naming the species that left the range of
// a double first and when: after some years, a shorter period or smaller rates help; within the
// run's first sample, only smaller initial populations do. Trajectory holds the run of Parameters.
std::string NonFiniteRunText(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                             char DecimalSeparator, const TTranslate& Translate = KeepEnglish);
