// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a language written from the right: mirrored as Qt mirrors what it lays out, the
// input column left of the habitat, while the pictures keep the axes as mathematics draws them.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "common/chain_inputs.h"
#include "frame/language.h"
#include "model/population_model.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <iterator>
#include <map>
#include <vector>

namespace {

std::map<QWidget*, QRect> Places(QWidget* Parent) {
    std::map<QWidget*, QRect> Found;
    for (QWidget* Control : Parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!Control->isWindow()) {
            Found[Control] = Control->geometry();
        }
    }
    return Found;
}

} // namespace

class RightToLeft : public TGuiTest {
protected:
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        TGuiTest::TearDown();
    }
    static void SetDirection(Qt::LayoutDirection Direction) {
        QGuiApplication::setLayoutDirection(Direction);
        QCoreApplication::processEvents();
    }
};

TEST_F(RightToLeft, EachLanguageGivesTheWindowsItsDirection) {
    StartWindows();
    for (const QString& Code : ProgramLanguages()) {
        SwitchLanguage(Code);
        EXPECT_EQ(QGuiApplication::layoutDirection(), QLocale(Code).textDirection()) << Code.toStdString();
        EXPECT_EQ(fZRV->layoutDirection(), QLocale(Code).textDirection()) << Code.toStdString();
    }
    SwitchLanguage(QStringLiteral("en"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Every control of the main window stands where the mirror of its place puts it, the input column
// now left of the habitat, and back where it was under a language written from the left.
TEST_F(RightToLeft, TheMainWindowIsMirroredWithTheInputsLeftOfTheHabitat) {
    StartWindows();
    QWidget* Central = fZRV->centralwidget;
    const std::map<QWidget*, QRect> Before = Places(Central);
    ASSERT_LT(fZRV->shSimulation->geometry().right(), fZRV->edN0->geometry().left());
    SetDirection(Qt::RightToLeft);
    EXPECT_LT(fZRV->edN0->geometry().right(), fZRV->shSimulation->geometry().left());
    EXPECT_LT(fZRV->btStart->geometry().right(), fZRV->shSimulation->geometry().left());
    // The numbers read from the left, a decline as "-9"; a name follows the window.
    for (QLineEdit* Number : {fZRV->edSimT, fZRV->edSimND, fZRV->edN0, fZRV->edA, fZRV->edEndTime}) {
        EXPECT_EQ(Number->layoutDirection(), Qt::LeftToRight) << Number->objectName().toStdString();
    }
    EXPECT_EQ(fZRV->edName1->layoutDirection(), Qt::RightToLeft);
    const int Width = Central->width();
    for (const auto& [Control, Place] : Before) {
        const QRect Now = Control->geometry();
        EXPECT_EQ(Now, QRect(Width - Place.x() - Place.width(), Place.y(), Place.width(), Place.height()))
            << Control->objectName().toStdString();
    }
    // A change of language fits the captions and keeps the mirror.
    SwitchLanguage(QStringLiteral("en"));
    SetDirection(Qt::RightToLeft);
    EXPECT_LT(fZRV->edN0->geometry().right(), fZRV->shSimulation->geometry().left());
    SetDirection(Qt::LeftToRight);
    EXPECT_EQ(Places(Central), Before);
}

// The animals of a run appear inside the habitat wherever it stands.
TEST_F(RightToLeft, TheAnimalsOfARunStayInTheMirroredHabitat) {
    StartWindows();
    SetDirection(Qt::RightToLeft);
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    const QRect Habitat = fZRV->shSimulation->geometry();
    int Shown = 0;
    for (QLabel* Picture :
         fZRV->centralwidget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Picture->isVisibleTo(fZRV) && !Picture->pixmap().isNull() &&
            !Picture->objectName().startsWith(QStringLiteral("img"))) {
            ++Shown;
            EXPECT_TRUE(Habitat.contains(Picture->geometry())) << Picture->x() << "," << Picture->y();
        }
    }
    EXPECT_GT(Shown, 10);
}

// The graph's picture is drawn as under a language written from the left, bit for bit: its time
// axis still runs from the left to the right. The window's own controls are mirrored.
TEST_F(RightToLeft, TheGraphKeepsItsAxesAsMathematicsDrawsThem) {
    StartWindows();
    const TModelParameters p = ChainInputs(50);
    const TTrajectory Run = ComputeRun(p);
    fZRVG->ShowRun(p, Run);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    const QImage Before = fZRVG->ShownPicture();
    const QRect Close = fZRVG->btClose->geometry();
    SetDirection(Qt::RightToLeft);
    fZRVG->ShowRun(p, Run);
    EXPECT_EQ(fZRVG->ShownPicture(), Before);
    const int Width = fZRVG->btClose->parentWidget()->width();
    EXPECT_EQ(fZRVG->btClose->geometry(),
              QRect(Width - Close.x() - Close.width(), Close.y(), Close.width(), Close.height()));
}

// Started in Arabic, as an Arabic desktop starts the program: the windows open mirrored, each
// control whose size its text does not set at the mirror of its English place.
TEST_F(RightToLeft, WindowsOpenedInArabicOpenMirrored) {
    StartWindows();
    fZRV->show();
    QCoreApplication::processEvents();
    std::map<QString, QRect> English;
    for (QWidget* Control : {static_cast<QWidget*>(fZRV->shSimulation), static_cast<QWidget*>(fZRV->edN0),
                             static_cast<QWidget*>(fZRV->edG), static_cast<QWidget*>(fZRV->btStart),
                             static_cast<QWidget*>(fZRV->btGraph)}) {
        English[Control->objectName()] = Control->geometry();
    }
    const QRect Close = fZRVG->btClose->geometry();
    DestroyApplicationWindows();
    ApplyLanguage(QStringLiteral("ar"));
    CreateApplicationWindows();
    fZRV->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fZRV->isRightToLeft());
    EXPECT_LT(fZRV->edN0->geometry().right(), fZRV->shSimulation->geometry().left());
    const int Width = fZRV->centralwidget->width();
    ASSERT_EQ(Width, 1494);
    for (const auto& [Name, Place] : English) {
        auto* Control = fZRV->centralwidget->findChild<QWidget*>(Name);
        ASSERT_NE(Control, nullptr) << Name.toStdString();
        EXPECT_EQ(Control->geometry(),
                  QRect(Width - Place.x() - Place.width(), Place.y(), Place.width(), Place.height()))
            << Name.toStdString();
    }
    const int GraphWidth = fZRVG->btClose->parentWidget()->width();
    EXPECT_EQ(fZRVG->btClose->geometry(),
              QRect(GraphWidth - Close.x() - Close.width(), Close.y(), Close.width(), Close.height()));
}

// The sample chooser and the phase plane, placed by their designs too, mirror as the main window
// does, and stand as before under a language written from the left again.
TEST_F(RightToLeft, TheSampleChooserAndThePhasePlaneAreMirrored) {
    StartWindows();
    const std::pair<QWidget*, QWidget*> Windows[] = {{fZRVS, fZRVS->btSelect->parentWidget()},
                                                     {fPhaseWindow, fPhaseWindow->imPhase->parentWidget()}};
    std::vector<std::map<QWidget*, QRect>> Before;
    for (const auto& [Window, Place] : Windows) {
        Before.push_back(Places(Place));
    }
    ASSERT_LT(fZRVS->rbSample1->geometry().right(), fZRVS->btSelect->geometry().left());
    SetDirection(Qt::RightToLeft);
    EXPECT_GT(fZRVS->rbSample1->geometry().left(), fZRVS->btSelect->geometry().right());
    for (std::size_t w = 0; w < std::size(Windows); ++w) {
        const int Width = Windows[w].second->width();
        for (const auto& [Control, Place] : Before[w]) {
            EXPECT_EQ(Control->geometry(),
                      QRect(Width - Place.x() - Place.width(), Place.y(), Place.width(), Place.height()))
                << Control->objectName().toStdString();
        }
    }
    SetDirection(Qt::LeftToRight);
    for (std::size_t w = 0; w < std::size(Windows); ++w) {
        EXPECT_EQ(Places(Windows[w].second), Before[w]);
    }
}
