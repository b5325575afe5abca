// The plot's context menu on the real graph window: its commands, their shortcuts, and the run
// they work on.
#include "gui_fixture.h"

#include "model/run_export.h"
#include "plot/run_plot.h"
#include "zrv_graph.h"
#include "zrv_phase.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

class GraphCommands : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs());
        Click(fZRV->btGraph);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
        fZRVG->activateWindow();
        QApplication::setActiveWindow(fZRVG);
    }

    // Graphs the three-species inputs with g typed as given.
    void GraphWithG(const QString& G) {
        QStringList Inputs = ThreeSpeciesInputs();
        Inputs[12] = G;
        FillInputs(Inputs);
        Click(fZRV->btGraph);
    }

    static QByteArray FileContent(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(GraphCommands, RightClickOffersTheCommandsInOrder) {
    QStringList Offered;
    // The menu runs its own event loop; it is read and closed from inside it.
    QTimer::singleShot(0, [&Offered] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (Menu) {
            for (QAction* Action : Menu->actions()) {
                Offered << Action->text() + QLatin1Char('|') + Action->shortcut().toString();
            }
            Menu->close();
        }
    });
    const QPoint At(300, 200);
    QContextMenuEvent Event(QContextMenuEvent::Mouse, At, fZRVG->imGraph->mapToGlobal(At));
    QApplication::sendEvent(fZRVG->imGraph, &Event);
    EXPECT_EQ(
        Offered,
        (QStringList{QStringLiteral("Copy picture|Ctrl+C"), QStringLiteral("Save picture as PNG...|Ctrl+S"),
                     QStringLiteral("Export data as CSV...|"), QStringLiteral("Phase plane...|"),
                     QStringLiteral("Keep for comparison|Ctrl+K"),
                     QStringLiteral("Clear comparison|Ctrl+Shift+K")}));
}

TEST_F(GraphCommands, CtrlCPutsTheShownBitmapOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(fZRVG, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              fZRVG->imGraph->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(GraphCommands, CtrlSSavesTheShownBitmap) {
    const QString Path = WorkDir.filePath(QStringLiteral("plot.png"));
    Dialogs.FileAnswers.push_back(Path);
    QTest::keyClick(fZRVG, Qt::Key_S, Qt::ControlModifier);
    const QImage Saved(Path);
    ASSERT_FALSE(Saved.isNull());
    EXPECT_EQ(Saved.convertToFormat(QImage::Format_RGB32),
              fZRVG->imGraph->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(GraphCommands, ExportAndPhasePlaneUseTheGraphedRunNotLaterInputs) {
    const TModelParameters Graphed = fZRV->CurrentParameters();
    const TTrajectory GraphedRun = ComputeRun(Graphed);
    // A later Start with other inputs rewrites the main window's run, not the graph's.
    QStringList Other = ThreeSpeciesInputs(QStringLiteral("7"));
    Other[3] = QStringLiteral("150");
    FillInputs(Other);
    Click(fZRV->btStart);
    ASSERT_EQ(fZRV->CurrentParameters().N0, 150);

    const QString Path = WorkDir.filePath(QStringLiteral("run.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    EXPECT_EQ(FileContent(Path), QByteArray::fromStdString(RunAsCsv(Graphed, GraphedRun)));

    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(fZRVP->isVisible());
    TfZRVP Expected;
    Expected.DrawRun(Graphed, GraphedRun);
    EXPECT_EQ(fZRVP->imPhase->pixmap().toImage(), Expected.imPhase->pixmap().toImage());
    EXPECT_EQ(fZRVP->stReadout->text(), Expected.stReadout->text());
}

TEST_F(GraphCommands, AnOpenPhasePlaneFollowsTheNextGraph) {
    fZRVG->mPhasePlane->trigger();
    const QImage First = fZRVP->imPhase->pixmap().toImage();
    QStringList Other = ThreeSpeciesInputs();
    Other[5] = QStringLiteral("0"); // no top predator: one panel
    FillInputs(Other);
    Click(fZRV->btGraph);
    EXPECT_NE(fZRVP->imPhase->pixmap().toImage(), First);
    TfZRVP Expected;
    Expected.DrawRun(fZRVG->ShownParameters(), fZRVG->ShownTrajectory());
    EXPECT_EQ(fZRVP->imPhase->pixmap().toImage(), Expected.imPhase->pixmap().toImage());
    EXPECT_EQ(fZRVG->ShownParameters().Q0, 0);
}

namespace {

// The graph of the shown run alone, as drawn before any run was kept.
QImage PlotAlone() {
    QImage Alone(fZRVG->ShownPicture().size(), QImage::Format_RGB32);
    DrawRunPlot(Alone, {70, Alone.width() - 40, 60, Alone.height() - 40}, fZRVG->ShownParameters(),
                fZRVG->ShownTrajectory());
    return Alone;
}

} // namespace

TEST_F(GraphCommands, CtrlKKeepsTheShownRunOnceAndCtrlShiftKClearsEveryKeptRun) {
    const QImage First = fZRVG->ShownPicture();
    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(fZRVG->KeptRuns().size(), 1u);
    EXPECT_TRUE(SameInputs(fZRVG->KeptRuns()[0].Parameters, fZRVG->ShownParameters()));
    EXPECT_EQ(fZRVG->KeptRuns()[0].Trajectory.N, fZRVG->ShownTrajectory().N);
    // The legend now names the kept run, also in the plot's description.
    EXPECT_NE(fZRVG->ShownPicture(), First);
    EXPECT_TRUE(fZRVG->imGraph->accessibleDescription().contains(QStringLiteral("run 1: same inputs")));
    // The same run again, even with g typed otherwise, is not kept twice.
    GraphWithG(QStringLiteral("0.020"));
    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fZRVG->KeptRuns().size(), 1u);

    GraphWithG(QStringLiteral("0.03"));
    EXPECT_TRUE(
        fZRVG->imGraph->accessibleDescription().contains(QStringLiteral("run 1: g = 0.02 (now 0.03)")));
    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(fZRVG->KeptRuns().size(), 2u);
    EXPECT_EQ(fZRVG->KeptRuns()[1].Number, 2);
    EXPECT_NE(fZRVG->ShownPicture(), PlotAlone());
    // The main window's New does not drop them; only Clear comparison does.
    fZRV->mFileNew->trigger();
    EXPECT_EQ(fZRVG->KeptRuns().size(), 2u);

    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(fZRVG->KeptRuns().empty());
    EXPECT_EQ(fZRVG->ShownPicture(), PlotAlone());
    EXPECT_EQ(fZRVG->imGraph->pixmap().toImage(), PlotAlone());
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(GraphCommands, ExportAndPhasePlaneTakeTheKeptRunsAlong) {
    fZRVG->mKeepRun->trigger();
    GraphWithG(QStringLiteral("0.03"));
    fZRVG->mKeepRun->trigger();
    GraphWithG(QStringLiteral("0.01"));
    const std::vector<TKeptRun>& Kept = fZRVG->KeptRuns();
    ASSERT_EQ(Kept.size(), 2u);
    for (const TKeptRun& Run : Kept) {
        EXPECT_EQ(Run.Trajectory.N, ComputeRun(Run.Parameters).N);
    }

    const QString Path = WorkDir.filePath(QStringLiteral("runs.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    const QByteArray Written = FileContent(Path);
    EXPECT_EQ(Written,
              QByteArray::fromStdString(RunsAsCsv(fZRVG->ShownParameters(), fZRVG->ShownTrajectory(), Kept)));
    EXPECT_TRUE(
        Written.contains("t,mouse,snake,falcon,mouse (run 1),snake (run 1),falcon (run 1),mouse (run 2)"));

    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(fZRVP->isVisible());
    TfZRVP WithKept, Alone;
    WithKept.DrawRun(fZRVG->ShownParameters(), fZRVG->ShownTrajectory(), Kept);
    Alone.DrawRun(fZRVG->ShownParameters(), fZRVG->ShownTrajectory());
    EXPECT_EQ(fZRVP->imPhase->pixmap().toImage(), WithKept.imPhase->pixmap().toImage());
    EXPECT_NE(fZRVP->imPhase->pixmap().toImage(), Alone.imPhase->pixmap().toImage());
    // The readout stays about the current run.
    EXPECT_EQ(fZRVP->stReadout->text(), Alone.stReadout->text());
    EXPECT_EQ(fZRVP->stDrift->text(), Alone.stDrift->text());

    // An open phase plane follows a clear at once.
    fZRVG->mClearComparison->trigger();
    EXPECT_EQ(fZRVP->imPhase->pixmap().toImage(), Alone.imPhase->pixmap().toImage());
}
