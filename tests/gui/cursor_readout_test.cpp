// SPDX-License-Identifier: GPL-3.0-or-later
// The values under the cursor on the real graph and phase windows: the nearest sample, the mark
// over the picture, and the picture itself untouched.
// Moves without a button go through the window system, as the real mouse's do; QTest's default
// would only set the cursor's position, which moves nothing on the offscreen platform.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "common/chain_inputs.h"
#include "plot/phase_plot.h"
#include "plot/run_plot.h"
#include "windows/zrv_graph.h"

#include <QTest>
#include <QTextDocumentFragment>

namespace {

// The line as a reader sees it, without the colours of the rich text.
std::string PlainText(const QLabel* Label) {
    return QTextDocumentFragment::fromHtml(Label->text()).toPlainText().toStdString();
}

// The plot rectangle of the graph window, as its bitmap draws it: 70 pixels from the left, 40 from
// the right, 60 from the top and 40 from the bottom of the 1140 by 600 image.

} // namespace

class CursorReadout : public TGuiTest {};

TEST_F(CursorReadout, GraphShowsTheNearestSampleAndAMarkWithoutChangingTheBitmap) {
    StartWindows();
    const TModelParameters p = ChainInputs(50);
    const TTrajectory Run = ComputeRun(p);
    fZRVG->ShowRun(p, Run);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    const QImage Before = fZRVG->ShownPicture();
    const QImage ShownBefore = ShownPixels(fZRVG->imGraph);

    // The column of 12.5 years: the sample read is the one nearest to the time of that column,
    // within half a pixel (50 years over 1030 pixels) and half a sample.
    const int x = PlotX(GraphPlot, 12.5, 50);
    QTest::mouseMove(fZRVG->imGraph, QPoint(x, 300));
    const double Time = double(x - GraphPlot.Left) / (GraphPlot.Right - GraphPlot.Left) * 50;
    const std::size_t Sample = NearestSample(Run.T, Time);
    EXPECT_NEAR(Run.T[Sample], 12.5, 0.5 * 50 / 1030.0 + 0.5 / SamplesPerYear);
    EXPECT_EQ(PlainText(fZRVG->stCursor), CursorLine(p, Run, Sample, '.'));
    // Each species' part in its colour.
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        EXPECT_TRUE(fZRVG->stCursor->text().contains(SpeciesColour(s).name())) << s;
    }
    const std::optional<QLine>& Mark = fZRVG->CursorMark().ShownLine();
    ASSERT_TRUE(Mark);
    EXPECT_EQ(*Mark,
              QLine(PlotX(GraphPlot, Run.T[Sample], 50), 60, PlotX(GraphPlot, Run.T[Sample], 50), 560));
    EXPECT_TRUE(fZRVG->CursorMark().isVisible());
    EXPECT_EQ(fZRVG->CursorMark().geometry(), fZRVG->imGraph->rect());

    // The bitmap the commands copy and save is as before; on the screen the mark lies over it, a
    // grey line in its column and nothing anywhere else.
    EXPECT_EQ(fZRVG->ShownPicture(), Before);
    const QImage Shown = ShownPixels(fZRVG->imGraph);
    ASSERT_EQ(Shown.size(), ShownBefore.size());
    int Changed = 0, OnTheMark = 0;
    for (int y = 0; y < Shown.height(); ++y) {
        for (int x = 0; x < Shown.width(); ++x) {
            if (Shown.pixel(x, y) != ShownBefore.pixel(x, y)) {
                ++Changed;
                OnTheMark += x == Mark->x1() && y >= Mark->y1() && y <= Mark->y2() &&
                             Shown.pixel(x, y) == qRgb(96, 96, 96);
            }
        }
    }
    EXPECT_GT(Changed, 400);
    EXPECT_EQ(OnTheMark, Changed);

    // Outside the plot rectangle, and after the cursor has left, nothing is read.
    QTest::mouseMove(fZRVG->imGraph, QPoint(20, 300));
    EXPECT_TRUE(fZRVG->stCursor->text().isEmpty());
    EXPECT_FALSE(fZRVG->CursorMark().ShownLine());
    QTest::mouseMove(fZRVG->imGraph, QPoint(GraphPlot.Right, 100));
    EXPECT_EQ(PlainText(fZRVG->stCursor), CursorLine(p, Run, Run.T.size() - 1, '.'));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(fZRVG->imGraph, &Leave);
    EXPECT_TRUE(fZRVG->stCursor->text().isEmpty());
    EXPECT_FALSE(fZRVG->CursorMark().ShownLine());
    EXPECT_EQ(ShownPixels(fZRVG->imGraph), ShownBefore);
}

TEST_F(CursorReadout, ANewRunClearsWhatTheCursorReadOfTheOldOne) {
    StartWindows();
    const TModelParameters p = ChainInputs(20);
    fZRVG->ShowRun(p, ComputeRun(p));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    QTest::mouseMove(fZRVG->imGraph, QPoint(500, 300));
    ASSERT_FALSE(fZRVG->stCursor->text().isEmpty());
    fZRVG->ShowRun(ChainInputs(30), ComputeRun(ChainInputs(30)));
    EXPECT_TRUE(fZRVG->stCursor->text().isEmpty());
    EXPECT_FALSE(fZRVG->CursorMark().ShownLine());
}

TEST_F(CursorReadout, PhasePlaneShowsTheNearestPointOfTheOrbitInThePanelUnderTheCursor) {
    StartWindows();
    // Five years, less than one cycle: the orbit never passes the same place twice.
    const TModelParameters p = ChainInputs(5);
    const TTrajectory Run = ComputeRun(p);
    fPhaseWindow->ShowRun(p, Run);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fPhaseWindow));
    const QImage Before = TWindowProbe::ShownPicture(fPhaseWindow);
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560);
    ASSERT_EQ(Panels.size(), 2u);

    // On the pixel of a sample of the orbit, in each panel: that sample, or a neighbour on the same
    // pixel, is the one read.
    const std::size_t Sample = 3 * SamplesPerYear + 17;
    const struct {
        const TPhasePanel& Panel;
        double X, Y;
    } Cases[] = {{Panels[0], Run.N[Sample], Run.P[Sample]}, {Panels[1], Run.P[Sample], Run.Q[Sample]}};
    for (const auto& Case : Cases) {
        const QPoint At = PhasePixel(Case.Panel, Case.X, Case.Y);
        QTest::mouseMove(fPhaseWindow->imPhase, At);
        const std::optional<QPoint>& Ring = TWindowProbe::CursorMark(fPhaseWindow).ShownRing();
        ASSERT_TRUE(Ring);
        EXPECT_EQ(*Ring, At);
        const std::string Line = PlainText(fPhaseWindow->stCursor);
        ASSERT_EQ(Line.rfind("t = ", 0), 0u) << Line;
        // Neighbouring samples share a pixel where the orbit is slow; a tenth of a year covers them.
        EXPECT_NEAR(std::stod(Line.substr(4)), Run.T[Sample], 0.1) << Line;
    }
    EXPECT_EQ(TWindowProbe::ShownPicture(fPhaseWindow), Before);

    // Between the panels nothing is read.
    QTest::mouseMove(fPhaseWindow->imPhase,
                     QPoint((Panels[0].Plot.right() + Panels[1].Plot.left()) / 2, 200));
    EXPECT_TRUE(fPhaseWindow->stCursor->text().isEmpty());
    EXPECT_FALSE(TWindowProbe::CursorMark(fPhaseWindow).ShownRing());
}
