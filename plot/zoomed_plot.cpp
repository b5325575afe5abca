// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/zoomed_plot.h"

#include "model/number_text.h"
#include "plot/comparison_plot.h"
#include "plot/nice_ticks.h"
#include "plot/observation_plot.h"
#include "plot/plot_colours.h"
#include "plot/vector_curve.h"

#include <QFontMetrics>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Draws the graph of a run, with kept runs and observed counts, for a chosen part of its scales.
// RunRanges fixes the whole scales from the data, ViewMapping narrows them to the times and values
// the view shows, and the resulting mapping places curves, markers and ticks, so they agree.
// DrawRunPlotInView runs the steps in order: axes, then curves and markers under a clip, then
// ticks and legends without it. TimeAtColumn and ColumnOfTime undo each other as long as both get
// the same rectangle, ranges and view.
TViewMapping MappingOf(const TPlotRect& Rect, const TRunRanges& Ranges, const TPictureView& View) {
    return ViewMapping(Rect, Ranges.Years, 0, Ranges.Maximum, View);
}

} // namespace

// Times start at 0, values at Low. With 100 years and a view from 0.25 to 0.5, the times run from
// 25 to 50; with values from 0 to 80 and a view from 0.5 to 1, they run from 40 to 80.
TViewMapping ViewMapping(const TPlotRect& Rect, double Years, double Low, double High,
                         const TPictureView& View) {
    return {Rect, View.Left * Years, View.Right * Years, Low + View.Bottom * (High - Low),
            Low + View.Top * (High - Low)};
}

void DrawCurveInView(QPainter& Painter, const TViewMapping& Map, const TSimulationValues& T,
                     const TSimulationValues& Series, std::size_t Last, const QPen& Pen) {
    // Last is the index of the last sample wanted, hence the 1 added. The lengths of both series
    // cap it, so a Last beyond the data is harmless and an empty series draws nothing.
    const std::size_t End = std::min({Last + 1, T.size(), Series.size()});
    // Off the picture far beyond the clip every place is alike: bounded, they stay far from int's ends.
    const auto Bounded = [](double v) { return std::clamp(v, -1e7, 1e7); };
    if (DrawsVectors(Painter)) {
        std::vector<QPointF> Points;
        for (std::size_t i = 0; i < End; ++i) {
            const QPointF P = Map(T[i], Series[i]);
            Points.emplace_back(Bounded(P.x()), Bounded(P.y()));
        }
        // A file of lines may keep what lies beyond the clip: only the pieces inside are drawn.
        if (!Painter.hasClipping()) {
            DrawVectorCurve(Painter, Points, Pen);
            return;
        }
        for (const std::vector<QPointF>& Piece : PiecesInside(Points, Painter.clipBoundingRect())) {
            DrawVectorCurve(Painter, Piece, Pen);
        }
        return;
    }
    QPolygon Points;
    for (std::size_t i = 0; i < End; ++i) {
        const QPointF P = Map(T[i], Series[i]);
        const QPoint Pixel(RoundToInt32(Bounded(P.x())), RoundToInt32(Bounded(P.y())));
        // Neighbouring samples often fall on the same pixel; repeats are dropped, which shortens
        // the polyline without changing its path.
        if (Points.isEmpty() || Points.back() != Pixel) {
            Points.append(Pixel);
        }
    }
    // A curve that falls on a single pixel has no line to draw and leaves nothing on a pixel
    // device.
    if (Points.size() >= 2) {
        Painter.setPen(Pen);
        Painter.drawPolyline(Points);
    }
}

void DrawCurveInView(QPainter& Painter, const TViewMapping& Map, const TSimulationValues& T,
                     const TSimulationValues& Series, std::size_t Last, const TCurveStyle& Style) {
    DrawCurveInView(Painter, Map, T, Series, Last, CurvePen(Style));
    if (Style.Mark == TMarkShape::None) {
        return;
    }
    // The marks follow the same samples and bounds as the curve but keep the fractions of a pixel,
    // and are drawn after it so that they lie on top.
    const std::size_t End = std::min({Last + 1, T.size(), Series.size()});
    std::vector<QPointF> Points;
    Points.reserve(End);
    for (std::size_t i = 0; i < End; ++i) {
        const QPointF P = Map(T[i], Series[i]);
        Points.emplace_back(std::clamp(P.x(), -1e7, 1e7), std::clamp(P.y(), -1e7, 1e7));
    }
    DrawMarksAlong(Painter, Points, Style);
}

TCurveStyle ViewSpeciesCurve(std::size_t Species) {
    return SpeciesCurve(Species, SpeciesColour(Species));
}

QPen ViewCurvePen(const QColor& Colour) {
    QPen Pen(Colour);
    // Round ends and joins replace Qt's square and bevelled defaults, which would show as corners
    // where a thick curve bends sharply.
    Pen.setWidth(CurvePenWidth);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    return Pen;
}

TRunRanges RunRanges(const TModelParameters& Parameters, const TTrajectory& Run,
                     const std::vector<TKeptRun>& Kept, const TObservations* Observations) {
    TRunRanges Ranges;
    // Both ranges end up above 0, since the mapping divides by them. Zero years with no samples
    // and no counts give a scale of 1 year and a maximum of 1.
    Ranges.Years = Parameters.Years > 0 ? Parameters.Years : 1;
    double Maximum = Run.T.empty() ? 0 : ComparisonScaleMaximum(Run, Parameters.Years, Kept);
    // One scale for the curves and the counts, as the whole graph has it.
    if (Observations != nullptr) {
        Maximum = std::max(Maximum, ObservationsMaximum(*Observations, Parameters.Years));
    }
    // A maximum that is 0, infinite or NaN would leave no usable scale, so 1 takes its place.
    Ranges.Maximum = Maximum > 0 && std::isfinite(Maximum) ? Maximum : 1;
    return Ranges;
}

double TimeAtColumn(const TPlotRect& Rect, const TRunRanges& Ranges, const TPictureView& View, double X) {
    const TViewMapping Map = MappingOf(Rect, Ranges, View);
    // With columns 50 to 450 showing 25 to 50 years, column 150 is a quarter of the way and gives
    // 31.25. A column outside the rectangle gives a time outside the view, as nothing is clamped.
    return Map.T0 + (X - Rect.Left) / (Rect.Right - Rect.Left) * (Map.T1 - Map.T0);
}

double ColumnOfTime(const TPlotRect& Rect, const TRunRanges& Ranges, const TPictureView& View, double Time) {
    // The 0 only fills the place of the value, as the column alone is used. It is not rounded.
    return MappingOf(Rect, Ranges, View)(Time, 0).x();
}

// This and LastTimeShown must stay in step with the times ViewMapping computes, or they would name
// other ends than the graph shows.
double FirstTimeShown(const TRunRanges& Ranges, const TPictureView& View) {
    return View.Left * Ranges.Years;
}

double LastTimeShown(const TRunRanges& Ranges, const TPictureView& View) {
    return View.Right * Ranges.Years;
}

void DrawRunPlotInView(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                       const TModelParameters& Parameters, const TTrajectory& Run,
                       const std::vector<TKeptRun>& Kept, char DecimalSeparator, const TPictureView& View,
                       const TObservations* Observations) {
    const TRunRanges Ranges = RunRanges(Parameters, Run, Kept, Observations);
    const TViewMapping Map = MappingOf(Rect, Ranges, View);
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // The 1 added takes in the right column and the bottom row: from 50 to 450 the clip is 401
    // wide. On vector devices DrawCurveInView also reads this clip to cut the curves itself.
    Painter.setClipRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left + 1, Rect.Bottom - Rect.Top + 1));
    // The kept runs come first, so the current run is drawn over them.
    for (const TKeptRun& Other : Kept) {
        if (Other.Trajectory.T.empty()) {
            continue;
        }
        const std::size_t Last = LastShownSample(Other.Trajectory, Parameters.Years);
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            const TSimulationValues& Series = SeriesOf(Other.Trajectory, Species);
            // A species that starts at 0 takes no part in the run and gets no curve; the same test
            // guards the current run below.
            if (Series.empty() || Series.front() == 0) {
                continue;
            }
            QPen Pen(KeptRunTint(SpeciesColour(Species)));
            Pen.setWidth(LineWidth(KeptRunPenWidth));
            // Round or square ends would lengthen every dash and eat into the gaps that tell the
            // kept runs apart.
            Pen.setCapStyle(Qt::FlatCap);
            Pen.setDashPattern(KeptRunDashPattern(Other.Number));
            DrawCurveInView(Painter, Map, Other.Trajectory.T, Series, Last, Pen);
        }
    }
    if (!Run.T.empty()) {
        const std::size_t Last = static_cast<std::size_t>(RunPoints(std::max(0, Parameters.Years)));
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            const TSimulationValues& Series = SeriesOf(Run, Species);
            if (!Series.empty() && Series.front() != 0) {
                DrawCurveInView(Painter, Map, Run.T, Series, Last, ViewSpeciesCurve(Species));
            }
        }
    }
    if (Observations != nullptr) {
        // The counts go through the same mapping as the curves, and are bounded before rounding so
        // that far-off points still fit an int.
        DrawObservationMarkersAt(Painter, Parameters.Years, *Observations, [&](double Time, double Count) {
            const QPointF P = Map(Time, Count);
            return QPoint(RoundToInt32(std::clamp(P.x(), -1e7, 1e7)),
                          RoundToInt32(std::clamp(P.y(), -1e7, 1e7)));
        });
    }
    // Has to come before the ticks and legends: their numbers lie outside the rectangle and the
    // clip would remove them.
    Painter.restore();

    DrawTimeTicksInView(Painter, Map, DecimalSeparator);
    DrawValueTicksInView(Painter, Map, DecimalSeparator);
    DrawKeptRunsLegend(Painter, Rect, Parameters, Kept, DecimalSeparator);
    if (Observations != nullptr) {
        DrawObservationLegend(Painter, Rect, *Observations);
    }
}

void DrawTimeTicksInView(QPainter& Painter, const TViewMapping& Map, char DecimalSeparator,
                         TYearsCaption Caption) {
    // Round ticks of what the view shows, the numbers as far apart as the font needs.
    const TPlotRect& Rect = Map.Rect;
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    const TAxisTicks Times = LinearTicks(
        Map.T0, Map.T1, Rect.Right - Rect.Left,
        [&](const QString& Text) { return Metrics.horizontalAdvance(Text); }, DecimalSeparator);
    // The numbers end clear of "[Years]" at the axis' end, or within the margin beyond it, which is
    // at least 30 pixels on every picture.
    const int CaptionLeft = Rect.Right - 15;
    // With the axis ending at 450, numbers must end before 431 beside the caption, or before 475
    // without it.
    const int Room = Caption == TYearsCaption::AtTheEnd ? CaptionLeft - 4 : Rect.Right + 25;
    for (std::size_t i = 0; i < Times.Values.size(); ++i) {
        const int x = RoundToInt32(Map(Times.Values[i], 0).x());
        const int Width = Metrics.horizontalAdvance(Times.Labels[i]);
        Line(Painter, x, Rect.Bottom - 5, x, Rect.Bottom + 5, Ink(), AxisPenWidth);
        // A number without enough room is left out, but its tick stays. One 20 wide at column 440
        // ends at 450: too far beside the caption, fine without it.
        if (x + Width / 2 < Room) {
            TextOut(Painter, x - Width / 2, Rect.Bottom + 7, Times.Labels[i], Ink());
        }
    }
}

void DrawValueTicksInView(QPainter& Painter, const TViewMapping& Map, char DecimalSeparator,
                          const QString& Unit) {
    const TPlotRect& Rect = Map.Rect;
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    const TAxisTicks Values = LinearTicks(
        Map.V0, Map.V1, Rect.Bottom - Rect.Top, [&](const QString&) { return Metrics.height(); },
        DecimalSeparator);
    for (std::size_t i = 0; i < Values.Values.size(); ++i) {
        const int y = RoundToInt32(Map(0, Values.Values[i]).y());
        const QString Label = Values.Labels[i] + Unit;
        Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, Ink(), AxisPenWidth);
        // Moved left by its full width, Unit included, so that all labels end 8 pixels before the
        // axis.
        TextOut(Painter, Rect.Left - 8 - Metrics.horizontalAdvance(Label), y - Metrics.height() / 2, Label,
                Ink());
    }
}
