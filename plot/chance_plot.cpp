// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/chance_plot.h"

#include "plot/plot_colours.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MarginLeft = 80, MarginRight = 30, MarginTop = 60;
constexpr int FractionHeight = 110, PanelGap = 60, MarginBottom = 40;

QColor Faint(const QColor& Colour, int Alpha) {
    QColor Result = Colour;
    Result.setAlpha(Alpha);
    return Result;
}

// The upper panel's row of a population, kept inside the picture (far above the scale it would
// leave the painter's coordinate range).
int RunY(const TPlotRect& Rect, double Value, double Maximum) {
    return PlotY(Rect, std::min(Value, 2 * Maximum), Maximum);
}

void DrawChanceRuns(QPainter& Painter, const TPlotRect& Rect, const TChancePicture& Picture, double Maximum) {
    if (!Picture.Runs) {
        return;
    }
    const std::int32_t Points = Picture.Parameters.Years * SamplesPerYear;
    const double h = static_cast<double>(Picture.Parameters.Years) / static_cast<double>(Points);
    const int Alpha = ChanceRunAlpha(Picture.Runs->size());
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setClipRect(
        QRect(Rect.Left, Rect.Top - 30, Rect.Right - Rect.Left + 1, Rect.Bottom - Rect.Top + 31));
    std::vector<QPoint> Line;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (!Picture.Statistics[s].TakesPart) {
            continue;
        }
        Painter.setPen(QPen(Faint(SpeciesColour(s), Alpha), 1));
        for (const TChanceRunSummary& Run : *Picture.Runs) {
            Line.clear();
            for (std::size_t i = 0; i < Run.Picture.size(); ++i) {
                const double t =
                    static_cast<double>(static_cast<std::int64_t>(i) * Picture.PictureStride) * h;
                Line.emplace_back(PlotX(Rect, t, Picture.Parameters.Years),
                                  RunY(Rect, Run.Picture[i][s], Maximum));
            }
            if (Line.size() >= 2) {
                Painter.drawPolyline(Line.data(), static_cast<int>(Line.size()));
            }
        }
    }
    Painter.restore();
}

void DrawFractions(QPainter& Painter, const TPlotRect& Rect, const TChancePicture& Picture) {
    const std::int32_t Years = Picture.Parameters.Years;
    Line(Painter, Rect.Left, Rect.Bottom, Rect.Right + 20, Rect.Bottom, clBlack, AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Top - 20, Rect.Left, Rect.Bottom, clBlack, AxisPenWidth);
    for (const double Fraction : {0.5, 1.0}) {
        const int y = PlotY(Rect, Fraction, 1);
        Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, clBlack, AxisPenWidth);
        TextOut(Painter, Rect.Left - 45, y - 8,
                Fraction == 1 ? QStringLiteral("100 %") : QStringLiteral("50 %"), clBlack);
    }
    DrawTimeTicks(Painter, Rect, Years);
    TextOut(Painter, Rect.Left + 10, Rect.Top - 22, QStringLiteral("died out by year"), clBlack);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TExtinctionStatistics& Statistics = Picture.Statistics[s];
        if (!Statistics.TakesPart || Statistics.FractionByYear.empty()) {
            continue;
        }
        // Straight between the years: the fraction is known at each year's end.
        std::vector<QPoint> Steps;
        for (std::size_t y = 0; y < Statistics.FractionByYear.size(); ++y) {
            Steps.emplace_back(PlotX(Rect, static_cast<double>(y), Years),
                               PlotY(Rect, Statistics.FractionByYear[y], 1));
        }
        Polyline(Painter, Steps, SpeciesColour(s), CurvePenWidth);
    }
}

} // namespace

TPlotRect ChanceRunsRect(QSize Size) {
    return {MarginLeft, Size.width() - MarginRight, MarginTop,
            Size.height() - MarginBottom - FractionHeight - PanelGap};
}

TPlotRect ChanceFractionRect(QSize Size) {
    return {MarginLeft, Size.width() - MarginRight, Size.height() - MarginBottom - FractionHeight,
            Size.height() - MarginBottom};
}

double ChanceScaleMaximum(const TChancePicture& Picture) {
    const TTrajectory& d = Picture.Deterministic;
    if (d.N.empty()) {
        return 1;
    }
    const double Maximum = ScaleMaximumOf(d.N, d.P, d.Q);
    return Maximum > 0 ? 1.5 * Maximum : 1;
}

int ChanceRunAlpha(std::size_t Runs) {
    return static_cast<int>(std::clamp<std::size_t>(4000 / std::max<std::size_t>(Runs, 1), 8, 80));
}

void DrawChance(QPainter& Painter, QSize Size, const TChancePicture& Picture) {
    ClearPlot(Painter, Size.width(), Size.height());
    const TPlotRect Runs = ChanceRunsRect(Size);
    const double Maximum = ChanceScaleMaximum(Picture);
    const TModelParameters& p = Picture.Parameters;
    DrawAxesAndLegend(Painter, Runs.Left, Runs.Right, Runs.Top, Runs.Bottom, p.Name1, p.Name2, p.Name3);
    DrawChanceRuns(Painter, Runs, Picture, Maximum);
    const TTrajectory& d = Picture.Deterministic;
    if (!d.T.empty()) {
        DrawCurvesAndTicksOnScale(Painter, p.Years * SamplesPerYear, p.Years, Runs, d.T, d.N, d.P, d.Q,
                                  Maximum);
    }
    DrawFractions(Painter, ChanceFractionRect(Size), Picture);
}
