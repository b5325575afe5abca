// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of the plot of a run: the two lines through the plot rectangle's corner, the ticks and
// numbers of the time axis and of the population axis.
#pragma once

#include "plot_painting.h"

#include <QFontMetrics>
#include <QString>

#include <cstdint>

// The two axes through the corner (Left, Bottom), reaching beyond the rectangle: 20 pixels left,
// right and below, 40 above.
void DrawAxes(QPainter& Painter, const TPlotRect& Rect);

// "[Years]" starts this far left of the right end of the plot rectangle, on the row of the numbers.
constexpr int YearsCaptionInset = 15;

// Years between two ticks of the time axis as the period alone asks: 1, 2, 5, 10 or 20.
std::int32_t TimeTickStep(std::int32_t Years);

// The least gap, in pixels, between a number of the time axis and the next one or "[Years]".
constexpr int TimeLabelClearance = 4;

// Years between two ticks of a time axis on Rect whose numbers are written in the font of Metrics:
// TimeTickStep, and where that is its longest step (20) and the numbers would not keep
// TimeLabelClearance however the ticks round, the first of 50, 100, 200, 500, ... that does. The
// step grows only while it is at most half the period, so at least one number is drawn.
std::int32_t TimeAxisStep(std::int32_t Years, const TPlotRect& Rect, const QFontMetrics& Metrics);

// Ticks and numbers of the time axis, every TimeAxisStep years in PlotFont, none at 0 nor at the end.
void DrawTimeTicks(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years);

// The first of 10, 50, 100, 500, 1000, ... of which 20 steps reach ScaleMaximum.
double ValueTickStep(double ScaleMaximum);
// Ticks and numbers of a vertical population axis at Rect.Left, the numbers starting at column
// LabelLeft, and only ticks below row HighestRow. At 0.5 or less (where the rounded maximum is 0)
// the axis carries none; above 10000, where the steps of 10, 50, 100, … would give no numbers a
// place, it carries DrawRoundValueTicks's.
void DrawValueTicks(QPainter& Painter, const TPlotRect& Rect, double ScaleMaximum, int LabelLeft,
                    int HighestRow);

// Ticks and round numbers of a vertical population axis from 0 to ScaleMaximum at Rect.Left, the
// numbers right-aligned against it, for every picture beyond the run's own graph and for that one
// above 10000.
void DrawRoundValueTicks(QPainter& Painter, const TPlotRect& Rect, double ScaleMaximum);

// Value rounded to a whole number, with two blanks in front for every digit it is shorter than six.
QString AxisLabel(double Value);
