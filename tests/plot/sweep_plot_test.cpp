// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep picture on bare images: segments and dots where the summaries put them, the threshold
// line at a·g = b·f, the current value's marker, and both logarithmic axes.
#include "plot/sweep_plot.h"

#include "plot/plot_colours.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Width = 900, Height = 520;
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Fuchsia = qRgb(255, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 128, 0);
const QRgb White = qRgb(255, 255, 255);

TSpeciesSummary Summary(double Minimum, double Maximum, double Final) {
    TSpeciesSummary s;
    s.LateMinimum = Minimum;
    s.LateMaximum = Maximum;
    s.Mean = (Minimum + Maximum) / 2;
    s.Final = Final;
    return s;
}

// Three values far apart, each species with its own range.
TSweepPicture ThreeValues() {
    TSweepPicture p;
    p.Values = {0.01, 0.02, 0.03};
    for (std::size_t i = 0; i < 3; ++i) {
        TRunSummary r;
        r.Species[0] = Summary(10 + i, 80, 40);
        r.Species[1] = Summary(5, 20 + i, 10);
        r.Species[2] = Summary(1, 4, 2);
        p.Summaries.push_back(r);
    }
    p.InputName = "g";
    p.Present = {true, true, true};
    p.Names = {"mice", "snakes", "falcons"};
    return p;
}

QImage Drawn(const TSweepPicture& p) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(qRgb(1, 2, 3));
    QPainter Painter(&Image);
    DrawSweep(Painter, QSize(Width, Height), p);
    return Image;
}

TEST(SweepPlot, SegmentsSpanTheLateRangeAndDotsMarkTheFinalValue) {
    const TSweepPicture p = ThreeValues();
    const QImage Image = Drawn(p);
    const TSweepAxes Axes = SweepAxes(QSize(Width, Height), p);
    const QRgb Colours[] = {Blue, Fuchsia, Red};
    for (std::size_t i = 0; i < p.Values.size(); ++i) {
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const TSpeciesSummary& s = p.Summaries[i].Species[k];
            const int x = SpeciesColumn(Axes, p.Values[i], k);
            const int Top = SweepY(Axes, s.LateMaximum), Bottom = SweepY(Axes, s.LateMinimum);
            ASSERT_LT(Top, Bottom);
            // The dot may cover a neighbour's segment; every other row of the segment is the species'.
            for (int y = Top; y <= Bottom; ++y) {
                if (std::abs(y - SweepY(Axes, s.Final)) > 3) {
                    EXPECT_EQ(Image.pixel(x, y), Colours[k])
                        << "value " << i << " species " << k << " row " << y;
                }
            }
            EXPECT_NE(Image.pixel(x, Top - 3), Colours[k]);
            const int DotY = SweepY(Axes, s.Final);
            EXPECT_EQ(Image.pixel(x + 1, DotY), Colours[k]);
            EXPECT_EQ(Image.pixel(x - 1, DotY + 1), Colours[k]);
        }
    }
    // Linear scales: the first value at the left edge, the last at the right, 0 on the bottom.
    EXPECT_EQ(SweepX(Axes, 0.01), Axes.Rect.Left);
    EXPECT_EQ(SweepX(Axes, 0.03), Axes.Rect.Right);
    EXPECT_EQ(SweepY(Axes, 0), Axes.Rect.Bottom);
    EXPECT_EQ(SweepX(Axes, 0.02), (Axes.Rect.Left + Axes.Rect.Right + 1) / 2);
}

TEST(SweepPlot, ThresholdLineStandsAtItsValueWithTheSurvivorsSide) {
    TSweepPicture p = ThreeValues();
    p.Threshold = 0.015;
    const TSweepAxes Axes = SweepAxes(QSize(Width, Height), p);
    const QImage Image = Drawn(p);
    const int x = SweepX(Axes, 0.015);
    EXPECT_EQ(x, Axes.Rect.Left + static_cast<int>(std::lround(0.25 * (Axes.Rect.Right - Axes.Rect.Left))));
    // Two pixels wide, from above the plot to its bottom, beside no segment.
    int GreenRows = 0;
    for (int y = Axes.Rect.Top; y < Axes.Rect.Bottom; ++y) {
        GreenRows += Image.pixel(x, y) == Green;
    }
    EXPECT_GE(GreenRows, Axes.Rect.Bottom - Axes.Rect.Top - 2);
    EXPECT_EQ(Image.pixel(x, Axes.Rect.Top - 30), Green); // reaching up to its label
    // The label to the right of the line, the survivors' side after it: green text there.
    int GreenRight = 0, GreenLeft = 0;
    for (int y = Axes.Rect.Top - 46; y < Axes.Rect.Top; ++y) {
        for (int dx = 8; dx < 120; ++dx) {
            GreenRight += Image.pixel(x + dx, y) == Green;
            GreenLeft += Image.pixel(x - dx, y) == Green;
        }
    }
    EXPECT_GT(GreenRight, 20);
    EXPECT_EQ(GreenLeft, 0);

    p.SurvivesAbove = false; // b or f swept: the survivors' side is on the left
    const QImage Left = Drawn(p);
    int GreenLeftNow = 0;
    for (int y = Axes.Rect.Top - 26; y < Axes.Rect.Top; ++y) {
        for (int dx = 8; dx < 60; ++dx) {
            GreenLeftNow += Left.pixel(x - dx, y) == Green;
        }
    }
    EXPECT_GT(GreenLeftNow, 5);

    p.Threshold = 0.5; // outside the range: no line
    const QImage Outside = Drawn(p);
    for (int y = Axes.Rect.Top; y < Axes.Rect.Bottom; ++y) {
        for (int Column = 0; Column < Width; ++Column) {
            ASSERT_NE(Outside.pixel(Column, y), Green);
        }
    }
}

// The green text above the plot: the threshold's label and the survivors' side.
QImage ThresholdText(const TSweepPicture& p) {
    const TSweepAxes Axes = SweepAxes(QSize(Width, Height), p);
    const QImage Image = Drawn(p);
    QImage Text(Width, Axes.Rect.Top, QImage::Format_RGB32);
    for (int y = 0; y < Axes.Rect.Top; ++y) {
        for (int x = 0; x < Width; ++x) {
            Text.setPixel(x, y, Image.pixel(x, y) == Green ? Green : White);
        }
    }
    return Text;
}

TEST(SweepPlot, TheSurvivorsSideNamesTheTopPredator) {
    TSweepPicture p = ThreeValues();
    p.Threshold = 0.015;
    const QImage Falcons = ThresholdText(p);
    p.Names = {"shrews", "vipers", "falcons"};
    EXPECT_EQ(ThresholdText(p), Falcons) << "the prey's and the mid-level predator's names do not count";
    p.Names = {"mice", "snakes", "hawks"};
    EXPECT_NE(ThresholdText(p), Falcons) << "the top predator's name does";
}

TEST(SweepPlot, LogarithmicAxesPutDecadesAtEqualDistances) {
    TSweepPicture p = ThreeValues();
    p.Values = {0.001, 0.01, 0.1};
    p.LogarithmicValues = true;
    p.LogarithmicPopulations = true;
    p.Summaries[0].Species[0] = Summary(0.1, 1000, 0); // a final 0 lands on the bottom of a log scale
    const TSweepAxes Axes = SweepAxes(QSize(Width, Height), p);
    EXPECT_EQ(SweepX(Axes, 0.01), (Axes.Rect.Left + Axes.Rect.Right + 1) / 2);
    EXPECT_DOUBLE_EQ(Axes.YMinimum, 0.1);
    EXPECT_DOUBLE_EQ(Axes.YMaximum, 1000);
    EXPECT_EQ(SweepY(Axes, 0.1), Axes.Rect.Bottom);
    EXPECT_EQ(SweepY(Axes, 1000), Axes.Rect.Top);
    const int Decade = SweepY(Axes, 1) - SweepY(Axes, 10);
    EXPECT_NEAR(SweepY(Axes, 10) - SweepY(Axes, 100), Decade, 1);
    EXPECT_EQ(SweepY(Axes, 0), Axes.Rect.Bottom);
    const QImage Image = Drawn(p);
    const int x = SpeciesColumn(Axes, 0.001, 0);
    EXPECT_EQ(Image.pixel(x, SweepY(Axes, 1)), Blue);
    EXPECT_EQ(Image.pixel(x, Axes.Rect.Bottom - 1), Blue);
    // A species dwindling towards the smallest doubles does not stretch the scale over 300 decades.
    p.Summaries[1].Species[1] = Summary(1e-300, 4, 1e-300);
    const TSweepAxes Deep = SweepAxes(QSize(Width, Height), p);
    EXPECT_DOUBLE_EQ(Deep.YMinimum, 1000 * 1e-10);
    EXPECT_EQ(SweepY(Deep, 1e-300), Deep.Rect.Bottom);
}

TEST(SweepPlot, ScalesEndOnRoundValues) {
    TSweepPicture p = ThreeValues();
    p.Summaries[0].Species[0] = Summary(0.02581, 2.581e8, 5);
    p.LogarithmicPopulations = true;
    TSweepAxes Axes = SweepAxes(QSize(Width, Height), p);
    EXPECT_DOUBLE_EQ(Axes.YMinimum, 0.01);
    EXPECT_DOUBLE_EQ(Axes.YMaximum, 1e9);
    // Runs grown to 10^262: the scale still spans whole decades.
    p.Summaries[1].Species[0] = Summary(1e250, 3.7e262, 1e262);
    Axes = SweepAxes(QSize(Width, Height), p);
    EXPECT_DOUBLE_EQ(Axes.YMaximum, 1e263);
    EXPECT_DOUBLE_EQ(Axes.YMinimum, 1e252);
    p.LogarithmicPopulations = false;
    p.Summaries = ThreeValues().Summaries;
    p.Summaries[0].Species[0] = Summary(10, 83, 40);
    Axes = SweepAxes(QSize(Width, Height), p);
    EXPECT_DOUBLE_EQ(Axes.YMinimum, 0);
    EXPECT_DOUBLE_EQ(Axes.YMaximum, 100);
}

// The labels beside the threshold stay inside the picture wherever the threshold lies.
TEST(SweepPlot, ThresholdLabelsStayInsideThePicture) {
    for (bool SurvivesAbove : {true, false}) {
        for (double Threshold : {0.0101, 0.0299}) {
            TSweepPicture p = ThreeValues();
            p.Threshold = Threshold;
            p.SurvivesAbove = SurvivesAbove;
            // Drawn on a wider image: what falls beyond the picture's edge would land there.
            QImage Image(Width + 300, Height, QImage::Format_RGB32);
            Image.fill(White);
            {
                QPainter Painter(&Image);
                Painter.translate(150, 0);
                DrawSweep(Painter, QSize(Width, Height), p);
            }
            for (int y = 0; y < Height; ++y) {
                for (int x : {149, Width + 150}) {
                    ASSERT_NE(Image.pixel(x, y), Green) << Threshold << " " << SurvivesAbove << " row " << y;
                }
            }
            // Both texts are there.
            int GreenOutsideLine = 0;
            const int LineX = 150 + SweepX(SweepAxes(QSize(Width, Height), p), Threshold);
            for (int y = 0; y < 60; ++y) {
                for (int x = 150; x < Width + 150; ++x) {
                    GreenOutsideLine += std::abs(x - LineX) > 2 && Image.pixel(x, y) == Green;
                }
            }
            EXPECT_GT(GreenOutsideLine, 100);
        }
    }
}

TEST(SweepPlot, CurrentValueMarkerAndRunsThatOverflowed) {
    TSweepPicture p = ThreeValues();
    p.Current = 0.02;
    p.Summaries[2].Species[0] = Summary(NAN, NAN, NAN);
    const TSweepAxes Axes = SweepAxes(QSize(Width, Height), p);
    const QImage Image = Drawn(p);
    const int x = SweepX(Axes, 0.02);
    EXPECT_EQ(Image.pixel(x - 3, Axes.Rect.Bottom + 8), qRgb(0, 0, 0));
    EXPECT_EQ(Image.pixel(x - 3, Axes.Rect.Bottom + 3), White);
    // Without a current value, no triangle.
    p.Current.reset();
    EXPECT_EQ(Drawn(p).pixel(x - 3, Axes.Rect.Bottom + 8), White);
    // The overflowed run draws nothing in its column.
    const int Column = SpeciesColumn(Axes, 0.03, 0);
    for (int y = Axes.Rect.Top; y < Axes.Rect.Bottom; ++y) {
        ASSERT_NE(Image.pixel(Column, y), Blue);
    }
    // A click finds the nearest value.
    EXPECT_EQ(SweepValueAt(Axes, p, x + 3), std::optional<std::size_t>(1));
    EXPECT_EQ(SweepValueAt(Axes, p, Axes.Rect.Left - 40), std::nullopt);
}

} // namespace

namespace {

TEST(TornadoPlot, BarsReachTheirChangesFromTheZeroLine) {
    TTornadoPicture p;
    p.Present = {true, false, true};
    p.Names = {"mice", "", "falcons"};
    p.Sensitivity.Bars[0] = {{TInputField::G, -40, 20}, {TInputField::A, 10, -5}};
    p.Sensitivity.Bars[2] = {{TInputField::F, 3, -1}};
    QImage Image(Width, Height, QImage::Format_RGB32);
    {
        QPainter Painter(&Image);
        DrawTornado(Painter, QSize(Width, Height), p);
    }
    const auto Panels = TornadoPanels(QSize(Width, Height), p);
    EXPECT_EQ(Panels[0].Reach, 40);
    EXPECT_EQ(Panels[2].Reach, 3);
    EXPECT_LT(Panels[0].Rect.Right, Panels[2].Rect.Left); // side by side, species 2 left out
    const TTornadoPanel& Mice = Panels[0];
    const int Zero = TornadoX(Mice, 0);
    EXPECT_EQ(TornadoX(Mice, -40), Mice.Rect.Left);
    const int LoweredRow = TornadoRowTop(Mice, 0) + TornadoBarHeight / 2;
    const int RaisedRow = LoweredRow + TornadoBarHeight + 2;
    const QRgb Light = KeptRunTint(SpeciesColour(0)).rgb();
    // g lowered: the light bar from the left edge to the zero line; raised: full blue to +20.
    EXPECT_EQ(Image.pixel(Mice.Rect.Left + 1, LoweredRow), Light);
    EXPECT_EQ(Image.pixel(Zero - 2, LoweredRow), Light);
    EXPECT_EQ(Image.pixel(Zero + 2, LoweredRow), White);
    EXPECT_EQ(Image.pixel(TornadoX(Mice, 20) - 1, RaisedRow), Blue);
    EXPECT_EQ(Image.pixel(TornadoX(Mice, 20) + 2, RaisedRow), White);
    EXPECT_EQ(Image.pixel(Zero - 2, RaisedRow), White);
    // The second row, a: shorter bars, the lowered one to the right this time.
    const int Second = TornadoRowTop(Mice, 1) + TornadoBarHeight / 2;
    EXPECT_EQ(Image.pixel(TornadoX(Mice, 10) - 1, Second), Light);
    EXPECT_EQ(Image.pixel(TornadoX(Mice, 10) + 2, Second), White);
    EXPECT_EQ(Image.pixel(TornadoX(Panels[2], 3) - 1, TornadoRowTop(Panels[2], 0) + 7),
              KeptRunTint(SpeciesColour(2)).rgb());
}

} // namespace

namespace {

// At the whole view the zoomed drawing is the sweep's picture; zoomed, the axes show their part:
// fractions of the values on a linear axis, of the decades on a logarithmic one.
TEST(SweepPlot, ZoomedAxesShowTheirPartOfTheScales) {
    TSweepPicture p = ThreeValues();
    p.Current = 0.02;
    p.Threshold = 0.015;
    QImage Whole(Width, Height, QImage::Format_RGB32);
    {
        QPainter Painter(&Whole);
        DrawSweepInView(Painter, QSize(Width, Height), p, TPictureView{});
    }
    EXPECT_EQ(Whole, Drawn(p));

    const TPictureView View{0.25, 0.5, 0.5, 1};
    const TSweepAxes Axes = SweepAxesInView(QSize(Width, Height), p, View);
    EXPECT_DOUBLE_EQ(ShownValues(Axes).Low, 0.015);
    EXPECT_DOUBLE_EQ(ShownValues(Axes).High, 0.02);
    EXPECT_DOUBLE_EQ(ShownPopulations(Axes).Low, Axes.YMaximum / 2);
    EXPECT_EQ(SweepX(Axes, 0.015), Axes.Rect.Left);
    EXPECT_EQ(SweepX(Axes, 0.02), Axes.Rect.Right);
    EXPECT_GT(SweepX(Axes, 0.03), Axes.Rect.Right + Width);
    EXPECT_EQ(SweepY(Axes, Axes.YMaximum), Axes.Rect.Top);
    EXPECT_EQ(SweepY(Axes, Axes.YMaximum / 2), Axes.Rect.Bottom);
    // The run of 0.02 at the right edge shows, the one of 0.03 beyond it does not.
    QImage Image(Width, Height, QImage::Format_RGB32);
    {
        QPainter Painter(&Image);
        DrawSweepInView(Painter, QSize(Width, Height), p, TPictureView{0.25, 0.5, 0, 1});
    }
    EXPECT_EQ(Image.pixel(Axes.Rect.Right - 3,
                          SweepY(SweepAxesInView(QSize(Width, Height), p, TPictureView{0.25, 0.5, 0, 1}),
                                 p.Summaries[1].Species[0].Final)),
              Blue);
    for (int x = Axes.Rect.Right + 5; x < Width; ++x) {
        for (int y = Axes.Rect.Top; y < Axes.Rect.Bottom; ++y) {
            ASSERT_EQ(Image.pixel(x, y), White) << x << "," << y;
        }
    }

    p.Values = {0.001, 0.01, 0.1};
    p.LogarithmicValues = true;
    const TSweepAxes Log = SweepAxesInView(QSize(Width, Height), p, TPictureView{0.5, 1, 0, 1});
    EXPECT_NEAR(ShownValues(Log).Low, 0.01, 1e-15);
    EXPECT_EQ(ShownValues(Log).High, 0.1);
    EXPECT_EQ(SweepX(Log, 0.01), Log.Rect.Left);
}

// A tornado panel zoomed to the raised half of its bar axis: no change at its left edge, the
// largest at its right; at whole views, the tornado chart itself.
TEST(TornadoPlot, AZoomedPanelShowsItsPartOfTheBarAxis) {
    TTornadoPicture p;
    p.Present = {true, false, true};
    p.Names = {"mice", "", "falcons"};
    p.Sensitivity.Bars[0] = {{TInputField::G, -40, 20}};
    p.Sensitivity.Bars[2] = {{TInputField::F, 3, -1}};
    const QSize Size(Width, Height);
    const auto Panels = TornadoPanelsInView(Size, p, {TPictureView{}, TPictureView{0.5, 1, 0, 1}});
    EXPECT_EQ(TornadoX(Panels[0], 0), TornadoX(TornadoPanels(Size, p)[0], 0));
    EXPECT_EQ(TornadoX(Panels[2], 0), Panels[2].Rect.Left);
    EXPECT_EQ(TornadoX(Panels[2], 3), Panels[2].Rect.Right);
    EXPECT_EQ(TornadoX(Panels[2], 1.5), (Panels[2].Rect.Left + Panels[2].Rect.Right + 1) / 2);
    const auto Draw = [&](const std::vector<TPictureView>& Views) {
        QImage Image(Width, Height, QImage::Format_RGB32);
        QPainter Painter(&Image);
        DrawTornadoInView(Painter, Size, p, Views);
        return Image;
    };
    QImage Whole(Width, Height, QImage::Format_RGB32);
    {
        QPainter Painter(&Whole);
        DrawTornado(Painter, Size, p);
    }
    EXPECT_EQ(Draw({}), Whole);
    // The lowered f's bar to 3 fills the zoomed panel; the raised one, to -1, lies out of view.
    const QImage Image = Draw({TPictureView{}, TPictureView{0.5, 1, 0, 1}});
    const int Row = TornadoRowTop(Panels[2], 0) + TornadoBarHeight / 2;
    EXPECT_EQ(Image.pixel(Panels[2].Rect.Left + 2, Row), KeptRunTint(SpeciesColour(2)).rgb());
    EXPECT_EQ(Image.pixel(Panels[2].Rect.Right - 2, Row), KeptRunTint(SpeciesColour(2)).rgb());
    EXPECT_EQ(Image.pixel(Panels[2].Rect.Left - 2, Row + TornadoBarHeight + 2), White);
}

} // namespace
