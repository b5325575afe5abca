// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the pictures: the colours every picture takes, their contrast, and the species' own
// lines and marks, checked on the pixels drawn.
#include "common/sample_runs.h"
#include "plot/observation_plot.h"
#include "plot/plot_colours.h"
#include "plot/plot_look.h"
#include "plot/plot_painting.h"
#include "plot/run_plot.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TPlotLook LookWith(bool Marks, bool HighContrast, bool Dark) {
    TPlotLook Look;
    Look.Marks = Marks;
    Look.HighContrast = HighContrast;
    Look.Dark = Dark;
    return Look;
}

QImage PaperImage(int Width, int Height) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Paper());
    return Image;
}

// The runs of pixels of Colour along row Row from column From to To: their lengths, in order.
std::vector<int> RunsAlongRow(const QImage& Image, int Row, int From, int To, const QColor& Colour) {
    std::vector<int> Runs;
    int Length = 0;
    for (int x = From; x <= To; ++x) {
        if (Image.pixelColor(x, Row) == Colour) {
            ++Length;
        } else if (Length > 0) {
            Runs.push_back(Length);
            Length = 0;
        }
    }
    if (Length > 0) {
        Runs.push_back(Length);
    }
    return Runs;
}

// The row of a horizontal curve drawn at Y that its pixels fill first: a two-pixel pen covers two rows.
int CoveredRow(const QImage& Image, int Y, const QColor& Colour) {
    for (const int Row : {Y, Y - 1, Y + 1}) {
        if (Image.pixelColor(Image.width() / 2, Row) == Colour ||
            !RunsAlongRow(Image, Row, 0, Image.width() - 1, Colour).empty()) {
            return Row;
        }
    }
    return -1;
}

QImage GraphOf(const TSampleRun& Run, const TPlotLook& Look) {
    const TLookScope Scope(Look);
    QImage Image = PaperImage(GraphPictureWidth, GraphPictureHeight);
    DrawRunPlot(Image, GraphPlot, Run.Parameters, Run.Trajectory);
    return Image;
}

int CountColour(const QImage& Image, const QRect& Area, const QColor& Colour) {
    int Count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x) {
            Count += Image.pixelColor(x, y) == Colour;
        }
    }
    return Count;
}

const QRect PlotArea(GraphPlot.Left + 1, GraphPlot.Top, GraphPlot.Right - GraphPlot.Left,
                     GraphPlot.Bottom - GraphPlot.Top);

} // namespace

// Closed forms of WCAG's formula: the extremes, and the usual fuchsia and red on white.
TEST(ContrastRatio, MatchesTheKnownRatios) {
    const struct {
        QColor First, Second;
        double Ratio;
    } Cases[] = {{clBlack, clWhite, 21.0},
                 {clWhite, clBlack, 21.0},
                 {clRed, clRed, 1.0},
                 {clFuchsia, clWhite, 3.1362},
                 {clRed, clWhite, 3.9985},
                 {clBlue, clWhite, 8.5925},
                 {QColor(118, 118, 118), clWhite, 4.5422}};
    for (const auto& Case : Cases) {
        EXPECT_NEAR(ContrastRatio(Case.First, Case.Second), Case.Ratio, 5e-4)
            << Case.First.name().toStdString() << " on " << Case.Second.name().toStdString();
    }
}

// Outside any look, and in the default one, the pictures keep their colours.
TEST(PlotLook, DefaultLookKeepsThePicturesColours) {
    for (const bool InScope : {false, true}) {
        std::optional<TLookScope> Scope;
        if (InScope) {
            Scope.emplace(TPlotLook{});
        }
        EXPECT_EQ(SpeciesColour(0), clBlue);
        EXPECT_EQ(SpeciesColour(1), clFuchsia);
        EXPECT_EQ(SpeciesColour(2), clRed);
        EXPECT_EQ(Paper(), clWhite);
        EXPECT_EQ(Ink(), clBlack);
        EXPECT_EQ(KeptRunTint(clBlue), QColor(127, 127, 255));
        EXPECT_EQ(GuideColour(), QColor(96, 96, 96));
        EXPECT_EQ(ThresholdColour(), QColor(0, 128, 0));
        EXPECT_EQ(LineWidth(1), 1);
        EXPECT_EQ(LineWidth(CurvePenWidth), CurvePenWidth);
        for (std::size_t s = 0; s < 3; ++s) {
            const TCurveStyle Style = SpeciesCurve(s, SpeciesColour(s));
            EXPECT_EQ(Style.Width, CurvePenWidth);
            EXPECT_TRUE(Style.Dashes.isEmpty());
            EXPECT_EQ(Style.Mark, TMarkShape::None);
        }
    }
}

TEST(PlotLook, ScopesNestAndGiveTheOuterLookBack) {
    EXPECT_EQ(CurrentLook(), TPlotLook{});
    {
        const TLookScope Outer(LookWith(true, false, false));
        EXPECT_TRUE(CurrentLook().Marks);
        {
            const TLookScope Inner(LookWith(false, true, true));
            EXPECT_EQ(CurrentLook(), LookWith(false, true, true));
            // Every line twice as wide in high contrast: kept runs, a sweep's ranges, orbits, curves.
            EXPECT_EQ(LineWidth(1), 2);
            EXPECT_EQ(SpeciesCurve(0, SpeciesColour(0)).Width, 2 * CurvePenWidth);
            EXPECT_EQ(Paper(), PictureTextColours(CurrentLook()).front().Background);
        }
        EXPECT_EQ(CurrentLook(), LookWith(true, false, false));
    }
    EXPECT_EQ(CurrentLook(), TPlotLook{});
}

// Every colour a picture writes text in, from the colours the drawing itself takes in that look:
// 4.5 : 1 or better in high contrast, on white and on dark, and on dark alone. The usual fuchsia
// stays below it in the default look, which is why the setting exists.
TEST(PlotLook, EveryTextColourOfThePicturesReachesFourAndAHalfToOneInHighContrast) {
    for (const TPlotLook& Look : {LookWith(false, true, false), LookWith(true, true, false),
                                  LookWith(false, true, true), LookWith(false, false, true)}) {
        SCOPED_TRACE(testing::Message() << "high contrast " << Look.HighContrast << ", dark " << Look.Dark);
        const TLookScope Scope(Look);
        const std::vector<TTextColour> Colours = PictureTextColours(Look);
        std::set<QString> Roles;
        for (const TTextColour& Colour : Colours) {
            Roles.insert(Colour.Role);
            EXPECT_EQ(Colour.Background, Paper()) << Colour.Role.toStdString();
            EXPECT_GE(ContrastRatio(Colour.Text, Colour.Background), 4.5)
                << Colour.Role.toStdString() << ": " << Colour.Text.name().toStdString();
        }
        // The table holds what the drawing writes with.
        const std::set<QString> Expected = {"text",      "guide",     "threshold",
                                            "species 1", "species 2", "species 3"};
        EXPECT_EQ(Roles, Expected);
        EXPECT_EQ(Colours[0].Text, Ink());
        EXPECT_EQ(Colours[1].Text, GuideColour());
        EXPECT_EQ(Colours[2].Text, ThresholdColour());
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(Colours[3 + s].Text, SpeciesColour(s));
        }
    }
    const std::vector<TTextColour> Default = PictureTextColours(TPlotLook{});
    EXPECT_LT(ContrastRatio(Default[4].Text, Default[4].Background), 4.5);
}

// Along a straight line: the prey solid, the mid-level species in even dashes, the top predator in
// long and short dashes; each with its mark every MarkSpacing pixels from its first one.
TEST(PlotLook, EachSpeciesHasItsOwnDashesAndMarksAlongItsLine) {
    const TLookScope Scope(LookWith(true, false, false));
    constexpr int Width = 400, Y = 50;
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        const TCurveStyle Style = SpeciesCurve(s, SpeciesColour(s));
        QImage Image = PaperImage(Width, 100);
        {
            QPainter Painter(&Image);
            std::vector<QPoint> Points;
            for (int x = 0; x < Width; x += 3) {
                Points.emplace_back(x, Y);
            }
            Polyline(Painter, Points, Style);
        }
        const int Row = CoveredRow(Image, Y, Style.Colour);
        ASSERT_GE(Row, 0);
        // Between the marks, so that they do not fill the gaps.
        std::vector<int> Runs;
        std::vector<int> Gaps;
        const int From = static_cast<int>(Style.FirstMark) + MarkSize,
                  To = From + static_cast<int>(MarkSpacing) - 2 * MarkSize;
        Runs = RunsAlongRow(Image, Row, From, To, Style.Colour);
        const std::vector<int> PaperRuns = RunsAlongRow(Image, Row, From, To, Paper());
        if (s == 0) {
            EXPECT_EQ(Runs, std::vector<int>{To - From + 1});
        } else if (s == 1) {
            ASSERT_GE(Runs.size(), 2u);
            for (std::size_t i = 1; i + 1 < Runs.size(); ++i) {
                EXPECT_EQ(Runs[i], 10); // 5 pen widths
            }
            ASSERT_FALSE(PaperRuns.empty());
            EXPECT_EQ(*std::max_element(PaperRuns.begin(), PaperRuns.end()), 6);
        } else {
            ASSERT_GE(Runs.size(), 3u);
            EXPECT_EQ(*std::max_element(Runs.begin(), Runs.end()), 12);
            EXPECT_EQ(*std::min_element(Runs.begin() + 1, Runs.end() - 1), 2);
        }
        // The marks reach above the line, where the line itself never does: there and only there.
        const int Above = Y - MarkSize / 2;
        for (int x = 0; x < Width; ++x) {
            bool NearMark = false;
            for (double At = Style.FirstMark; At < Width; At += MarkSpacing) {
                NearMark = NearMark || std::abs(x - At) <= MarkSize / 2 + 1;
            }
            if (!NearMark) {
                EXPECT_EQ(Image.pixelColor(x, Above), Paper()) << "column " << x;
            }
        }
        for (double At = Style.FirstMark; At < Width - MarkSize; At += MarkSpacing) {
            EXPECT_FALSE(RunsAlongRow(Image, Above, static_cast<int>(At) - MarkSize / 2 - 1,
                                      static_cast<int>(At) + MarkSize / 2 + 1, Style.Colour)
                             .empty())
                << "mark at " << At;
        }
        // The square is hollow, the others filled.
        const QColor Inside = Image.pixelColor(static_cast<int>(Style.FirstMark), Y - 2);
        EXPECT_EQ(Inside == Style.Colour, s != 1);
    }
}

// With the setting, the graph of sample 7 draws the same curves with gaps and marks, and a piece of
// each curve after each name in the legend; without it, nothing of that.
TEST(PlotLook, TheGraphWithMarksHasDashedCurvesAndSamplesInTheLegend) {
    const TSampleRun Run = RunSample(7);
    const QImage Plain = GraphOf(Run, TPlotLook{});
    const QImage Marked = GraphOf(Run, LookWith(true, false, false));
    // Solid, the prey keeps its curve's pixels and gains its dots.
    EXPECT_GT(CountColour(Marked, PlotArea, clBlue), CountColour(Plain, PlotArea, clBlue));
    // Dashed, the others lose some of theirs to the gaps.
    for (const QColor& Colour : {clFuchsia, clRed}) {
        int Kept = 0, Drawn = 0;
        for (int y = PlotArea.top(); y <= PlotArea.bottom(); ++y) {
            for (int x = PlotArea.left(); x <= PlotArea.right(); ++x) {
                if (Plain.pixelColor(x, y) == Colour) {
                    ++Drawn;
                    Kept += Marked.pixelColor(x, y) == Colour;
                }
            }
        }
        ASSERT_GT(Drawn, 1000);
        EXPECT_LT(Kept, 0.9 * Drawn) << Colour.name().toStdString();
        EXPECT_GT(Kept, 0.3 * Drawn) << Colour.name().toStdString();
    }
    // The legend: right of each name, its curve's colour in the marked graph only.
    const QFontMetrics Metrics(PlotFont(), &const_cast<QImage&>(Plain));
    const std::string* Names[] = {&Run.Parameters.Name1, &Run.Parameters.Name2, &Run.Parameters.Name3};
    int Row = 2;
    for (std::size_t s = 0; s < 3; ++s) {
        const int NameEnd = 6 + Metrics.horizontalAdvance(QString::fromStdString(*Names[s]));
        const QRect Sample(NameEnd + 2, Row, 40, 14);
        EXPECT_EQ(CountColour(Plain, Sample, SpeciesColour(s)), 0) << s;
        EXPECT_GT(CountColour(Marked, Sample, SpeciesColour(s)), 30) << s;
        Row += 15;
    }
}

// In high contrast: no pixel in the usual fuchsia or red, the curves in the darker colours and
// twice as wide.
TEST(PlotLook, TheGraphInHighContrastHasDarkerColoursAndCurvesTwiceAsWide) {
    const TSampleRun Run = RunSample(7);
    const QImage Plain = GraphOf(Run, TPlotLook{});
    const TPlotLook High = LookWith(false, true, false);
    const QImage Contrast = GraphOf(Run, High);
    const QRect Whole = Contrast.rect();
    EXPECT_EQ(CountColour(Contrast, Whole, clFuchsia), 0);
    EXPECT_EQ(CountColour(Contrast, Whole, clRed), 0);
    const TLookScope Scope(High);
    for (std::size_t s = 0; s < 3; ++s) {
        const QColor Usual[] = {clBlue, clFuchsia, clRed};
        const double Ratio = double(CountColour(Contrast, PlotArea, SpeciesColour(s))) /
                             CountColour(Plain, PlotArea, Usual[s]);
        // Overlaps between the curves keep it from being exactly two.
        EXPECT_GT(Ratio, 1.5) << s;
        EXPECT_LT(Ratio, 2.5) << s;
    }
}

// The observed counts: each species' square by default; with marks, its own mark, so that the
// prey's counts (dots) leave the square's corners empty and the mid-level species' (hollow squares)
// its middle.
TEST(PlotLook, ObservedCountsTakeTheSpeciesMarksWithTheSetting) {
    TObservations Observed;
    Observed.Times = {10};
    Observed.HasCounts = {true, true, false};
    Observed.Counts = {std::vector<double>{50}, std::vector<double>{50}, std::vector<double>{}};
    const TPlotRect Rect{0, 100, 0, 100};
    for (const bool Marks : {false, true}) {
        SCOPED_TRACE(Marks);
        const TLookScope Scope(LookWith(Marks, false, false));
        for (std::size_t s = 0; s < 2; ++s) {
            TObservations One = Observed;
            One.HasCounts = {s == 0, s == 1, false};
            QImage Image = PaperImage(110, 110);
            {
                QPainter Painter(&Image);
                DrawObservationMarkers(Painter, Rect, 100, 100, One);
            }
            const QPoint Centre(PlotX(Rect, 10, 100), PlotY(Rect, 50, 100));
            const int Half = Marks ? MarkSize / 2 : ObservationMarkerSize / 2;
            const QColor Corner = Image.pixelColor(Centre + QPoint(-Half, -Half));
            const QColor Middle = Image.pixelColor(Centre);
            if (!Marks) {
                EXPECT_EQ(Corner, Ink()) << s;
                EXPECT_EQ(Middle, SpeciesColour(s)) << s;
            } else if (s == 0) {
                EXPECT_EQ(Corner, Paper());
                EXPECT_EQ(Middle, SpeciesColour(0));
            } else {
                EXPECT_EQ(Corner, SpeciesColour(1));
                EXPECT_EQ(Middle, Paper());
            }
        }
    }
}
