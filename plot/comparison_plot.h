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
#include <QRect>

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

// The kept runs' legend in the margin above the plot rectangle, in the plot's own font: up to
// KeptLegendRows rows a column, columns side by side.
constexpr int KeptLegendTop = 0;
constexpr int KeptLegendRowHeight = 17;
constexpr int KeptLegendRows = 3;
constexpr int KeptLegendColumnGap = 24;
// The legend's sample of the line style, then its text.
constexpr int KeptLegendSampleLength = 30;
constexpr int KeptLegendTextGap = 6;

// The column where the kept runs' legend starts: clear of the species names and of the vertical
// axis.
int KeptLegendLeft(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current);

// The box of kept run Index's entry in the legend: its line sample and its text.
QRect KeptLegendEntry(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current,
                      const std::vector<TKeptRun>& Kept, char DecimalSeparator, std::size_t Index);

// For each kept run, a short line in its style and DifferenceText against Current.
void DrawKeptRunsLegend(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current,
                        const std::vector<TKeptRun>& Kept, char DecimalSeparator);

// The curves of a run and the time axis as the graph draws them, on the vertical scale given, with
// round value ticks.
void DrawCurvesOnRoundScale(QPainter& Painter, std::int32_t Points, std::int32_t Years, const TPlotRect& Rect,
                            const TTrajectory& Run, double ScaleMaximum);

// The plot of a run as DrawRunPlot draws it, but with round value ticks at any size.
void DrawRunPlotOnRoundScale(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                             const TModelParameters& Parameters, const TTrajectory& Trajectory);

// The plot of the run with the kept runs under it; without kept runs exactly DrawRunPlot. On
// Image in logical pixels, or on any painter whose picture is Size logical pixels.
void DrawComparisonPlot(QImage& Image, const TPlotRect& Rect, const TModelParameters& Parameters,
                        const TTrajectory& Trajectory, const std::vector<TKeptRun>& Kept,
                        char DecimalSeparator);
void DrawComparisonPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                        const TModelParameters& Parameters, const TTrajectory& Trajectory,
                        const std::vector<TKeptRun>& Kept, char DecimalSeparator);
