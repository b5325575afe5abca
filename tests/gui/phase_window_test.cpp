// SPDX-License-Identifier: GPL-3.0-or-later
// The phase-plane window on the real widgets: what it shows of a run.
#include "gui_fixture.h"

#include "analysis/zrv_phase.h"
#include "common/chain_inputs.h"
#include "plot/phase_plot.h"
#include "plot/phase_test_runs.h"

#include <QTest>

class PhaseWindow : public TGuiTest {};

TEST_F(PhaseWindow, ShowsTheReadoutTheDriftAndThePicture) {
    StartWindows();
    const TModelParameters p = TwoSpecies();
    const TTrajectory Run = ComputeRun(p);
    fZRVP->ShowRun(p, Run);
    EXPECT_TRUE(fZRVP->isVisible());
    EXPECT_EQ(fZRVP->pos(), QPoint(151, 40));
    EXPECT_EQ(fZRVP->size(), QSize(1162, 712));
    // A little longer than the small swings' 2π/√(a·c) = 8.89 years, as a wide orbit is.
    EXPECT_EQ(
        fZRVP->stReadout->text().toStdString(),
        "Prey and predator cycle around the equilibrium N* = c/d, P* = a/b (N* = 25, P* = 10); one cycle "
        "takes 9.04 years; the run shows 2 full cycles.");
    EXPECT_TRUE(fZRVP->stDrift->text().contains(QStringLiteral("changed by +")));
    QImage Expected(1140, 560, QImage::Format_RGB32);
    DrawPhasePlane(Expected, p, Run, AnalyseRun(p));
    EXPECT_EQ(ShownPixels(fZRVP->imPhase).convertToFormat(QImage::Format_RGB32), Expected);

    QTest::mouseClick(fZRVP->btClose, Qt::LeftButton);
    EXPECT_FALSE(fZRVP->isVisible());
}

TEST_F(PhaseWindow, AnEquilibriumBeyondTheDoublesShowsNoNumbers) {
    StartWindows();
    TModelParameters p = TwoSpecies();
    p.D = 4e-320; // c/d overflows
    fZRVP->ShowRun(p, ComputeRun(p));
    EXPECT_EQ(fZRVP->stReadout->text(),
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
    fZRVP->ShowRun(p, ComputeRun(p));
    ASSERT_TRUE(fZRVP->stReadout->text().contains(QLatin1Char('/')));
    fZRVP->mPrint->trigger(); // cancelled in the dialog
    ASSERT_EQ(Dialogs.PrintDocumentNames.size(), 1u);
    const QString Name = Dialogs.PrintDocumentNames[0];
    EXPECT_FALSE(Name.contains(QLatin1Char('/'))) << Name.toStdString();
    EXPECT_FALSE(Name.contains(QLatin1Char('\\'))) << Name.toStdString();
    EXPECT_TRUE(Name.startsWith(QStringLiteral("Prey and predator cycle"))) << Name.toStdString();
}
