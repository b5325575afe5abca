// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy window on the real widgets: it opens from the Analysis menu and the graph's context
// menu on the main window's inputs, refuses what Graph refuses, shows the program's own run beside
// the accurate solution with the largest differences in its table, recomputes only Euler's run for
// a coarser step, and stops a long computation at Cancel, at Close and at the end of the program
// within half a second.
#include "analysis/accuracy_window.h"
#include "app_windows.h"
#include "common/live_threads.h"
#include "common/window_probe.h"
#include "gui_fixture.h"
#include "plot/accuracy_plot.h"
#include "session_measures.h"
#include "windows/zrv_graph.h"

#include "model/run_export.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QThreadPool>

namespace {

// Until the window has shown its result, at most a minute.
void WaitForAccuracy() {
    QElapsedTimer Clock;
    Clock.start();
    while (fAccuracyWindow->Busy() && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

class AccuracyWindow : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
    }
    void Open() {
        fZRV->mAnalysisAccuracy->trigger();
        ASSERT_TRUE(fAccuracyWindow->isVisible());
        WaitForAccuracy();
        ASSERT_TRUE(TWindowProbe::HasResult(fAccuracyWindow));
    }
    // A thousand years at the program's step: over a second of work.
    void StartLongComputation() {
        Type(fZRV->edEndTime, QStringLiteral("1000"));
        fZRV->mAnalysisAccuracy->trigger();
        ASSERT_TRUE(fAccuracyWindow->Busy());
        QTest::qWait(20);
        ASSERT_TRUE(fAccuracyWindow->Busy());
    }
};

TEST_F(AccuracyWindow, OpensFromTheAnalysisMenuAndTheGraphsContextMenu) {
    const QList<QAction*> Analysis = fZRV->mAnalysis->actions();
    // Where it stands among the others is the menus' own test.
    ASSERT_TRUE(Analysis.contains(fZRV->mAnalysisAccuracy));
    EXPECT_EQ(fZRV->mAnalysisAccuracy->text(), QStringLiteral("&Accuracy of the run..."));
    Open();
    fAccuracyWindow->close();

    Click(fZRV->btGraph);
    const QList<QAction*> Context = fZRVG->imGraph->actions();
    ASSERT_TRUE(Context.contains(fZRVG->mAccuracy));
    EXPECT_EQ(fZRVG->mAccuracy->text(), QStringLiteral("Accuracy of the run..."));
    // The graph's command reads the main window's inputs as they are now.
    Type(fZRV->edEndTime, QStringLiteral("7"));
    fZRVG->mAccuracy->trigger();
    EXPECT_TRUE(fAccuracyWindow->isVisible());
    WaitForAccuracy();
    EXPECT_EQ(TWindowProbe::ShownParameters(fAccuracyWindow).Years, 7);
    EXPECT_EQ(TWindowProbe::ShownResult(fAccuracyWindow).Euler.T.size(),
              static_cast<std::size_t>(7 * SamplesPerYear) + 1);
}

TEST_F(AccuracyWindow, RefusesTheInputsGraphRefusesWithTheSameMessage) {
    Type(fZRV->edA, QStringLiteral("0"));
    fZRV->mAnalysisAccuracy->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid parameters"));
    EXPECT_FALSE(fAccuracyWindow->isVisible());
    EXPECT_FALSE(fAccuracyWindow->Busy());
}

// The steps' numbers are counts like any other: in the locale's digits whatever the language.
TEST_F(AccuracyWindow, WritesTheStepsNumbersInTheLocalesDigitsInEveryLanguage) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SwitchLanguage(QStringLiteral("de"));
    Open();
    EXPECT_EQ(fAccuracyWindow->coStep->itemText(0),
              QStringLiteral("Schritt des Programms: 240,000 Schritte pro Jahr"));
    EXPECT_EQ(fAccuracyWindow->coStep->itemText(3),
              QStringLiteral("10,000-mal gröber: 24 Schritte pro Jahr"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SwitchLanguage(QStringLiteral("en"));
    EXPECT_EQ(fAccuracyWindow->coStep->itemText(1), QStringLiteral("100 times coarser: 2.400 steps a year"));
}

TEST_F(AccuracyWindow, ShowsTheProgramsRunBesideTheAccurateSolutionWithItsLargestDifferences) {
    Open();
    const TAccuracyResult& Result = TWindowProbe::ShownResult(fAccuracyWindow);
    EXPECT_EQ(Result.Step, TEulerStep::Program);
    EXPECT_EQ(fAccuracyWindow->coStep->currentText(),
              QStringLiteral("The program's own: 240,000 steps a year"));
    const TTrajectory Program = ComputeRun(fZRV->CurrentParameters());
    EXPECT_EQ(Result.Euler.N, Program.N);
    EXPECT_EQ(Result.Euler.Q, Program.Q);
    TTrajectory Accurate;
    ASSERT_EQ(ComputeAccurateRun(fZRV->CurrentParameters(), Accurate), TAccuracyOutcome::Complete);
    EXPECT_EQ(Result.Accurate.P, Accurate.P);

    ASSERT_EQ(fAccuracyWindow->tbLargest->rowCount(), 3);
    EXPECT_EQ(fAccuracyWindow->tbLargest->horizontalHeaderItem(2)->text(),
              QStringLiteral("In per cent of its maximum"));
    const QString Names[] = {QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon")};
    for (int Row = 0; Row < 3; ++Row) {
        const TSpeciesDifference& Species = Result.Difference.Species[static_cast<std::size_t>(Row)];
        EXPECT_EQ(fAccuracyWindow->tbLargest->item(Row, 0)->text(), Names[Row]);
        EXPECT_EQ(fAccuracyWindow->tbLargest->item(Row, 1)->text(),
                  QLocale().toString(Species.Largest, 'g', 3));
        EXPECT_EQ(fAccuracyWindow->tbLargest->item(Row, 2)->text(),
                  QLocale().toString(Species.Percent, 'g', 3) + " %");
        EXPECT_EQ(fAccuracyWindow->tbLargest->item(Row, 3)->text(), QLocale().toString(Species.Time, 'f', 2));
        EXPECT_GT(Species.Largest, 0);
    }

    // The picture is the accuracy plot of what the window holds.
    QImage Expected =
        PictureImage(fAccuracyWindow->imAccuracy->PictureSize(), fAccuracyWindow->devicePixelRatioF());
    {
        QPainter Painter(&Expected);
        DrawAccuracyPlot(Painter, fAccuracyWindow->imAccuracy->PictureSize(),
                         TWindowProbe::ShownParameters(fAccuracyWindow), Result);
    }
    EXPECT_EQ(fAccuracyWindow->imAccuracy->Picture(), Expected);
    EXPECT_EQ(fAccuracyWindow->mSaveSvg->text(), QStringLiteral("Save picture as SVG..."));

    // The data beside it, as a file the user names.
    const QString Path = WorkDir.filePath(QStringLiteral("accuracy.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fAccuracyWindow->mExportData->trigger();
    QFile Written(Path);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    EXPECT_EQ(Written.readAll().toStdString(), AccuracyAsCsv(TWindowProbe::ShownParameters(fAccuracyWindow),
                                                             240000, Result.Euler, Result.Accurate));
}

TEST_F(AccuracyWindow, ACoarserStepRecomputesOnlyEulersRunAndItsDifferenceGrows) {
    Open();
    const TTrajectory Accurate = TWindowProbe::ShownResult(fAccuracyWindow).Accurate;
    const double ProgramPercent = TWindowProbe::ShownResult(fAccuracyWindow).Difference.Species[0].Percent;
    fAccuracyWindow->coStep->setCurrentIndex(3);
    EXPECT_TRUE(fAccuracyWindow->Busy());
    WaitForAccuracy();
    const TAccuracyResult& Coarse = TWindowProbe::ShownResult(fAccuracyWindow);
    EXPECT_EQ(Coarse.Step, TEulerStep::Coarser10000);
    EXPECT_EQ(Coarse.Accurate.N, Accurate.N);
    TTrajectory Expected;
    ComputeEulerRun(fZRV->CurrentParameters(), 24, Expected);
    EXPECT_EQ(Coarse.Euler.N, Expected.N);
    EXPECT_GT(Coarse.Difference.Species[0].Percent, 100 * ProgramPercent);
    EXPECT_EQ(fAccuracyWindow->tbLargest->item(0, 2)->text(),
              QLocale().toString(Coarse.Difference.Species[0].Percent, 'g', 3) + " %");
    EXPECT_TRUE(fAccuracyWindow->stStatus->text().contains(QStringLiteral("24 steps a year")));

    // The chosen step stays for the next opening.
    fAccuracyWindow->close();
    Open();
    EXPECT_EQ(TWindowProbe::ShownResult(fAccuracyWindow).Step, TEulerStep::Coarser10000);
}

TEST_F(AccuracyWindow, OtherInputsGetTheirOwnAccurateSolutionAndOnlyTheSpeciesThatTakePart) {
    Open();
    const TTrajectory Before = TWindowProbe::ShownResult(fAccuracyWindow).Accurate;
    EXPECT_EQ(fAccuracyWindow->tbLargest->rowCount(), 3);
    // The top predator left out, and the prey growing faster: nothing of the run before is reused.
    Type(fZRV->edQ0, QStringLiteral("0"));
    Type(fZRV->edA, QStringLiteral("1.2"));
    if (!fZRV->mSettingsNoWarnings->isChecked()) {
        fZRV->mSettingsNoWarnings->trigger();
    }
    Open();
    TTrajectory Expected;
    ASSERT_EQ(ComputeAccurateRun(TWindowProbe::ShownParameters(fAccuracyWindow), Expected),
              TAccuracyOutcome::Complete);
    EXPECT_EQ(TWindowProbe::ShownParameters(fAccuracyWindow).A, 1.2);
    EXPECT_NE(TWindowProbe::ShownResult(fAccuracyWindow).Accurate.N, Before.N);
    EXPECT_EQ(TWindowProbe::ShownResult(fAccuracyWindow).Accurate.N, Expected.N);
    EXPECT_EQ(TWindowProbe::ShownResult(fAccuracyWindow).Accurate.P, Expected.P);
    // A row for each species that takes part, none for the one left out.
    ASSERT_EQ(fAccuracyWindow->tbLargest->rowCount(), 2);
    for (int Row = 0; Row < 2; ++Row) {
        EXPECT_FALSE(fAccuracyWindow->tbLargest->item(Row, 2)->text().contains(QStringLiteral("nan"))) << Row;
    }
}

TEST_F(AccuracyWindow, CancelAndCloseStopALongComputationAtOnce) {
    StartLongComputation();
    Click(fAccuracyWindow->btCancel);
    EXPECT_FALSE(fAccuracyWindow->Busy());
    EXPECT_EQ(fAccuracyWindow->stStatus->text(), QStringLiteral("Cancelled."));
    QTest::qWait(50); // whatever the stopped computation posted is dropped
    EXPECT_FALSE(TWindowProbe::HasResult(fAccuracyWindow));

    StartLongComputation();
    QElapsedTimer Clock;
    Clock.start();
    fAccuracyWindow->close();
    EXPECT_LT(Clock.elapsed(), 500);
    EXPECT_FALSE(fAccuracyWindow->Busy());
    EXPECT_FALSE(TWindowProbe::HasResult(fAccuracyWindow));

    // The window computes again afterwards.
    Type(fZRV->edEndTime, QStringLiteral("6"));
    Open();
    EXPECT_EQ(TWindowProbe::ShownParameters(fAccuracyWindow).Years, 6);
}

TEST_F(AccuracyWindow, TheEndOfTheProgramDuringAComputationStopsItAndLeavesNoThread) {
    const std::size_t ThreadsBefore = ThreadsWithoutQtsPool();
    StartLongComputation();
    QElapsedTimer Clock;
    Clock.start();
    DestroyApplicationWindows();
    WindowsStarted = false;
    EXPECT_LT(Clock.elapsed(), 500);
    EXPECT_EQ(fAccuracyWindow, nullptr);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(WaitForLiveThreads(ThreadsBefore), ThreadsBefore);
    // Nothing queued by the stopped computation is delivered afterwards.
    QCoreApplication::processEvents();
}

} // namespace

// The main window's run of the same inputs, computed by Graph, is Euler's run at the program's
// step: it is taken, not computed again; other inputs, or a coarser step, are computed.
TEST_F(AccuracyWindow, TakesTheRunGraphComputedForTheSameInputs) {
    Click(fZRV->btGraph);
    Open();
    EXPECT_TRUE(TWindowProbe::ShownResult(fAccuracyWindow).EulerGiven);
    EXPECT_EQ(TWindowProbe::ShownResult(fAccuracyWindow).Euler.N, fZRVG->ShownTrajectory().N);
    fAccuracyWindow->close();
    Type(fZRV->edA, QStringLiteral("1.1"));
    Open();
    EXPECT_FALSE(TWindowProbe::ShownResult(fAccuracyWindow).EulerGiven);
    Click(fZRV->btGraph);
    fAccuracyWindow->close();
    Open();
    EXPECT_TRUE(TWindowProbe::ShownResult(fAccuracyWindow).EulerGiven);
    fAccuracyWindow->coStep->setCurrentIndex(1);
    WaitForAccuracy();
    EXPECT_FALSE(TWindowProbe::ShownResult(fAccuracyWindow).EulerGiven);
    EXPECT_EQ(TWindowProbe::ShownResult(fAccuracyWindow).Step, TEulerStep::Coarser100);
}
