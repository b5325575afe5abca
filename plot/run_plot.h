// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of a run: the population curves over the years, the two axes with their ticks and
// numbers, and the legend of species names. Plain functions that draw with the painter they are
// given, so they work on any image. Everything is drawn without antialiasing: a line put at a pixel
// row lands on that row alone.
#pragma once

#include "model/population_model.h"
#include "plot_colours.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// A plot rectangle: 0 maps to Left and Bottom, a scale maximum to Right and Top.
struct TPlotRect {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// Pixel column of Value on a horizontal scale from 0 to Maximum: Left + round(width * (Value / Maximum)).
int PlotX(const TPlotRect& Rect, double Value, double Maximum);
// Pixel row of Value on a vertical scale from 0 to Maximum: Bottom - round(height * (Value / Maximum)).
int PlotY(const TPlotRect& Rect, double Value, double Maximum);

// Axes and ticks are drawn one pixel wide, the curves two.
constexpr int AxisPenWidth = 1;
constexpr int CurvePenWidth = 2;

// The font of the plot's texts: the application's face and size, with glyphs drawn in whole pixels.
QFont PlotFont();

// Drawing primitives. Each sets on the painter the pen, the font and the render hints it draws with.
// The rectangle's right and bottom edges are exclusive.
void FillRect(QPainter& Painter, int Left, int Top, int Right, int Bottom, const QColor& Colour);
// Both end points belong to the line.
void Line(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Colour, int PenWidth);
// The same pixels as a Line from each point to the next; with a wide pen at a fraction of the cost.
void Polyline(QPainter& Painter, const std::vector<QPoint>& Points, const QColor& Colour, int PenWidth);
// (X, Y) is the top left corner of the text in PlotFont; the background is left as it is.
void TextOut(QPainter& Painter, int X, int Y, const QString& Text, const QColor& Colour);

// The two axes through the corner (Left, Bottom), reaching beyond the rectangle: 20 pixels left,
// right and below, 40 above.
void DrawAxes(QPainter& Painter, const TPlotRect& Rect);

// The names that are not empty, one row of 15 pixels each from (X, Y) down, in blue, fuchsia and red.
void DrawLegend(QPainter& Painter, int X, int Y, const std::string& Name1, const std::string& Name2,
                const std::string& Name3);

// One curve through the points (X[i], Y[i]) for i = 0 .. Last.
void DrawCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, const QColor& Colour,
               int PenWidth);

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
// LabelLeft, and only ticks below row HighestRow. Above 10000, and at 0.5 or less (where the rounded
// maximum is 0), the axis carries none.
void DrawValueTicks(QPainter& Painter, const TPlotRect& Rect, double ScaleMaximum, int LabelLeft,
                    int HighestRow);

// The largest population of the three series: one scale serves all curves.
double ScaleMaximumOf(const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q);

// Value rounded to a whole number, with two blanks in front for every digit it is shorter than six.
QString AxisLabel(double Value);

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
