// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing steps of the plot on a bare bitmap of the graph window's size.
#include "plot/run_plot.h"

#include "plot/run_axis.h"
#include "plot/zoomed_plot.h"

#include <QBrush>
#include <QFontInfo>
#include <QPen>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>

namespace {

constexpr int Width = 1140, Height = 600;
constexpr int Left = GraphPlot.Left, Right = GraphPlot.Right, Top = GraphPlot.Top, Bottom = GraphPlot.Bottom;

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Fuchsia = qRgb(255, 0, 255);
const QRgb Red = qRgb(255, 0, 0);

QImage WhiteImage(int ImageWidth, int ImageHeight) {
    QImage Image(ImageWidth, ImageHeight, QImage::Format_RGB32);
    Image.fill(White);
    return Image;
}

// The painter's settings that a drawing step must give back to its caller.
struct TPainterSettings {
    QPen Pen;
    QBrush Brush;
    QFont Font;
    QPainter::RenderHints Hints;
    bool operator==(const TPainterSettings& Other) const {
        return Pen == Other.Pen && Brush == Other.Brush && Font == Other.Font && Hints == Other.Hints;
    }
};

TPainterSettings SettingsOf(const QPainter& Painter) {
    return {Painter.pen(), Painter.brush(), Painter.font(), Painter.renderHints()};
}

// Runs a drawing step on Image with a painter set up unlike anything the plot uses (a wide green
// pen, a yellow brush, a large font, antialiasing): the step draws as always and, unless it is one
// of the primitives, which set what they draw with, gives the settings back.
template <typename TStep> void DrawOn(QImage& Image, TStep&& Step, bool KeepsSettings = true) {
    QPainter Painter(&Image);
    Painter.setPen(QPen(Qt::green, 7));
    Painter.setBrush(Qt::yellow);
    QFont Large = Painter.font();
    Large.setPixelSize(31);
    Painter.setFont(Large);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    const TPainterSettings Before = SettingsOf(Painter);
    Step(Painter);
    if (KeepsSettings) {
        EXPECT_TRUE(SettingsOf(Painter) == Before) << "the step left the painter's settings changed";
    }
}

std::vector<int> ColumnsInColour(const QImage& Image, int Row, QRgb Colour) {
    std::vector<int> Columns;
    for (int x = 0; x < Image.width(); ++x) {
        if (Image.pixel(x, Row) == Colour) {
            Columns.push_back(x);
        }
    }
    return Columns;
}

std::vector<int> RowsInColour(const QImage& Image, int Column, QRgb Colour, int FromRow, int ToRow) {
    std::vector<int> Rows;
    for (int y = FromRow; y <= ToRow; ++y) {
        if (Image.pixel(Column, y) == Colour) {
            Rows.push_back(y);
        }
    }
    return Rows;
}

std::vector<int> Range(int First, int Last) {
    std::vector<int> Values;
    for (int v = First; v <= Last; ++v) {
        Values.push_back(v);
    }
    return Values;
}

int CountOf(const QImage& Image, QRgb Colour) {
    int Count = 0;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            Count += Image.pixel(x, y) == Colour;
        }
    }
    return Count;
}

// Text has its top left corner at (X, Y): the box of the text there holds exactly the pixels of the
// same text drawn at the corner of a blank bitmap, in its colour and nothing else (left of RightEnd).
void ExpectTextAt(const QImage& Image, int X, int Y, const QString& Text, const QColor& Colour,
                  int RightEnd = INT_MAX) {
    QImage Alone = WhiteImage(300, 40);
    {
        QPainter Painter(&Alone);
        TextOut(Painter, 0, 0, Text, Colour);
    }
    int InkRight = -1, InkBottom = -1, Ink = 0;
    for (int y = 0; y < Alone.height(); ++y) {
        for (int x = 0; x < Alone.width(); ++x) {
            if (Alone.pixel(x, y) != White) {
                ASSERT_EQ(Alone.pixel(x, y), Colour.rgb());
                InkRight = std::max(InkRight, x);
                InkBottom = std::max(InkBottom, y);
                ++Ink;
            }
        }
    }
    ASSERT_GT(Ink, 10) << Text.toStdString();
    for (int y = 0; y <= InkBottom; ++y) {
        for (int x = 0; x <= InkRight && X + x < RightEnd; ++x) {
            ASSERT_EQ(Image.pixel(X + x, Y + y), Alone.pixel(x, y))
                << Text.toStdString() << " at " << x << ", " << y;
        }
    }
}

// A run of two samples whose first values are 0 draws no curves but sets the scale maximum.
struct TBareRun {
    TSimulationValues T, N, P, Q;
};

TBareRun ScaleOnly(std::int32_t Years, double ScaleMaximum) {
    return {{0, double(Years)}, {0, ScaleMaximum}, {0, 0}, {0, 0}};
}

QImage DrawCurvesAndTicksOf(const TBareRun& Run, std::int32_t Years) {
    QImage Image = WhiteImage(Width, Height);
    DrawOn(Image, [&](QPainter& Painter) {
        DrawCurvesAndTicks(Painter, static_cast<std::int32_t>(Run.T.size()) - 1, Years, Left, Right, Top,
                           Bottom, Run.T, Run.N, Run.P, Run.Q);
    });
    return Image;
}

TEST(PlotSteps, ClearPlotPaintsTheGivenAreaWhiteWithRightAndBottomEdgesLeftOut) {
    QImage Image = WhiteImage(Width, Height);
    Image.fill(Red);
    DrawOn(Image, [](QPainter& Painter) { ClearPlot(Painter, 100, 50); });
    EXPECT_EQ(Image.pixel(0, 0), White);
    EXPECT_EQ(Image.pixel(99, 49), White);
    EXPECT_EQ(Image.pixel(100, 49), Red);
    EXPECT_EQ(Image.pixel(99, 50), Red);
    DrawOn(Image, [](QPainter& Painter) { ClearPlot(Painter, Width, Height); });
    EXPECT_EQ(CountOf(Image, White), Width * Height);
}

struct TAxesCase {
    int ImageWidth, ImageHeight, Left, Right, Top, Bottom;
};

void PrintTo(const TAxesCase& c, std::ostream* Out) {
    *Out << c.ImageWidth << "x" << c.ImageHeight << " plot " << c.Left << ".." << c.Right << ", " << c.Top
         << ".." << c.Bottom;
}

class PlotAxes : public ::testing::TestWithParam<TAxesCase> {};

TEST_P(PlotAxes, ReachBeyondThePlotRectangleWithYearsUnderTheRightEnd) {
    const TAxesCase c = GetParam();
    QImage Image = WhiteImage(c.ImageWidth, c.ImageHeight);
    DrawOn(Image, [&](QPainter& Painter) {
        DrawAxesAndLegend(Painter, c.Left, c.Right, c.Top, c.Bottom, "", "", "");
    });
    EXPECT_EQ(ColumnsInColour(Image, c.Bottom, Black), Range(c.Left - 20, c.Right + 20));
    EXPECT_EQ(RowsInColour(Image, c.Left, Black, 0, c.ImageHeight - 1), Range(c.Top - 40, c.Bottom + 20));
    for (int Row : {c.Bottom - 1, c.Bottom + 1}) {
        EXPECT_EQ(ColumnsInColour(Image, Row, Black), std::vector<int>{c.Left}) << Row;
    }
    ExpectTextAt(Image, c.Right - 15, c.Bottom + 7, QStringLiteral("[Years]"), clBlack);
}

INSTANTIATE_TEST_SUITE_P(LaidOutAndOther, PlotAxes,
                         ::testing::Values(TAxesCase{Width, Height, Left, Right, Top, Bottom},
                                           TAxesCase{400, 300, 30, 300, 50, 200}));

TEST(PlotSteps, LaidOutAxesAndYearsCaptionStandWhereTheirPixelsAre) {
    QImage Image = WhiteImage(Width, Height);
    DrawOn(Image,
           [](QPainter& Painter) { DrawAxesAndLegend(Painter, Left, Right, Top, Bottom, "", "", ""); });
    EXPECT_EQ(ColumnsInColour(Image, 560, Black), Range(50, 1120));
    EXPECT_EQ(RowsInColour(Image, 70, Black, 0, Height - 1), Range(20, 580));
    ExpectTextAt(Image, 1085, 567, QStringLiteral("[Years]"), clBlack);
}

struct TLegendCase {
    std::string Name1, Name2, Name3;
    std::vector<std::pair<QString, QColor>> Rows; // at 2, 17, 32
};

void PrintTo(const TLegendCase& c, std::ostream* Out) {
    *Out << "'" << c.Name1 << "' '" << c.Name2 << "' '" << c.Name3 << "'";
}

class PlotLegend : public ::testing::TestWithParam<TLegendCase> {};

TEST_P(PlotLegend, NamesOfThePresentSpeciesStandInConsecutiveRowsInTheirColours) {
    const TLegendCase& c = GetParam();
    QImage Image = WhiteImage(Width, Height);
    DrawOn(Image, [&](QPainter& Painter) {
        DrawAxesAndLegend(Painter, Left, Right, Top, Bottom, c.Name1, c.Name2, c.Name3);
    });
    int Row = 2;
    for (const auto& [Name, Colour] : c.Rows) {
        ExpectTextAt(Image, 6, Row, Name, Colour, Left - 1);
        Row += 15;
    }
    // The row after the last name stays empty.
    for (int y = Row + 3; y <= Row + 14; ++y) {
        for (int x = 0; x < Left - 1; ++x) {
            ASSERT_EQ(Image.pixel(x, y), White) << x << ", " << y;
        }
    }
    for (const QColor& Absent : {clBlue, clFuchsia, clRed}) {
        const bool Listed =
            std::any_of(c.Rows.begin(), c.Rows.end(), [&](const auto& r) { return r.second == Absent; });
        if (!Listed) {
            EXPECT_EQ(CountOf(Image, Absent.rgb()), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Species, PlotLegend,
    ::testing::Values(
        TLegendCase{"mouse", "snake", "falcon", {{"mouse", clBlue}, {"snake", clFuchsia}, {"falcon", clRed}}},
        TLegendCase{"", "snake", "falcon", {{"snake", clFuchsia}, {"falcon", clRed}}},
        TLegendCase{"mouse", "", "falcon", {{"mouse", clBlue}, {"falcon", clRed}}},
        TLegendCase{"", "", "falcon", {{"falcon", clRed}}},
        TLegendCase{"mouse", "", "", {{"mouse", clBlue}}}));

struct TTimeTickCase {
    std::int32_t Years;
    std::int32_t Step;
    std::vector<int> FirstX, LastX; // the first and last tick columns
    std::size_t Count;
    int FirstValue, LastValue;
};

void PrintTo(const TTimeTickCase& c, std::ostream* Out) {
    *Out << c.Years << " years";
}

class PlotTimeTicks : public ::testing::TestWithParam<TTimeTickCase> {};

TEST_P(PlotTimeTicks, StepThroughThePeriodWithoutTicksAtItsEnds) {
    const TTimeTickCase& c = GetParam();
    EXPECT_EQ(TimeTickStep(c.Years), c.Step);
    const QImage Image = DrawCurvesAndTicksOf(ScaleOnly(c.Years, 1000), c.Years);
    // Below the axis row only the ticks are black.
    const std::vector<int> Ticks = ColumnsInColour(Image, Bottom + 3, Black);
    ASSERT_EQ(Ticks.size(), c.Count);
    EXPECT_EQ(std::vector<int>(Ticks.begin(), Ticks.begin() + c.FirstX.size()), c.FirstX);
    EXPECT_EQ(std::vector<int>(Ticks.end() - c.LastX.size(), Ticks.end()), c.LastX);
    for (int x : {Ticks.front(), Ticks.back()}) {
        EXPECT_EQ(RowsInColour(Image, x, Black, Bottom - 20, Bottom + 6), Range(Bottom - 5, Bottom + 5)) << x;
    }
    const auto NumberAt = [&](int Value, int x) {
        ExpectTextAt(Image, Value < 10 ? x - 3 : x - 6, Bottom + 7, QString::number(Value), clBlack);
    };
    NumberAt(c.FirstValue, Ticks.front());
    NumberAt(c.LastValue, Ticks.back());
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PlotTimeTicks,
    ::testing::Values(TTimeTickCase{5, 1, {276, 482, 688, 894}, {894}, 4, 1, 4},
                      TTimeTickCase{24, 1, {113, 156, 199}, {971, 1014, 1057}, 23, 1, 23},
                      TTimeTickCase{25, 2, {152, 235, 317}, {894, 976}, 11, 2, 22},
                      // Halves go to the even neighbour: 51.5 -> 52, 154.5 -> 154, 978.5 -> 978.
                      TTimeTickCase{100, 5, {122, 173, 224, 276}, {946, 997, 1048}, 19, 5, 95},
                      TTimeTickCase{250, 20, {152, 235, 317}, {894, 976}, 11, 20, 220}),
    [](const auto& Info) { return "Years" + std::to_string(Info.param.Years); });

// The switch points below are those of the font the program sets, which the plot's texts use.
void ExpectTheProgramsFont() {
    ASSERT_EQ(QFontInfo(PlotFont()).family(), QStringLiteral("Liberation Sans"));
    ASSERT_EQ(QFontInfo(PlotFont()).pixelSize(), 15);
}

// The box of a text: from where it is drawn, as wide as the font advances over it.
struct TTextBox {
    QString Text;
    int Left, Right; // Right exclusive
};

TTextBox TimeNumberBox(const QFontMetrics& Metrics, int Value, int TickX) {
    const int X = TickX - (Value < 10 ? 3 : 6);
    const QString Text = QString::number(Value);
    return {Text, X, X + Metrics.horizontalAdvance(Text)};
}

TTextBox YearsCaptionBox(const QFontMetrics& Metrics) {
    const QString Text = QStringLiteral("[Years]");
    return {Text, Right - 15, Right - 15 + Metrics.horizontalAdvance(Text)};
}

// Each box at least TimeLabelClearance pixels right of the one before.
void ExpectBoxesApart(const std::vector<TTextBox>& Boxes, std::int32_t Years) {
    for (std::size_t k = 1; k < Boxes.size(); ++k) {
        EXPECT_GE(Boxes[k].Left - Boxes[k - 1].Right, TimeLabelClearance)
            << Years << " years: " << Boxes[k - 1].Text.toStdString() << " and "
            << Boxes[k].Text.toStdString();
    }
}

struct TTimeAxisCase {
    std::int32_t Years, Step;
    int FirstValue, FirstX, LastValue, LastX; // the first and last numbers and their tick columns
};

void PrintTo(const TTimeAxisCase& c, std::ostream* Out) {
    *Out << c.Years << " years";
}

class PlotTimeAxis : public ::testing::TestWithParam<TTimeAxisCase> {};

TEST_P(PlotTimeAxis, NumbersKeepClearOfEachOtherAndOfTheCaption) {
    ExpectTheProgramsFont();
    const TTimeAxisCase& c = GetParam();
    QImage Image = DrawCurvesAndTicksOf(ScaleOnly(c.Years, 1000), c.Years);
    const QFontMetrics Metrics(PlotFont(), &Image);
    EXPECT_EQ(TimeAxisStep(c.Years, {Left, Right, Top, Bottom}, Metrics), c.Step);
    // Below the axis row only the ticks are black (the axes are drawn afterwards).
    const std::vector<int> Ticks = ColumnsInColour(Image, Bottom + 3, Black);
    ASSERT_EQ(Ticks.size(), static_cast<std::size_t>((c.Years - c.Step) / c.Step));
    EXPECT_EQ(Ticks.front(), c.FirstX);
    EXPECT_EQ(Ticks.back(), c.LastX);

    std::vector<TTextBox> Boxes;
    for (std::size_t k = 0; k < Ticks.size(); ++k) {
        Boxes.push_back(TimeNumberBox(Metrics, c.Step * static_cast<int>(k + 1), Ticks[k]));
    }
    ASSERT_EQ(Boxes.front().Text, QString::number(c.FirstValue));
    ASSERT_EQ(Boxes.back().Text, QString::number(c.LastValue));
    Boxes.push_back(YearsCaptionBox(Metrics));
    ExpectBoxesApart(Boxes, c.Years);

    // On the picture itself: the caption beside the last number, each in a box of its own.
    DrawOn(Image,
           [](QPainter& Painter) { DrawAxesAndLegend(Painter, Left, Right, Top, Bottom, "", "", ""); });
    for (const TTextBox& Box : {Boxes.front(), Boxes[Boxes.size() - 2], Boxes.back()}) {
        ExpectTextAt(Image, Box.Left, Bottom + 7, Box.Text, clBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PlotTimeAxis,
    ::testing::Values(TTimeAxisCase{5, 1, 1, 276, 4, 894}, TTimeAxisCase{24, 1, 1, 113, 23, 1057},
                      TTimeAxisCase{25, 2, 2, 152, 22, 976}, TTimeAxisCase{249, 10, 10, 111, 230, 1021},
                      TTimeAxisCase{250, 20, 20, 152, 220, 976},
                      // The last period of step 20: its last tick could lie at 529 years, whose
                      // number would end 4 pixels before "[Years]"; at 550 years that is 3.
                      TTimeAxisCase{549, 20, 20, 108, 520, 1046}, TTimeAxisCase{550, 50, 50, 164, 500, 1006},
                      TTimeAxisCase{750, 50, 50, 139, 700, 1031},
                      TTimeAxisCase{1000, 50, 50, 122, 950, 1048}),
    [](const auto& Info) { return "Years" + std::to_string(Info.param.Years); });

// Every period the program accepts, on the laid-out plot, with the tick columns worked out here.
TEST(PlotTimeAxis, EveryPeriodKeepsItsNumbersApartAndTheTableWhereTheyFit) {
    ExpectTheProgramsFont();
    const QImage Device = WhiteImage(1, 1);
    const QFontMetrics Metrics(PlotFont(), &Device);
    std::int32_t Previous = 1;
    std::vector<int> Moved;
    for (std::int32_t Years = 5; Years <= 1000; ++Years) {
        const std::int32_t Step = TimeAxisStep(Years, {Left, Right, Top, Bottom}, Metrics);
        EXPECT_GE(Step, Previous) << Years << " years";
        EXPECT_LE(2 * Step, Years);
        Previous = Step;
        if (Step != TimeTickStep(Years)) {
            Moved.push_back(Years);
        }
        std::vector<TTextBox> Boxes;
        for (int i = Step; i <= Years - Step; i += Step) {
            const int x = Left + static_cast<int>(std::nearbyint(1030.0 * i / Years));
            Boxes.push_back(TimeNumberBox(Metrics, i, x));
        }
        Boxes.push_back(YearsCaptionBox(Metrics));
        // The table's shorter steps are drawn as they always were: from 70 to 74 years its last
        // number of step 2 ends 2 or 3 pixels before "[Years]".
        if (Years < 70 || Years > 74) {
            ExpectBoxesApart(Boxes, Years);
        }
    }
    // The step of the table moves from 550 years on only.
    EXPECT_EQ(Moved, Range(550, 1000));
}

// On a narrower plot the numbers need longer steps, up to 100 and 200 years.
TEST(PlotTimeAxis, ANarrowerPlotTakesLongerSteps) {
    ExpectTheProgramsFont();
    const QImage Device = WhiteImage(1, 1);
    const QFontMetrics Metrics(PlotFont(), &Device);
    const TPlotRect Narrow{30, 330, 50, 200};
    EXPECT_EQ(TimeAxisStep(1000, Narrow, Metrics), 200);
    EXPECT_EQ(TimeAxisStep(500, Narrow, Metrics), 100);
    // The table's shorter steps stay, however crowded.
    EXPECT_EQ(TimeAxisStep(24, Narrow, Metrics), 1);
    EXPECT_EQ(TimeAxisStep(249, Narrow, Metrics), 10);
    // However narrow, one number stays: the step is at most half the period.
    EXPECT_EQ(TimeAxisStep(1000, {30, 60, 50, 200}, Metrics), 500);
    EXPECT_EQ(TimeAxisStep(250, {30, 40, 50, 200}, Metrics), 100);
}

struct TValueTickCase {
    double ScaleMaximum;
    std::vector<int> Rows; // tick rows from the bottom up
};

void PrintTo(const TValueTickCase& c, std::ostream* Out) {
    *Out << "scale maximum " << c.ScaleMaximum;
}

class PlotValueTicks : public ::testing::TestWithParam<TValueTickCase> {};

std::vector<int> EveryTwentyFifthRow() {
    std::vector<int> Rows;
    for (int y = 535; y >= 60; y -= 25) {
        Rows.push_back(y);
    }
    return Rows;
}

TEST_P(PlotValueTicks, CrossTheAxisAtTheRowsOfTheRoundedMaximum) {
    const TValueTickCase& c = GetParam();
    const QImage Image = DrawCurvesAndTicksOf(ScaleOnly(5, c.ScaleMaximum), 5);
    std::vector<int> Rows = RowsInColour(Image, Left + 4, Black, 0, Bottom);
    std::reverse(Rows.begin(), Rows.end());
    EXPECT_EQ(Rows, c.Rows);
    for (int y : c.Rows) {
        EXPECT_EQ(ColumnsInColour(Image, y, Black).back(), Left + 5) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maxima, PlotValueTicks,
    ::testing::Values(
        TValueTickCase{200, EveryTwentyFifthRow()}, TValueTickCase{201, {436, 311, 187, 62}},
        TValueTickCase{1000, EveryTwentyFifthRow()}, TValueTickCase{10000, EveryTwentyFifthRow()},
        // Beyond 10000 the steps of 10, 50, 100, … would give no number a place: round ticks do,
        // up to the largest populations a double holds.
        TValueTickCase{10001, {460, 360, 260, 160, 60}},
        TValueTickCase{1.3e17, {483, 406, 329, 252, 175, 98}},
        TValueTickCase{1e308, {510, 460, 410, 360, 310, 260, 210, 160, 110, 60}},
        TValueTickCase{150, {527, 493, 460, 427, 393, 360, 327, 293, 260, 227, 193, 160, 127, 93, 60}},
        // Row 41 is the highest drawn, row 40 is left out.
        TValueTickCase{
            183,
            {533, 505, 478, 451, 423, 396, 369, 341, 314, 287, 259, 232, 205, 177, 150, 123, 96, 68, 41}},
        TValueTickCase{173,
                       {531, 502, 473, 444, 415, 387, 358, 329, 300, 271, 242, 213, 184, 155, 126, 98, 69}},
        TValueTickCase{5, {}}, TValueTickCase{9.4, {}}, TValueTickCase{9.5, {60}}, TValueTickCase{0.6, {}},
        TValueTickCase{0.5, {}}, TValueTickCase{0.25, {}}));

TEST(PlotSteps, ValueTickStepsFollowOneAndFiveTimesThePowersOfTen) {
    const std::pair<double, double> Cases[] = {{0.3, 10},     {200, 10},      {200.5, 50}, {1000, 50},
                                               {1001, 100},   {2000, 100},    {2001, 500}, {10000, 500},
                                               {10001, 1000}, {100001, 10000}};
    for (const auto& [Maximum, Step] : Cases) {
        EXPECT_EQ(ValueTickStep(Maximum), Step) << Maximum;
    }
}

TEST(PlotSteps, ValueTickNumbersStandLeftOfTheirTicks) {
    const QImage Image = DrawCurvesAndTicksOf(ScaleOnly(5, 10000), 5);
    // The padded numbers reach into the ticks; they are compared up to the ticks' left end.
    ExpectTextAt(Image, 20, 535 - 8, AxisLabel(500), clBlack, Left - 5);
    ExpectTextAt(Image, 20, 60 - 8, AxisLabel(10000), clBlack, Left - 5);
}

// Populations beyond 10000 get round numbers right-aligned against their ticks, large ones written
// as powers of ten: falcons of 1.3·10¹⁷ (N0 = 10¹²) and counts of 10³⁰⁸.
TEST(PlotSteps, LargePopulationsGetRoundNumbersInPowersOfTen) {
    const QFontMetrics Metrics(PlotFont());
    const struct {
        double ScaleMaximum;
        int Row;
        QString Text;
    } Cases[] = {{1.3e17, 175, QString::fromUtf8("10\u00b9\u2077")},
                 {1.3e17, 98, QString::fromUtf8("1.2\u00b710\u00b9\u2077")},
                 {1e308, 60, QString::fromUtf8("10\u00b3\u2070\u2078")},
                 {10001, 260, QStringLiteral("6000")}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text.toStdString());
        const QImage Image = DrawCurvesAndTicksOf(ScaleOnly(5, Case.ScaleMaximum), 5);
        ExpectTextAt(Image, Left - 8 - Metrics.horizontalAdvance(Case.Text), Case.Row - Metrics.height() / 2,
                     Case.Text, clBlack, Left - 5);
    }
}

TEST(PlotSteps, AxisLabelPadsWithTwoBlanksPerMissingDigit) {
    const std::pair<double, const char*> Cases[] = {
        {5, "          5"},  {10, "        10"},   {500, "      500"},
        {10000, "  10000"},  {123456, "123456"},   {1234567, "1234567"},
        {9.5, "        10"}, {10.5, "        10"}, {0, "          0"}};
    for (const auto& [Value, Text] : Cases) {
        EXPECT_EQ(AxisLabel(Value), QString::fromLatin1(Text)) << Value;
    }
}

struct TCurveCase {
    double N0, P0, Q0;
    std::vector<std::pair<int, QRgb>> Rows; // the row of each curve drawn and its colour
    std::vector<QRgb> Missing;
};

void PrintTo(const TCurveCase& c, std::ostream* Out) {
    *Out << c.N0 << ", " << c.P0 << ", " << c.Q0;
}

class PlotCurves : public ::testing::TestWithParam<TCurveCase> {};

TEST_P(PlotCurves, RunFromLeftToRightInTheSpeciesColoursOnOneScale) {
    const TCurveCase& c = GetParam();
    const TBareRun Run{{0, 2.5, 5}, {c.N0, c.N0, c.N0}, {c.P0, c.P0, c.P0}, {c.Q0, c.Q0, c.Q0}};
    const QImage Image = DrawCurvesAndTicksOf(Run, 5);
    for (const auto& [Row, Colour] : c.Rows) {
        // Two pixels wide: the row above belongs to the curve, the one below does not. (The row
        // itself may carry a tick of the vertical axis at the left end.)
        EXPECT_EQ(Image.pixel(600, Row), Colour) << Row;
        EXPECT_EQ(Image.pixel(600, Row - 1), Colour) << Row;
        EXPECT_NE(Image.pixel(600, Row + 1), Colour) << Row;
        EXPECT_EQ(Image.pixel(Left, Row - 1), Colour) << Row;
        EXPECT_EQ(Image.pixel(Right, Row - 1), Colour) << Row;
        EXPECT_EQ(Image.pixel(Right + 2, Row - 1), White) << Row;
    }
    for (QRgb Colour : c.Missing) {
        EXPECT_EQ(CountOf(Image, Colour), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Species, PlotCurves,
    ::testing::Values(TCurveCase{100, 50, 25, {{60, Blue}, {310, Fuchsia}, {435, Red}}, {}},
                      // Only species 2 and 3: the scale is the larger present maximum.
                      TCurveCase{0, 50, 25, {{60, Fuchsia}, {310, Red}}, {Blue}},
                      TCurveCase{8, 0, 0, {{60, Blue}}, {Fuchsia, Red}},
                      // Later species are drawn over earlier ones.
                      TCurveCase{40, 40, 40, {{60, Red}}, {Blue, Fuchsia}}));

TEST(PlotSteps, ASpeciesThatDiesOutRunsOnAlongTheBottomEdge) {
    const TBareRun Run{{0, 2.5, 5}, {100, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    const QImage Image = DrawCurvesAndTicksOf(Run, 5);
    EXPECT_EQ(Image.pixel(Left, Top - 1), Blue);
    EXPECT_EQ(Image.pixel(700, Bottom), Blue);
    EXPECT_EQ(Image.pixel(Right, Bottom), Blue);
}

// The plain way, one line from each point to the next, to hold the strokes against.
QImage CurvePointByPoint(const TSimulationValues& T, const TSimulationValues& S, double Years, double Maximum,
                         int PenWidth) {
    QImage Image = WhiteImage(Width, Height);
    QPainter Painter(&Image);
    const TPlotRect Rect{Left, Right, Top, Bottom};
    for (std::size_t i = 1; i < T.size(); ++i) {
        Line(Painter, PlotX(Rect, T[i - 1], Years), PlotY(Rect, S[i - 1], Maximum), PlotX(Rect, T[i], Years),
             PlotY(Rect, S[i], Maximum), clFuchsia, PenWidth);
    }
    return Image;
}

struct TStrokeCase {
    const char* Name;
    std::int32_t Years;
    double N0, P0, Q0, a, b, c, d, e, f, g;
};

void PrintTo(const TStrokeCase& c, std::ostream* Out) {
    *Out << c.Name;
}

class PlotStrokes : public ::testing::TestWithParam<TStrokeCase> {};

TEST_P(PlotStrokes, CoverTheSamePixelsAsTheCurveDrawnPointByPoint) {
    const TStrokeCase& c = GetParam();
    TTrajectory Run;
    const std::int32_t Points = RunPoints(c.Years);
    ComputeTrajectory({c.N0, c.P0, c.Q0, c.a, c.b, c.c, c.d, c.e, c.f, c.g, Points, c.Years}, Run);
    const double Maximum = ScaleMaximumOf(Run.N, Run.P, Run.Q);
    for (int PenWidth : {CurvePenWidth, AxisPenWidth}) {
        for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
            QImage Image = WhiteImage(Width, Height);
            DrawOn(
                Image,
                [&](QPainter& Painter) {
                    DrawCurve(Painter, {Left, Right, Top, Bottom}, Run.T, c.Years, *Series, Maximum, Points,
                              clFuchsia, PenWidth);
                },
                false);
            const QImage Expected = CurvePointByPoint(Run.T, *Series, c.Years, Maximum, PenWidth);
            ASSERT_GT(CountOf(Expected, Fuchsia), 1030);
            EXPECT_TRUE(Image == Expected) << c.Name << ", pen width " << PenWidth;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PlotStrokes,
    ::testing::Values(TStrokeCase{"cycles", 25, 100, 20, 5, 1, 0.05, 0.5, 0.01, 0.1, 0.2, 0.02},
                      TStrokeCase{"steep cycles", 40, 30, 4, 2, 2.5, 0.4, 1.2, 0.05, 0.3, 0.8, 0.15},
                      TStrokeCase{"long run", 200, 100, 20, 5, 1, 0.05, 0.5, 0.01, 0.1, 0.2, 0.02}),
    [](const auto& Info) {
        std::string Name = Info.param.Name;
        std::replace(Name.begin(), Name.end(), ' ', '_');
        return Name;
    });

TEST(PlotSteps, DrawRunPlotDrawsTheThreeStepsInOrderOverWhatTheImageHeld) {
    const TModelParameters p{"mouse", "snake", "falcon", 100, 20, 5, 1, 0.05, 0.5, 0.01, 0.1, 0.2, 0.02, 25};
    const TTrajectory Run = ComputeRun(p);
    QImage Image = WhiteImage(Width, Height);
    Image.fill(qRgb(0, 255, 0));
    DrawRunPlot(Image, {Left, Right, Top, Bottom}, p, Run);

    QImage Expected = WhiteImage(Width, Height);
    DrawOn(Expected, [&](QPainter& Painter) {
        ClearPlot(Painter, Width, Height);
        DrawAxesAndLegend(Painter, Left, Right, Top, Bottom, p.Name1, p.Name2, p.Name3);
        DrawCurvesAndTicks(Painter, 25 * SamplesPerYear, 25, Left, Right, Top, Bottom, Run.T, Run.N, Run.P,
                           Run.Q);
    });
    EXPECT_EQ(CountOf(Image, qRgb(0, 255, 0)), 0);
    for (QRgb Colour : {Blue, Fuchsia, Red}) {
        EXPECT_GT(CountOf(Image, Colour), Right - Left);
    }
    EXPECT_TRUE(Image == Expected);
}

} // namespace

// A pixel column read back as a value on the horizontal scale, as the graph's cursor reads the time:
// the inverse of PlotX, so the value at each column maps onto that column again.
TEST(PlotXValue, ReadsBackEveryColumnOfThePlot) {
    for (const double Years : {5.0, 50.0, 1000.0}) {
        for (int x = GraphPlot.Left; x <= GraphPlot.Right; ++x) {
            EXPECT_EQ(PlotX(GraphPlot, PlotXValue(GraphPlot, x, Years), Years), x) << Years << " " << x;
        }
    }
    EXPECT_EQ(PlotXValue(GraphPlot, GraphPlot.Left, 50), 0);
    EXPECT_EQ(PlotXValue(GraphPlot, GraphPlot.Right, 50), 50);
}

// A zoomed time axis numbers round times wherever they fall: whatever the view, no number reaches
// into the room "[Years]" takes at the axis' end, however near its tick stands to that end (the
// numbers 12 to 26 pixels before it are the ones a centred number reaches over).
TEST(ZoomedTimeAxis, NoNumberStandsOverTheYearsCaption) {
    const TPlotRect Rect{70, 1100, 60, 560};
    const int CaptionLeft = Rect.Right - YearsCaptionInset;
    int NumbersNearTheEnd = 0;
    for (int Shift = 0; Shift < 400; ++Shift) {
        // Ten years shown, from a start that moves the ticks by a tenth of a pixel at a time.
        const double First = 2 + Shift * 0.001;
        const TViewMapping Map{Rect, First, First + 10, 0, 100};
        QImage Image(1140, 600, QImage::Format_RGB32);
        Image.fill(Qt::white);
        {
            QPainter Painter(&Image);
            DrawTimeTicksInView(Painter, Map, '.');
        }
        bool Near = false;
        for (int x = CaptionLeft - 30; x < CaptionLeft; ++x) {
            for (int y = Rect.Bottom + 7; y < Rect.Bottom + 25; ++y) {
                Near = Near || qGray(Image.pixel(x, y)) < 128;
            }
        }
        NumbersNearTheEnd += Near;
        for (int x = CaptionLeft - TimeLabelClearance + 1; x < 1140; ++x) {
            for (int y = Rect.Bottom + 7; y < Rect.Bottom + 25; ++y) {
                ASSERT_GE(qGray(Image.pixel(x, y)), 128) << "view from " << First << ", column " << x;
            }
        }
    }
    // The views did put numbers close before the caption.
    EXPECT_GT(NumbersNearTheEnd, 0);
}
