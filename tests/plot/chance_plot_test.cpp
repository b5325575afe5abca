// SPDX-License-Identifier: GPL-3.0-or-later
// The chance picture on bare images: each chance run a faint line in its species' colour, the
// deterministic run over them in full colour, runs beyond the scale kept inside their panel, and
// the lower panel's fractions died out by each year.
#include "plot/chance_plot.h"

#include "plot/picture.h"
#include "plot/plot_colours.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

namespace {

const QSize Size(900, 600);

TModelParameters TwoYears() {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.N0 = 100;
    p.P0 = 10;
    p.A = 0.5;
    p.B = 0.01;
    p.C = 0.5;
    p.D = 0.005;
    p.Years = 2;
    return p;
}

// One chance run whose mice stay at Mice and whose snakes stay at Snakes, every 24th sample.
TChanceRunSummary ConstantRun(float Mice, float Snakes) {
    TChanceRunSummary Run;
    for (std::int32_t i = 0; i <= 2 * SamplesPerYear; i += 24) {
        Run.Picture.push_back({Mice, Snakes, 0});
    }
    return Run;
}

QImage Draw(const TChancePicture& Picture) {
    QImage Image = PictureImage(Size, 1);
    QPainter Painter(&Image);
    DrawChance(Painter, Size, Picture);
    return Image;
}

TChancePicture Picture(std::vector<TChanceRunSummary> Runs) {
    TChancePicture p;
    p.Parameters = TwoYears();
    p.Deterministic = ComputeRun(p.Parameters);
    p.PictureStride = 24;
    p.Runs = std::make_shared<const std::vector<TChanceRunSummary>>(std::move(Runs));
    p.Statistics = ExtinctionStatistics(p.Parameters, *p.Runs);
    return p;
}

TEST(ChancePlot, ChanceRunsFaintAndTheDeterministicRunInFullColourOverThem) {
    const TChancePicture p = Picture({ConstantRun(40, 5)});
    const QImage Image = Draw(p);
    const TPlotRect Rect = ChanceRunsRect(Size);
    const double Maximum = ChanceScaleMaximum(p);
    EXPECT_EQ(Maximum, 1.5 * SeriesMaximum(p.Deterministic.N));

    // The run's mice: blue at the alpha of one run over white, all along the period.
    const int Alpha = static_cast<int>(ChanceRunAlpha(1));
    const QColor Expected(255 - (255 * Alpha + 127) / 255, 255 - (255 * Alpha + 127) / 255, 255);
    for (const double t : {0.3, 1.0, 1.7}) {
        const QColor Shown = Image.pixelColor(PlotX(Rect, t, 2), PlotY(Rect, 40, Maximum));
        EXPECT_NEAR(Shown.red(), Expected.red(), 2) << t;
        EXPECT_EQ(Shown.blue(), 255) << t;
        EXPECT_LT(Shown.red(), 255) << t;
    }
    // The deterministic run's mice in full blue where the equations put them.
    const std::size_t Sample = SamplesPerYear;
    const int x = PlotX(Rect, 1, 2), y = PlotY(Rect, p.Deterministic.N[Sample], Maximum);
    bool Full = false;
    for (int dy = -1; dy <= 1; ++dy) {
        Full = Full || Image.pixel(x, y + dy) == qRgb(0, 0, 255);
    }
    EXPECT_TRUE(Full);
}

TEST(ChancePlot, RunsBeyondTheScaleStayInTheirPanel) {
    const TChancePicture p = Picture({ConstantRun(1e12f, 5)});
    const QImage Image = Draw(p);
    const TPlotRect Runs = ChanceRunsRect(Size), Fractions = ChanceFractionRect(Size);
    // Between the panels and above the picture's top margin nothing of the run is drawn.
    for (int y = Runs.Bottom + 25; y < Fractions.Top - 25; ++y) {
        EXPECT_EQ(Image.pixel(PlotX(Runs, 1, 2), y), qRgb(255, 255, 255)) << y;
    }
    for (int y = 0; y < Runs.Top - 30; ++y) {
        EXPECT_EQ(Image.pixel(PlotX(Runs, 1, 2), y), qRgb(255, 255, 255)) << y;
    }
}

TEST(ChancePlot, FractionsDiedOutByEachYear) {
    std::vector<TChanceRunSummary> Runs = {ConstantRun(40, 5), ConstantRun(40, 5)};
    Runs[0].ExtinctionTime[1] = 0.4;
    Runs[1].ExtinctionTime[1] = 1.6;
    const TChancePicture p = Picture(Runs);
    ASSERT_EQ(p.Statistics[1].FractionByYear, (std::vector<double>{0, 0.5, 1}));
    const QImage Image = Draw(p);
    const TPlotRect Rect = ChanceFractionRect(Size);
    const auto Shows = [&](double Year, double Fraction) {
        const int x = PlotX(Rect, Year, 2), y = PlotY(Rect, Fraction, 1);
        return Image.pixel(x, y) == qRgb(255, 0, 255) || Image.pixel(x, y - 1) == qRgb(255, 0, 255);
    };
    EXPECT_TRUE(Shows(1, 0.5));
    EXPECT_TRUE(Shows(1.5, 0.75));
    EXPECT_TRUE(Shows(2, 1));
    EXPECT_FALSE(Shows(1, 1));
    // The mice never died out: their line lies along 0.
    const int Zero = PlotY(Rect, 0, 1);
    const QRgb Mice = Image.pixel(PlotX(Rect, 1.5, 2), Zero - 1);
    EXPECT_TRUE(Mice == qRgb(0, 0, 255) || Image.pixel(PlotX(Rect, 1.5, 2), Zero) == qRgb(0, 0, 255));
}

TEST(ChancePlot, ManyRunsAreFainterButNeverInvisible) {
    EXPECT_GT(ChanceRunAlpha(1), ChanceRunAlpha(200));
    EXPECT_GT(ChanceRunAlpha(200), ChanceRunAlpha(10000));
    EXPECT_GT(ChanceRunAlpha(10000), 0);
    // Ten times the runs, a tenth of the opacity each, down to the most runs: where a tenth of
    // 10,000 runs pass, the lines cover no more than where a tenth of 1,000 do, so no solid block.
    EXPECT_DOUBLE_EQ(ChanceRunAlpha(1000) / ChanceRunAlpha(10000), 10);
    const auto Coverage = [](std::size_t Runs, double Lines) {
        return 1 - std::pow(1 - ChanceRunAlpha(Runs) / 255, Lines);
    };
    EXPECT_LT(Coverage(10000, 1000), 0.8);
    EXPECT_NEAR(Coverage(10000, 1000), Coverage(1000, 100), 0.01);
}

} // namespace
