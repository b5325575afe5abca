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
#include <QSize>

#include <vector>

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
