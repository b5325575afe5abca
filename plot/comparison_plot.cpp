// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison_plot.h"

#include "locale_number_text.h"
#include "plot_colours.h"
#include "vector_curve.h"

#include <QFontMetrics>
#include <QPen>
#include <QPoint>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Flat ends keep each dash as long as its pattern says; a one-pixel line needs no joins.
QPen KeptRunPen(const QColor& Colour, std::int32_t Number) {
    // Qt measures a dash pattern in pen widths, so the width set here also scales the dashes: a
    // dash of 6 on a pen 2 wide is 12 long.
    QPen Pen(Colour);
    Pen.setWidth(LineWidth(KeptRunPenWidth));
    Pen.setCapStyle(Qt::FlatCap);
    Pen.setDashPattern(KeptRunDashPattern(Number));
    return Pen;
}

// One polyline through the points, so the dashes run on along the curve instead of starting
// afresh at every sample; a repeated pixel adds nothing to it.
void DrawDashedCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& T, std::int32_t Years,
                     const TSimulationValues& Series, double ScaleMaximum, std::size_t Last,
                     const QPen& Pen) {
    // Last is the index of a sample, hence the + 1 for a count. The shorter of T and Series bounds
    // it too, so with Last = 10 and 8 samples the loops stop after index 7, and an empty series
    // gives no points.
    const std::size_t End = std::min({Last + 1, T.size(), Series.size()});
    if (DrawsVectors(Painter)) {
        std::vector<QPointF> Exact;
        for (std::size_t i = 0; i < End; ++i) {
            // Positions stay unrounded for a vector device. With Left = 80, Right = 480 and T at a
            // quarter of Years, x is 80 + 400 × 0.25 = 180. Rows grow downwards, so the value's
            // height is taken off Bottom.
            Exact.emplace_back(Rect.Left + (Rect.Right - Rect.Left) * (T[i] / Years),
                               Rect.Bottom - (Rect.Bottom - Rect.Top) * (Series[i] / ScaleMaximum));
        }
        DrawVectorCurve(Painter, Exact, Pen);
        return;
    }
    QPolygon Points;
    for (std::size_t i = 0; i < End; ++i) {
        const QPoint Point(PlotX(Rect, T[i], Years), PlotY(Rect, Series[i], ScaleMaximum));
        // Compares with the last point kept, so a run of samples on one pixel shrinks to one
        // point, while a curve that comes back to an earlier pixel still gets it again.
        if (Points.isEmpty() || Points.back() != Point) {
            Points.append(Point);
        }
    }
    // A curve whose samples all fall on one pixel has no length to dash and leaves no mark.
    if (Points.size() < 2) {
        return;
    }
    Painter.setPen(Pen);
    Painter.drawPolyline(Points);
}

} // namespace

QList<qreal> KeptRunDashPattern(std::int32_t Number) {
    // Lengths alternate between dash and gap, so a pattern needs an even number of them.
    static const QList<qreal> Patterns[] = {
        {6, 3}, {1, 2}, {8, 3, 1, 3}, {8, 3, 1, 3, 1, 3}, {14, 4},
    };
    constexpr std::int32_t Count = static_cast<std::int32_t>(std::size(Patterns));
    // Numbers count from 1 and the patterns repeat after the last: 6 gives 5 % 5 = 0, the first
    // again. In C++ the remainder of a negative number is negative, so Count is added before the
    // second remainder: 0 gives −1, then 4, a valid index.
    const std::int32_t Index = ((Number - 1) % Count + Count) % Count;
    return Patterns[Index];
}

// Starts from the current run's own maximum and can only raise it. Kept runs count as far as Years
// reaches, so a peak that a longer kept run has after the period shown does not flatten the
// curves.
double ComparisonScaleMaximum(const TTrajectory& Run, std::int32_t Years, const std::vector<TKeptRun>& Kept) {
    double Maximum = ScaleMaximumOf(Run.N, Run.P, Run.Q);
    for (const TKeptRun& Other : Kept) {
        // A run without samples has no last one to ask for; End = 0 then leaves it out of the
        // scale.
        const std::size_t End = Other.Trajectory.T.empty() ? 0 : LastShownSample(Other.Trajectory, Years) + 1;
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            const double Largest = LargestValueUpTo(SeriesOf(Other.Trajectory, Species), End);
            if (Largest > Maximum) {
                Maximum = Largest;
            }
        }
    }
    return Maximum;
}

// Years is the period of the plot, not that of the kept run: one of 50 years on a plot of 100 ends
// halfway across. ScaleMaximum has to be the value the current run is drawn with, or heights can't
// be compared.
void DrawKeptCurves(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years, double ScaleMaximum,
                    const std::vector<TKeptRun>& Kept) {
    Painter.save();
    PreparePainter(Painter);
    for (const TKeptRun& Other : Kept) {
        const TTrajectory& Run = Other.Trajectory;
        if (Run.T.empty()) {
            continue;
        }
        // Found anew for each kept run, as it depends on that run's own sample times.
        const std::size_t Last = LastShownSample(Run, Years);
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            const TSimulationValues& Series = SeriesOf(Run, Species);
            if (Series.empty() || Series.front() == 0) {
                continue; // absent from that run
            }
            // The tint tells the species and the dashes tell the run; the legend's samples take
            // their dashes from the same Number.
            DrawDashedCurve(Painter, Rect, Run.T, Years, Series, ScaleMaximum, Last,
                            KeptRunPen(KeptRunTint(SpeciesColour(Species)), Other.Number));
        }
    }
    Painter.restore();
}

int KeptLegendLeft(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current) {
    const QFontMetrics Names(PlotFont(), Painter.device());
    int Widest = 0;
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        Widest = std::max(Widest, Names.horizontalAdvance(QString::fromStdString(NameOf(Current, Species))));
    }
    // The species' names stand at column 6; the vertical axis at Rect.Left reaches into the margin.
    constexpr int Gap = 40;
    // Whichever lies further right wins: with Rect.Left = 80, names 60 wide give max(120, 106) =
    // 120, and names 100 wide give max(120, 146) = 146.
    return std::max(Rect.Left + Gap, 6 + Widest + Gap);
}

namespace {

// Shared by the drawing and by KeptLegendEntry, so both place an entry alike. Texts runs parallel
// to Kept: one index serves both.
struct TLegendLayout {
    std::vector<QString> Texts;
    int Left = 0, ColumnWidth = 0;
};

TLegendLayout LegendLayout(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current,
                           const std::vector<TKeptRun>& Kept, char DecimalSeparator) {
    TLegendLayout Layout;
    Layout.Left = KeptLegendLeft(Painter, Rect, Current);
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    int Widest = 0;
    for (const TKeptRun& Other : Kept) {
        Layout.Texts.push_back(QString::fromStdString(
            DifferenceText(Other.Number, Other.Parameters, Current, DecimalSeparator)));
        Widest = std::max(Widest, Metrics.horizontalAdvance(Layout.Texts.back()));
    }
    // The widest text sets one width for all columns, which keeps a long entry from running into
    // the next column.
    Layout.ColumnWidth = KeptLegendSampleLength + KeptLegendTextGap + Widest + KeptLegendColumnGap;
    return Layout;
}

// Entries fill a column downwards before the next begins: if a column held 3 rows, index 4 would
// be column 1, row 1. The box is as wide as its own text, not as the column. Index must be below
// Texts.size().
QRect EntryBox(const TLegendLayout& Layout, std::size_t Index, const QFontMetrics& Metrics) {
    const int Column = static_cast<int>(Index) / KeptLegendRows,
              Row = static_cast<int>(Index) % KeptLegendRows;
    const int Left = Layout.Left + Column * Layout.ColumnWidth;
    const int Width =
        KeptLegendSampleLength + KeptLegendTextGap + Metrics.horizontalAdvance(Layout.Texts[Index]);
    return QRect(Left, KeptLegendTop + Row * KeptLegendRowHeight, Width, KeptLegendRowHeight);
}

} // namespace

// Works the layout out again instead of remembering it, so the box matches the drawn entry only if
// the arguments are those given to DrawKeptRunsLegend. Index must be below Kept.size().
QRect KeptLegendEntry(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current,
                      const std::vector<TKeptRun>& Kept, char DecimalSeparator, std::size_t Index) {
    const TLegendLayout Layout = LegendLayout(Painter, Rect, Current, Kept, DecimalSeparator);
    return EntryBox(Layout, Index, QFontMetrics(PlotFont(), Painter.device()));
}

void DrawKeptRunsLegend(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Current,
                        const std::vector<TKeptRun>& Kept, char DecimalSeparator) {
    if (Kept.empty()) {
        return;
    }
    Painter.save();
    PreparePainter(Painter);
    const TLegendLayout Layout = LegendLayout(Painter, Rect, Current, Kept, DecimalSeparator);
    Painter.setFont(PlotFont());
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    for (std::size_t i = 0; i < Kept.size(); ++i) {
        const QRect Box = EntryBox(Layout, i, Metrics);
        const int Middle = Box.top() + KeptLegendRowHeight / 2;
        // Ink's tint, not a species' colour: the dashes stand for the whole run, whichever species
        // is drawn.
        Painter.setPen(KeptRunPen(KeptRunTint(Ink()), Kept[i].Number));
        Painter.drawLine(Box.left(), Middle, Box.left() + KeptLegendSampleLength, Middle);
        Painter.setPen(Ink());
        // drawText takes the baseline, so the text's height is centred in the row and its ascent
        // added: a row of 20 with text 16 high and an ascent of 12 puts the baseline 14 below the
        // box's top.
        Painter.drawText(Box.left() + KeptLegendSampleLength + KeptLegendTextGap,
                         Box.top() + (KeptLegendRowHeight - Metrics.height()) / 2 + Metrics.ascent(),
                         Layout.Texts[i]);
    }
    Painter.restore();
}

// Adds curves and ticks to a panel whose background and axes the caller has already drawn, so
// other curves can be laid underneath first.
void DrawCurvesOnRoundScale(QPainter& Painter, std::int32_t Points, std::int32_t Years, const TPlotRect& Rect,
                            const TTrajectory& Run, double ScaleMaximum) {
    Painter.save();
    // A period cut into Points steps ends at sample index Points. A negative count would turn into
    // a huge index when made unsigned, hence the 0.
    const std::size_t Last = Points > 0 ? static_cast<std::size_t>(Points) : 0;
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        const TSimulationValues& Series = SeriesOf(Run, Species);
        // An absent species has no curve, not even one along the bottom edge.
        if (Series.empty() || Series.front() == 0) {
            continue;
        }
        DrawCurve(Painter, Rect, Run.T, Years, Series, ScaleMaximum, Last,
                  SpeciesCurve(Species, SpeciesColour(Species)));
    }
    DrawTimeTicks(Painter, Rect, Years);
    DrawRoundValueTicks(Painter, Rect, ScaleMaximum);
    Painter.restore();
}

void DrawRunPlotOnRoundScale(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                             const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    DrawCurvesOnRoundScale(Painter, RunPoints(Parameters.Years), Parameters.Years, Rect, Trajectory,
                           ScaleMaximumOf(Trajectory.N, Trajectory.P, Trajectory.Q));
}

void DrawComparisonPlot(QImage& Image, const TPlotRect& Rect, const TModelParameters& Parameters,
                        const TTrajectory& Trajectory, const std::vector<TKeptRun>& Kept,
                        char DecimalSeparator) {
    QPainter Painter(&Image);
    // The size is passed in logical pixels: an image 1600 wide with a device pixel ratio of 2 is
    // drawn as 800.
    DrawComparisonPlot(Painter, Image.deviceIndependentSize().toSize(), Rect, Parameters, Trajectory, Kept,
                       DecimalSeparator);
}

void DrawComparisonPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                        const TModelParameters& Parameters, const TTrajectory& Trajectory,
                        const std::vector<TKeptRun>& Kept, char DecimalSeparator) {
    // With nothing to compare, the plain run plot is drawn, without the legend or the shared
    // scale.
    if (Kept.empty()) {
        DrawRunPlot(Painter, Size, Rect, Parameters, Trajectory);
        return;
    }
    const std::int32_t Years = Parameters.Years;
    // One scale for the kept and the current curves, taken before anything is drawn.
    const double ScaleMaximum = ComparisonScaleMaximum(Trajectory, Years, Kept);
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    // Order decides what covers what: the kept curves go down first, the current run's over them,
    // and the legend last.
    DrawKeptCurves(Painter, Rect, Years, ScaleMaximum, Kept);
    DrawCurvesOnRoundScale(Painter, RunPoints(Years), Years, Rect, Trajectory, ScaleMaximum);
    DrawKeptRunsLegend(Painter, Rect, Parameters, Kept, DecimalSeparator);
}
