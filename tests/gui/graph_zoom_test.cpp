// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan on the graph window's real widgets: the wheel, a drag, a rectangle with Shift, the
// keys and "Reset zoom" change the view as they say; the ticks, the read-out under the cursor and the
// CSV export follow it; at the whole view the picture is the run's own graph, and a new Graph
// shows the whole run again.
#include "gui_fixture.h"

#include "frame/picture_frame.h"
#include "plot/plot_colours.h"
#include "plot/run_plot.h"
#include "windows/zrv_graph.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int Left = 70, Right = 1100, Top = 60, Bottom = 560;

class GraphZoom : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
        Click(fZRV->btGraph);
        Frame = fZRVG->PictureFrame();
        Whole = fZRVG->ShownPicture();
    }
    // The point at fractions (X, Y) of the plot from its left and its bottom.
    static QPointF At(double X, double Y) { return {Left + X * (Right - Left), Bottom - Y * (Bottom - Top)}; }
    void Wheel(const QPointF& Where, int Notches) {
        QWheelEvent Event(Where, Frame->mapToGlobal(Where), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Frame, &Event);
    }
    void Mouse(QEvent::Type Type, const QPointF& Where, Qt::MouseButton Button, Qt::MouseButtons Held,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QMouseEvent Event(Type, Where, Frame->mapToGlobal(Where), Button, Held, Modifiers);
        QApplication::sendEvent(Frame, &Event);
    }
    void Drag(const QPointF& From, const QPointF& To, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, (From + To) / 2, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton, Modifiers);
    }
    TPictureFrame* Frame = nullptr;
    QImage Whole;
};

TEST_F(GraphZoom, TheWheelZoomsAboutTheCursor) {
    ASSERT_TRUE(fZRVG->ShownView().IsWhole());
    Wheel(At(0.25, 0.5), 1);
    const TPictureView& View = fZRVG->ShownView();
    EXPECT_NEAR(View.Right - View.Left, 1 / 1.25, 1e-12);
    // The time under the cursor stays under it.
    EXPECT_NEAR(View.Left + 0.25 * (View.Right - View.Left), 0.25, 1e-12);
    EXPECT_NE(fZRVG->ShownPicture(), Whole);
    Wheel(At(0.25, 0.5), -1);
    EXPECT_TRUE(fZRVG->ShownView().IsWhole());
    EXPECT_EQ(fZRVG->ShownPicture(), Whole);
}

TEST_F(GraphZoom, ARectangleWithShiftZoomsIntoItAndADragPans) {
    Drag(At(0.25, 0.25), At(0.5, 0.75), Qt::ShiftModifier);
    TPictureView View = fZRVG->ShownView();
    EXPECT_NEAR(View.Left, 0.25, 0.002);
    EXPECT_NEAR(View.Right, 0.5, 0.002);
    EXPECT_NEAR(View.Bottom, 0.25, 0.002);
    EXPECT_NEAR(View.Top, 0.75, 0.002);
    // The picture follows the mouse: dragged a tenth of the plot to the left, later times show.
    const TPictureView Before = fZRVG->ShownView();
    Drag(At(0.5, 0.5), At(0.4, 0.5));
    View = fZRVG->ShownView();
    EXPECT_NEAR(View.Left - Before.Left, 0.1 * (Before.Right - Before.Left), 0.002);
    EXPECT_NEAR(View.Bottom, Before.Bottom, 1e-12);
}

TEST_F(GraphZoom, TheKeysAndResetZoomDoTheSame) {
    Frame->setFocus();
    QTest::keyClick(Frame, Qt::Key_Plus);
    TPictureView View = fZRVG->ShownView();
    EXPECT_NEAR(View.Right - View.Left, 0.8, 1e-12);
    EXPECT_NEAR(View.Left, 0.1, 1e-12);
    QTest::keyClick(Frame, Qt::Key_Right);
    EXPECT_NEAR(fZRVG->ShownView().Left, 0.18, 1e-12);
    QTest::keyClick(Frame, Qt::Key_Up);
    EXPECT_NEAR(fZRVG->ShownView().Bottom, 0.18, 1e-12);
    QTest::keyClick(Frame, Qt::Key_Minus);
    EXPECT_TRUE(fZRVG->ShownView().IsWhole());
    QTest::keyClick(Frame, Qt::Key_Plus);
    QTest::keyClick(Frame, Qt::Key_Home);
    EXPECT_TRUE(fZRVG->ShownView().IsWhole());
    EXPECT_EQ(fZRVG->ShownPicture(), Whole);
    QTest::keyClick(Frame, Qt::Key_Plus);
    ASSERT_FALSE(fZRVG->ShownView().IsWhole());
    fZRVG->mResetZoom->trigger();
    EXPECT_TRUE(fZRVG->ShownView().IsWhole());
    EXPECT_EQ(fZRVG->ShownPicture(), Whole);
}

// Zoomed to the first half of the 20 years, year 5 is a round tick in the middle of the time axis,
// the cursor there reads year 5, and the CSV file holds the samples of the first ten years.
TEST_F(GraphZoom, TicksReadOutAndExportFollowTheView) {
    Drag(At(0, 0), At(0.5, 1), Qt::ShiftModifier);
    const TPictureView& View = fZRVG->ShownView();
    ASSERT_NEAR(View.Right, 0.5, 1e-12);
    const QImage Picture = fZRVG->ShownPicture().scaled(1140, 600);
    const int Middle = (Left + Right) / 2;
    EXPECT_EQ(Picture.pixel(Middle, Bottom + 3), qRgb(0, 0, 0));
    Mouse(QEvent::MouseMove, QPointF(Middle, 300), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(fZRVG->stCursor->text().contains(QStringLiteral("t = 5.00")))
        << fZRVG->stCursor->text().toStdString();
    const QString Path = WorkDir.filePath(QStringLiteral("zoomed.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    int Rows = 0;
    for (const QByteArray& Line : File.readAll().split('\n')) {
        Rows += !Line.isEmpty() && Line[0] >= '0' && Line[0] <= '9';
    }
    EXPECT_EQ(Rows, 10 * SamplesPerYear + 1);
}

// Zoomed to a later part of the run, the read-out gives the time under the cursor, counted from the
// run's start, not from the view's.
TEST_F(GraphZoom, TheReadOutGivesTheTimeUnderTheCursorInALaterPartOfTheRun) {
    const struct {
        double From, To; // the rectangle's ends, as fractions of the whole period
        double Column;   // where the cursor stands, as a fraction of the plot's width
        const char* Time;
    } Cases[] = {{0.5, 1, 0.5, "t = 15.00"}, {0.5, 1, 0.1, "t = 11.00"}, {0.25, 0.75, 0.5, "t = 10.00"}};
    for (const auto& Case : Cases) {
        Frame->ResetView();
        Drag(At(Case.From, 0), At(Case.To, 1), Qt::ShiftModifier);
        ASSERT_NEAR(fZRVG->ShownView().Left, Case.From, 1e-12);
        ASSERT_NEAR(fZRVG->ShownView().Right, Case.To, 1e-12);
        Mouse(QEvent::MouseMove, QPointF(Left + Case.Column * (Right - Left), 300), Qt::NoButton,
              Qt::NoButton);
        EXPECT_TRUE(fZRVG->stCursor->text().contains(QString::fromLatin1(Case.Time)))
            << Case.Time << ": " << fZRVG->stCursor->text().toStdString();
    }
}

// A wheel that turns in finer steps than a notch (a touchpad, a fine-step wheel) zooms by that part
// of a notch's factor.
TEST_F(GraphZoom, AWheelStepFinerThanANotchZoomsByItsShare) {
    QWheelEvent Event(At(0.5, 0.5), Frame->mapToGlobal(At(0.5, 0.5)), QPoint(), QPoint(0, 60), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Frame, &Event);
    const TPictureView& View = fZRVG->ShownView();
    EXPECT_NEAR(View.Right - View.Left, 1 / std::sqrt(1.25), 1e-12);
    EXPECT_NE(fZRVG->ShownPicture(), Whole);
}

// Counts above the run's largest population stay on the zoomed scale: the whole graph's scale
// reaches over them, and a view that zooms only the period keeps it.
TEST_F(GraphZoom, AZoomedScaleKeepsTheCountsAboveTheRun) {
    const double Largest = SeriesMaximum(ComputeRun(fZRV->CurrentParameters()).N);
    const double High = 3 * Largest;
    const QString Counts = WorkDir.filePath(QStringLiteral("high.csv"));
    {
        QFile File(Counts);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QStringLiteral("time,first\n0,20\n5,%1\n").arg(High).toLatin1());
    }
    ASSERT_TRUE(fZRVG->OpenObservationsFile(Counts));
    Drag(At(0, 0), At(0.5, 1), Qt::ShiftModifier);
    ASSERT_NEAR(fZRVG->ShownView().Right, 0.5, 1e-12);
    ASSERT_EQ(fZRVG->ShownView().Top, 1);
    // The count of year 5 is the scale's top: its marker stands at the plot's top row, in the middle
    // of the ten years shown.
    const QImage Picture = fZRVG->ShownPicture().scaled(1140, 600);
    EXPECT_EQ(Picture.pixelColor((Left + Right) / 2, Top), SpeciesColour(0));
}

// With observations open, the zoomed picture carries their markers and the CSV file the counts of
// the years shown, in the rows of their samples, and none beyond.
TEST_F(GraphZoom, ObservationsFollowTheViewInThePictureAndTheExport) {
    const QString Counts = WorkDir.filePath(QStringLiteral("counts.csv"));
    {
        QFile File(Counts);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("time,first,second,third\n0,20,5,2\n5,25,6,3\n15,30,7,4\n");
    }
    ASSERT_TRUE(fZRVG->OpenObservationsFile(Counts));
    Drag(At(0, 0), At(0.5, 1), Qt::ShiftModifier);
    ASSERT_NEAR(fZRVG->ShownView().Right, 0.5, 1e-12);
    const QImage Observed = fZRVG->ShownPicture();
    fZRVG->CloseObservations();
    ASSERT_FALSE(fZRVG->ShownView().IsWhole());
    EXPECT_NE(fZRVG->ShownPicture(), Observed);
    ASSERT_TRUE(fZRVG->OpenObservationsFile(Counts));
    EXPECT_EQ(fZRVG->ShownPicture(), Observed);

    const QString Path = WorkDir.filePath(QStringLiteral("zoomed.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    int Rows = 0;
    QStringList CountedAt;
    for (const QByteArray& Line : File.readAll().split('\n')) {
        if (Line.isEmpty() || Line[0] < '0' || Line[0] > '9') {
            continue;
        }
        ++Rows;
        const QList<QByteArray> Cells = Line.split(',');
        if (!Cells.back().isEmpty()) {
            CountedAt << QString::fromLatin1(Cells.front()) + QLatin1Char(':') +
                             QString::fromLatin1(Cells.back());
        }
    }
    EXPECT_EQ(Rows, 10 * SamplesPerYear + 1);
    EXPECT_EQ(CountedAt, (QStringList{QStringLiteral("0:2"), QStringLiteral("5:3")}));
}

TEST_F(GraphZoom, ANewGraphShowsTheWholeRun) {
    Wheel(At(0.5, 0.5), 3);
    ASSERT_FALSE(fZRVG->ShownView().IsWhole());
    Click(fZRV->btGraph);
    EXPECT_TRUE(fZRVG->ShownView().IsWhole());
    EXPECT_EQ(fZRVG->ShownPicture(), Whole);
}

} // namespace
