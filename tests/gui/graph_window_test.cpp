// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window and the main window's Graph command, on the real widgets.
#include "gui_fixture.h"
#include "plot/run_plot.h"
#include "windows/zrv_graph.h"

#include <QTest>

namespace {

// Runs the Graph command through the real input edits and button, then compares what the graph
// window shows with expected texts, pixels and freshly computed runs. The path is the same in the
// tests: inputs are filled, the button is clicked, and labels, picture, parameters and trajectory
// are read back from the window. Snapshots taken before a command and compared after it show what
// a close or a refused input leaves untouched. The parameterised suites inherit the same start, so
// each case gets newly created windows.
class GraphWindow : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }

    // The click is handled before this returns, so a caller can check the window straight away.
    // Inputs stay in the edits, which lets a test click the button again for the same run.
    void Graph(const QStringList& Inputs) {
        FillInputs(Inputs);
        Click(fZRV->btGraph);
    }

    // What the window shows of a run.
    struct TShown {
        QString Title, Rates;
        QImage Picture;
        bool Visible;
    };
    // Works on a hidden window too, since the labels keep their text and the picture is painted
    // into an image rather than read off the screen.
    TShown Shown() const {
        return {fZRVG->stTitle->text(), fZRVG->stLV->text(), ShownPixels(fZRVG->imGraph), fZRVG->isVisible()};
    }
    static void ExpectSame(const TShown& Now, const TShown& Before) {
        EXPECT_EQ(Now.Title, Before.Title);
        EXPECT_EQ(Now.Rates, Before.Rates);
        EXPECT_TRUE(Now.Picture == Before.Picture);
        EXPECT_EQ(Now.Visible, Before.Visible);
    }
};

// Inputs of ThreeSpeciesInputs with other initial populations.
QStringList WithPopulations(const QString& N0, const QString& P0, const QString& Q0,
                            const QString& Years = QStringLiteral("5")) {
    // Indices 3, 4 and 5 are the initial populations in the order of the input fields; names,
    // rates and period keep their values.
    QStringList Inputs = ThreeSpeciesInputs(Years);
    Inputs[3] = N0;
    Inputs[4] = P0;
    Inputs[5] = Q0;
    return Inputs;
}

// The picture of a run drawn by the three steps on a bitmap of its own.
QImage PlotOf(const TModelParameters& Run) {
    const std::int32_t Points = Run.Years * SamplesPerYear;
    const TTrajectory Trajectory = ComputeRun(Run);
    QImage Image(1140, 600, QImage::Format_RGB32);
    QPainter Painter(&Image);
    // A new QImage holds undefined pixels, so the clearing has to come before the axes and curves
    // or the comparison with the window would be random.
    ClearPlot(Painter, 1140, 600);
    DrawAxesAndLegend(Painter, 70, 1100, 60, 560, Run.Name1, Run.Name2, Run.Name3);
    // Curves go on last and cover the axes where they meet. The order matters, because callers
    // compare the result pixel by pixel.
    DrawCurvesAndTicks(Painter, Points, Run.Years, 70, 1100, 60, 560, Trajectory.T, Trajectory.N,
                       Trajectory.P, Trajectory.Q);
    return Image;
}

// The positions along a row or a column of the pixels in Colour, or of those not in Colour.
std::vector<int> PixelsAlong(const QImage& Image, bool Row, int At, QRgb Colour, bool Matching = true) {
    std::vector<int> Positions;
    const int Length = Row ? Image.width() : Image.height();
    for (int i = 0; i < Length; ++i) {
        // With Row set, At is the fixed y and i runs over x; otherwise At is the fixed x and i
        // runs over y. Comparing the match with Matching turns the same loop into a search for
        // every pixel of another colour when Matching is false.
        if ((Image.pixel(Row ? i : At, Row ? At : i) == Colour) == Matching) {
            Positions.push_back(i);
        }
    }
    return Positions;
}

// Both ends are included: Range(50, 1120) holds 1071 values. It is empty when First is above Last.
std::vector<int> Range(int First, int Last) {
    std::vector<int> Values;
    for (int v = First; v <= Last; ++v) {
        Values.push_back(v);
    }
    return Values;
}

TEST_F(GraphWindow, IsLaidOutAsDesignedAndHiddenAtStart) {
    EXPECT_FALSE(fZRVG->isVisible());
    EXPECT_EQ(fZRVG->windowTitle(),
              QString::fromUtf8("Biology simulation: 3-species predator\u2013prey model"));
    EXPECT_EQ(fZRVG->size(), QSize(1162, 752));
    EXPECT_EQ(fZRVG->pos(), QPoint(131, 20));
    const Qt::WindowFlags Flags = fZRVG->windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);

    // The picture and the Close button share a right edge: 10 + 1140 and 1056 + 94 are both 1150.
    const std::tuple<QWidget*, QRect> Placements[] = {
        {fZRVG->stTitle, {10, 10, 542, 26}},
        {fZRVG->stLV, {10, 50, 918, 26}},
        {fZRVG->btClose, {1056, 712, 94, 31}},
        {fZRVG->imGraph, {10, 96, 1140, 600}},
    };
    for (const auto& [Control, Geometry] : Placements) {
        EXPECT_EQ(Control->geometry(), Geometry) << Control->objectName().toStdString();
    }
    EXPECT_EQ(fZRVG->stTitle->font().pixelSize(), 17);
    EXPECT_TRUE(fZRVG->stTitle->font().bold());
    EXPECT_EQ(fZRVG->stLV->font().pixelSize(), 17);
    EXPECT_FALSE(fZRVG->stLV->font().bold());
    EXPECT_EQ(fZRVG->btClose->text(), "Close");

    // The bitmap has the image's size and starts out white.
    EXPECT_EQ(fZRVG->ShownPicture().size(), QSize(1140, 600));
    EXPECT_EQ(ShownPixels(fZRVG->imGraph).size(), QSize(1140, 600));
    QImage White(1140, 600, QImage::Format_RGB32);
    White.fill(Qt::white);
    EXPECT_EQ(ShownPixels(fZRVG->imGraph).convertToFormat(QImage::Format_RGB32), White);

    // The plot rectangle 70..1100 by 60..560, where the axes cross: the horizontal axis reaches 20
    // pixels beyond it on both sides, the vertical one 40 above and 20 below (where the curves start
    // on it, they cover it).
    Graph(ThreeSpeciesInputs());
    const QImage Picture = ShownPixels(fZRVG->imGraph);
    // 70 - 20 = 50 and 1100 + 20 = 1120. Equality with the full range means the line has no gap
    // and no other black pixel lies in that row.
    EXPECT_EQ(PixelsAlong(Picture, true, 560, qRgb(0, 0, 0)), Range(50, 1120));
    // 60 - 40 = 20 and 560 + 20 = 580. The search is for pixels that are not white, because curve
    // colours may replace black on this axis.
    EXPECT_EQ(PixelsAlong(Picture, false, 70, qRgb(255, 255, 255), false), Range(20, 580));
    // The column check accepts any colour but white, so the two ends, clear of the curves, are
    // checked for black separately.
    EXPECT_EQ(Picture.pixel(70, 20), qRgb(0, 0, 0));
    EXPECT_EQ(Picture.pixel(70, 580), qRgb(0, 0, 0));
}

TEST_F(GraphWindow, GraphShowsTheRunModelesslyInFront) {
    Graph(ThreeSpeciesInputs(QStringLiteral("25")));
    EXPECT_TRUE(Dialogs.Messages.empty());
    ASSERT_TRUE(fZRVG->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(fZRVG));
    // No modal widget and an enabled main window together show that the graph window does not
    // block its owner.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(fZRV->isEnabled());
    // The expected picture is computed and drawn apart from the window, so this covers the whole
    // way from the input texts to the pixels.
    EXPECT_TRUE(ShownPixels(fZRVG->imGraph) == PlotOf(fZRV->CurrentParameters()));
    EXPECT_TRUE(ShownPixels(fZRVG->imGraph) == fZRVG->ShownPicture());
    // The window keeps the run it shows: the whole run of the inputs read.
    EXPECT_EQ(fZRVG->ShownParameters().Years, 25);
    // 25 years give 25 * 240 = 6000 steps and 6001 samples, as the start counts as one.
    EXPECT_EQ(fZRVG->ShownTrajectory().T.size(), 25u * 240 + 1);
    EXPECT_EQ(fZRVG->ShownTrajectory().N, ComputeRun(fZRV->CurrentParameters()).N);
}

TEST_F(GraphWindow, CloseHidesTheWindowWhichKeepsItsPictureUntilTheNextGraph) {
    Graph(ThreeSpeciesInputs());
    const TShown Before = Shown();
    Click(fZRVG->btClose);
    EXPECT_FALSE(fZRVG->isVisible());
    // Only the visibility may differ from the snapshot, so the expected value is the old one with
    // false in its last place.
    ExpectSame(Shown(), {Before.Title, Before.Rates, Before.Picture, false});

    Click(fZRV->btGraph); // the same inputs: the same picture, drawn anew
    ExpectSame(Shown(), Before);
    fZRVG->close(); // the close box does what Close does
    EXPECT_FALSE(fZRVG->isVisible());
    EXPECT_EQ(fZRVG->stTitle->text(), Before.Title);
}

struct TTitleCase {
    const char *N0, *P0, *Q0, *Title;
};

// GoogleTest finds this by the parameter's type and uses it to describe a failing case; it must
// stay in the namespace of TTitleCase to be found.
void PrintTo(const TTitleCase& c, std::ostream* Out) {
    *Out << c.N0 << ", " << c.P0 << ", " << c.Q0;
}

class GraphTitles : public GraphWindow, public ::testing::WithParamInterface<TTitleCase> {};

TEST_P(GraphTitles, NameTheSpeciesTakingPart) {
    const TTitleCase& c = GetParam();
    Graph(WithPopulations(c.N0, c.P0, c.Q0));
    ASSERT_TRUE(fZRVG->isVisible());
    EXPECT_EQ(fZRVG->stTitle->text(), QString::fromUtf8(c.Title));
}

// Three species, each present or absent, make eight combinations; the seven with at least one
// species present are listed.
INSTANTIATE_TEST_SUITE_P(
    Populations, GraphTitles,
    ::testing::Values(TTitleCase{"100", "20", "5", "3-species predator-prey model."},
                      TTitleCase{"100", "0", "0",
                                 "3-species predator-prey model (lowest-level species only)."},
                      TTitleCase{"0", "20", "0", "3-species predator-prey model (mid-level species only)."},
                      TTitleCase{"0", "0", "5", "3-species predator-prey model (top-level species only)."},
                      TTitleCase{"0", "20", "5", "3-species predator-prey model (no lowest-level species)."},
                      TTitleCase{"100", "0", "5", "3-species predator-prey model (no mid-level species)."},
                      TTitleCase{"100", "20", "0", "3-species predator-prey model (no top-level species)."}));

// An absent species takes its rates with it: species 1 alone keeps only a, and without species 1
// the rates a, b and d become 0. The cases run in one window, so each line must also replace the
// one before.
TEST_F(GraphWindow, RatesLineShowsTheRatesAfterTheReduction) {
    const std::pair<QStringList, const char*> Cases[] = {
        {ThreeSpeciesInputs(), "Lotka-Volterra values:  a=1  b=0.05  c=0.5  d=0.01  e=0.1  f=0.2  g=0.02"},
        {WithPopulations("100", "0", "0"), "Lotka-Volterra values:  a=1  b=0  c=0  d=0  e=0  f=0  g=0"},
        {WithPopulations("0", "20", "5"),
         "Lotka-Volterra values:  a=0  b=0  c=0.5  d=0  e=0.1  f=0.2  g=0.02"},
    };
    for (const auto& [Inputs, Rates] : Cases) {
        Graph(Inputs);
        EXPECT_EQ(fZRVG->stLV->text(), Rates);
    }
}

TEST_F(GraphWindow, RatesLineUsesTheDecimalSeparatorOfTheLocale) {
    // The windows already exist when the default locale changes, so the separator has to be looked
    // up when the inputs are read and the line is written. TearDown puts the old locale back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList Inputs = ThreeSpeciesInputs();
    // Only b and c are typed with a comma. The other rates keep their point, and the run must
    // still be accepted and show them with commas.
    Inputs[7] = QStringLiteral("0,05");
    Inputs[8] = QStringLiteral("1,25");
    Graph(Inputs);
    ASSERT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(fZRVG->stLV->text(),
              "Lotka-Volterra values:  a=1  b=0,05  c=1,25  d=0,01  e=0,1  f=0,2  g=0,02");
}

TEST_F(GraphWindow, TheLegendAndCurvesFollowTheSpeciesPresent) {
    Graph(WithPopulations("0", "20", "5", QStringLiteral("25")));
    const QImage Picture = ShownPixels(fZRVG->imGraph);
    int Blue = 0, Fuchsia = 0, Red = 0;
    for (int y = 0; y < Picture.height(); ++y) {
        for (int x = 0; x < Picture.width(); ++x) {
            // Each comparison adds 1 or 0, and only exact colours count, so blended edge pixels
            // would not be included.
            Blue += Picture.pixel(x, y) == qRgb(0, 0, 255);
            Fuchsia += Picture.pixel(x, y) == qRgb(255, 0, 255);
            Red += Picture.pixel(x, y) == qRgb(255, 0, 0);
        }
    }
    EXPECT_EQ(Blue, 0);
    // The plot is 1100 - 70 = 1030 pixels wide, so this asks for more than two pixels per column
    // on average, legend included.
    EXPECT_GT(Fuchsia, 2 * 1030);
    EXPECT_GT(Red, 2 * 1030);
}

// One input that makes a run fail: Field is the index of the edit that gets Text, and Caption is
// the title of the expected message. Name becomes part of the test's name, so it must be unique
// and hold only letters and digits.
struct TRefusal {
    const char* Name;
    int Field;
    const char* Text;
    const char* Caption;
};

void PrintTo(const TRefusal& c, std::ostream* Out) {
    *Out << c.Name;
}

class GraphRefusals : public GraphWindow, public ::testing::WithParamInterface<TRefusal> {
protected:
    // Starts from a 40-year run and spoils one field. In the overflow case a = 20 over 40 years
    // means growth by about e^800, while a double ends near e^709; the predators are removed
    // because they would hold the growth back.
    QStringList RefusedInputs() const {
        QStringList Inputs = ThreeSpeciesInputs(QStringLiteral("40"));
        Inputs[GetParam().Field] = GetParam().Text;
        if (GetParam().Field == 6) { // species 1 alone, growing beyond the range of a double
            Inputs[4] = Inputs[5] = QStringLiteral("0");
        }
        return Inputs;
    }
    void ExpectRefused() {
        // The check must stop here on an empty list, as back() needs an element. It leaves only
        // this helper, and the calling test goes on.
        ASSERT_FALSE(Dialogs.Messages.empty());
        EXPECT_EQ(Dialogs.Messages.back().Caption, GetParam().Caption);
        EXPECT_EQ(Dialogs.Messages.back().Kind, TMessageKind::Error);
    }
};

TEST_P(GraphRefusals, LeaveAnOpenWindowAndTheRunStateAsTheyWere) {
    Graph(ThreeSpeciesInputs(QStringLiteral("25")));
    ASSERT_TRUE(fZRVG->isVisible());
    const TShown Before = Shown();
    const TModelParameters Parameters = fZRVG->ShownParameters();
    const TSimulationValues N = fZRVG->ShownTrajectory().N;
    // Clearing the record makes sure that a message found later comes from the refused command.
    Dialogs.Messages.clear();

    Graph(RefusedInputs());
    ExpectRefused();
    ExpectSame(Shown(), Before);
    EXPECT_EQ(fZRVG->ShownParameters().N0, Parameters.N0);
    // The refused inputs ask for 40 years, or 4 in the period case, so a partly stored run would
    // show up against the 25 kept here.
    EXPECT_EQ(fZRVG->ShownParameters().Years, Parameters.Years);
    EXPECT_EQ(fZRVG->ShownTrajectory().N, N);
}

TEST_P(GraphRefusals, LeaveAHiddenWindowHidden) {
    const TShown Before = Shown();
    Graph(RefusedInputs());
    ExpectRefused();
    ExpectSame(Shown(), Before);
    // No run has been shown yet, so a title here could only come from the refused one.
    EXPECT_TRUE(fZRVG->stTitle->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, GraphRefusals,
                         ::testing::Values(TRefusal{"FailedCheck", 13, "4", "Invalid parameters"},
                                           TRefusal{"NotANumber", 8, "0.5x", "Error"},
                                           TRefusal{"Overflow", 6, "20", "Invalid parameters"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(GraphWindow, TwoGraphCommandsShowOnlyTheSecondRun) {
    Graph(ThreeSpeciesInputs(QStringLiteral("25")));
    const QImage First = ShownPixels(fZRVG->imGraph);
    const QStringList Second = WithPopulations("0", "30", "8", QStringLiteral("10"));
    Graph(Second);
    ASSERT_TRUE(fZRVG->isVisible());
    // This local hides the fixture's Shown() for the rest of the test.
    const QImage Shown = ShownPixels(fZRVG->imGraph);
    EXPECT_FALSE(Shown == First);
    EXPECT_TRUE(Shown == PlotOf(fZRV->CurrentParameters()));
    EXPECT_EQ(fZRV->CurrentParameters().Years, 10);
    EXPECT_EQ(fZRVG->stTitle->text(), "3-species predator-prey model (no lowest-level species).");
    EXPECT_EQ(fZRVG->ShownParameters().P0, 30);
    EXPECT_EQ(fZRVG->ShownTrajectory().T.size(), 10u * 240 + 1);
}

TEST_F(GraphWindow, GraphAfterStartDrawsTheRunOfTheInputsAsTheyAreNow) {
    FillInputs(ThreeSpeciesInputs(QStringLiteral("5")));
    Click(fZRV->btStart);
    Click(fZRV->btGraph);
    ASSERT_TRUE(fZRVG->isVisible());
    const TTrajectory Started = fZRV->CurrentRun().Trajectory;
    EXPECT_EQ(fZRVG->ShownTrajectory().N, Started.N);
    EXPECT_EQ(fZRVG->ShownTrajectory().Q, Started.Q);
    // Any change of a number the run reads is another run; a new name is not.
    for (const auto& [Edit, Text] : {std::pair{fZRV->edG, QStringLiteral("0.0200000000000001")},
                                     std::pair{fZRV->edName1, QStringLiteral("vole")},
                                     std::pair{fZRV->edEndTime, QStringLiteral("6")}}) {
        Type(Edit, Text);
        Click(fZRV->btGraph);
        const TTrajectory Expected = ComputeRun(fZRV->CurrentParameters());
        EXPECT_EQ(fZRVG->ShownTrajectory().T, Expected.T) << Text.toStdString();
        EXPECT_EQ(fZRVG->ShownTrajectory().Q, Expected.Q) << Text.toStdString();
        EXPECT_EQ(fZRVG->ShownParameters().Name1, fZRV->CurrentParameters().Name1);
    }
    // Guards against both sides having stayed at the first run: 6 years hold more samples than 5,
    // so the series cannot be equal.
    EXPECT_NE(fZRVG->ShownTrajectory().Q, Started.Q);
}

TEST_F(GraphWindow, GraphDuringARunLeavesTheRunGoing) {
    FillInputs(ThreeSpeciesInputs(QStringLiteral("5")));
    Click(fZRV->btStart);
    // Calling the timer's handler directly moves the run on two ticks without waiting for the
    // clock.
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    EXPECT_TRUE(fZRV->btGraph->isEnabled());
    Graph(ThreeSpeciesInputs(QStringLiteral("30")));
    ASSERT_TRUE(fZRVG->isVisible());
    EXPECT_EQ(fZRVG->ShownTrajectory().T.size(), 30u * 240 + 1);
    // The graph of 30 years must not stop, pause or restart the 5-year run, so the timer and both
    // buttons are checked for their running state.
    EXPECT_TRUE(fZRV->tiLV->isActive());
    EXPECT_EQ(fZRV->btStart->text(), "Stop");
    EXPECT_EQ(fZRV->btPause->text(), "Pause");
    EXPECT_TRUE(fZRV->btPause->isEnabled());
}

} // namespace
