// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include <QMenuBar>

#include <QTest>

namespace {

// Drives the real main window through the GUI fixture and compares what it shows with fixed
// expectations: geometry, captions, menu order, focus order and the states of the run controls.
// SetUp starts the windows before each test, so the cases need no order among themselves. The run
// tests click buttons, trigger menu actions and call the timer's handler directly, then pass the
// result to one of the four state helpers. A last test stands outside the fixture and checks
// settings of the application as a whole.
class MainWindow : public TGuiTest {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so it has to be called here, and before the
        // windows start.
        TGuiTest::SetUp();
        StartWindows();
    }

    // The four run-control states as buttons and timer show them.
    void ExpectState(const char* Start, bool StartEnabled, const char* Pause, bool PauseEnabled,
                     bool TimerOn) {
        // EXPECT lets the remaining checks go on after a failure, so one wrong state reports every
        // button and timer value that differs.
        EXPECT_EQ(fZRV->btStart->text(), Start);
        EXPECT_EQ(fZRV->btStart->isEnabled(), StartEnabled);
        EXPECT_EQ(fZRV->btPause->text(), Pause);
        EXPECT_EQ(fZRV->btPause->isEnabled(), PauseEnabled);
        EXPECT_EQ(fZRV->tiLV->isActive(), TimerOn);
    }
    // Ready and ended differ only in whether Start is enabled; the captions, Pause and the timer
    // are the same in both.
    void ExpectReady() { ExpectState("Start", true, "Pause", false, false); }
    void ExpectRunning() { ExpectState("Stop", true, "Pause", true, true); }
    // Paused keeps Stop enabled, so a run can be ended without resuming it first. The timer is off
    // here, unlike in the running state.
    void ExpectPaused() { ExpectState("Stop", true, "Resume", true, false); }
    void ExpectEnded() { ExpectState("Start", false, "Pause", false, false); }

    // Call this only when the button reads Start: during a run the same button is Stop, and the
    // click would end the run.
    void StartRun() {
        FillInputs(ThreeSpeciesInputs());
        Click(fZRV->btStart);
    }
};

TEST_F(MainWindow, CaptionAndClientArea) {
    EXPECT_EQ(fZRV->windowTitle(),
              QString::fromUtf8("Biology simulation: 3-species predator\u2013prey model"));
    EXPECT_EQ(fZRV->centralWidget()->size(), QSize(1494, 750));
    // QRect::bottom() is top + height - 1, hence the + 1: a menu bar 22 pixels high at 0 has its
    // bottom at 21, and the central widget must start at 22.
    EXPECT_EQ(fZRV->centralWidget()->geometry().top(), fZRV->menuBar()->geometry().bottom() + 1);
    EXPECT_FALSE(fZRV->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fZRV->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Name is the Qt object name that findChild looks up; the numbers are pixels relative to the
// control's parent.
struct TPlacement {
    const char* Name;
    int Left, Top, Width, Height;
};

TEST_F(MainWindow, EveryControlWhereTheDesignPutsIt) {
    // The columns must fit the 1494 by 750 client area: shSimulation ends at 16 + 1250 = 1266,
    // before the right column at 1280, and btStart ends at 1408 + 78 = 1486.
    const TPlacement Placements[] = {
        {"edSimT", 32, 16, 80, 28},          {"edSimN", 287, 16, 80, 28},
        {"edSimND", 411, 16, 80, 28},        {"edSimP", 675, 16, 80, 28},
        {"edSimPD", 798, 16, 80, 28},        {"edSimQ", 1061, 16, 80, 28},
        {"edSimQD", 1186, 16, 80, 28},       {"shSimulation", 16, 66, 1250, 674},
        {"edName1", 1280, 48, 104, 28},      {"edN0", 1404, 48, 60, 28},
        {"edName2", 1280, 79, 104, 28},      {"edP0", 1404, 79, 60, 28},
        {"edName3", 1280, 110, 104, 28},     {"edQ0", 1404, 110, 60, 28},
        {"edA", 1280, 208, 104, 28},         {"edB", 1280, 271, 104, 28},
        {"edC", 1280, 335, 104, 28},         {"edD", 1280, 399, 104, 28},
        {"edE", 1280, 464, 104, 28},         {"edF", 1280, 527, 104, 28},
        {"edG", 1280, 591, 104, 28},         {"edEndTime", 1280, 664, 104, 28},
        {"btStart", 1408, 664, 78, 28},      {"btGraph", 1280, 712, 78, 28},
        {"btPause", 1408, 712, 78, 28},      {"imgSpecies1", 1175, 96, 40, 25},
        {"imgSpecies2", 1175, 144, 50, 35},  {"imgSpecies3", 1175, 200, 80, 40},
        {"imgSpecies1b", 1175, 259, 30, 30}, {"imgSpecies2b", 1175, 312, 50, 50},
        {"imgSpecies3b", 1175, 377, 80, 50},
    };
    for (const TPlacement& Expected : Placements) {
        auto* Control = fZRV->centralWidget()->findChild<QWidget*>(Expected.Name);
        // ASSERT leaves the test here, because the next line would dereference the null pointer of
        // a control that was not found.
        ASSERT_NE(Control, nullptr) << Expected.Name;
        EXPECT_EQ(Control->geometry(), QRect(Expected.Left, Expected.Top, Expected.Width, Expected.Height))
            << Expected.Name;
    }
}

TEST_F(MainWindow, LabelsStandAtTheirPlacesTwentyPixelsHigh) {
    const std::tuple<const char*, int, int, const char*> Labels[] = {
        {"Label12", 16, 20, "t"},
        {"Label1", 190, 20, "Species1:"},
        {"Label16", 269, 20, "N"},
        {"Label17", 382, 20, "\u0394N"},
        {"Label4", 577, 20, "Species2:"},
        {"Label18", 659, 20, "P"},
        {"Label19", 771, 20, "\u0394P"},
        {"Label5", 961, 20, "Species3:"},
        {"Label13", 1041, 20, "Q"},
        {"Label15", 1156, 20, "\u0394Q"},
        {"Label6", 1280, 16, "Species (low-mid-top)"},
        {"Label8", 1280, 152, "Lotka-Volterra parameters"},
        {"Label14", 1280, 632, "Time period:"},
        {"Label20", 1280, 184, "Sp. 1 natural growth rate (a)"},
        {"Label21", 1393, 212, "per year"},
        {"Label32", 1280, 568, "Sp. 3 predation growth rate (g)"},
        {"Label33", 1393, 595, "per year"},
    };
    for (const auto& [Name, Left, Top, Caption] : Labels) {
        auto* Label = fZRV->findChild<QLabel*>(Name);
        ASSERT_NE(Label, nullptr) << Name;
        EXPECT_EQ(Label->pos(), QPoint(Left, Top)) << Name;
        EXPECT_EQ(Label->height(), 20) << Name;
        EXPECT_EQ(Label->text(), QString::fromUtf8(Caption)) << Name;
        // The caption must fit its label, or it would be cut off; a longer text or a larger font
        // can break this while position and height still match.
        EXPECT_GE(Label->width(), Label->sizeHint().width()) << Name;
    }
    EXPECT_TRUE(fZRV->Label1->font().underline());
    EXPECT_TRUE(fZRV->Label6->font().bold());
    EXPECT_TRUE(fZRV->Label6->font().underline());
    // pixelSize() gives -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    EXPECT_EQ(fZRV->edA->font().pixelSize(), 15);
}

TEST_F(MainWindow, FieldsHaveTheirFlagsAndHints) {
    for (QLineEdit* Field : {fZRV->edSimT, fZRV->edSimN, fZRV->edSimND, fZRV->edSimP, fZRV->edSimPD,
                             fZRV->edSimQ, fZRV->edSimQD}) {
        EXPECT_TRUE(Field->isReadOnly());
        EXPECT_TRUE(Field->text().isEmpty());
        // Alignment holds horizontal and vertical flags together, so one bit is tested instead of
        // comparing the whole value.
        EXPECT_TRUE(Field->alignment() & Qt::AlignRight);
    }
    EXPECT_TRUE(fZRV->edName1->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(fZRV->edN0->alignment() & Qt::AlignRight);
    EXPECT_EQ(fZRV->edN0->toolTip(), "Initial populationsize species 1");
    EXPECT_EQ(fZRV->edE->toolTip(), "Death rate per encounter of prey due to predation");
    EXPECT_EQ(fZRV->edEndTime->toolTip(), "Simulation duration (time period to consider)");
    for (QLabel* Source : {fZRV->imgSpecies1, fZRV->imgSpecies2, fZRV->imgSpecies3, fZRV->imgSpecies1b,
                           fZRV->imgSpecies2b, fZRV->imgSpecies3b}) {
        EXPECT_FALSE(Source->isVisible());
        // Each picture has exactly its label's size, 40 by 25 for imgSpecies1, so it is neither
        // cropped nor padded.
        EXPECT_EQ(Source->pixmap().size(), Source->size()) << Source->objectName().toStdString();
    }
}

TEST_F(MainWindow, MenuHoldsEveryItemUncheckedAndEnabled) {
    // One flat list: each menu's title, then its items from top to bottom, with "-" for a
    // separator. Adding, moving or renaming an item means changing this list too.
    const QStringList Expected = {"File",
                                  "New",
                                  "Samples ...",
                                  "-",
                                  "Open lesson file...",
                                  "Save inputs as...",
                                  "Exit",
                                  "Settings",
                                  "Simulation time interval ...",
                                  "Use alternate pictures",
                                  "Do not display warnings",
                                  "Lines and marks for each species",
                                  "High contrast",
                                  "Text size",
                                  "Language",
                                  "Analysis",
                                  "Sweep a parameter...",
                                  "Explore with sliders...",
                                  "Table of the run...",
                                  "Chance...",
                                  "Accuracy of the run...",
                                  "Open observations...",
                                  "Close observations",
                                  "Fit to observations...",
                                  "Listen to the run",
                                  "Help",
                                  "The (2-species) Lotka-Volterra model",
                                  "3-species Lotka-Volterra extension",
                                  "Application help",
                                  "About"};
    QStringList Seen;
    for (QAction* MenuAction : fZRV->mMenu->actions()) {
        // As shown: the mnemonics' marks are underlines, not characters.
        Seen << MenuAction->text().remove(QLatin1Char('&'));
        // Goes one level deep, so a submenu counts by its title alone and its own items are not
        // checked.
        for (QAction* Item : MenuAction->menu()->actions()) {
            Seen << (Item->isSeparator() ? QStringLiteral("-") : Item->text().remove(QLatin1Char('&')));
            EXPECT_FALSE(Item->isChecked());
            EXPECT_TRUE(Item->isEnabled());
        }
    }
    EXPECT_EQ(Seen, Expected);
}

TEST_F(MainWindow, TabCyclesThroughNumbersStartAndGraph) {
    // edN0 stands at both ends so that the last Tab proves the wrap-around: 14 entries, 13 key
    // presses. Pause is not in the cycle, since it is disabled while ready and a disabled widget
    // takes no focus.
    const std::vector<QWidget*> Cycle = {fZRV->edN0,      fZRV->edP0,    fZRV->edQ0,    fZRV->edA, fZRV->edB,
                                         fZRV->edC,       fZRV->edD,     fZRV->edE,     fZRV->edF, fZRV->edG,
                                         fZRV->edEndTime, fZRV->btStart, fZRV->btGraph, fZRV->edN0};
    fZRV->activateWindow();
    fZRV->edN0->setFocus();
    // Activation and focus arrive through the event loop; without the wait focusWidget() could
    // still be null when the first key is sent.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == fZRV->edN0; }));
    for (std::size_t i = 1; i < Cycle.size(); ++i) {
        // The key goes to whichever widget has the focus now, so after a wrong step the walk
        // continues from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Cycle[i])
            << "step " << i << " at " << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(MainWindow, StartsReady) {
    ExpectReady();
}

TEST_F(MainWindow, RunControlWalk) {
    StartRun();
    ExpectRunning();
    Click(fZRV->btPause);
    ExpectPaused();
    Click(fZRV->btPause);
    ExpectRunning();
    Click(fZRV->btPause);
    Click(fZRV->btStart); // Stop while paused
    ExpectEnded();
    Click(fZRV->btStart); // disabled: nothing happens
    ExpectEnded();
    // New leads back to ready from an ended run here, and from a running one at the end of the
    // walk.
    fZRV->mFileNew->trigger();
    ExpectReady();
    StartRun();
    ExpectRunning();
    fZRV->mFileNew->trigger();
    ExpectReady();
}

TEST_F(MainWindow, DoubleClickOnStartStartsARunThatGoesOn) {
    FillInputs(ThreeSpeciesInputs());
    // Through the window, as the window system delivers it: Qt makes the double click itself.
    fZRV->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRV));
    // The event is sent to the window, not to the button, so the button's centre has to be given
    // in window coordinates.
    const QPoint OnStart = fZRV->btStart->mapTo(fZRV, fZRV->btStart->rect().center());
    QTest::mouseDClick(fZRV->windowHandle(), Qt::LeftButton, Qt::NoModifier, OnStart);
    ExpectRunning();
    // A tick that fills the field shows that the second press did not stop the run.
    fZRV->tiLVTimer();
    EXPECT_FALSE(fZRV->edSimN->text().isEmpty());
    // Clicks apart are Stop as ever, also one right after a double click's time.
    Click(fZRV->btStart);
    ExpectEnded();
    fZRV->mFileNew->trigger();
    Click(fZRV->btStart);
    Click(fZRV->btStart);
    ExpectEnded();
}

TEST_F(MainWindow, RunEndsByItselfAfterItsLastYear) {
    StartRun();
    // The handler is called directly, so the test does not wait for real time. Six ticks cover
    // years 0 to 5 with the run still going; only the seventh ends it.
    for (int Tick = 0; Tick < 6; ++Tick) { // years 0 to 5
        fZRV->tiLVTimer();
        ExpectRunning();
    }
    fZRV->tiLVTimer();
    ExpectEnded();
}

TEST_F(MainWindow, FirstTickSetsTheTimerPeriod) {
    // The period is 10 ms before a run and becomes 1000 ms with the first tick.
    EXPECT_EQ(fZRV->tiLV->interval(), 10);
    StartRun();
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->tiLV->interval(), 1000);
}

TEST_F(MainWindow, FailedStartStaysReady) {
    // With "4" as the argument the inputs are refused: one message appears and the controls stay
    // as they were.
    FillInputs(ThreeSpeciesInputs(QStringLiteral("4")));
    Click(fZRV->btStart);
    ExpectReady();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_F(MainWindow, ExitClosesTheWindow) {
    fZRV->mFileExit->trigger();
    // The window object has to outlive its closing, as it is still asked for its visibility here.
    EXPECT_FALSE(fZRV->isVisible());
}

} // namespace

TEST(ApplicationIdentity, WindowsCarryTheProgramIconAndTheMenuEntryName) {
    // Set up once for the whole test program, as the program itself does at start.
    EXPECT_EQ(QApplication::windowIcon().pixmap(48, 48).size(), QSize(48, 48));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.zorvane.Zorvane"));
}
