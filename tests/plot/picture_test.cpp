// SPDX-License-Identifier: GPL-3.0-or-later
// The plot as a bitmap at a device pixel ratio, and the picture with its two lines on a page.
#include "plot/picture.h"
#include "plot/run_plot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Width = 1140, Height = 600;
const TPlotRect LaidOut = GraphPlot;
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

const TModelParameters ThreeSpecies{"mouse", "snake", "falcon", 100, 20,  5,    1,
                                    0.05,    0.5,     0.01,     0.1, 0.2, 0.02, 5};

// The smallest rectangle that holds every pixel that is not white.
QRect DrawnArea(const QImage& Image) {
    QRect Area;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (Image.pixel(x, y) != White) {
                Area |= QRect(x, y, 1, 1);
            }
        }
    }
    return Area;
}

} // namespace

TEST(PictureImage, IsWhiteAndCoversItsLogicalSizeAtTheRatio) {
    const struct {
        qreal Ratio;
        QSize DeviceSize;
    } Cases[] = {
        {1, {1140, 600}}, {1.25, {1425, 750}}, {1.5, {1710, 900}}, {2, {2280, 1200}}, {1.1, {1254, 660}}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Ratio);
        const QImage Image = PictureImage(QSize(Width, Height), Case.Ratio);
        EXPECT_EQ(Image.size(), Case.DeviceSize);
        EXPECT_EQ(Image.devicePixelRatio(), Case.Ratio);
        EXPECT_EQ(Image.format(), QImage::Format_RGB32);
        EXPECT_FALSE(DrawnArea(Image).isValid());
    }
    // At 1 it is the plain bitmap the plot has always been drawn on.
    QImage Plain(Width, Height, QImage::Format_RGB32);
    Plain.fill(White);
    EXPECT_TRUE(PictureImage(QSize(Width, Height), 1) == Plain);
}

// At a ratio of 2 the plot keeps its logical places, and its lines and glyphs are drawn with the
// finer pixels, not doubled from the plain bitmap.
TEST(PictureImage, AtRatioTwoThePlotIsDrawnAtTheFinerResolution) {
    const TTrajectory Run = ComputeRun(ThreeSpecies);
    QImage Fine = PictureImage(QSize(Width, Height), 2);
    DrawRunPlot(Fine, LaidOut, ThreeSpecies, Run);
    // The horizontal axis at logical row 560 is one logical pixel, two device rows, thick.
    for (int x : {200, 600, 2000}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Fine.pixel(x, 2 * 560 - 2), White);
        EXPECT_EQ(Fine.pixel(x, 2 * 560 - 1), Black);
        EXPECT_EQ(Fine.pixel(x, 2 * 560), Black);
        EXPECT_EQ(Fine.pixel(x, 2 * 560 + 1), White);
    }
    // A doubled bitmap is uniform in every aligned 2 × 2 block; edges of the finer curves and
    // glyphs cut through many blocks.
    int Cut = 0;
    for (int y = 0; y + 1 < Fine.height(); y += 2) {
        for (int x = 0; x + 1 < Fine.width(); x += 2) {
            const QRgb Corner = Fine.pixel(x, y);
            Cut += Fine.pixel(x + 1, y) != Corner || Fine.pixel(x, y + 1) != Corner ||
                   Fine.pixel(x + 1, y + 1) != Corner;
        }
    }
    EXPECT_GT(Cut, 2000);
    // The vertical axis at logical column 70 alike.
    for (int y : {100, 600, 1100}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(Fine.pixel(2 * 70 - 2, y), White);
        EXPECT_EQ(Fine.pixel(2 * 70 - 1, y), Black);
        EXPECT_EQ(Fine.pixel(2 * 70, y), Black);
        EXPECT_EQ(Fine.pixel(2 * 70 + 1, y), White);
    }
}

TEST(DrawTitledPicture, PutsTheTwoLinesAboveThePictureScaledToThePage) {
    const TTrajectory Run = ComputeRun(ThreeSpecies);
    QImage Plot = PictureImage(QSize(Width, Height), 1);
    DrawRunPlot(Plot, LaidOut, ThreeSpecies, Run);
    // The same text on both lines, so that only the first's boldness tells them apart.
    const TTitledPicture Picture{QStringLiteral("Line of text"), QStringLiteral("Line of text"),
                                 QSize(Width, Height), [&Run](QPainter& Painter) {
                                     DrawRunPlot(Painter, QSize(Width, Height), LaidOut, ThreeSpecies, Run);
                                 }};
    const auto Page = [&Picture](int PageWidth, int PageHeight) {
        QImage Image = PictureImage(QSize(PageWidth, PageHeight), 1);
        QPainter Painter(&Image);
        DrawTitledPicture(Painter, QRectF(0, 0, PageWidth, PageHeight), Picture);
        return Image;
    };

    // A page of the picture's width: the plot itself below the two lines, pixel for pixel.
    const QImage Exact = Page(Width, 1000);
    EXPECT_TRUE(Exact.copy(0, 86, Width, Height) == Plot);
    EXPECT_TRUE(Exact.copy(0, 86 + Height, Width, 1000 - 86 - Height) ==
                PictureImage(QSize(Width, 1000 - 86 - Height), 1));
    const QRect TitleArea = DrawnArea(Exact.copy(0, 0, Width, 26));
    const QRect SecondArea = DrawnArea(Exact.copy(0, 40, Width, 26));
    EXPECT_TRUE(TitleArea.isValid());
    EXPECT_TRUE(SecondArea.isValid());
    EXPECT_FALSE(DrawnArea(Exact.copy(0, 26, Width, 14)).isValid());
    EXPECT_FALSE(DrawnArea(Exact.copy(0, 66, Width, 20)).isValid());
    // The first line is bold: the same text, wider.
    EXPECT_GT(TitleArea.width(), SecondArea.width() + 5) << TitleArea.width() << " " << SecondArea.width();

    // A wide, low page: the height decides, and the sheet of 1140 × 686 is centred across it.
    const QImage Wide = Page(2000, 343);
    const QRect Drawn = DrawnArea(Wide);
    EXPECT_GE(Drawn.left(), (2000 - 570) / 2);
    EXPECT_LE(Drawn.right(), (2000 + 570) / 2);
    EXPECT_GE(Drawn.top(), 0);
    EXPECT_LE(Drawn.bottom(), 343);
    EXPECT_GT(Drawn.width(), 500);
}
