// The plot's context menu on the real graph window: its commands, their shortcuts, and the run
// they work on.
#include "gui_fixture.h"

#include "model/run_export.h"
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

    static QByteArray FileContent(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
};

} // namespace

// The graph's four first commands keep their places; the picture commands follow, in the same
// order on the phase plane.
TEST_F(GraphCommands, RightClickOffersTheCommandsInOrder) {
    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVP));
    const QStringList PictureCommands = {QStringLiteral("Save picture as SVG...|"),
                                         QStringLiteral("Save picture as PDF...|"), QStringLiteral("Print...|Ctrl+P")};
    const QStringList CopyAndSave = {QStringLiteral("Copy picture|Ctrl+C"),
                                     QStringLiteral("Save picture as PNG...|Ctrl+S")};
    const std::pair<QWidget*, QStringList> Cases[] = {
        {fZRVG->imGraph, CopyAndSave + QStringList{QStringLiteral("Export data as CSV...|"),
                                                   QStringLiteral("Phase plane...|")} +
                             PictureCommands},
        {fZRVP->imPhase, CopyAndSave + PictureCommands},
    };
    for (const auto& [Image, Expected] : Cases) {
        SCOPED_TRACE(Image->objectName().toStdString());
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
        QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Image->mapToGlobal(At));
        QApplication::sendEvent(Image, &Event);
        EXPECT_EQ(Offered, Expected);
    }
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
