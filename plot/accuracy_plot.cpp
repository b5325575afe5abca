// SPDX-License-Identifier: GPL-3.0-or-later
#include "accuracy_plot.h"

#include "comparison_plot.h"
#include "locale_number_text.h"
#include "model/number_text.h"
#include "nice_ticks.h"
#include "plot_colours.h"
#include "zoomed_plot.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// The least left edge of both panels; AccuracyPanels moves them further right when the numbers of
// the lower scale need more room.
constexpr int PanelLeft = 70;
constexpr int PanelRightMargin = 30;
constexpr int CurvesTop = 50;
// The upper panel takes this share of the height; the lower one the rest below its caption.
constexpr double CurvesShare = 0.56;
// Has to hold the lower panel's caption, which is drawn from 36 pixels above that panel's top.
constexpr int DifferenceGap = 62;
constexpr int BottomMargin = 30;
// Where the line styles are named: right of the species' names.
constexpr int StyleLegendLeft = 200;
constexpr int StyleSampleLength = 30;
constexpr int RowHeight = 15;

const QColor clZeroLine(160, 160, 160);

// One species that is no longer finite rules out the sample for all three, so their curves end at
// the same time. The index k must lie within all three series.
bool AllFinite(const TTrajectory& Run, std::size_t k) {
    return std::isfinite(Run.N[k]) && std::isfinite(Run.P[k]) && std::isfinite(Run.Q[k]);
}

// One polyline, so the dashes run on along the curve instead of starting afresh at every sample.
void DrawDashedCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& T, double Years,
                     const TSimulationValues& Series, double ScaleMaximum, std::size_t End) {
    // End is a count of samples, not the index of the last one, and must not exceed the length of
    // T or of Series.
    QPolygon Points;
    for (std::size_t k = 0; k < End; ++k) {
        const QPoint Point(PlotX(Rect, T[k], Years), PlotY(Rect, Series[k], ScaleMaximum));
        // Neighbouring samples that fall on the same pixel are stored once, which keeps the
        // polyline short when a run has far more samples than the panel has columns.
        if (Points.isEmpty() || Points.back() != Point) {
            Points.append(Point);
        }
    }
    if (Points.size() < 2) {
        return;
    }
    QPen Pen(Ink());
    Pen.setWidth(1);
    // Qt's default square cap would lengthen each dash at both ends and narrow the gaps.
    Pen.setCapStyle(Qt::FlatCap);
    Pen.setDashPattern(AccurateDashPattern());
    Painter.setPen(Pen);
    Painter.drawPolyline(Points);
}

QString PercentText(double Percent) {
    return QLocale().toString(Percent, 'g', 3) + QStringLiteral(" %");
}

// A number of the differences' scale ends this far left of the axis, and starts at least this far
// right of the picture's edge.
constexpr int LabelOffset = 8;
constexpr int LabelMargin = 2;

// The widest number of the differences' scale, on the whole picture and on a zoomed one (whose
// round ticks span the same scale).
int DifferenceLabelsWidth(const TAccuracyPanels& Panels) {
    // Measured from the font alone, without a painter, because AccuracyPanels needs the width
    // before anything is drawn.
    const QFontMetrics Metrics(PlotFont());
    int Widest = 0;
    // The same five shares that DrawDifferencePanel labels. The two lists must stay alike, or a
    // label could be wider than the room kept for it.
    for (const double Share : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        Widest = std::max(Widest, Metrics.horizontalAdvance(PercentText(Share * Panels.PercentReach)));
    }
    const TPlotRect& Rect = Panels.Difference;
    const TAxisTicks Ticks = LinearTicks(
        -Panels.PercentReach, Panels.PercentReach, Rect.Bottom - Rect.Top,
        [&](const QString&) { return Metrics.height(); }, LocaleDecimalSeparator());
    for (const QString& Label : Ticks.Labels) {
        Widest = std::max(Widest, Metrics.horizontalAdvance(Label + QStringLiteral(" %")));
    }
    return Widest;
}

QString StepText(TEulerStep Step) {
    return QCoreApplication::translate("Plot", "Euler's method, %1 steps a year")
        .arg(QLocale().toString(StepsPerYear(Step)));
}

void DrawStyleLegend(QPainter& Painter, const TAccuracyResult& Result) {
    // The first legend row starts at pixel 2, so its line sample lies at 2 + 7 = 9 and that of the
    // second row, RowHeight lower, at 24.
    const int Middle = 2 + RowHeight / 2;
    Line(Painter, StyleLegendLeft, Middle, StyleLegendLeft + StyleSampleLength, Middle, Ink(), CurvePenWidth);
    TextOut(Painter, StyleLegendLeft + StyleSampleLength + 6, 2, StepText(Result.Step), Ink());
    // Confines the dashed pen to the sample line.
    Painter.save();
    QPen Pen(Ink());
    Pen.setWidth(1);
    Pen.setCapStyle(Qt::FlatCap);
    Pen.setDashPattern(AccurateDashPattern());
    Painter.setPen(Pen);
    Painter.drawLine(StyleLegendLeft, Middle + RowHeight, StyleLegendLeft + StyleSampleLength,
                     Middle + RowHeight);
    Painter.restore();
    TextOut(Painter, StyleLegendLeft + StyleSampleLength + 6, 2 + RowHeight,
            QCoreApplication::translate("Plot", "accurate solution (Dormand\u2013Prince, tolerance %1)")
                .arg(QStringLiteral("10\u207b\u00b9\u00b2")),
            Ink());
}

void DrawDifferencePanel(QPainter& Painter, const TAccuracyPanels& Panels, const TModelParameters& Parameters,
                         const TAccuracyResult& Result) {
    const TPlotRect& Rect = Panels.Difference;
    TextOut(
        Painter, 6, Rect.Top - 36,
        QCoreApplication::translate(
            "Plot", "Difference from the accurate solution, in per cent of each species' largest population"),
        Ink());
    // The zero line goes through the same conversion as the curves, so a difference of 0 lies
    // exactly on it after rounding.
    const int Zero = DifferenceY(Panels, 0);
    Line(Painter, Rect.Left, Zero, Rect.Right, Zero, clZeroLine, AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Top - 10, Rect.Left, Rect.Bottom + 10, Ink(), AxisPenWidth);
    Line(Painter, Rect.Left - 10, Rect.Bottom, Rect.Right + 10, Rect.Bottom, Ink(), AxisPenWidth);
    TextOut(Painter, Rect.Right - 15, Rect.Bottom + 7, QCoreApplication::translate("Plot", "[Years]"), Ink());
    for (const double Share : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        const double Percent = Share * Panels.PercentReach;
        const int y = DifferenceY(Panels, Percent);
        Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, Ink(), AxisPenWidth);
        const QString Text = PercentText(Percent);
        // Measured for the device being painted on, as the text's right end, not its left, has to
        // keep a fixed distance from the axis.
        const int Width = QFontMetrics(PlotFont(), Painter.device()).horizontalAdvance(Text);
        TextOut(Painter, Rect.Left - LabelOffset - Width, y - 8, Text, Ink());
    }
    DrawTimeTicks(Painter, Rect, Parameters.Years);
    const TRunDifference& Difference = Result.Difference;
    // LastDrawn is an index and End a count, hence the 1 added: a LastDrawn of 3 draws the four
    // samples 0 to 3.
    const std::size_t End = std::min(Panels.LastDrawn + 1, Difference.T.size());
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSpeciesDifference& Species = Difference.Species[s];
        if (!Species.Present) {
            continue;
        }
        std::vector<QPoint> Points;
        Points.reserve(End);
        // Relative may be shorter than the list of times, so both lengths bound the loop.
        for (std::size_t k = 0; k < End && k < Species.Relative.size(); ++k) {
            Points.emplace_back(PlotX(Rect, Difference.T[k], Parameters.Years),
                                DifferenceY(Panels, 100 * Species.Relative[k]));
        }
        Polyline(Painter, Points, SpeciesCurve(s, SpeciesColour(s)));
    }
}

// The same width, cap and dashes as in DrawStyleLegend and DrawDashedCurve. All three have to
// change together, or the legend no longer matches the curves.
QPen AccuratePen() {
    QPen Pen(Ink());
    Pen.setWidth(1);
    Pen.setCapStyle(Qt::FlatCap);
    Pen.setDashPattern(AccurateDashPattern());
    return Pen;
}

// QRect takes a width and a height, so the 1 added keeps the Right column and the Bottom row
// inside. Slack widens the area only upwards and downwards: Top 100, Bottom 200 and Slack 2 give
// rows 98 to 202.
QRect ClipOf(const TPlotRect& Rect, int Slack) {
    return QRect(Rect.Left, Rect.Top - Slack, Rect.Right - Rect.Left + 1,
                 Rect.Bottom - Rect.Top + 1 + 2 * Slack);
}

// Map must have been made for Panels.Difference with the scale from -PercentReach to PercentReach:
// the frame and curves are placed by Map, the zero line by DifferenceY from Panels.
void DrawDifferencePanelInView(QPainter& Painter, const TViewMapping& Map, const TAccuracyPanels& Panels,
                               const TAccuracyResult& Result, char DecimalSeparator) {
    const TPlotRect& Rect = Map.Rect;
    TextOut(Painter, 6, Rect.Top - 36,
            QStringLiteral(
                "Difference from the accurate solution, in per cent of each species' largest population"),
            Ink());
    const int Zero = DifferenceY(Panels, 0);
    Line(Painter, Rect.Left, Zero, Rect.Right, Zero, clZeroLine, AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Top - 10, Rect.Left, Rect.Bottom + 10, Ink(), AxisPenWidth);
    Line(Painter, Rect.Left - 10, Rect.Bottom, Rect.Right + 10, Rect.Bottom, Ink(), AxisPenWidth);
    TextOut(Painter, Rect.Right - 15, Rect.Bottom + 7, QStringLiteral("[Years]"), Ink());
    DrawValueTicksInView(Painter, Map, DecimalSeparator, QStringLiteral(" %"));
    DrawTimeTicksInView(Painter, Map, DecimalSeparator);
    const TRunDifference& Difference = Result.Difference;
    // The clip set below lasts until the matching restore, so the frame and ticks, which reach
    // outside the panel, are drawn before it.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // The whole scale is shown: only the ends of the period cut the curves.
    Painter.setClipRect(ClipOf(Rect, CurvePenWidth));
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSpeciesDifference& Species = Difference.Species[s];
        if (!Species.Present) {
            continue;
        }
        // DrawCurveInView is given values in the units of the axis, so the relative differences
        // are first turned into per cent, over the length that both lists share.
        TSimulationValues Percent(std::min(Species.Relative.size(), Difference.T.size()));
        for (std::size_t k = 0; k < Percent.size(); ++k) {
            Percent[k] = std::clamp(100 * Species.Relative[k], -Panels.PercentReach, Panels.PercentReach);
        }
        DrawCurveInView(Painter, Map, Difference.T, Percent, Panels.LastDrawn, ViewSpeciesCurve(s));
    }
    Painter.restore();
}

} // namespace

// Rounds up to the next 1, 2 or 5 times a power of ten, so that the scale ends on a round number.
// For 0.34 the power is 0.1; 0.1 and 0.2 are too small, and 0.5 is returned.
double PercentReachOf(double Largest) {
    // Identical runs give 0, which has no logarithm. The result is also a divisor in DifferenceY,
    // so 1 is used instead, for a NaN or an infinity as well.
    if (!(Largest > 0) || !std::isfinite(Largest)) {
        return 1;
    }
    double Reach = std::pow(10.0, std::floor(std::log10(Largest)));
    // The factor 10 serves values above five times the power: 7 gives 10.
    for (const double Factor : {1.0, 2.0, 5.0, 10.0}) {
        if (Factor * Reach >= Largest) {
            return Factor * Reach;
        }
    }
    return 10 * Reach;
}

QList<qreal> AccurateDashPattern() {
    // Qt counts dashes in pen widths; with the pens of width 1 used here that is five pixels drawn
    // and four left out.
    return {5, 4};
}

// Both DrawAccuracyPlot and DrawAccuracyPlotInView take their panels and scales from here, so the
// plain and the zoomed picture agree.
TAccuracyPanels AccuracyPanels(QSize Size, const TAccuracyResult& Result) {
    TAccuracyPanels Panels;
    const int Right = Size.width() - PanelRightMargin;
    // For a picture 400 pixels high the curves end at row 224, and the differences run from 224 +
    // 62 = 286 to 370.
    const int CurvesBottom = static_cast<int>(std::lround(Size.height() * CurvesShare));
    Panels.Curves = {PanelLeft, Right, CurvesTop, CurvesBottom};
    Panels.Difference = {PanelLeft, Right, CurvesBottom + DifferenceGap, Size.height() - BottomMargin};

    const TTrajectory& Euler = Result.Euler;
    const TTrajectory& Accurate = Result.Accurate;
    const std::size_t Samples = std::min(Euler.T.size(), Accurate.T.size());
    Panels.LastDrawn = 0;
    // Moves on while the next Euler sample is finite for all species, so LastDrawn is the last one
    // before an overflow: if sample 4 is the first infinite one, it stops at 3. Sample 0 is taken
    // without a test.
    while (Panels.LastDrawn + 1 < Samples && AllFinite(Euler, Panels.LastDrawn + 1)) {
        ++Panels.LastDrawn;
    }
    // Only samples up to LastDrawn are measured, which keeps an overflowing Euler run from
    // stretching the scales to infinity. Both runs share one maximum, so their curves can be
    // compared directly.
    double Maximum = 0, Largest = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSimulationValues& Run = SeriesOf(Euler, s);
        const TSimulationValues& Exact = SeriesOf(Accurate, s);
        const TSpeciesDifference& Difference = Result.Difference.Species[s];
        // The second condition matters for empty runs, where LastDrawn is 0 although there is no
        // sample 0.
        for (std::size_t k = 0; k <= Panels.LastDrawn && k < Samples; ++k) {
            Maximum = std::max({Maximum, Run[k], Exact[k]});
            if (k < Difference.Relative.size()) {
                Largest = std::max(Largest, std::fabs(100 * Difference.Relative[k]));
            }
        }
    }
    Panels.ScaleMaximum = Maximum > 0 ? Maximum : 1;
    // Has to be set before the label width is measured, since DifferenceLabelsWidth makes its
    // labels from it.
    Panels.PercentReach = PercentReachOf(Largest);
    // Both panels move right, on one time axis, where a number of the differences' scale would
    // otherwise start left of the picture ("-0.0025 %" lost its "-0" there).
    const int Left = std::max(PanelLeft, DifferenceLabelsWidth(Panels) + LabelOffset + LabelMargin);
    Panels.Curves.Left = Left;
    Panels.Difference.Left = Left;
    return Panels;
}

int DifferenceY(const TAccuracyPanels& Panels, double Percent) {
    const TPlotRect& Rect = Panels.Difference;
    // A difference beyond the scale is held at the panel's edge. With rows 286 to 370 and a reach
    // of 5, 2.5 % is a share of 0.5 and lies at 328 - 21 = 307.
    const double Share = std::clamp(Percent / Panels.PercentReach, -1.0, 1.0);
    const double Middle = (Rect.Top + Rect.Bottom) / 2.0;
    return RoundToInt32(Middle - Share * (Rect.Bottom - Rect.Top) / 2.0);
}

void DrawAccuracyPlot(QPainter& Painter, QSize Size, const TModelParameters& Parameters,
                      const TAccuracyResult& Result) {
    Painter.save();
    ClearPlot(Painter, Size.width(), Size.height());
    const TAccuracyPanels Panels = AccuracyPanels(Size, Result);
    const TPlotRect& Rect = Panels.Curves;
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    DrawStyleLegend(Painter, Result);
    const TTrajectory& Euler = Result.Euler;
    if (!Euler.T.empty()) {
        // The subtraction needs at least one sample, as the size is unsigned and would wrap round
        // at 0; the test above ensures it.
        const std::size_t Last = std::min(Panels.LastDrawn, Euler.T.size() - 1);
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (!TakesPart(Parameters, s)) {
                continue;
            }
            DrawCurve(Painter, Rect, Euler.T, Parameters.Years, SeriesOf(Euler, s), Panels.ScaleMaximum, Last,
                      SpeciesCurve(s, SpeciesColour(s)));
        }
        // The dashed curves come after the solid ones, so where both runs coincide the dashes stay
        // visible on top.
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing, false);
        const TTrajectory& Accurate = Result.Accurate;
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (TakesPart(Parameters, s)) {
                // The last argument is a count here, while DrawCurve above takes the index of the
                // last sample.
                DrawDashedCurve(Painter, Rect, Accurate.T, Parameters.Years, SeriesOf(Accurate, s),
                                Panels.ScaleMaximum, Accurate.T.size());
            }
        }
        Painter.restore();
    }
    DrawTimeTicks(Painter, Rect, Parameters.Years);
    DrawRoundValueTicks(Painter, Rect, Panels.ScaleMaximum);
    DrawDifferencePanel(Painter, Panels, Parameters, Result);
    Painter.restore();
}

void DrawAccuracyPlotInView(QPainter& Painter, QSize Size, const TModelParameters& Parameters,
                            const TAccuracyResult& Result, const TPictureView& View, char DecimalSeparator) {
    Painter.save();
    ClearPlot(Painter, Size.width(), Size.height());
    const TAccuracyPanels Panels = AccuracyPanels(Size, Result);
    const TPlotRect& Rect = Panels.Curves;
    // A period of 0 would give the time axis no length to map, so one year is used in its place.
    const double Years = Parameters.Years > 0 ? Parameters.Years : 1;
    const TViewMapping Map = ViewMapping(Rect, Years, 0, Panels.ScaleMaximum, View);
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    DrawStyleLegend(Painter, Result);
    const TTrajectory& Euler = Result.Euler;
    if (!Euler.T.empty()) {
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing, false);
        // A zoomed curve can run past the panel on every side. The clip cuts it at the frame and
        // is lifted by the restore before the tick labels, which lie outside, are drawn.
        Painter.setClipRect(ClipOf(Rect, 0));
        const std::size_t Last = std::min(Panels.LastDrawn, Euler.T.size() - 1);
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (TakesPart(Parameters, s)) {
                DrawCurveInView(Painter, Map, Euler.T, SeriesOf(Euler, s), Last, ViewSpeciesCurve(s));
            }
        }
        const TTrajectory& Accurate = Result.Accurate;
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            // The accurate run is tested for itself, since only Euler's is known to have samples
            // and size() - 1 would wrap round for an empty one.
            if (TakesPart(Parameters, s) && !Accurate.T.empty()) {
                DrawCurveInView(Painter, Map, Accurate.T, SeriesOf(Accurate, s), Accurate.T.size() - 1,
                                AccuratePen());
            }
        }
        Painter.restore();
    }
    DrawTimeTicksInView(Painter, Map, DecimalSeparator);
    DrawValueTicksInView(Painter, Map, DecimalSeparator);
    // The lower panel follows the zoom in time only: its scale of per cent stays whole, so both
    // panels keep one time axis while the upper one may be enlarged in height.
    const TPictureView Period = WithPeriodOf(View);
    DrawDifferencePanelInView(
        Painter, ViewMapping(Panels.Difference, Years, -Panels.PercentReach, Panels.PercentReach, Period),
        Panels, Result, DecimalSeparator);
    Painter.restore();
}
