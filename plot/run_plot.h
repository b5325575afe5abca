// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of a run: the population curves over the years on the axes of run_axis.h, and the
// legend of species names. Plain functions that draw with the painter they are given, so they work
// on any image.
#pragma once

#include "model/population_model.h"
#include "plot_colours.h"
#include "plot_painting.h"
#include "run_axis.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstdint>
#include <string>

// The plot rectangle of the graph's picture of Width × Height logical pixels: 70 pixels from its left
// edge, 40 from the right, 60 from the top and 40 from the bottom. The exploration shows a complete run
// on the same rectangle, so that it looks as the graph does.
constexpr TPlotRect GraphPlotRect(int Width, int Height) {
    return {70, Width - 40, 60, Height - 40};
}
// The graph's picture as its window lays it out, and its plot rectangle.
constexpr int GraphPictureWidth = 1140, GraphPictureHeight = 600;
constexpr TPlotRect GraphPlot = GraphPlotRect(GraphPictureWidth, GraphPictureHeight);

// The names that are not empty, one row of 15 pixels each from (X, Y) down, in blue, fuchsia and red.
void DrawLegend(QPainter& Painter, int X, int Y, const std::string& Name1, const std::string& Name2,
                const std::string& Name3);

// One curve through the points (X[i], Y[i]) for i = 0 .. Last.
void DrawCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, const QColor& Colour,
               int PenWidth);
// The same in Style: its dash pattern and marks too.
void DrawCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, const TCurveStyle& Style);

// The largest population of the three series: one scale serves all curves.
double ScaleMaximumOf(const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q);

// The three steps of the plot of a run, in this order. Each leaves the painter's settings as it
// found them.
void ClearPlot(QPainter& Painter, std::int32_t Width, std::int32_t Height);
void DrawAxesAndLegend(QPainter& Painter, std::int32_t Left, std::int32_t Right, std::int32_t Top,
                       std::int32_t Bottom, const std::string& Name1, const std::string& Name2,
                       const std::string& Name3);
void DrawCurvesAndTicks(QPainter& Painter, std::int32_t Points, std::int32_t Years, std::int32_t Left,
                        std::int32_t Right, std::int32_t Top, std::int32_t Bottom, const TSimulationValues& T,
                        const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q);
// DrawCurvesAndTicks on a vertical scale given by the caller, for curves drawn beside others.
void DrawCurvesAndTicksOnScale(QPainter& Painter, std::int32_t Points, std::int32_t Years,
                               const TPlotRect& Rect, const TSimulationValues& T, const TSimulationValues& N,
                               const TSimulationValues& P, const TSimulationValues& Q, double ScaleMaximum);

// The whole plot of a run on Image: the three steps with the plot rectangle Rect, the run's names
// and its Years × SamplesPerYear samples after the initial one. Drawn in logical pixels, so an
// image with a device pixel ratio gets the same plot at its finer resolution.
void DrawRunPlot(QImage& Image, const TPlotRect& Rect, const TModelParameters& Parameters,
                 const TTrajectory& Trajectory);
// The same on any painter whose picture is Size logical pixels: a vector file, a printed page.
void DrawRunPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                 const TModelParameters& Parameters, const TTrajectory& Trajectory);
