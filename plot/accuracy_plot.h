// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of how exact a run is: above, Euler's curves with the accurate solution drawn over
// them as dashed black lines; below, each species' difference from the accurate solution over
// time, in per cent of that species' largest population.
#pragma once

#include "model/accurate_run.h"
#include "picture_view.h"
#include "run_plot.h"

#include <QPainter>
#include <QSize>

#include <optional>

struct TAccuracyPanels {
    TPlotRect Curves, Difference;
    double ScaleMaximum = 1;   // populations: the top of the upper panel
    double PercentReach = 1;   // the lower panel spans −PercentReach … +PercentReach per cent
    std::size_t LastDrawn = 0; // the last sample drawn: before the first one out of range
};

// Where the two panels lie on a picture of Size logical pixels, and their scales.
TAccuracyPanels AccuracyPanels(QSize Size, const TAccuracyResult& Result);

// The round reach of the difference panel: the first of 1, 2, 5 times a power of ten that holds
// Largest per cent; 1 per cent when there is no difference worth a scale.
double PercentReachOf(double Largest);

// The pixel row of a difference in per cent on the lower panel; off the scale it lands on its edge.
int DifferenceY(const TAccuracyPanels& Panels, double Percent);

// The dashes of the accurate solution's curves, in pixels.
QList<qreal> AccurateDashPattern();

// The whole picture on any painter whose picture is Size logical pixels; Result holds Parameters' runs.
void DrawAccuracyPlot(QPainter& Painter, QSize Size, const TModelParameters& Parameters,
                      const TAccuracyResult& Result);

// The picture as View shows it: the part of the period it shows in both panels, and the part of the
// upper panel's scale; the differences keep their whole scale. Round ticks follow the view.
void DrawAccuracyPlotInView(QPainter& Painter, QSize Size, const TModelParameters& Parameters,
                            const TAccuracyResult& Result, const TPictureView& View, char DecimalSeparator);
