// A run as comma-separated text: the parameters in leading "#" lines, a header row with the
// species' names, then one row per sample with every number in the shortest form that reads back
// to the same double.
#pragma once

#include "population_model.h"

#include <string>

std::string RunAsCsv(const TModelParameters& Parameters, const TTrajectory& Run);

// The shortest decimal text that reads back bit-identical; "." as the decimal point always.
std::string ExactNumberText(double Value);
