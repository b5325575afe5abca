// The two text lines above the plot of a run: the model's title and the rates.
#pragma once

#include "population_model.h"

#include <string>

// "3-species predator-prey model", with a suffix naming the species taking part when some are
// absent, and a full stop.
std::string GraphTitle(const TModelParameters& Parameters);

// "Lotka-Volterra values:  a=...  b=... ... g=..." with each rate in the general format.
std::string RatesLine(const TModelParameters& Parameters, char DecimalSeparator);
