// SPDX-License-Identifier: GPL-3.0-or-later
// The phase-plane drawing on bare images.
#include "plot/phase_plot.h"

#include "plot/plot_colours.h"

#include "common/sample_runs.h"
#include "phase_test_runs.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

int CountPixels(const QImage& Image, const QRect& Area, QRgb Colour) {
    int Count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            Count += (Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
        }
    }
    return Count;
}

} // namespace

TEST(PhaseTickStep, RoundStepsOfOneTwoFive) {
    const struct {
        double Maximum, Step;
    } Cases[] = {{100, 20}, {1, 0.2}, {7, 2}, {600, 100}, {0.05, 0.01}, {2500, 500}, {31, 10}};
    for (const auto& Case : Cases) {
        EXPECT_DOUBLE_EQ(PhaseTickStep(Case.Maximum), Case.Step) << Case.Maximum;
    }
}

TEST(PhasePanels, OnePanelInTheMiddleOrTwoSideBySide) {
    const TModelParameters Two = TwoSpecies();
    const std::vector<TPhasePanel> Alone = PhasePanels(Two, ComputeRun(Two), 1140, 560);
    ASSERT_EQ(Alone.size(), 1u);
    EXPECT_EQ(Alone[0].Plot, QRect(QPoint(365, 30), QPoint(825, 500)));

    const TModelParameters Three = BalancedChain();
    const TTrajectory Run = ComputeRun(Three);
    const std::vector<TPhasePanel> Beside = PhasePanels(Three, Run, 1140, 560);
    ASSERT_EQ(Beside.size(), 2u);
    EXPECT_EQ(Beside[0].Plot, QRect(QPoint(80, 30), QPoint(540, 500)));
    EXPECT_EQ(Beside[1].Plot, QRect(QPoint(650, 30), QPoint(1110, 500)));
    // Each axis reaches at least the series' maximum, so the orbit stays inside its panel.
    EXPECT_GE(Beside[0].XMaximum, SeriesMaximum(Run.N));
    EXPECT_GE(Beside[0].YMaximum, SeriesMaximum(Run.P));
    EXPECT_GE(Beside[1].XMaximum, SeriesMaximum(Run.P));
    EXPECT_GE(Beside[1].YMaximum, SeriesMaximum(Run.Q));
    EXPECT_LT(Beside[0].XMaximum, 1.5 * SeriesMaximum(Run.N));
}

TEST(PhasePanels, TheWholeRangesReachOverTheObservedCountsOfThePeriodShown) {
    const TModelParameters Three = BalancedChain();
    const TTrajectory Run = ComputeRun(Three);
    const double N = SeriesMaximum(Run.N), P = SeriesMaximum(Run.P), Q = SeriesMaximum(Run.Q);
    TObservations Counted;
    Counted.Times = {0, 1, static_cast<double>(Three.Years) + 1};
    Counted.HasCounts = {true, true, false};
    const double Missing = std::numeric_limits<double>::quiet_NaN();
    // Above the run's largest prey and mid-level species; the last row lies beyond the period.
    Counted.Counts[0] = {2 * N, Missing, 10 * N};
    Counted.Counts[1] = {Missing, 3 * P, 10 * P};
    Counted.Counts[2] = {10 * Q, 10 * Q, 10 * Q};
    const std::vector<TPhasePanel> Without = PhasePanels(Three, Run, 1140, 560);
    const std::vector<TPhasePanel> With = PhasePanels(Three, Run, 1140, 560, {}, &Counted);
    ASSERT_EQ(With.size(), 2u);
    EXPECT_GE(With[0].XMaximum, 2 * N);
    EXPECT_LT(With[0].XMaximum, 3 * N);
    EXPECT_GE(With[0].YMaximum, 3 * P);
    EXPECT_LT(With[0].YMaximum, 4 * P);
    EXPECT_EQ(With[1].XMaximum, With[0].YMaximum);
    // A species without a column keeps the run's range.
    EXPECT_EQ(With[1].YMaximum, Without[1].YMaximum);
    EXPECT_GE(Without[1].YMaximum, Q);
}

TEST(PhasePixel, MapsTheAxisRangeOntoThePlotRectangle) {
    const TPhasePanel Panel{QRect(QPoint(80, 30), QPoint(540, 500)), 200, 50};
    EXPECT_EQ(PhasePixel(Panel, 0, 0), QPoint(80, 500));
    EXPECT_EQ(PhasePixel(Panel, 200, 50), QPoint(540, 30));
    EXPECT_EQ(PhasePixel(Panel, 100, 25), QPoint(310, 265));
}

// An equilibrium far beyond the axes, up to infinity, stays a bounded pixel, so the cross drawn
// around it cannot overflow; the picture shows the orbit and no cross.
TEST(PhasePixel, FarAndInfiniteValuesStayBounded) {
    const TPhasePanel Panel{QRect(QPoint(80, 30), QPoint(540, 500)), 200, 50};
    const double Far[] = {1e12, 1e300, std::numeric_limits<double>::infinity()};
    for (double Value : Far) {
        EXPECT_EQ(PhasePixel(Panel, Value, 0).x(), static_cast<int>(PhasePixelLimit)) << Value;
        EXPECT_EQ(PhasePixel(Panel, 0, Value).y(), -static_cast<int>(PhasePixelLimit)) << Value;
        EXPECT_EQ(PhasePixel(Panel, -Value, 0).x(), -static_cast<int>(PhasePixelLimit)) << Value;
    }

    TModelParameters p = TwoSpecies();
    p.D = 4e-320; // N* = c/d is beyond the range of a double
    const TTrajectory Run = ComputeRun(p);
    const TPhaseReadout Readout = AnalyseRun(p);
    ASSERT_TRUE(Readout.NStar && Readout.PStar);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, Readout);
    const TPhasePanel Drawn = PhasePanels(p, Run, 1140, 560).front();
    EXPECT_GT(CountPixels(Image, Drawn.Plot, qRgb(255, 0, 255)), 0);
}

TEST(DrawPhasePlane, TwoSpeciesOrbitAxesAndEquilibriumCross) {
    const TModelParameters p = TwoSpecies();
    const TTrajectory Run = ComputeRun(p);
    const TPhaseReadout Readout = AnalyseRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    Image.fill(Qt::green); // whatever was there before is painted over
    DrawPhasePlane(Image, p, Run, Readout);
    const TPhasePanel Panel = PhasePanels(p, Run, 1140, 560).front();

    EXPECT_EQ(CountPixels(Image, Image.rect(), qRgb(0, 255, 0)), 0);
    // The axes run along the bottom and the left of the plot rectangle.
    EXPECT_EQ(CountPixels(Image, QRect(Panel.Plot.left(), Panel.Plot.bottom(), Panel.Plot.width(), 1),
                          qRgb(0, 0, 0)),
              Panel.Plot.width());
    // The orbit is drawn in the predator's colour and nowhere outside the plot rectangle.
    EXPECT_GT(CountPixels(Image, Panel.Plot, qRgb(255, 0, 255)), 200);
    EXPECT_EQ(CountPixels(Image, Image.rect(), qRgb(255, 0, 255)),
              CountPixels(Image, Panel.Plot, qRgb(255, 0, 255)));
    // The cross at N* = c/d = 25, P* = a/b = 10.
    const QPoint Centre = PhasePixel(Panel, 25, 10);
    for (const QPoint Offset : {QPoint(0, 0), QPoint(5, 0), QPoint(-5, 0), QPoint(0, 5), QPoint(0, -5)}) {
        EXPECT_EQ(Image.pixel(Centre + Offset) & 0xFFFFFF, 0u) << Offset.x() << "," << Offset.y();
    }
}

// The black dot marks where the orbit starts, not where it ends: a predator that starves leaves the
// orbit far from its start.
TEST(DrawPhasePlane, TheDotMarksTheStartOfTheOrbit) {
    TModelParameters p = TwoSpecies();
    p.C = 5; // N* = c/d = 250 lies beyond the prey's reach in the period: the predator starves
    p.Years = 5;
    const TTrajectory Run = ComputeRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, AnalyseRun(p));
    const TPhasePanel Panel = PhasePanels(p, Run, 1140, 560).front();
    const QPoint Start = PhasePixel(Panel, Run.N.front(), Run.P.front());
    const QPoint End = PhasePixel(Panel, Run.N.back(), Run.P.back());
    ASSERT_GT((End - Start).manhattanLength(), 50);
    const auto BlackAround = [&Image](QPoint Centre) {
        return CountPixels(Image, QRect(Centre - QPoint(2, 2), QSize(5, 5)), qRgb(0, 0, 0));
    };
    EXPECT_GE(BlackAround(Start), 20);
    // At the end only the orbit and, maybe, the axis it runs along.
    EXPECT_LE(BlackAround(End), 5);
}

TEST(DrawPhasePlane, BalancedChainMarksTheLineOfEquilibriaInBothPanels) {
    const TModelParameters p = BalancedChain();
    const TTrajectory Run = ComputeRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, AnalyseRun(p));
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560);

    // P* = a/b = 10: a dashed row in the left panel, a dashed column in the right one.
    const int Row = PhasePixel(Panels[0], 0, 10).y();
    const int Column = PhasePixel(Panels[1], 10, 0).x();
    const int Black1 =
        CountPixels(Image, QRect(Panels[0].Plot.left() + 1, Row, Panels[0].Plot.width() - 1, 1), 0);
    const int Black2 =
        CountPixels(Image, QRect(Column, Panels[1].Plot.top(), 1, Panels[1].Plot.height() - 1), 0);
    EXPECT_GT(Black1, Panels[0].Plot.width() / 3);
    EXPECT_LT(Black1, Panels[0].Plot.width()); // dashed, not solid
    EXPECT_GT(Black2, Panels[1].Plot.height() / 3);
    EXPECT_GT(CountPixels(Image, Panels[1].Plot, qRgb(255, 0, 0)), 100);
}

TEST(DrawPhasePlane, ChainThatLosesItsTopPredatorHasNoEquilibriumMark) {
    TModelParameters p = BalancedChain();
    p.F = 0.8; // a·g < b·f
    const TTrajectory Run = ComputeRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, AnalyseRun(p));
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560);
    const int Row = PhasePixel(Panels[0], 0, 10).y();
    EXPECT_LT(CountPixels(Image, QRect(Panels[0].Plot.left() + 1, Row, Panels[0].Plot.width() - 1, 1), 0),
              10);
}

TEST(DrawPhasePlane, AnEmptyRunDrawsTheAxesAlone) {
    TModelParameters p;
    p.N0 = 1;
    p.P0 = 1;
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, TTrajectory{}, AnalyseRun(p));
    const TPhasePanel Panel = PhasePanels(p, TTrajectory{}, 1140, 560).front();
    EXPECT_EQ(CountPixels(Image, QRect(Panel.Plot.left(), Panel.Plot.bottom(), Panel.Plot.width(), 1), 0),
              Panel.Plot.width());
    // Below the axis caption at its top, the plot stays empty.
    EXPECT_EQ(CountPixels(Image, Panel.Plot.adjusted(1, 20, 0, -1), qRgb(255, 0, 255)), 0);
}

namespace {

// Grey pixels of a dashed nullcline in one row or column of the plot, labels aside.
int NullclinePixels(const QImage& Image, const QRect& Line) {
    return CountPixels(Image, Line, NullclineColour.rgb());
}

} // namespace

TEST(DrawPhasePlane, NullclinesOfTheTwoSpeciesModelStandAtNOfCOverDAndPOfAOverB) {
    const TModelParameters p = TwoSpecies();
    const TTrajectory Run = ComputeRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, AnalyseRun(p));
    const TPhasePanel Panel = PhasePanels(p, Run, 1140, 560).front();
    const QRect& R = Panel.Plot;
    const int Row = PhasePixel(Panel, 0, p.A / p.B).y(), Column = PhasePixel(Panel, p.C / p.D, 0).x();
    // Dashed: at least a third of each line is drawn, and the rows and columns beside it hold no dash.
    EXPECT_GT(NullclinePixels(Image, QRect(R.left(), Row, R.width(), 1)), R.width() / 3);
    EXPECT_GT(NullclinePixels(Image, QRect(Column, R.top(), 1, R.height())), R.height() / 3);
    EXPECT_LT(NullclinePixels(Image, QRect(R.left(), Row + 2, R.width(), 1)), R.width() / 10);
    EXPECT_LT(NullclinePixels(Image, QRect(Column + 2, R.top(), 1, R.height())), R.height() / 10);
    // Each line's caption is written beside it, where nothing else is drawn.
    const auto Written = [&Image](const QRect& Area) {
        return Area.width() * Area.height() - CountPixels(Image, Area, qRgb(255, 255, 255));
    };
    EXPECT_GT(Written(QRect(R.left() + 8, Row - 20, 60, 16)), 10);
    EXPECT_GT(Written(QRect(Column + 4, R.bottom() - 30, 60, 24)), 10);
}

TEST(DrawPhasePlane, AChainWithoutBalanceShowsOnlyThePreysNullcline) {
    TModelParameters p = BalancedChain();
    p.F = 0.8; // a·g < b·f
    const TTrajectory Run = ComputeRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, AnalyseRun(p));
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560);
    const QRect& R = Panels.front().Plot;
    const int Row = PhasePixel(Panels.front(), 0, p.A / p.B).y();
    EXPECT_GT(NullclinePixels(Image, QRect(R.left(), Row, R.width(), 1)), R.width() / 3);
    // Where the mid-level species stops changing depends on the top predator: no line for it.
    const int Column = PhasePixel(Panels.front(), p.C / p.D, 0).x();
    EXPECT_LT(NullclinePixels(Image, QRect(Column, R.top(), 1, R.height())), R.height() / 10);
    // Nor in the other panel.
    EXPECT_EQ(NullclinePixels(Image, Panels.back().Plot), 0);
}

TEST(DrawPhasePlane, ArrowheadsSitOnTheOrbitAtEvenlySpreadSamples) {
    const TModelParameters p = TwoSpecies();
    const TTrajectory Run = ComputeRun(p);
    QImage Image(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Image, p, Run, AnalyseRun(p));
    const TPhasePanel Panel = PhasePanels(p, Run, 1140, 560).front();
    const std::size_t Reach = SamplesPerYear / 8;
    for (std::size_t i = 1; i <= OrbitArrowCount; ++i) {
        const std::size_t k = (Run.N.size() - Reach - 1) * i / (OrbitArrowCount + 1);
        const QPoint At = PhasePixel(Panel, Run.N[k], Run.P[k]);
        // A one-pixel line crosses a 9 by 9 square in about 9 to 13 pixels; a filled head covers more.
        EXPECT_GE(CountPixels(Image, QRect(At - QPoint(4, 4), QSize(9, 9)), qRgb(255, 0, 255)), 25) << i;
    }
}

// A species left out of the run has no name; its axis calls it by its level, as the graph's
// legend and the help text do.
TEST(DrawPhasePlane, AnAbsentSpeciesIsCalledByItsLevel) {
    TModelParameters p = TwoSpecies();
    p.Name2.clear();
    p.P0 = 0;
    p.B = p.C = p.D = 0;
    const TTrajectory Run = ComputeRun(p);
    QImage Unnamed(1140, 560, QImage::Format_RGB32), Named(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Unnamed, p, Run, AnalyseRun(p));
    TModelParameters WithLevel = p;
    WithLevel.Name2 = "mid-level species";
    DrawPhasePlane(Named, WithLevel, Run, AnalyseRun(WithLevel));
    EXPECT_EQ(Unnamed, Named);
    TModelParameters OtherName = p;
    OtherName.Name2 = "species 2";
    QImage Other(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Other, OtherName, Run, AnalyseRun(OtherName));
    EXPECT_NE(Unnamed, Other);
}

// The cursor's pixel read back as values: the inverse of PhasePixel, so that the value at a pixel
// maps onto that pixel again across the whole panel.
TEST(PhaseValueAt, ReadsBackThePixelsOfThePanel) {
    const TModelParameters p = TwoSpecies();
    const std::vector<TPhasePanel> Panels = PhasePanels(p, ComputeRun(p), 1140, 560);
    ASSERT_EQ(Panels.size(), 1u);
    const TPhasePanel& Panel = Panels[0];
    for (int x = Panel.Plot.left(); x <= Panel.Plot.right(); x += 7) {
        for (int y = Panel.Plot.top(); y <= Panel.Plot.bottom(); y += 11) {
            const TPhaseValue At = PhaseValueAt(Panel, QPoint(x, y));
            EXPECT_EQ(PhasePixel(Panel, At.X, At.Y), QPoint(x, y));
        }
    }
    const TPhaseValue Corner = PhaseValueAt(Panel, Panel.Plot.bottomLeft());
    EXPECT_EQ(Corner.X, 0);
    EXPECT_EQ(Corner.Y, 0);
    EXPECT_DOUBLE_EQ(Corner.XUnit * Panel.XMaximum, Panel.Plot.right() - Panel.Plot.left());
}

namespace {

// The colours of the orbits and of their kept runs' tints.
bool IsOrbitColour(QRgb Pixel) {
    for (std::size_t Species : {1u, 2u}) {
        for (const QColor& Colour : {SpeciesColour(Species), KeptRunTint(SpeciesColour(Species))}) {
            if ((Pixel & 0xFFFFFF) == (Colour.rgb() & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

class SamplePhaseLabels : public ::testing::TestWithParam<int> {};

// In the phase plane of each shipped sample, as the window draws it and with two kept runs of
// other g, no label of a line crosses an orbit: inside its box, between its glyphs, not one pixel
// of an orbit shows. The run's own orbit always leaves it a free place; only the kept runs' orbits
// may crowd it onto a white backing.
TEST_P(SamplePhaseLabels, NoLabelOfALineCrossesAnOrbit) {
    const TSampleRun Sample = RunSample(GetParam());
    std::vector<TKeptRun> Kept;
    for (double Factor : {0.9, 1.1}) {
        TKeptRun Other{static_cast<std::int32_t>(Kept.size()) + 1, Sample.Parameters, {}};
        Other.Parameters.G *= Factor;
        Other.Trajectory = ComputeRun(Other.Parameters);
        Kept.push_back(Other);
    }
    for (const std::vector<TKeptRun>& Shown : {std::vector<TKeptRun>{}, Kept}) {
        QImage Image(1140, 560, QImage::Format_RGB32);
        std::vector<TPhaseLineLabel> Labels;
        DrawPhasePlane(Image, Sample.Parameters, Sample.Trajectory, AnalyseRun(Sample.Parameters), Shown,
                       &Labels);
        for (const TPhaseLineLabel& Label : Labels) {
            SCOPED_TRACE(Label.Text.toStdString());
            if (Shown.empty()) {
                EXPECT_FALSE(Label.Backing);
            }
            const QRect Box = Label.Box.adjusted(-1, -1, 1, 1);
            int Orbit = 0, Written = 0;
            for (int y = Box.top(); y <= Box.bottom(); ++y) {
                for (int x = Box.left(); x <= Box.right(); ++x) {
                    Orbit += IsOrbitColour(Image.pixel(x, y));
                    Written += (Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
                }
            }
            EXPECT_EQ(Orbit, 0);
            EXPECT_GT(Written, 10);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedSamples, SamplePhaseLabels, ::testing::Range(1, 11));

// Sample 7's orbit runs through where the line of equilibria's label stood: the label moves along
// the line to a free place.
TEST(DrawPhasePlane, SampleSevensLabelMovesOffTheOrbit) {
    const TSampleRun Sample = RunSample(7);
    QImage Image(1140, 560, QImage::Format_RGB32);
    std::vector<TPhaseLineLabel> Labels;
    DrawPhasePlane(Image, Sample.Parameters, Sample.Trajectory, AnalyseRun(Sample.Parameters), {}, &Labels);
    ASSERT_FALSE(Labels.empty());
    for (const TPhaseLineLabel& Label : Labels) {
        EXPECT_FALSE(Label.Backing) << Label.Text.toStdString();
    }
}

} // namespace

// Zoomed, each panel shows the part of its ranges its view gives: the view's corners map to the
// plot rectangle's corners and read back as those values; a whole view, or none, leaves a panel as
// it is.
TEST(PhasePanelsInView, EachPanelShowsThePartOfItsRangesItsViewGives) {
    const TModelParameters p = BalancedChain();
    const std::vector<TPhasePanel> Whole = PhasePanels(p, ComputeRun(p), 1140, 560);
    ASSERT_EQ(Whole.size(), 2u);
    const std::vector<TPhasePanel> In = PhasePanelsInView(Whole, {TPictureView{0.25, 0.5, 0.5, 1}});
    const TPhasePanel& Zoomed = In[0];
    EXPECT_DOUBLE_EQ(Zoomed.XMinimum, 0.25 * Whole[0].XMaximum);
    EXPECT_DOUBLE_EQ(Zoomed.XMaximum, 0.5 * Whole[0].XMaximum);
    EXPECT_DOUBLE_EQ(Zoomed.YMinimum, 0.5 * Whole[0].YMaximum);
    EXPECT_DOUBLE_EQ(Zoomed.YMaximum, Whole[0].YMaximum);
    const QRect& R = Zoomed.Plot;
    EXPECT_EQ(PhasePixel(Zoomed, Zoomed.XMinimum, Zoomed.YMinimum), QPoint(R.left(), R.bottom()));
    EXPECT_EQ(PhasePixel(Zoomed, Zoomed.XMaximum, Zoomed.YMaximum), QPoint(R.right(), R.top()));
    EXPECT_EQ(PhasePixel(Zoomed, 0, 0), QPoint(R.left() - R.width() + 1, R.bottom() + R.height() - 1));
    const TPhaseValue Corner = PhaseValueAt(Zoomed, QPoint(R.left(), R.bottom()));
    EXPECT_DOUBLE_EQ(Corner.X, Zoomed.XMinimum);
    EXPECT_DOUBLE_EQ(Corner.Y, Zoomed.YMinimum);
    EXPECT_DOUBLE_EQ(Corner.XUnit, (R.right() - R.left()) / (0.25 * Whole[0].XMaximum));
    for (const TPhasePanel& Same : {In[1], PhasePanelsInView(Whole, {TPictureView{}, TPictureView{}})[1]}) {
        EXPECT_EQ(Same.XMinimum, 0);
        EXPECT_EQ(Same.YMinimum, 0);
        EXPECT_EQ(Same.XMaximum, Whole[1].XMaximum);
        EXPECT_EQ(Same.YMaximum, Whole[1].YMaximum);
    }
}

// At whole views the zoomed drawing is the phase plane itself; zoomed below the line of equilibria,
// the left panel has neither the line nor its label, the right one keeps both.
TEST(DrawPhasePlaneInView, WholeViewsDrawThePhasePlaneAndALineOutOfViewLosesItsLabel) {
    const TModelParameters p = BalancedChain();
    const TTrajectory Run = ComputeRun(p);
    TModelParameters Other = p;
    Other.G = 0.08;
    const std::vector<TKeptRun> Kept{{1, Other, ComputeRun(Other)}};
    const auto Draw = [&](const std::vector<TPictureView>* Views, std::vector<TPhaseLineLabel>& Labels) {
        QImage Image(1140, 560, QImage::Format_RGB32);
        QPainter Painter(&Image);
        if (Views) {
            DrawPhasePlaneInView(Painter, QSize(1140, 560), p, Run, AnalyseRun(p), Kept, *Views, &Labels);
        } else {
            DrawPhasePlane(Painter, QSize(1140, 560), p, Run, AnalyseRun(p), Kept, &Labels);
        }
        return Image;
    };
    std::vector<TPhaseLineLabel> Plain, Whole, Zoomed;
    const std::vector<TPictureView> WholeViews{TPictureView{}, TPictureView{}};
    EXPECT_EQ(Draw(&WholeViews, Whole), Draw(nullptr, Plain));
    ASSERT_EQ(Whole.size(), 2u);
    EXPECT_EQ(Whole[0].Box, Plain[0].Box);
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560, Kept);
    // The left panel's predator axis up to a third of a/b.
    const std::vector<TPictureView> Low{TPictureView{0, 1, 0, p.A / p.B / 3 / Panels[0].YMaximum}};
    const QImage Image = Draw(&Low, Zoomed);
    ASSERT_EQ(Zoomed.size(), 1u);
    EXPECT_TRUE(Panels[1].Plot.contains(Zoomed[0].Box));
    EXPECT_EQ(Zoomed[0].Box, Whole[1].Box);
    // No dashed black row is left in the left panel's inside.
    const QRect Inside = Panels[0].Plot.adjusted(1, 1, -1, -1);
    EXPECT_LT(CountPixels(Image, Inside, 0), CountPixels(Draw(&WholeViews, Whole), Inside, 0));
}
