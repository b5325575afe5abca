// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the screens classrooms have. Pictures: transparent around the animal, at their
// design sizes. Scale2 (run with QT_SCALE_FACTOR=2 on a 3840 × 2160 screen): the design geometry
// in logical pixels, the pictures and the plots' bitmaps at twice the resolution. SmallScreen (run
// on 1366 × 768, 1280 × 720 and a projector's 1024 × 768 screens): every control and the habitat
// stay reachable. The build
// registers each suite with its screen.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "analysis/table_window.h"
#include "app_windows.h"
#include "frame/screen_fit.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

class ScreenTest : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"), "");
        StartWindows();
    }

    static std::vector<QLabel*> SourcePictures() {
        return {fZRV->imgSpecies1,  fZRV->imgSpecies2,  fZRV->imgSpecies3,
                fZRV->imgSpecies1b, fZRV->imgSpecies2b, fZRV->imgSpecies3b};
    }
};

class Pictures : public ScreenTest {};
class Scale2 : public ScreenTest {};
class SmallScreen : public ScreenTest {};

// Scrolled to where Control shows, Control within the part of Window one sees, and a picture larger
// than that part as much of it as fits, from its top left corner.
void ExpectReachable(QWidget* Window, QWidget* Control) {
    SCOPED_TRACE(Control->objectName().toStdString());
    QRect Shown(Control->mapTo(Window, QPoint(0, 0)), Control->size());
    QRect Room = Window->rect();
    if (auto* Area = Window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"))) {
        // As the focus scrolls; for an input that is its text cursor, so the field itself is scrolled
        // to its top left corner, as far as the bars go, if it is not whole in view yet.
        Area->ensureWidgetVisible(Control);
        Room = Area->viewport()->rect();
        if (!Room.contains(QRect(Control->mapTo(Area->viewport(), QPoint(0, 0)), Control->size()))) {
            const QPoint InContent = Control->mapTo(Area->widget(), QPoint(0, 0));
            Area->horizontalScrollBar()->setValue(InContent.x());
            Area->verticalScrollBar()->setValue(InContent.y());
        }
        Shown = QRect(Control->mapTo(Area->viewport(), QPoint(0, 0)), Control->size());
    }
    const QRect Needed = Control->width() > Room.width() || Control->height() > Room.height()
                             ? Shown.intersected(Room)
                             : Shown;
    EXPECT_FALSE(Needed.isEmpty());
    EXPECT_TRUE(Room.contains(Needed))
        << Needed.x() << "," << Needed.y() << " " << Needed.width() << "x" << Needed.height() << " in "
        << Room.width() << "x" << Room.height() << " (" << Control->metaObject()->className() << ")";
}

void ExpectInside(const QRect& Available, const QWidget* Window) {
    const QRect Frame = Window->frameGeometry();
    EXPECT_TRUE(Available.contains(Frame)) << "window beyond the screen: " << Frame.x() << "," << Frame.y()
                                           << " " << Frame.width() << "x" << Frame.height();
}

const QSize DesignSizes[] = {{40, 25}, {50, 35}, {80, 40}, {30, 30}, {50, 50}, {80, 50}};

} // namespace

// An animal over another hides only what its own body covers.
TEST_F(Pictures, AreTransparentAroundTheAnimalAtTheirDesignSizes) {
    const std::vector<QLabel*> Sources = SourcePictures();
    for (std::size_t i = 0; i < Sources.size(); ++i) {
        SCOPED_TRACE(Sources[i]->objectName().toStdString());
        const QImage Picture = Sources[i]->pixmap().toImage();
        EXPECT_EQ(Picture.size(), DesignSizes[i]);
        EXPECT_EQ(Sources[i]->size(), DesignSizes[i]);
        ASSERT_TRUE(Picture.hasAlphaChannel());
        int Transparent = 0, Opaque = 0;
        for (int y = 0; y < Picture.height(); ++y) {
            for (int x = 0; x < Picture.width(); ++x) {
                const int Alpha = qAlpha(Picture.pixel(x, y));
                Transparent += Alpha == 0;
                Opaque += Alpha == 255;
            }
        }
        EXPECT_EQ(qAlpha(Picture.pixel(0, 0)), 0);
        // Both the animal and its surroundings are there.
        EXPECT_GT(Transparent, Picture.width() * Picture.height() / 10);
        EXPECT_GT(Opaque, Picture.width() * Picture.height() / 10);
    }
}

TEST_F(Scale2, WindowsKeepTheirDesignGeometryInLogicalPixels) {
    ASSERT_EQ(fZRV->devicePixelRatioF(), 2.0);
    EXPECT_EQ(fZRV->size(), QSize(1494, 750 + fZRV->menuBar()->sizeHint().height()));
    EXPECT_EQ(fZRV->centralWidget(), fZRV->centralwidget) << "no scroll area where the window fits";
    EXPECT_EQ(fZRV->shSimulation->geometry(), QRect(16, 66, 1250, 674));
    EXPECT_EQ(fZRV->btStart->geometry(), QRect(1408, 664, 78, 28));
}

TEST_F(Scale2, PicturesHaveTwiceTheirDesignSizeInDevicePixels) {
    const std::vector<QLabel*> Sources = SourcePictures();
    for (std::size_t i = 0; i < Sources.size(); ++i) {
        SCOPED_TRACE(Sources[i]->objectName().toStdString());
        EXPECT_EQ(Sources[i]->size(), DesignSizes[i]);
        EXPECT_EQ(Sources[i]->pixmap().devicePixelRatio(), 2.0);
        EXPECT_EQ(Sources[i]->pixmap().size(), DesignSizes[i] * 2);
    }
    // The pictures of a run are made from these.
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    ASSERT_EQ(fZRV->RunControl(), TRunControl::Running);
    ASSERT_FALSE(fZRV->PicturesOf(2).empty());
    const QLabel* Falcon = fZRV->PicturesOf(2).front();
    EXPECT_EQ(Falcon->size(), QSize(80, 40));
    EXPECT_EQ(Falcon->pixmap().size(), QSize(160, 80));
}

// The plots are drawn at the screen's resolution, and Copy and PNG give them so.
TEST_F(Scale2, GraphAndPhasePlaneBitmapsHaveTwiceTheirDesignSizeInDevicePixels) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fPhaseWindow));
    const std::tuple<QWidget*, QImage, QSize> Plots[] = {
        {fZRVG->imGraph, fZRVG->ShownPicture(), QSize(1140, 600)},
        {fPhaseWindow->imPhase, TWindowProbe::ShownPicture(fPhaseWindow), QSize(1140, 560)},
    };
    for (const auto& [Image, Picture, DesignSize] : Plots) {
        SCOPED_TRACE(Image->objectName().toStdString());
        EXPECT_EQ(Image->size(), DesignSize);
        EXPECT_EQ(Picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(Picture.size(), DesignSize * 2);
        // What the screen shows is the bitmap, device pixel for device pixel.
        const QPixmap Shown = Image->grab();
        EXPECT_EQ(Shown.devicePixelRatio(), 2.0);
        EXPECT_EQ(Shown.size(), DesignSize * 2);
        EXPECT_EQ(Shown.toImage().convertToFormat(QImage::Format_RGB32), Picture);
    }
    EXPECT_EQ(fZRVG->imGraph->geometry(), QRect(10, 96, 1140, 600));

    QGuiApplication::clipboard()->clear();
    fZRVG->mCopyPicture->trigger();
    const QImage Copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(Copied.convertToFormat(QImage::Format_RGB32), fZRVG->ShownPicture());
    const QString Path = WorkDir.filePath(QStringLiteral("graph.png"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mSavePicture->trigger();
    const QImage Saved(Path);
    EXPECT_EQ(Saved.size(), QSize(2280, 1200));
    EXPECT_EQ(Saved.convertToFormat(QImage::Format_RGB32), fZRVG->ShownPicture());
}

// Scrolled to, each control lies inside the visible part of the window, and the window inside the
// screen's available area.
TEST_F(SmallScreen, EveryInputButtonAndTheHabitatStayReachable) {
    const QRect Available = fZRV->screen()->availableGeometry();
    ASSERT_LT(Available.height(), 772) << "this suite runs on a small screen";
    EXPECT_TRUE(Available.contains(fZRV->frameGeometry())) << "window beyond the screen";
    auto* Area = qobject_cast<QScrollArea*>(fZRV->centralWidget());
    ASSERT_NE(Area, nullptr);
    EXPECT_EQ(Area->widget(), fZRV->centralwidget);

    std::vector<QWidget*> Controls = {fZRV->shSimulation, fZRV->btStart, fZRV->btPause, fZRV->btGraph};
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Controls.push_back(fZRV->InputEdit(static_cast<TInputField>(i)));
    }
    for (QWidget* Control : Controls) {
        SCOPED_TRACE(Control->objectName().toStdString());
        Area->ensureWidgetVisible(Control, 0, 0);
        const QRect Shown(Control->mapTo(Area->viewport(), QPoint(0, 0)), Control->size());
        // The habitat is larger than some screens: its top left corner and as much as fits.
        const QRect Needed =
            Control == fZRV->shSimulation ? Shown.intersected(Area->viewport()->rect()) : Shown;
        EXPECT_TRUE(Area->viewport()->rect().contains(Needed));
        EXPECT_FALSE(Needed.isEmpty());
    }
    // The scrolled-to button still works.
    FillInputs(ThreeSpeciesInputs());
    Area->ensureWidgetVisible(fZRV->btStart);
    Click(fZRV->btStart);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
}

// The other windows: inside the screen, their Close buttons and pictures within reach.
TEST_F(SmallScreen, TheGraphThePhasePlaneTheHelpViewerAndTheAccuracyWindowFitTheScreen) {
    const QRect Available = fZRV->screen()->availableGeometry();
    WriteFile(QStringLiteral("help.txt"), "help\n");
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    fZRVG->mPhasePlane->trigger();
    fZRV->mHelpHelp->trigger();
    fZRV->mAnalysisAccuracy->trigger();
    const std::pair<QWidget*, std::vector<QWidget*>> Windows[] = {
        {fZRVG, {fZRVG->btClose, fZRVG->imGraph}},
        {fPhaseWindow, {fPhaseWindow->btClose, fPhaseWindow->imPhase}},
        {fZRVH, {fZRVH->btClose, fZRVH->memoHelp}},
        {fAccuracyWindow,
         {fAccuracyWindow->btClose, fAccuracyWindow->coStep, fAccuracyWindow->imAccuracy,
          fAccuracyWindow->tbLargest}},
    };
    for (const auto& [Window, Controls] : Windows) {
        SCOPED_TRACE(Window->objectName().toStdString());
        ASSERT_TRUE(Window->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        ExpectInside(Available, Window);
        for (QWidget* Control : Controls) {
            ExpectReachable(Window, Control);
        }
    }
    Click(fZRVG->btClose);
    EXPECT_FALSE(fZRVG->isVisible());
}

// The analysis windows, each with every control a lesson needs.
TEST_F(SmallScreen, TheAnalysisWindowsFitTheScreen) {
    const QRect Available = fZRV->screen()->availableGeometry();
    FillInputs(ThreeSpeciesInputs());
    fZRV->mAnalysisExplore->trigger();
    fZRV->mAnalysisSweep->trigger();
    fZRV->mAnalysisChance->trigger();
    fZRV->mAnalysisTable->trigger();
    // Without observations the fit window only says so; its layout is the same either way.
    fFitWindow->show();
    const std::pair<QWidget*, std::vector<QWidget*>> Windows[] = {
        {fExploreWindow,
         {fExploreWindow->btClose, fExploreWindow->btUse, fExploreWindow->btReset, fExploreWindow->seYears,
          fExploreWindow->imExplore}},
        {fSweepWindow,
         {fSweepWindow->btClose, fSweepWindow->btRun, fSweepWindow->btSensitivity, fSweepWindow->coInput,
          fSweepWindow->imSweep}},
        {fChanceWindow,
         {fChanceWindow->btClose, fChanceWindow->btRun, fChanceWindow->btShowRun, fChanceWindow->seShowRun,
          fChanceWindow->imChance}},
        {fTableWindow,
         {fTableWindow->btClose, fTableWindow->btCopy, fTableWindow->btExport, fTableWindow->tbRun}},
        {fFitWindow,
         {fFitWindow->btClose, fFitWindow->btRun, fFitWindow->btUse, fFitWindow->tbResult, fFitWindow->imFit,
          fFitWindow->imResiduals}},
    };
    for (const auto& [Window, Controls] : Windows) {
        SCOPED_TRACE(Window->objectName().toStdString());
        ASSERT_TRUE(Window->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        ExpectInside(Available, Window);
        for (QWidget* Control : Controls) {
            ExpectReachable(Window, Control);
        }
    }
}

// The samples chooser, modal, with every sample and its two buttons.
TEST_F(SmallScreen, TheSamplesChooserFitsTheScreen) {
    const QRect Available = fZRV->screen()->availableGeometry();
    bool Checked = false;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&] {
        if (!fZRVS->isVisible()) {
            return;
        }
        Poll.stop();
        Checked = true;
        ExpectInside(Available, fZRVS);
        std::vector<QWidget*> Controls = {fZRVS->btSelect, fZRVS->btCancel};
        for (int n = 1; n <= TfZRVS::SampleCount; ++n) {
            Controls.push_back(fZRVS->SampleButtons[n]);
        }
        for (QWidget* Control : Controls) {
            ExpectReachable(fZRVS, Control);
        }
        // The scrolled-to button still works.
        Click(fZRVS->btCancel);
        if (fZRVS->isVisible()) {
            ADD_FAILURE() << "Cancel left the chooser open";
            fZRVS->done(QDialog::Rejected);
        }
    });
    Poll.start();
    fZRV->mFileSample->trigger();
    EXPECT_TRUE(Checked);
}

// Where a window goes: its frame and title bar inside the available area, smaller only where the
// screen is, and a window that lies inside stays where it is.
TEST(ScreenPlace, TheFrameLiesInsideTheAvailableArea) {
    struct TCase {
        QRect Available;
        QMargins Frame;
        QPoint At;
        QSize Wanted;
        TScreenPlace Expected;
    };
    const QMargins TitleBar(4, 30, 4, 4);
    const TCase Cases[] = {
        // Fits and lies inside: unchanged.
        {QRect(0, 0, 1920, 1080),
         TitleBar,
         QPoint(131, 20),
         QSize(1162, 752),
         {QPoint(131, 20), QSize(1162, 752)}},
        {QRect(0, 0, 1920, 1080), {}, QPoint(0, 5), QSize(1494, 771), {QPoint(0, 5), QSize(1494, 771)}},
        // The graph on a projector: the title bar counts, so the bottom edge stays on the screen.
        {QRect(0, 0, 1024, 768),
         TitleBar,
         QPoint(131, 20),
         QSize(1162, 752),
         {QPoint(0, 0), QSize(1016, 734)}},
        {QRect(0, 0, 1024, 768), {}, QPoint(131, 20), QSize(1162, 752), {QPoint(0, 16), QSize(1024, 752)}},
        // A panel at the top or left of the screen.
        {QRect(0, 32, 1024, 736),
         TitleBar,
         QPoint(0, 5),
         QSize(1494, 771),
         {QPoint(0, 32), QSize(1016, 702)}},
        {QRect(60, 0, 964, 768), TitleBar, QPoint(-3, 5), QSize(500, 300), {QPoint(60, 5), QSize(500, 300)}},
        // Fits, but stands beyond the right and bottom edges: moved in, not shrunk.
        {QRect(0, 0, 1024, 768),
         TitleBar,
         QPoint(700, 600),
         QSize(400, 200),
         {QPoint(616, 534), QSize(400, 200)}},
        // A second screen right of the first.
        {QRect(1920, 0, 1024, 768),
         TitleBar,
         QPoint(1950, 100),
         QSize(1026, 253),
         {QPoint(1920, 100), QSize(1016, 253)}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                         .arg(Case.At.x())
                         .arg(Case.At.y())
                         .arg(Case.Wanted.width())
                         .arg(Case.Wanted.height())
                         .toStdString());
        const TScreenPlace Place = PlaceInside(Case.Available, Case.Frame, Case.At, Case.Wanted);
        EXPECT_EQ(Place.FrameTopLeft, Case.Expected.FrameTopLeft);
        EXPECT_EQ(Place.Size, Case.Expected.Size);
        EXPECT_TRUE(Case.Available.contains(QRect(Place.FrameTopLeft, Place.Size.grownBy(Case.Frame))));
    }
}
