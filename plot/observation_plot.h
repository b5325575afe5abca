// SPDX-License-Identifier: GPL-3.0-or-later
// Observed counts drawn over a run: a marker in the species' colour at each count, on the run's
// scale, and the legend's rows that say what the markers are and where the time axis starts.
#pragma once

#include "model/observations.h"
#include "model/run_comparison.h"
#include "phase_plot.h"
#include "picture_view.h"
#include "run_plot.h"

#include <QPainter>
#include <QPoint>

#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Markers are squares of this side, in pixels, centred on the count.
constexpr int ObservationMarkerSize = 7;

// The markers of every count within the first Years years, on the vertical scale ScaleMaximum.
void DrawObservationMarkers(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years, double ScaleMaximum,
                            const TObservations& Observations);

// The same markers at the places Place gives for a time and a count, as a zoomed plot maps them.
void DrawObservationMarkersAt(QPainter& Painter, std::int32_t Years, const TObservations& Observations,
                              const std::function<QPoint(double, double)>& Place);

// "years since 1900" in the language in place when the observations start at a time other than 0
// ("time 0 is -5 in the observations" below 0); empty otherwise.
QString ObservedTimeCaption(const TObservations& Observations);

// A marker with "observed" and, in brackets, the time caption when there is one: at the left end of
// the row under the time axis's numbers of Rect, which needs a margin of 40 pixels below it.
void DrawObservationLegend(QPainter& Painter, const TPlotRect& Rect, const TObservations& Observations);

// The plot of a run and its kept runs with the observations over them: as DrawComparisonPlot draws
// it, on one scale for the curves and the counts, with the counts' markers and legend on top.
void DrawRunPlotWithObservations(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                                 const TModelParameters& Parameters, const TTrajectory& Trajectory,
                                 const std::vector<TKeptRun>& Kept, const TObservations& Observations,
                                 char DecimalSeparator);

// One residual of a fit: its time in years since the first row, its species and its value.
struct TPlottedResidual {
    double Time;
    std::size_t Species;
    double Value;
};

// The residuals over time as markers in the species' colours about a line at 0, on a vertical scale
// symmetric about it with round ticks, the time axis over Years along the bottom.
void DrawResidualPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect, std::int32_t Years,
                      const std::vector<TPlottedResidual>& Residuals, const QString& Caption,
                      char DecimalSeparator);
// The same as View shows it: the part of the period and of that scale, with round ticks on a time
// axis along the bottom and on the value axis, the line at 0 where it is in view.
void DrawResidualPlotInView(QPainter& Painter, const QSize& Size, const TPlotRect& Rect, std::int32_t Years,
                            const std::vector<TPlottedResidual>& Residuals, const QString& Caption,
                            const TPictureView& View, char DecimalSeparator);

// The observed counts over the phase plane's panels (species 2 against 1, then 3 against 2): a
// marker at each time both species of a panel were counted, the markers joined in time order, as far
// as the run's period reaches, on panels whose ranges reach over the counts (PhasePanels with them).
void DrawObservedOrbits(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                        const TTrajectory& Run, const std::vector<TKeptRun>& Kept,
                        const TObservations& Observations);
// The same on the phase plane's panels zoomed to their views; zoomed, cut at the plot rectangles.
void DrawObservedOrbitsInView(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                              const TTrajectory& Run, const std::vector<TKeptRun>& Kept,
                              const TObservations& Observations, const std::vector<TPictureView>& Views);
