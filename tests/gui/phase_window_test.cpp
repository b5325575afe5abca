// SPDX-License-Identifier: GPL-3.0-or-later
// The phase-plane window on the real widgets: what it shows of a run, and its line about the
// accurate solution, computed off the window's thread.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "common/chain_inputs.h"
#include "plot/phase_plot.h"
#include "plot/phase_test_runs.h"
#include "windows/zrv_graph.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

class PhaseWindow : public TGuiTest {};

TEST_F(PhaseWindow, ShowsTheReadoutTheDriftAndThePicture) {
    StartWindows();
    const TModelParameters p = TwoSpecies();
    const TTrajectory Run = ComputeRun(p);
    fPhaseWindow->ShowRun(p, Run);
    EXPECT_TRUE(fPhaseWindow->isVisible());
    // Beside the graph window, lower and to the right by a title bar's height, so that both title
    // bars stay in reach; its controls inside it, and the whole window on the screen.
    EXPECT_GE(fPhaseWindow->x() - fZRVG->x(), 20);
    EXPECT_GE(fPhaseWindow->y() - fZRVG->y(), 20);
    EXPECT_LT(fPhaseWindow->y() - fZRVG->y(), 60);
    for (QWidget* Control :
         {static_cast<QWidget*>(fPhaseWindow->imPhase), static_cast<QWidget*>(fPhaseWindow->stReadout),
          static_cast<QWidget*>(fPhaseWindow->stDrift), static_cast<QWidget*>(fPhaseWindow->stCursor),
          static_cast<QWidget*>(fPhaseWindow->btClose)}) {
        EXPECT_TRUE(fPhaseWindow->rect().contains(Control->geometry()))
            << Control->objectName().toStdString();
    }
    EXPECT_TRUE(fPhaseWindow->screen()->availableGeometry().contains(fPhaseWindow->geometry()));
    // A little longer than the small swings' 2π/√(a·c) = 8.89 years, as a wide orbit is.
    EXPECT_EQ(
        fPhaseWindow->stReadout->text().toStdString(),
        "Prey and predator cycle around the equilibrium N* = c/d, P* = a/b (N* = 25, P* = 10); one cycle "
        "takes 9.04 years; the run shows 2 full cycles.");
    EXPECT_TRUE(fPhaseWindow->stDrift->text().contains(QStringLiteral("changed by +")));
    // What the screen shows is the window's bitmap, and that holds the run: one panel for two species,
    // the orbit through the run's samples and the dashed line P = a/b = 10 where the prey stops changing.
    const QImage Shown = ShownPixels(fPhaseWindow->imPhase);
    EXPECT_EQ(Shown, TWindowProbe::ShownPicture(fPhaseWindow).convertToFormat(QImage::Format_RGB32));
    const std::vector<TPhasePanel> Panels = PhasePanels(p, Run, 1140, 560);
    ASSERT_EQ(Panels.size(), 1u);
    for (std::size_t i = 0; i < Run.T.size(); i += Run.T.size() / 16) {
        const QPoint At = PhasePixel(Panels[0], Run.N[i], Run.P[i]);
        EXPECT_NE(Shown.pixel(At), qRgb(255, 255, 255)) << "sample " << i;
    }
    const int Row = PhasePixel(Panels[0], 0, p.A / p.B).y();
    int Dashes = 0;
    for (int x = Panels[0].Plot.left(); x <= Panels[0].Plot.right(); ++x) {
        Dashes += Shown.pixel(x, Row) == NullclineColour.rgb();
    }
    EXPECT_GT(Dashes, Panels[0].Plot.width() / 4);
    EXPECT_LT(Dashes, Panels[0].Plot.width());

    QTest::mouseClick(fPhaseWindow->btClose, Qt::LeftButton);
    EXPECT_FALSE(fPhaseWindow->isVisible());
}

TEST_F(PhaseWindow, AnEquilibriumBeyondTheDoublesShowsNoNumbers) {
    StartWindows();
    TModelParameters p = TwoSpecies();
    p.D = 4e-320; // c/d overflows
    fPhaseWindow->ShowRun(p, ComputeRun(p));
    EXPECT_EQ(fPhaseWindow->stReadout->text(),
              QStringLiteral("Prey and predator cycle around the equilibrium N* = c/d, P* = a/b."));
}

TEST_F(PhaseWindow, LineUnderTheReadoutFollowsTheModel) {
    StartWindows();
    TModelParameters Chain = BalancedChain();
    const QString Balanced = DriftText(Chain, ComputeRun(Chain));
    EXPECT_TRUE(Balanced.endsWith(QStringLiteral("a\u00b7g \u2212 b\u00b7f = 0 per year.")))
        << Balanced.toStdString();
    Chain.F = 0.8; // a·g − b·f = 0.05 − 0.08
    EXPECT_TRUE(DriftText(Chain, ComputeRun(Chain)).endsWith(QStringLiteral("= -0.03 per year.")));
    // Rounded for reading: sample 10's 0.6·0.02 − 0.015·0.75 is 0.000750000000000001 in doubles.
    TModelParameters Widening = ChainInputs(50);
    Widening.F = 0.75;
    EXPECT_TRUE(DriftText(Widening, ComputeRun(Widening)).endsWith(QStringLiteral("= 0.00075 per year.")))
        << DriftText(Widening, ComputeRun(Widening)).toStdString();
    TModelParameters Alone = TwoSpecies();
    Alone.P0 = 0;
    EXPECT_TRUE(DriftText(Alone, ComputeRun(Alone)).isEmpty());
    const TModelParameters Cycle = TwoSpecies();
    TTrajectory Died{{0, 1}, {40, 60}, {9, 0}, {0, 0}}; // the predator is gone at the end
    EXPECT_TRUE(DriftText(Cycle, Died).contains(QStringLiteral("not defined")));
}

// The print dialog proposes the document's name as the file to print to: the readout's "c/d" and
// "a/b" would make it a path into folders that do not exist.
TEST_F(PhaseWindow, PrintProposesAFileNameWithoutFolders) {
    StartWindows();
    const TModelParameters p = TwoSpecies();
    fPhaseWindow->ShowRun(p, ComputeRun(p));
    ASSERT_TRUE(fPhaseWindow->stReadout->text().contains(QLatin1Char('/')));
    fPhaseWindow->mPrint->trigger(); // cancelled in the dialog
    ASSERT_EQ(Dialogs.PrintDocumentNames.size(), 1u);
    const QString Name = Dialogs.PrintDocumentNames[0];
    EXPECT_FALSE(Name.contains(QLatin1Char('/'))) << Name.toStdString();
    EXPECT_FALSE(Name.contains(QLatin1Char('\\'))) << Name.toStdString();
    EXPECT_TRUE(Name.startsWith(QStringLiteral("Prey and predator cycle"))) << Name.toStdString();
}

namespace {

// Until the phase plane has its line about the accurate solution, at most a minute.
void WaitForComparison() {
    QElapsedTimer Clock;
    Clock.start();
    while (fPhaseWindow->Busy() && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

TEST_F(PhaseWindow, GivesTheLargestDifferenceFromTheAccurateSolutionUnderTheDrift) {
    StartWindows();
    const TModelParameters Chain = ChainInputs(50);
    const TTrajectory Run = ComputeRun(Chain);
    fPhaseWindow->ShowRun(Chain, Run);
    // The opening does not wait for it.
    EXPECT_TRUE(fPhaseWindow->Busy());
    EXPECT_EQ(fPhaseWindow->stAccuracy->text(),
              QStringLiteral("Comparing the run with an accurate solution..."));
    WaitForComparison();
    // The snakes of sample 7 differ most: 0.00287 of their largest population of 70.3.
    EXPECT_EQ(fPhaseWindow->stAccuracy->text(),
              QStringLiteral("Beside an accurate solution the run differs by at most 0.00408 % of a species' "
                             "largest population (snake, at year 48.46)."));
    TTrajectory Accurate;
    ASSERT_EQ(ComputeAccurateRun(Chain, Accurate), TAccuracyOutcome::Complete);
    EXPECT_EQ(fPhaseWindow->stAccuracy->text(),
              AccuracyText(Chain, CompareRuns(Run, Accurate), TAccuracyOutcome::Complete));

    // Where there is no drift line there is no comparison either.
    TModelParameters Alone = TwoSpecies();
    Alone.P0 = 0;
    fPhaseWindow->ShowRun(Alone, ComputeRun(Alone));
    EXPECT_FALSE(fPhaseWindow->Busy());
    EXPECT_TRUE(fPhaseWindow->stAccuracy->text().isEmpty());

    // Closing stops the comparison at once.
    const TModelParameters Long = ChainInputs(1000);
    fPhaseWindow->ShowRun(Long, ComputeRun(Long));
    ASSERT_TRUE(fPhaseWindow->Busy());
    QElapsedTimer Clock;
    Clock.start();
    fPhaseWindow->close();
    EXPECT_LT(Clock.elapsed(), 500);
    EXPECT_FALSE(fPhaseWindow->Busy());
    EXPECT_TRUE(fPhaseWindow->stAccuracy->text().isEmpty());
}
