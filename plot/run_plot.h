// The plot of a run: plain drawing steps on the canvas they are given, so they work on any bitmap.
// Everything is drawn without antialiasing: a line put at a pixel row lands on that row alone.
#pragma once

#include "model/population_model.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// Colour values laid out 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clRed = 0x0000FF;
// The drawing's own default colour; lines and texts in it come out black.
constexpr TColor clDefault = 0x20000000;

QRgb RgbOf(TColor Color);

// A bitmap together with the drawing settings that stay with it from one drawing step to the next.
struct TPlotCanvas {
    QImage Bitmap;
    TColor BrushColor = clWhite;
    TColor PenColor = clDefault;
    std::int32_t PenWidth = 1;
    TColor FontColor = clDefault;
};

// A white bitmap of the given size with the settings of a new canvas.
TPlotCanvas NewPlotCanvas(std::int32_t Width, std::int32_t Height);

// Drawing primitives, each with the canvas's current settings.
// The rectangle's right and bottom edges are exclusive; filled in the brush colour.
void FillRect(TPlotCanvas& Canvas, int Left, int Top, int Right, int Bottom);
// Both end points belong to the line.
void Line(TPlotCanvas& Canvas, int X1, int Y1, int X2, int Y2);
// The same pixels as a Line from each point to the next; with a wide pen at a fraction of the cost.
void Polyline(TPlotCanvas& Canvas, const std::vector<QPoint>& Points);
// (X, Y) is the top left corner of the text; the background is left as it is.
void TextOut(TPlotCanvas& Canvas, int X, int Y, const QString& Text);

// A plot rectangle: 0 maps to Left and Bottom, a scale maximum to Right and Top.
struct TPlotRect {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// Pixel column of Value on a horizontal scale from 0 to Maximum: Left + round(width * (Value / Maximum)).
int PlotX(const TPlotRect& Rect, double Value, double Maximum);
// Pixel row of Value on a vertical scale from 0 to Maximum: Bottom - round(height * (Value / Maximum)).
int PlotY(const TPlotRect& Rect, double Value, double Maximum);

// The two axes through the corner (Left, Bottom), reaching beyond the rectangle: 20 pixels left,
// right and below, 40 above.
void DrawAxes(TPlotCanvas& Canvas, const TPlotRect& Rect);

// The names that are not empty, one row of 15 pixels each from (X, Y) down, in blue, fuchsia and red.
void DrawLegend(TPlotCanvas& Canvas, int X, int Y, const std::string& Name1, const std::string& Name2,
                const std::string& Name3);

// One curve through the points (X[i], Y[i]) for i = 0 .. Last, in Color with the canvas's pen width.
void DrawCurve(TPlotCanvas& Canvas, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, TColor Color);

// Years between two ticks of the time axis: 1, 2, 5, 10 or 20.
std::int32_t TimeTickStep(std::int32_t Years);
// Ticks and numbers of the time axis, every TimeTickStep years, none at 0 nor at the end.
void DrawTimeTicks(TPlotCanvas& Canvas, const TPlotRect& Rect, std::int32_t Years);

// The first of 10, 50, 100, 500, 1000, ... of which 20 steps reach ScaleMaximum.
double ValueTickStep(double ScaleMaximum);
// Ticks and numbers of a vertical population axis at Rect.Left, the numbers starting at column
// LabelLeft, and only ticks below row HighestRow. Above 10000, and at 0.5 or less (where the rounded
// maximum is 0), the axis carries none.
void DrawValueTicks(TPlotCanvas& Canvas, const TPlotRect& Rect, double ScaleMaximum, int LabelLeft,
                    int HighestRow);

// The largest population of the three series: one scale serves all curves.
double ScaleMaximumOf(const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q);

// Value rounded to a whole number, with two blanks in front for every digit it is shorter than six.
QString AxisLabel(double Value);

// The three steps of the plot of a run, in this order.
void ClearPlot(TPlotCanvas& Canvas, std::int32_t Width, std::int32_t Height);
void DrawAxesAndLegend(TPlotCanvas& Canvas, std::int32_t Left, std::int32_t Right, std::int32_t Top,
                       std::int32_t Bottom, const std::string& Name1, const std::string& Name2,
                       const std::string& Name3);
void DrawCurvesAndTicks(TPlotCanvas& Canvas, std::int32_t Points, std::int32_t Years, std::int32_t Left,
                        std::int32_t Right, std::int32_t Top, std::int32_t Bottom, const TSimulationValues& T,
                        const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q);
