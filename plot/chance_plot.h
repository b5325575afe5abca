// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the chance runs: in the upper panel every run drawn faintly in its species'
// colours with the deterministic run of the same inputs over them in full colour; in the lower
// panel, for each species, the fraction of runs in which it had died out by each year.
#pragma once

#include "model/chance_model.h"
#include "plot/picture_view.h"
#include "plot/run_plot.h"

#include <QPainter>
#include <QSize>

#include <array>
#include <memory>
#include <vector>

struct TChancePicture {
    TModelParameters Parameters;
    TTrajectory Deterministic;
    std::shared_ptr<const std::vector<TChanceRunSummary>> Runs;
    std::int32_t PictureStride = 1;
    std::array<TExtinctionStatistics, SpeciesCount> Statistics;
};

// The two panels' plot rectangles in a picture of Size.
TPlotRect ChanceRunsRect(QSize Size);
TPlotRect ChanceFractionRect(QSize Size);

// The vertical scale of the upper panel: the deterministic run's largest value with room above it
// for the chance runs around it. Runs that go beyond (a prey whose predators died out grows without
// bound) leave the panel at its top.
double ChanceScaleMaximum(const TChancePicture& Picture);

// How opaque one chance run's line is, from 0 to 255: many runs need fainter lines to stay told
// apart, so that the shade where lines overlap tells how many runs pass there.
double ChanceRunAlpha(std::size_t Runs);

void DrawChance(QPainter& Painter, QSize Size, const TChancePicture& Picture);

// The picture as View shows it: the part of the period it shows in both panels, and the part of the
// upper panel's scale; the lower panel keeps its whole 0 .. 100 %. Round ticks follow the view.
void DrawChanceInView(QPainter& Painter, QSize Size, const TChancePicture& Picture, const TPictureView& View,
                      char DecimalSeparator);
