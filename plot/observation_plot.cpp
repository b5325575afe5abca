// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/observation_plot.h"

#include "comparison_plot.h"
#include "model/number_text.h"
#include "plot_colours.h"
#include "vector_curve.h"
#include "zoomed_plot.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The column of the species' names in DrawLegend.
constexpr int LegendLeft = 6;

void Marker(QPainter& Painter, int x, int y, const QColor& Colour) {
    const int Half = ObservationMarkerSize / 2;
    Painter.fillRect(x - Half, y - Half, ObservationMarkerSize, ObservationMarkerSize, Colour);
    Painter.setPen(QPen(Ink(), 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(x - Half, y - Half, ObservationMarkerSize - 1, ObservationMarkerSize - 1);
}

// A species' count or residual: its square, or with marks on the species' own mark, so that the
// counts tell their species without colour as the curves do.
void SpeciesMarker(QPainter& Painter, int x, int y, std::size_t Species) {
    const TCurveStyle Style = SpeciesCurve(Species, SpeciesColour(Species));
    if (Style.Mark == TMarkShape::None) {
        Marker(Painter, x, y, Style.Colour);
    } else {
        DrawMark(Painter, QPointF(x, y), Style);
    }
}

// Half the height of the residuals' scale, symmetric about 0: a little above the largest residual.
double ResidualHalfRange(const std::vector<TPlottedResidual>& Residuals) {
    double Largest = 0;
    for (const TPlottedResidual& r : Residuals) {
        // One infinite residual would make the scale infinite and flatten the others, so values
        // that are not finite take no part here, and the drawing functions leave them out too.
        if (std::isfinite(r.Value)) {
            Largest = std::max(Largest, std::abs(r.Value));
        }
    }
    // A scale for residuals that are all 0 still has a height.
    return Largest > 0 ? Largest * 1.1 : 1;
}

} // namespace

void DrawObservationMarkers(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years, double ScaleMaximum,
                            const TObservations& o) {
    // Only the mapping to pixels is given here; the choice of rows is left to the shared function,
    // so whole and zoomed plots show the same counts.
    DrawObservationMarkersAt(Painter, Years, o, [&](double Time, double Count) {
        return QPoint(PlotX(Rect, Time, Years), PlotY(Rect, Count, ScaleMaximum));
    });
}

void DrawObservationMarkersAt(QPainter& Painter, std::int32_t Years, const TObservations& o,
                              const std::function<QPoint(double, double)>& Place) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // A file of lines may keep what lies beyond the clip: there a marker off it is left out.
    const bool Cut = DrawsVectors(Painter) && Painter.hasClipping();
    const QRectF Clip = Cut ? Painter.clipBoundingRect() : QRectF();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        for (std::size_t r = 0; o.HasCounts[s] && r < o.Times.size() && o.Times[r] <= Years; ++r) {
            if (!IsMissing(o.Counts[s][r])) {
                const QPoint Centre = Place(o.Times[r], o.Counts[s][r]);
                if (Cut && !Clip.contains(Centre)) {
                    continue;
                }
                SpeciesMarker(Painter, Centre.x(), Centre.y(), s);
            }
        }
    }
    Painter.restore();
}

QString ObservedTimeCaption(const TObservations& o) {
    if (o.FirstTime == 0) {
        return QString();
    }
    const QString First = QString::fromStdString(ExactNumberText(o.FirstTime));
    // Times that start below 0 are no calendar's years: "years since -5" reads as a subtraction.
    return o.FirstTime < 0
               ? QCoreApplication::translate("Plot", "time 0 is %1 in the observations").arg(First)
               : QCoreApplication::translate("Plot", "years since %1").arg(First);
}

void DrawObservationLegend(QPainter& Painter, const TPlotRect& Rect, const TObservations& o) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // Under the time axis's numbers, where nothing else is drawn: the names and the population
    // axis's numbers fill the top left corner, the kept runs' legend the top.
    const int Row = Rect.Bottom + 23;
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    Marker(Painter, LegendLeft + ObservationMarkerSize / 2, Row + Metrics.ascent() / 2 + 2,
           QColor(128, 128, 128));
    const QString Caption = ObservedTimeCaption(o);
    TextOut(Painter, LegendLeft + ObservationMarkerSize + 5, Row,
            Caption.isEmpty() ? QCoreApplication::translate("Plot", "observed")
                              : QCoreApplication::translate("Plot", "observed (%1)").arg(Caption),
            Ink());
    Painter.restore();
}

void DrawRunPlotWithObservations(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                                 const TModelParameters& p, const TTrajectory& Run,
                                 const std::vector<TKeptRun>& Kept, const TObservations& o,
                                 char DecimalSeparator) {
    const double Scale =
        std::max(ComparisonScaleMaximum(Run, p.Years, Kept), ObservationsMaximum(o, p.Years));
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, p.Name1, p.Name2, p.Name3);
    DrawKeptCurves(Painter, Rect, p.Years, Scale, Kept);
    DrawCurvesAndTicksOnScale(Painter, RunPoints(p.Years), p.Years, Rect, Run.T, Run.N, Run.P, Run.Q, Scale);
    DrawObservationMarkers(Painter, Rect, p.Years, Scale, o);
    DrawKeptRunsLegend(Painter, Rect, p, Kept, DecimalSeparator);
    DrawObservationLegend(Painter, Rect, o);
}

void DrawResidualPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect, std::int32_t Years,
                      const std::vector<TPlottedResidual>& Residuals, const QString& Caption,
                      char DecimalSeparator) {
    // The whole view of the zoomed drawing: round ticks in the locale's numbers on both axes, the
    // years along the bottom, below the markers rather than along the line at 0.
    DrawResidualPlotInView(Painter, Size, Rect, Years, Residuals, Caption, TPictureView{}, DecimalSeparator);
}

void DrawResidualPlotInView(QPainter& Painter, const QSize& Size, const TPlotRect& Rect, std::int32_t Years,
                            const std::vector<TPlottedResidual>& Residuals, const QString& Caption,
                            const TPictureView& View, char DecimalSeparator) {
    ClearPlot(Painter, Size.width(), Size.height());
    const double Half = ResidualHalfRange(Residuals);
    const TViewMapping Map = ViewMapping(Rect, Years > 0 ? Years : 1, -Half, Half, View);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Line(Painter, Rect.Left, Rect.Top, Rect.Left, Rect.Bottom, Ink(), AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Bottom, Rect.Right, Rect.Bottom, Ink(), AxisPenWidth);
    DrawTimeTicksInView(Painter, Map, DecimalSeparator, TYearsCaption::None);
    DrawValueTicksInView(Painter, Map, DecimalSeparator);
    TextOut(Painter, Rect.Left + 10, 2, Caption, Ink());
    // Markers reach half their size beyond the plot rectangle, as they do on the whole picture.
    const int Reach = ObservationMarkerSize / 2 + 1;
    Painter.setClipRect(QRect(Rect.Left, Rect.Top - Reach, Rect.Right - Rect.Left + 1,
                              Rect.Bottom - Rect.Top + 1 + 2 * Reach));
    const int Zero = RoundToInt32(std::clamp(Map(0, 0).y(), -1e7, 1e7));
    if (Zero >= Rect.Top && Zero <= Rect.Bottom) {
        Line(Painter, Rect.Left, Zero, Rect.Right, Zero, Ink(), AxisPenWidth);
    }
    for (const TPlottedResidual& r : Residuals) {
        if (std::isfinite(r.Value)) {
            const QPointF At = Map(r.Time, r.Value);
            if (At.x() >= Rect.Left && At.x() <= Rect.Right && At.y() >= Rect.Top && At.y() <= Rect.Bottom) {
                SpeciesMarker(Painter, RoundToInt32(At.x()), RoundToInt32(At.y()), r.Species);
            }
        }
    }
    Painter.restore();
}

namespace {

// Markers at a panel's edge show whole, but in a zoomed panel, where they would cover its numbers.
void DrawObservedOrbitsOn(QPainter& Painter, const std::vector<TPhasePanel>& Panels,
                          const std::vector<TPictureView>& Views, const TModelParameters& p,
                          const TObservations& o) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t k = 0; k < Panels.size(); ++k) {
        // Panel k shows species k + 1 against species k, in the order PhasePanels builds them.
        const std::size_t X = k, Y = k + 1;
        if (!o.HasCounts[X] || !o.HasCounts[Y]) {
            continue;
        }
        std::vector<QPoint> Points;
        for (std::size_t r = 0; r < o.Times.size() && o.Times[r] <= p.Years; ++r) {
            // A row lacking either count gives no point, and the line then joins its neighbours
            // directly.
            if (!IsMissing(o.Counts[X][r]) && !IsMissing(o.Counts[Y][r])) {
                Points.push_back(PhasePixel(Panels[k], o.Counts[X][r], o.Counts[Y][r]));
            }
        }
        // A panel without a view of its own counts as whole, which is how DrawObservedOrbits can
        // pass an empty list.
        const bool Zoomed = k < Views.size() && !Views[k].IsWhole();
        Painter.setClipRect(Zoomed ? Panels[k].Plot.adjusted(0, 0, 1, 1)
                                   : Panels[k].Plot.adjusted(-ObservationMarkerSize, -ObservationMarkerSize,
                                                             ObservationMarkerSize, ObservationMarkerSize));
        if (Points.size() > 1) {
            Polyline(Painter, Points, QColor(96, 96, 96), AxisPenWidth);
        }
        for (const QPoint& Point : Points) {
            Marker(Painter, Point.x(), Point.y(), QColor(128, 128, 128));
        }
    }
    Painter.restore();
}

} // namespace

void DrawObservedOrbits(QPainter& Painter, const QSize& Size, const TModelParameters& p,
                        const TTrajectory& Run, const std::vector<TKeptRun>& Kept, const TObservations& o) {
    DrawObservedOrbitsOn(Painter, PhasePanels(p, Run, Size.width(), Size.height(), Kept, &o), {}, p, o);
}

void DrawObservedOrbitsInView(QPainter& Painter, const QSize& Size, const TModelParameters& p,
                              const TTrajectory& Run, const std::vector<TKeptRun>& Kept,
                              const TObservations& o, const std::vector<TPictureView>& Views) {
    DrawObservedOrbitsOn(Painter,
                         PhasePanelsInView(PhasePanels(p, Run, Size.width(), Size.height(), Kept, &o), Views),
                         Views, p, o);
}
