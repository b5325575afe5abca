// SPDX-License-Identifier: GPL-3.0-or-later
// The plot of a run, and of the runs kept beside it, zoomed: a part of the whole period and of the
// whole population scale, with round ticks on both axes. The plot at the whole view is the run's
// own graph; this one is drawn only when zoomed.
#pragma once

#include "model/observations.h"
#include "model/run_comparison.h"
#include "plot/picture_view.h"
#include "plot/run_plot.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>

#include <vector>

// A view of whole ranges on a plot rectangle: the times T0 .. T1 and the values V0 .. V1 it shows,
// and the place of a time and a value in the picture's logical pixels.
struct TViewMapping {
    TPlotRect Rect;
    double T0, T1, V0, V1;
    QPointF operator()(double Time, double Value) const {
        return {Rect.Left + (Rect.Right - Rect.Left) * ((Time - T0) / (T1 - T0)),
                Rect.Bottom - (Rect.Bottom - Rect.Top) * ((Value - V0) / (V1 - V0))};
    }
    // The time at column X.
    double TimeAt(double X) const { return T0 + (X - Rect.Left) / (Rect.Right - Rect.Left) * (T1 - T0); }
};

// The area of a picture frame's zoom over the plot rectangle Rect.
inline QRect ZoomAreaOf(const TPlotRect& Rect) {
    return {Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top};
}

// The part View shows of the times 0 .. Years and the values Low .. High.
TViewMapping ViewMapping(const TPlotRect& Rect, double Years, double Low, double High,
                         const TPictureView& View);

// The pen of a run's curve in a zoomed picture: the curves' width, round ends.
QPen ViewCurvePen(const QColor& Colour);

// A curve through the samples up to Last as Map places them; whole pixels on a bitmap, real places
// in a file of lines. The caller clips it.
void DrawCurveInView(QPainter& Painter, const TViewMapping& Map, const TSimulationValues& T,
                     const TSimulationValues& Series, std::size_t Last, const QPen& Pen);
// The same in Style: its pen, then its marks where the clip lets them show.
void DrawCurveInView(QPainter& Painter, const TViewMapping& Map, const TSimulationValues& T,
                     const TSimulationValues& Series, std::size_t Last, const TCurveStyle& Style);
// Species Species' curve in a zoomed picture in the look in place.
TCurveStyle ViewSpeciesCurve(std::size_t Species);

// Round ticks of the times Map shows on the bottom edge of its rectangle, their numbers clear of
// "[Years]" at the axis' end where the axis has it; and of the values it shows on the left edge,
// each number with Unit after it.
enum class TYearsCaption { AtTheEnd, None };
void DrawTimeTicksInView(QPainter& Painter, const TViewMapping& Map, char DecimalSeparator,
                         TYearsCaption Caption = TYearsCaption::AtTheEnd);
void DrawValueTicksInView(QPainter& Painter, const TViewMapping& Map, char DecimalSeparator,
                          const QString& Unit = QString());

// The whole ranges a view is a part of: the period and the one scale of every run shown, and of
// the observed counts when there are.
struct TRunRanges {
    double Years = 1, Maximum = 1;
};
TRunRanges RunRanges(const TModelParameters& Parameters, const TTrajectory& Run,
                     const std::vector<TKeptRun>& Kept, const TObservations* Observations = nullptr);

// The time shown at column X of Rect, and the column of a time, in View.
double TimeAtColumn(const TPlotRect& Rect, const TRunRanges& Ranges, const TPictureView& View, double X);
double ColumnOfTime(const TPlotRect& Rect, const TRunRanges& Ranges, const TPictureView& View, double Time);

// The times from and to which View shows the run.
double FirstTimeShown(const TRunRanges& Ranges, const TPictureView& View);
double LastTimeShown(const TRunRanges& Ranges, const TPictureView& View);

// The plot of the run and the kept runs in View, with the graph's axes, names and kept runs'
// legend, the curves cut at the plot rectangle; the observations' markers and legend over them when
// there are.
void DrawRunPlotInView(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                       const TModelParameters& Parameters, const TTrajectory& Run,
                       const std::vector<TKeptRun>& Kept, char DecimalSeparator, const TPictureView& View,
                       const TObservations* Observations = nullptr);
