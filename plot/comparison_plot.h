// SPDX-License-Identifier: GPL-3.0-or-later
// Kept runs drawn under the current one: each species in a tint of its colour and each kept run in
// a line style of its own, so the runs can be told apart in grey print and without colour vision,
// and a legend of what each kept run's inputs differ in. With no run kept, the plot of the run alone.
#pragma once

#include "model/run_comparison.h"
#include "run_plot.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <cstdint>
#include <vector>

// Kept curves and orbits are drawn one pixel wide.
constexpr int KeptRunPenWidth = 1;

// The dashes and gaps, in pixels, of kept run Number's lines: dashed, dotted, dash-dotted,
// dash-dot-dotted, long dashes, then again, so up to MaximumKeptRuns runs of consecutive numbers
// each have their own.
QList<qreal> KeptRunDashPattern(std::int32_t Number);

// The largest population of the current run and of the kept runs as far as the period of Years
// shows them: one vertical scale for every curve drawn.
double ComparisonScaleMaximum(const TTrajectory& Run, std::int32_t Years, const std::vector<TKeptRun>& Kept);

// The kept runs' curves on the time axis of Years and the given vertical scale; a longer run is
// cut at the end of the period, and an absent species has no curve.
void DrawKeptCurves(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years, double ScaleMaximum,
                    const std::vector<TKeptRun>& Kept);

// Rows of the kept runs' legend, one per kept run, in the margin above the plot rectangle.
constexpr int KeptLegendTop = 0;
constexpr int KeptLegendRowHeight = 12;
constexpr int KeptLegendFontPixels = 11;
// The legend's sample of the line style, then its text.
constexpr int KeptLegendSampleLength = 30;
constexpr int KeptLegendTextGap = 6;

// The column where the kept runs' legend starts: clear of the species names and of the vertical
// axis.
int KeptLegendLeft(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current);

// For each kept run, a short line in its style and DifferenceText against Current.
void DrawKeptRunsLegend(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current,
                        const std::vector<TKeptRun>& Kept, char DecimalSeparator);

// The plot of the run with the kept runs under it; without kept runs exactly DrawRunPlot. On
// Image in logical pixels, or on any painter whose picture is Size logical pixels.
void DrawComparisonPlot(QImage& Image, const TPlotRect& Rect, const TModelParameters& Parameters,
                        const TTrajectory& Trajectory, const std::vector<TKeptRun>& Kept,
                        char DecimalSeparator);
void DrawComparisonPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                        const TModelParameters& Parameters, const TTrajectory& Trajectory,
                        const std::vector<TKeptRun>& Kept, char DecimalSeparator);
