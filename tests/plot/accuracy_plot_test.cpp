// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy picture on bare images: Euler's curve in the species' colour with the accurate one
// dashed in black over it, the difference below on its round scale, and nothing drawn from the
// first sample at which Euler's run left the range of a double.
#include "plot/accuracy_plot.h"

#include "plot/plot_colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int Width = 1000, Height = 640;
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Black = qRgb(0, 0, 0);

// Prey alone over 10 years, one sample a year: Euler's run steady at 50, the accurate one at 40.
struct TFlatRuns {
    TModelParameters Parameters;
    TAccuracyResult Result;
};

TFlatRuns FlatRuns(double EulerLevel = 50) {
    TFlatRuns Runs;
    Runs.Parameters.Name1 = "mouse";
    Runs.Parameters.N0 = 40;
    Runs.Parameters.A = 1;
    Runs.Parameters.Years = 10;
    for (int k = 0; k <= 10; ++k) {
        for (TTrajectory* Run : {&Runs.Result.Euler, &Runs.Result.Accurate}) {
            Run->T.push_back(k);
            Run->P.push_back(0);
            Run->Q.push_back(0);
        }
        Runs.Result.Euler.N.push_back(k == 0 ? 40 : EulerLevel);
        Runs.Result.Accurate.N.push_back(40);
    }
    Runs.Result.Difference = CompareRuns(Runs.Result.Euler, Runs.Result.Accurate);
    return Runs;
}

QImage Drawn(const TFlatRuns& Runs) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(qRgb(1, 2, 3));
    QPainter Painter(&Image);
    DrawAccuracyPlot(Painter, QSize(Width, Height), Runs.Parameters, Runs.Result);
    return Image;
}

int CountInColumns(const QImage& Image, int Row, int From, int To, QRgb Colour) {
    int Count = 0;
    for (int x = From; x <= To; ++x) {
        Count += Image.pixel(x, Row) == Colour;
    }
    return Count;
}

TEST(AccuracyPlot, DrawsEulersCurveWithTheAccurateOneDashedOverItAndTheirDifferenceBelow) {
    const TFlatRuns Runs = FlatRuns();
    const QImage Image = Drawn(Runs);
    const TAccuracyPanels Panels = AccuracyPanels(QSize(Width, Height), Runs.Result);
    EXPECT_EQ(Panels.ScaleMaximum, 50);
    EXPECT_EQ(Panels.LastDrawn, 10u);
    // 10 apart at a maximum of 40: 25 %, on a scale to 50 %.
    EXPECT_EQ(Panels.PercentReach, 50);
    EXPECT_LT(Panels.Curves.Bottom, Panels.Difference.Top);

    const TPlotRect& Curves = Panels.Curves;
    const int From = PlotX(Curves, 2, 10), To = PlotX(Curves, 9, 10);
    EXPECT_EQ(CountInColumns(Image, PlotY(Curves, 50, 50), From, To, Blue), To - From + 1);
    // Dashes of 5 on, 4 off along the accurate solution's row.
    const int Dashes = CountInColumns(Image, PlotY(Curves, 40, 50), From, To, Black);
    EXPECT_NEAR(Dashes, (To - From + 1) * 5 / 9, 6);
    EXPECT_EQ(CountInColumns(Image, PlotY(Curves, 45, 50), From, To, Blue), 0);

    const TPlotRect& Difference = Panels.Difference;
    const int DFrom = PlotX(Difference, 2, 10), DTo = PlotX(Difference, 9, 10);
    EXPECT_EQ(CountInColumns(Image, DifferenceY(Panels, 25), DFrom, DTo, Blue), DTo - DFrom + 1);
    EXPECT_EQ(DifferenceY(Panels, 0), (Difference.Top + Difference.Bottom) / 2);
    EXPECT_EQ(DifferenceY(Panels, 50), Difference.Top);
    EXPECT_EQ(DifferenceY(Panels, -500), Difference.Bottom);
}

TEST(AccuracyPlot, StopsEulersCurvesAtTheFirstSampleOutOfRange) {
    TFlatRuns Runs = FlatRuns();
    for (std::size_t k = 6; k <= 10; ++k) {
        Runs.Result.Euler.N[k] = k == 6 ? std::numeric_limits<double>::infinity() : std::nan("");
    }
    Runs.Result.Difference = CompareRuns(Runs.Result.Euler, Runs.Result.Accurate);
    const TAccuracyPanels Panels = AccuracyPanels(QSize(Width, Height), Runs.Result);
    EXPECT_EQ(Panels.LastDrawn, 5u);
    EXPECT_EQ(Panels.ScaleMaximum, 50);
    const QImage Image = Drawn(Runs);
    const TPlotRect& Curves = Panels.Curves;
    EXPECT_GT(CountInColumns(Image, PlotY(Curves, 50, 50), PlotX(Curves, 2, 10), PlotX(Curves, 5, 10), Blue),
              0);
    EXPECT_EQ(CountInColumns(Image, PlotY(Curves, 50, 50), PlotX(Curves, 6, 10) + 2, Curves.Right, Blue), 0);
    // The accurate solution goes on to the end.
    EXPECT_GT(
        CountInColumns(Image, PlotY(Curves, 40, 50), PlotX(Curves, 7, 10), PlotX(Curves, 10, 10), Black), 0);
}

// Whether a column holds anything darker than the paper between rows Top and Bottom.
bool ColumnInked(const QImage& Image, int x, int Top, int Bottom) {
    for (int y = Top; y <= Bottom; ++y) {
        if (qGray(Image.pixel(x, y)) < 200) {
            return true;
        }
    }
    return false;
}

TEST(AccuracyPlot, TheNumbersOfTheDifferencesScaleStartInsideThePictureHoweverLong) {
    // A largest difference of 0.004 %: the scale reaches 0.005 % and is numbered "-0.0025 %" halfway.
    const TFlatRuns Runs = FlatRuns(40.0016);
    const TAccuracyPanels Panels = AccuracyPanels(QSize(Width, Height), Runs.Result);
    ASSERT_DOUBLE_EQ(Panels.PercentReach, 0.005);
    // One time axis for both panels.
    EXPECT_EQ(Panels.Curves.Left, Panels.Difference.Left);
    QImage Whole(Width, Height, QImage::Format_RGB32);
    QImage Zoomed(Width, Height, QImage::Format_RGB32);
    {
        QPainter Painter(&Whole);
        DrawAccuracyPlot(Painter, QSize(Width, Height), Runs.Parameters, Runs.Result);
    }
    {
        QPainter Painter(&Zoomed);
        DrawAccuracyPlotInView(Painter, QSize(Width, Height), Runs.Parameters, Runs.Result,
                               {0.25, 0.75, 0.25, 0.75}, '.');
    }
    for (const QImage* Image : {&Whole, &Zoomed}) {
        const int Top = Panels.Difference.Top - 10, Bottom = Panels.Difference.Bottom + 10;
        // The numbers are drawn, and none of them runs over the picture's left edge.
        bool Inked = false;
        for (int x = 2; x < Panels.Difference.Left - 8; ++x) {
            Inked = Inked || ColumnInked(*Image, x, Top, Bottom);
        }
        EXPECT_TRUE(Inked);
        EXPECT_FALSE(ColumnInked(*Image, 0, Top, Bottom));
        EXPECT_FALSE(ColumnInked(*Image, 1, Top, Bottom));
    }
    // Short numbers leave the panels where they always were.
    EXPECT_EQ(AccuracyPanels(QSize(Width, Height), FlatRuns().Result).Difference.Left, 70);
}

TEST(PercentReach, IsTheFirstOneTwoOrFiveTimesAPowerOfTenThatHoldsTheLargest) {
    const std::pair<double, double> Cases[] = {
        {0.0087, 0.01}, {0.00374, 0.005}, {0.0156, 0.02},
        {3.95, 5},      {64.2, 100},      {164, 200},
        {2, 2},         {0, 1},           {std::numeric_limits<double>::infinity(), 1},
    };
    for (const auto& [Largest, Reach] : Cases) {
        EXPECT_DOUBLE_EQ(PercentReachOf(Largest), Reach) << Largest;
    }
}

} // namespace
