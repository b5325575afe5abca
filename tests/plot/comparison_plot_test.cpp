// SPDX-License-Identifier: GPL-3.0-or-later
// Kept runs drawn under the current run on bare bitmaps of the graph and phase windows' sizes.
#include "common/chain_inputs.h"
#include "phase_test_runs.h"
#include "plot/comparison_plot.h"
#include "plot/nice_ticks.h"
#include "plot/observation_plot.h"
#include "plot/phase_plot.h"
#include "plot/plot_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr int Width = 1140, Height = 600;
const TPlotRect Rect = GraphPlot;

const QRgb White = qRgb(255, 255, 255);
const QRgb SpeciesRgb[] = {qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(255, 0, 0)};
const QRgb TintRgb[] = {qRgb(127, 127, 255), qRgb(255, 127, 255), qRgb(255, 127, 127)};

TKeptRun Kept(std::int32_t Number, const TModelParameters& p) {
    return {Number, p, ComputeRun(p)};
}

QImage Plot(const TModelParameters& p, const TTrajectory& Run, const std::vector<TKeptRun>& KeptRuns) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Qt::green); // painted over whole
    DrawComparisonPlot(Image, Rect, p, Run, KeptRuns, '.');
    return Image;
}

std::set<std::pair<int, int>> PixelsOf(const QImage& Image, QRgb Colour, int FromRow = 0) {
    std::set<std::pair<int, int>> Pixels;
    for (int y = FromRow; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (Image.pixel(x, y) == Colour) {
                Pixels.insert({x, y});
            }
        }
    }
    return Pixels;
}

int HighestRowOf(const QImage& Image, QRgb Colour, int FromRow) {
    for (int y = FromRow; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (Image.pixel(x, y) == Colour) {
                return y;
            }
        }
    }
    return -1;
}

TEST(ComparisonPlot, NothingKeptIsThePlotOfTheRunAlone) {
    for (const TModelParameters& p : {ChainInputs(20, 0.02), TwoSpecies()}) {
        const TTrajectory Run = ComputeRun(p);
        QImage Alone(Width, Height, QImage::Format_RGB32);
        Alone.fill(Qt::green);
        DrawRunPlot(Alone, Rect, p, Run);
        EXPECT_EQ(Plot(p, Run, {}), Alone);
    }
}

TEST(ComparisonPlot, KeptRunsLieTintedUnderTheCurrentRunOnItsScale) {
    // A smaller g holds the kept run's populations below the current run's, so the scale stays.
    const TModelParameters Current = ChainInputs(20, 0.02);
    const TTrajectory Run = ComputeRun(Current);
    const std::vector<TKeptRun> KeptRuns = {Kept(1, ChainInputs(20, 0.019))};
    ASSERT_EQ(ComparisonScaleMaximum(Run, Current.Years, KeptRuns), ScaleMaximumOf(Run.N, Run.P, Run.Q));
    const QImage Alone = Plot(Current, Run, {});
    const QImage Compared = Plot(Current, Run, KeptRuns);

    // Below the legends every pixel of the run's curves is drawn as before: the current run is on top.
    // Only the value ticks, at round values now, cross it on the vertical axis.
    for (int y = Rect.Top; y < Height; ++y) {
        for (int x = Rect.Left + 6; x < Width; ++x) {
            if (std::count(std::begin(SpeciesRgb), std::end(SpeciesRgb), Alone.pixel(x, y)) > 0) {
                ASSERT_EQ(Compared.pixel(x, y), Alone.pixel(x, y)) << x << ", " << y;
            }
        }
    }
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const auto Tinted = PixelsOf(Compared, TintRgb[s], Rect.Top);
        EXPECT_GT(Tinted.size(), 300u) << "species " << s + 1;
        for (const auto& [x, y] : Tinted) {
            ASSERT_TRUE(x >= Rect.Left && x <= Rect.Right && y <= Rect.Bottom) << x << ", " << y;
        }
    }
    // Only tints and the legend are new: the kept run has not a pixel in a full colour.
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const auto BesideTheTicks = [](std::set<std::pair<int, int>> Pixels) {
            for (auto It = Pixels.begin(); It != Pixels.end();) {
                It = It->first <= Rect.Left + 5 ? Pixels.erase(It) : std::next(It);
            }
            return Pixels;
        };
        EXPECT_EQ(BesideTheTicks(PixelsOf(Compared, SpeciesRgb[s], Rect.Top)),
                  BesideTheTicks(PixelsOf(Alone, SpeciesRgb[s], Rect.Top)));
    }
}

TEST(ComparisonPlot, EachKeptRunHasALineStyleOfItsOwnWithGaps) {
    const TModelParameters Current = ChainInputs(20, 0.02);
    const TModelParameters Other = ChainInputs(20, 0.019);
    const TTrajectory Run = ComputeRun(Current);
    const TTrajectory OtherRun = ComputeRun(Other);
    // The same kept curve drawn solid, one pixel wide, as a reference.
    QImage Solid(Width, Height, QImage::Format_RGB32);
    Solid.fill(White);
    {
        QPainter Painter(&Solid);
        QPolygon Points;
        for (std::size_t i = 0; i < OtherRun.T.size(); ++i) {
            Points << QPoint(PlotX(Rect, OtherRun.T[i], Current.Years),
                             PlotY(Rect, OtherRun.N[i],
                                   ComparisonScaleMaximum(Run, Current.Years, {{1, Other, OtherRun}})));
        }
        Painter.setPen(QPen(QColor(TintRgb[0]), 1));
        Painter.drawPolyline(Points);
    }
    const std::size_t SolidCount = PixelsOf(Solid, TintRgb[0]).size();
    ASSERT_GT(SolidCount, 1000u);

    std::vector<std::set<std::pair<int, int>>> Styles;
    for (std::int32_t Number = 1; Number <= static_cast<std::int32_t>(MaximumKeptRuns); ++Number) {
        const QImage Compared = Plot(Current, Run, {{Number, Other, OtherRun}});
        Styles.push_back(PixelsOf(Compared, TintRgb[0], Rect.Top));
        // Dashes leave gaps along the curve, and a solid pen would not.
        EXPECT_LT(Styles.back().size(), SolidCount * 95 / 100) << "run " << Number;
        EXPECT_GT(Styles.back().size(), SolidCount * 25 / 100) << "run " << Number;
        for (std::size_t Earlier = 0; Earlier + 1 < Styles.size(); ++Earlier) {
            EXPECT_NE(Styles[Earlier], Styles.back()) << "runs " << Earlier + 1 << " and " << Number;
        }
        EXPECT_EQ(KeptRunDashPattern(Number), KeptRunDashPattern(Number + 5));
    }
}

// The dashes of a level kept curve, read off the row it lies on: "L" a dash, "S" a dot, "X" a
// long dash, one letter per stretch of ink from left to right, the cut ones at the ends left out.
std::string DashesAlongALevelCurve(std::int32_t Number) {
    TModelParameters Level;
    Level.N0 = 100;
    Level.Years = 20;
    TModelParameters Lower = Level;
    Lower.N0 = 50;
    const QImage Image = Plot(Level, ComputeRun(Level), {Kept(Number, Lower)});
    const int Row = PlotY(Rect, 50, 100);
    std::string Dashes;
    int Length = 0;
    for (int x = Rect.Left + 2; x < Rect.Right - 2; ++x) {
        if (Image.pixel(x, Row) == TintRgb[0]) {
            ++Length;
        } else if (Length > 0) {
            Dashes += Length <= 2 ? 'S' : (Length <= 10 ? 'L' : 'X');
            Length = 0;
        }
    }
    return Dashes.size() > 2 ? Dashes.substr(1, Dashes.size() - 2) : Dashes;
}

TEST(ComparisonPlot, KeptRunsAreDashedDottedDashDottedDashDotDottedThenLongDashed) {
    const struct {
        std::int32_t Number;
        std::string Unit;
    } Cases[] = {{1, "L"}, {2, "S"}, {3, "LS"}, {4, "LSS"}, {5, "X"}, {6, "L"}, {7, "S"}};
    for (const auto& Case : Cases) {
        const std::string Dashes = DashesAlongALevelCurve(Case.Number);
        ASSERT_GE(Dashes.size(), 20u) << "run " << Case.Number;
        std::string Repeated;
        while (Repeated.size() < Dashes.size() + 2 * Case.Unit.size()) {
            Repeated += Case.Unit;
        }
        EXPECT_NE(Repeated.find(Dashes), std::string::npos) << "run " << Case.Number << ": " << Dashes;
    }
}

TEST(ComparisonPlot, TheScaleCoversEveryRunShownAsFarAsThePeriod) {
    const TModelParameters Current = ChainInputs(20, 0.02);
    const TTrajectory Run = ComputeRun(Current);
    const double RunMaximum = ScaleMaximumOf(Run.N, Run.P, Run.Q);
    // A kept run twice as long whose first half peaks above the current run: the scale reaches its
    // peak; its second half, beyond the period, peaks higher still and counts for nothing.
    TKeptRun Longer{1, ChainInputs(20, 0.02), {}};
    Longer.Parameters.Years = 2 * Current.Years;
    const std::size_t Samples = static_cast<std::size_t>(RunPoints(2 * Current.Years)) + 1;
    for (std::size_t i = 0; i < Samples; ++i) {
        Longer.Trajectory.T.push_back(static_cast<double>(i) / SamplesPerYear);
        const bool Shown = i <= static_cast<std::size_t>(RunPoints(Current.Years));
        // A year-long plateau at the peak, so the dashes surely cross it.
        const bool Peak = i >= Samples / 4 && i < Samples / 4 + SamplesPerYear;
        Longer.Trajectory.N.push_back(Peak ? 2 * RunMaximum : (Shown ? 10 : 100 * RunMaximum));
        Longer.Trajectory.P.push_back(5);
        Longer.Trajectory.Q.push_back(1);
    }
    EXPECT_EQ(ComparisonScaleMaximum(Run, Current.Years, {Longer}), 2 * RunMaximum);

    const QImage Compared = Plot(Current, Run, {Longer});
    // The kept peak touches the top of the plot rectangle; the current run now reaches only its
    // middle (one pixel above it with the wide pen).
    EXPECT_EQ(HighestRowOf(Compared, TintRgb[0], Rect.Top), Rect.Top);
    EXPECT_GE(HighestRowOf(Compared, SpeciesRgb[0], Rect.Top), (Rect.Top + Rect.Bottom) / 2 - 1);
    // Cut at the end of the period.
    for (const auto& [x, y] : PixelsOf(Compared, TintRgb[0], Rect.Top)) {
        ASSERT_LE(x, Rect.Right) << x << ", " << y;
    }
}

TEST(ComparisonPlot, TheLegendHasARowPerKeptRunAndASixthDropsTheOldest) {
    const TModelParameters Current = ChainInputs(20, 0.02);
    const TTrajectory Run = ComputeRun(Current);
    TRunComparison Comparison;
    std::vector<TKeptRun> Expected;
    for (std::int32_t Number = 1; Number <= 6; ++Number) {
        // The first kept run is the tallest, so it would set the scale if it were still kept.
        const TModelParameters p = ChainInputs(20, Number == 1 ? 0.01 : 0.02 + 0.001 * Number);
        ASSERT_TRUE(KeepRun(Comparison, p, ComputeRun(p)));
        if (Number > 1) {
            Expected.push_back(Kept(Number, p));
        }
    }
    const QImage Compared = Plot(Current, Run, Comparison.Runs);
    EXPECT_EQ(Compared, Plot(Current, Run, Expected));

    QImage FirstKept = Plot(Current, Run, {Kept(1, ChainInputs(20, 0.01))});
    EXPECT_NE(Compared, Plot(Current, Run, {Comparison.Runs.begin(), Comparison.Runs.end() - 1}));

    // Black text in each of the five entries, right of the line samples in their grey.
    QPainter Measure(&FirstKept);
    std::vector<QRect> Entries;
    for (std::size_t i = 0; i < Comparison.Runs.size(); ++i) {
        Entries.push_back(KeptLegendEntry(Measure, Rect, Current, Comparison.Runs, '.', i));
    }
    const QRect Single = KeptLegendEntry(Measure, Rect, Current, {Kept(1, ChainInputs(20, 0.01))}, '.', 0);
    Measure.end();
    const QRgb Grey = KeptRunTint(clBlack).rgb();
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const QRect& Entry = Entries[i];
        // Above the plot, inside the picture, and clear of every other entry.
        EXPECT_LT(Entry.bottom(), Rect.Top - 4) << "entry " << i;
        EXPECT_LE(Entry.right(), Width) << "entry " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Entry.intersects(Entries[j])) << i << " and " << j;
        }
        int Ink = 0, Sample = 0;
        for (int y = Entry.top(); y <= Entry.bottom(); ++y) {
            for (int x = Entry.left() + KeptLegendSampleLength + KeptLegendTextGap; x <= Entry.right(); ++x) {
                Ink += Compared.pixel(x, y) == qRgb(0, 0, 0);
            }
            for (int x = Entry.left(); x <= Entry.left() + KeptLegendSampleLength; ++x) {
                Sample += Compared.pixel(x, y) == Grey;
            }
        }
        EXPECT_GT(Ink, 50) << "entry " << i;
        EXPECT_GT(Sample, 3) << "entry " << i;
    }
    // One kept run, one entry: where the second would stand stays blank.
    for (int y = Single.bottom() + 1; y < Single.bottom() + KeptLegendRowHeight; ++y) {
        for (int x = Single.left(); x < Width; ++x) {
            ASSERT_EQ(FirstKept.pixel(x, y), White) << x << ", " << y;
        }
    }
}

// The legend is set in the type of the axis numbers: its text inks exactly the pixels the plot's
// font gives it, and a space of that font is wide enough to show: "(now 0.016)" reads as two words.
TEST(ComparisonPlot, TheLegendIsSetInTheTypeOfTheAxisNumbers) {
    const TModelParameters Current = ChainInputs(20, 0.016);
    const std::vector<TKeptRun> KeptRuns = {Kept(1, ChainInputs(20, 0.02)), Kept(2, ChainInputs(20, 0.018))};
    const QImage Compared = Plot(Current, ComputeRun(Current), KeptRuns);
    QImage Reference(Width, Height, QImage::Format_RGB32);
    Reference.fill(White);
    QPainter Painter(&Reference);
    const QRect Entry = KeptLegendEntry(Painter, Rect, Current, KeptRuns, '.', 0);
    const QString Text = QString::fromStdString(DifferenceText(1, KeptRuns[0].Parameters, Current, '.'));
    ASSERT_EQ(Text, QStringLiteral("run 1: g = 0.02 (now 0.016)"));
    const QFontMetrics Metrics(PlotFont());
    const int TextLeft = Entry.left() + KeptLegendSampleLength + KeptLegendTextGap;
    TextOut(Painter, TextLeft, Entry.top() + (KeptLegendRowHeight - Metrics.height()) / 2, Text, clBlack);
    Painter.end();
    int Ink = 0;
    for (int y = Entry.top(); y <= Entry.bottom(); ++y) {
        for (int x = TextLeft; x <= Entry.right(); ++x) {
            const bool Black = Compared.pixel(x, y) == qRgb(0, 0, 0);
            ASSERT_EQ(Black, Reference.pixel(x, y) == qRgb(0, 0, 0)) << x << ", " << y;
            Ink += Black;
        }
    }
    EXPECT_GT(Ink, 100);
    EXPECT_GE(Metrics.horizontalAdvance(QLatin1Char(' ')), 4);
    EXPECT_GE(Metrics.height(), KeptLegendRowHeight - 1);
}

// With kept runs the vertical scale carries round numbers at any size, where the run's own graph
// stops at 10000.
TEST(ComparisonPlot, TheScaleOfKeptRunsCarriesRoundNumbersAtAnySize) {
    TModelParameters Current = ChainInputs(20, 0.02);
    Current.N0 = 40000;
    Current.P0 = 1000;
    const TTrajectory Run = ComputeRun(Current);
    TModelParameters Other = Current;
    Other.G = 0.021;
    const QImage Compared = Plot(Current, Run, {Kept(1, Other)});
    const double Maximum = ComparisonScaleMaximum(Run, Current.Years, {Kept(1, Other)});
    ASSERT_GT(Maximum, 10000);
    // A tick and a number beside it at the round value nearest the top.
    QImage Scratch(10, 10, QImage::Format_RGB32);
    const QFontMetrics Metrics(PlotFont());
    const TAxisTicks Ticks = LinearTicks(
        0, Maximum, Rect.Bottom - Rect.Top, [&](const QString&) { return Metrics.height(); }, '.');
    ASSERT_GE(Ticks.Values.size(), 5u);
    for (std::size_t i = 1; i < Ticks.Values.size(); ++i) {
        const int y = PlotY(Rect, Ticks.Values[i], Maximum);
        EXPECT_EQ(Compared.pixel(Rect.Left - 4, y), qRgb(0, 0, 0)) << Ticks.Labels[i].toStdString();
        int Ink = 0;
        for (int x = 0; x < Rect.Left - 6; ++x) {
            for (int Row = y - 6; Row <= y + 6; ++Row) {
                Ink += Compared.pixel(x, Row) == qRgb(0, 0, 0);
            }
        }
        EXPECT_GT(Ink, 10) << Ticks.Labels[i].toStdString();
    }
}

int CountIn(const QImage& Image, const QRect& Area, QRgb Colour) {
    int Count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            Count += Image.pixel(x, y) == Colour;
        }
    }
    return Count;
}

TEST(ComparisonPhasePlane, KeptOrbitsAreTintedUnderTheCurrentOneWhereBothSpeciesTakePart) {
    const TModelParameters Current = BalancedChain();
    const TTrajectory Run = ComputeRun(Current);
    TModelParameters Other = BalancedChain();
    Other.G = 0.06;
    TModelParameters NoTop = TwoSpecies();
    NoTop.N0 = 30;
    QImage Alone(1140, 560, QImage::Format_RGB32), Compared = Alone;
    DrawPhasePlane(Alone, Current, Run, AnalyseRun(Current));
    DrawPhasePlane(Compared, Current, Run, AnalyseRun(Current), {Kept(1, Other), Kept(2, NoTop)});

    const std::vector<TPhasePanel> Panels =
        PhasePanels(Current, Run, 1140, 560, {Kept(1, Other), Kept(2, NoTop)});
    ASSERT_EQ(Panels.size(), 2u);
    // Both kept runs have species 1 and 2; only the first has species 3.
    EXPECT_GT(CountIn(Compared, Panels[0].Plot, TintRgb[1]), 300);
    EXPECT_GT(CountIn(Compared, Panels[1].Plot, TintRgb[2]), 150);
    DrawPhasePlane(Compared, Current, Run, AnalyseRun(Current), {Kept(2, NoTop)});
    EXPECT_GT(CountIn(Compared, Panels[0].Plot, TintRgb[1]), 150);
    EXPECT_EQ(CountIn(Compared, Panels[1].Plot, TintRgb[2]), 0);
    // Nothing kept, nothing changed.
    QImage Again = Alone;
    DrawPhasePlane(Again, Current, Run, AnalyseRun(Current), {});
    EXPECT_EQ(Again, Alone);
}

TEST(ComparisonPhasePlane, TheAxesReachOverTheKeptOrbits) {
    const TModelParameters Current = TwoSpecies();
    const TTrajectory Run = ComputeRun(Current);
    TModelParameters Larger = TwoSpecies();
    Larger.N0 = 400;
    const TTrajectory LargerRun = ComputeRun(Larger);
    const TPhasePanel Alone = PhasePanels(Current, Run, 1140, 560).front();
    const TPhasePanel Compared = PhasePanels(Current, Run, 1140, 560, {{1, Larger, LargerRun}}).front();
    EXPECT_GT(Compared.XMaximum, Alone.XMaximum);
    EXPECT_GE(Compared.XMaximum, SeriesMaximum(LargerRun.N));
    EXPECT_GE(Compared.YMaximum, SeriesMaximum(LargerRun.P));
}

// The legend says where the observations' times start: as years since a calendar year, but not
// as "years since -5" for times that start below 0.
TEST(ObservedTimeCaption, SaysWhereTheTimesStart) {
    TObservations Observed;
    const std::pair<double, const char*> Cases[] = {{0, ""},
                                                    {1900, "years since 1900"},
                                                    {2.5, "years since 2.5"},
                                                    {-5, "time 0 is -5 in the observations"}};
    for (const auto& [First, Caption] : Cases) {
        Observed.FirstTime = First;
        EXPECT_EQ(ObservedTimeCaption(Observed).toStdString(), Caption) << First;
    }
}

} // namespace
