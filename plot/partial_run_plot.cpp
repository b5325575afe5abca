// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/partial_run_plot.h"

#include "plot/comparison_plot.h"

#include <algorithm>
#include <array>

// Draws a run in two ways that share one mapping: a full picture that clears the painter, and a
// cheap addition that only paints the newest piece of each curve over it. The addition lines up
// only if the caller passes the same rectangle, period and scale maximum as for the full picture.
// The earlier run is cut at the period by a binary search, which needs times in ascending order.
std::size_t LastSampleWithin(const TTrajectory& Run, std::int32_t Years) {
    const auto End = std::upper_bound(Run.T.begin(), Run.T.end(), static_cast<double>(Years));
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(End - Run.T.begin() - 1, 0));
}

void DrawPartialRun(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                    const TModelParameters& Parameters, const TTrajectory& Run, const TTrajectory& Previous,
                    double ScaleMaximum) {
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    if (!Previous.T.empty()) {
        const std::size_t Last = LastSampleWithin(Previous, Parameters.Years);
        // About four samples per pixel column remain: 10000 samples on 500 pixels give a stride of
        // 5. A short run would give 0, and the loop would never advance, hence the minimum of 1.
        const std::size_t Stride =
            std::max<std::size_t>(1, (Last + 1) / (4 * static_cast<std::size_t>(Rect.Right - Rect.Left)));
        TSimulationValues T;
        std::array<TSimulationValues, SpeciesCount> Series;
        for (std::size_t i = 0; i <= Last; i += Stride) {
            T.push_back(Previous.T[i]);
            for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
                Series[Species].push_back(SeriesOf(Previous, Species)[i]);
            }
        }
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            // Sample 0 is taken whatever the stride, so front() exists here.
            if (Series[Species].front() != 0) {
                DrawCurve(Painter, Rect, T, Parameters.Years, Series[Species], ScaleMaximum, T.size() - 1,
                          KeptRunTint(KeptRunTint(SpeciesColour(Species))), LineWidth(KeptRunPenWidth));
            }
        }
    }
    // Drawn last, so it lies over the earlier run. The size is cast before the subtraction, so an
    // empty run gives -1 instead of wrapping.
    DrawCurvesOnRoundScale(Painter, static_cast<std::int32_t>(Run.T.size()) - 1, Parameters.Years, Rect, Run,
                           ScaleMaximum);
}

void DrawPartialRunGrowth(QPainter& Painter, const TPlotRect& Rect, const TModelParameters& Parameters,
                          const TTrajectory& Run, std::size_t From, double ScaleMaximum) {
    // With From = 101 the piece starts at sample 100, the last one already drawn, which closes the
    // gap. From = 0 would wrap around.
    const auto First = static_cast<std::ptrdiff_t>(From - 1);
    const TSimulationValues T(Run.T.begin() + First, Run.T.end());
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        const TSimulationValues& Series = SeriesOf(Run, Species);
        // Tests the whole run's first value, not the piece's, so the choice of species stays the
        // same between additions.
        if (Series.front() != 0) {
            // A growing piece counts its marks from its own start: the complete run, drawn at the end,
            // sets them where the graph has them.
            TCurveStyle Style = SpeciesCurve(Species, SpeciesColour(Species));
            Style.Mark = TMarkShape::None;
            DrawCurve(Painter, Rect, T, Parameters.Years,
                      TSimulationValues(Series.begin() + First, Series.end()), ScaleMaximum, T.size() - 1,
                      Style);
        }
    }
}
