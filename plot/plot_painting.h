// SPDX-License-Identifier: GPL-3.0-or-later
// What every picture of the plot library paints with: the plot rectangle and its mappings, the pens,
// the font, and the primitives that put whole pixels in the colours asked for. Everything is drawn
// without antialiasing: a line put at a pixel row lands on that row alone.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <vector>

// A plot rectangle: 0 maps to Left and Bottom, a scale maximum to Right and Top.
struct TPlotRect {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// Pixel column of Value on a horizontal scale from 0 to Maximum: Left + round(width * (Value / Maximum)).
int PlotX(const TPlotRect& Rect, double Value, double Maximum);
// Pixel row of Value on a vertical scale from 0 to Maximum: Bottom - round(height * (Value / Maximum)).
int PlotY(const TPlotRect& Rect, double Value, double Maximum);
// The inverse of PlotX before its rounding: the value on the horizontal scale at pixel column X.
double PlotXValue(const TPlotRect& Rect, int X, double Maximum);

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

// Pixels are written whole, in the colours asked for: no blending at the edges of lines or glyphs.
void PreparePainter(QPainter& Painter);

// A drawing step sets its own pen, font and hints and gives the caller's back when it ends.
class TPainterSettings {
public:
    explicit TPainterSettings(QPainter& Painter) : Painter(Painter) { Painter.save(); }
    ~TPainterSettings() { Painter.restore(); }
    TPainterSettings(const TPainterSettings&) = delete;
    TPainterSettings& operator=(const TPainterSettings&) = delete;

private:
    QPainter& Painter;
};

struct TCurveStyle;

// The pen of a curve in Style: round ends and joins as every wide line has, flat ends for dashes so
// that the gaps keep their length.
QPen CurvePen(const TCurveStyle& Style);
// A curve through Points in Style: its pen, then its marks. A solid curve without marks is the
// Polyline of its colour and width, pixel for pixel.
void Polyline(QPainter& Painter, const std::vector<QPoint>& Points, const TCurveStyle& Style);
// Style's marks along the curve through Points: one every MarkSpacing pixels from Style.FirstMark on.
void DrawMarksAlong(QPainter& Painter, const std::vector<QPointF>& Points, const TCurveStyle& Style);
// One mark of Style centred on Centre, as the legend shows it.
void DrawMark(QPainter& Painter, const QPointF& Centre, const TCurveStyle& Style);
// A short piece of a curve in Style with one mark on it, from (Left, Y) Length pixels to the right:
// the legend's sample of the curve.
void DrawCurveSample(QPainter& Painter, int Left, int Y, int Length, const TCurveStyle& Style);
