// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_plot.h"

#include "vector_curve.h"
#include <QCoreApplication>

#include <algorithm>

namespace {

// Where the numbers of the vertical axis start, and the row the ticks must lie below, both fixed on
// the bitmap: a tick less than 20 pixels above the plot rectangle is still drawn.
constexpr int ValueLabelLeft = 20;
// With the graph's rectangle (Top 60, Bottom 560) and a maximum of 195, DrawValueTicks also tries
// a tick for 200, beyond the scale. It falls on row 47 and is drawn. With a maximum of 190 the
// same tick would fall on row 34 and is left out.
constexpr int HighestTickRow = 40;

// The legend's corner.
constexpr int LegendLeft = 6;
constexpr int LegendTop = 2;
constexpr int LegendSampleLength = 30;

} // namespace

void DrawCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, const QColor& Colour,
               int PenWidth) {
    DrawCurve(Painter, Rect, X, XMaximum, Y, YMaximum, Last, PlainCurve(Colour, PenWidth));
}

void DrawCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, const TCurveStyle& Style) {
    // Last is an index and belongs to the curve, hence the + 1: Last = 100 asks for 101 samples.
    // The shorter of the two series caps the count, so neither is read past its end.
    const std::size_t End = std::min({Last + 1, X.size(), Y.size()});
    // A file of lines gets the samples' own places; whole pixels are for bitmaps.
    if (DrawsVectors(Painter)) {
        std::vector<QPointF> Exact;
        Exact.reserve(End);
        for (std::size_t i = 0; i < End; ++i) {
            // The same mapping as PlotX and PlotY but without their rounding. Both maxima are
            // divisors here, so they must not be 0.
            Exact.emplace_back(Rect.Left + (Rect.Right - Rect.Left) * (X[i] / XMaximum),
                               Rect.Bottom - (Rect.Bottom - Rect.Top) * (Y[i] / YMaximum));
        }
        DrawVectorCurve(Painter, Exact, CurvePen(Style));
        // The pen carries only colour, width and dashes, so the marks need a step of their own
        // here. On a bitmap the Polyline overload for a style adds them itself.
        DrawMarksAlong(Painter, Exact, Style);
        return;
    }
    std::vector<QPoint> Points;
    Points.reserve(End);
    for (std::size_t i = 0; i < End; ++i) {
        Points.emplace_back(PlotX(Rect, X[i], XMaximum), PlotY(Rect, Y[i], YMaximum));
    }
    Polyline(Painter, Points, Style);
}

double ScaleMaximumOf(const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q) {
    double Maximum = SeriesMaximum(N);
    for (const TSimulationValues* Series : {&P, &Q}) {
        const double SeriesMax = SeriesMaximum(*Series);
        if (SeriesMax > Maximum) {
            Maximum = SeriesMax;
        }
    }
    return Maximum;
}

void DrawLegend(QPainter& Painter, int X, int Y, const std::string& Name1, const std::string& Name2,
                const std::string& Name3) {
    int Row = Y;
    const std::string* Names[] = {&Name1, &Name2, &Name3};
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        // An absent name takes no row, yet the others keep their colours, which go by index: from
        // Y = 2 with Name2 empty, Name1 stands on row 2 and Name3 on row 17.
        if (Names[Species]->empty()) {
            continue;
        }
        const QString Name = QString::fromStdString(*Names[Species]);
        TextOut(Painter, X, Row, Name, SpeciesColour(Species));
        // With marks, a piece of the species' curve after its name says which curve is its.
        const TCurveStyle Style = SpeciesCurve(Species, SpeciesColour(Species));
        if (Style.Mark != TMarkShape::None) {
            // Measured in the font and on the device that TextOut draws with, so the sample starts
            // 6 pixels after the name's real end. TextOut takes the top of the text, so half the
            // height puts the sample level with its middle.
            const QFontMetrics Metrics(PlotFont(), Painter.device());
            DrawCurveSample(Painter, X + Metrics.horizontalAdvance(Name) + 6, Row + Metrics.height() / 2,
                            LegendSampleLength, Style);
        }
        Row += 15;
    }
}

void ClearPlot(QPainter& Painter, std::int32_t Width, std::int32_t Height) {
    // The object needs a name: an unnamed temporary would restore the painter at once, before the
    // fill.
    const TPainterSettings Keep(Painter);
    FillRect(Painter, 0, 0, Width, Height, Paper());
}

void DrawAxesAndLegend(QPainter& Painter, std::int32_t Left, std::int32_t Right, std::int32_t Top,
                       std::int32_t Bottom, const std::string& Name1, const std::string& Name2,
                       const std::string& Name3) {
    const TPainterSettings Keep(Painter);
    // TPlotRect's fields run Left, Right, Top, Bottom. All are integers, so a swapped pair would
    // still compile.
    DrawAxes(Painter, {Left, Right, Top, Bottom});
    // TimeNumbersKeepClear reckons with the same inset, and DrawTimeTicks writes its numbers on
    // the same row, Bottom + 7. Moving the caption means changing those too.
    TextOut(Painter, Right - YearsCaptionInset, Bottom + 7, QCoreApplication::translate("Plot", "[Years]"),
            Ink());
    DrawLegend(Painter, LegendLeft, LegendTop, Name1, Name2, Name3);
}

void DrawCurvesAndTicks(QPainter& Painter, std::int32_t Points, std::int32_t Years, std::int32_t Left,
                        std::int32_t Right, std::int32_t Top, std::int32_t Bottom, const TSimulationValues& T,
                        const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q) {
    DrawCurvesAndTicksOnScale(Painter, Points, Years, {Left, Right, Top, Bottom}, T, N, P, Q,
                              ScaleMaximumOf(N, P, Q));
}

void DrawCurvesAndTicksOnScale(QPainter& Painter, std::int32_t Points, std::int32_t Years,
                               const TPlotRect& Rect, const TSimulationValues& T, const TSimulationValues& N,
                               const TSimulationValues& P, const TSimulationValues& Q, double ScaleMaximum) {
    const TPainterSettings Keep(Painter);
    // Points counts the samples after the initial one, so it is also the index of the last. A
    // negative count becomes 0 instead of wrapping to a huge index in the cast.
    const std::size_t Last = Points > 0 ? static_cast<std::size_t>(Points) : 0;

    // Each series must hold at least its initial sample, because front() is read before any size
    // is checked.
    const TSimulationValues* Series[] = {&N, &P, &Q};
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        // An absent species has no curve, not even one along the bottom edge.
        if (Series[Species]->front() == 0) {
            continue;
        }
        DrawCurve(Painter, Rect, T, Years, *Series[Species], ScaleMaximum, Last,
                  SpeciesCurve(Species, SpeciesColour(Species)));
    }

    // Ticks come after the curves, so they stay visible where a curve runs over them.
    DrawTimeTicks(Painter, Rect, Years);
    DrawValueTicks(Painter, Rect, ScaleMaximum, ValueLabelLeft, HighestTickRow);
}

void DrawRunPlot(QImage& Image, const TPlotRect& Rect, const TModelParameters& Parameters,
                 const TTrajectory& Trajectory) {
    QPainter Painter(&Image);
    // The size is in logical pixels, as Rect is: an image of 2280 × 1200 pixels with a device
    // pixel ratio of 2 counts as 1140 × 600.
    DrawRunPlot(Painter, Image.deviceIndependentSize().toSize(), Rect, Parameters, Trajectory);
}

void DrawRunPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                 const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    // Clearing must come first, since it fills the whole picture and would cover anything already
    // drawn.
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    DrawCurvesAndTicks(Painter, RunPoints(Parameters.Years), Parameters.Years, Rect.Left, Rect.Right,
                       Rect.Top, Rect.Bottom, Trajectory.T, Trajectory.N, Trajectory.P, Trajectory.Q);
}
