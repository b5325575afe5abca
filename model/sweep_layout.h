// SPDX-License-Identifier: GPL-3.0-or-later
// Where the picture of a sweep puts its plot and its scales: the swept values along the bottom, the
// populations up the side, both linear or logarithmic, the populations' scale ending on round values
// (whole decades). The desktop's picture and the page's both place their runs so.
#pragma once

#include "model/ensemble.h"
#include "model/population_model.h"

#include <array>
#include <cstddef>
#include <vector>

struct TSweepScale {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    double XMinimum = 0, XMaximum = 1, YMinimum = 0, YMaximum = 1;
    bool LogarithmicX = false, LogarithmicY = false;
};

constexpr int SweepMarginLeft = 90, SweepMarginRight = 30, SweepMarginTop = 60, SweepMarginBottom = 50;
// Dots three pixels wide and species columns three apart: no dot covers a neighbour's segment.
constexpr int SweepDotSize = 3, SweepSpeciesSpacing = 3;

// The scale of a picture Width × Height of the runs Summaries (one per swept value, low to high), of
// the species that take part.
TSweepScale SweepScale(int Width, int Height, const std::vector<double>& Values,
                       const std::vector<TRunSummary>& Summaries,
                       const std::array<bool, SpeciesCount>& Present, bool LogarithmicValues,
                       bool LogarithmicPopulations);

// Where a swept value, and a population, lie along the whole scale: 0 at its low end, 1 at its high
// one (a population below the scale at 0).
double SweepXFraction(const TSweepScale& Scale, double Value);
double SweepYFraction(const TSweepScale& Scale, double Population);

// The pixel column of a value, and row of a population, on the whole scale; the column of a species'
// segment beside its value's.
int SweepWholeX(const TSweepScale& Scale, double Value);
int SweepWholeY(const TSweepScale& Scale, double Population);
int SweepWholeColumn(const TSweepScale& Scale, double Value, std::size_t Species);
