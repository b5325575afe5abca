// SPDX-License-Identifier: GPL-3.0-or-later
// A run drawn while its samples arrive, as the exploration shows it: the run plot's axes and legend,
// the run shown before faintly under it, and the curves growing from year 0 on a vertical scale the
// caller keeps, so that later samples can be added without drawing the picture again.
#pragma once

#include "model/population_model.h"
#include "plot/run_plot.h"

#include <QPainter>
#include <QSize>

#include <cstddef>
#include <cstdint>

// The last sample of Run at a time within a period of Years (0 for an empty run).
std::size_t LastSampleWithin(const TTrajectory& Run, std::int32_t Years);

// The picture afresh on Size logical pixels: the axes and legend of Parameters, Previous up to the
// period of Parameters in a faint tint (a few samples per pixel column are enough for a guide), and
// the samples of Run so far with round value ticks, all on the scale ScaleMaximum.
void DrawPartialRun(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                    const TModelParameters& Parameters, const TTrajectory& Run, const TTrajectory& Previous,
                    double ScaleMaximum);

// Over a picture of DrawPartialRun: the samples of Run from From on, joined to sample From - 1 (From
// at least 1), on the same scale. The cost is that of the new samples alone.
void DrawPartialRunGrowth(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Parameters,
                          const TTrajectory& Run, std::size_t From, double ScaleMaximum);
