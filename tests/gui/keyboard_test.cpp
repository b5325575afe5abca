// SPDX-License-Identifier: GPL-3.0-or-later
// The program from the keyboard: mnemonics, shortcuts, the start focus, Return on a focused button
// and Escape in the windows that have a Close button.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class Keyboard : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"),
                  "[Sample7]\nSpecies1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
                  "N0=100\nP0=20\nQ0=5\na=1\nb=0.05\nc=0.5\nd=0.01\ne=0.1\n"
                  "f=0.2\ng=0.02\ntime=5\n");
        for (const char* Name : {"zrv.txt", "lv3.txt", "help.txt"}) {
            WriteFile(QString::fromLatin1(Name), "help text\n");
        }
        StartWindows();
        ActivateMain();
    }

    static void ActivateMain() {
        fZRV->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fZRV));
    }

    // Keys arrive as the platform's do: at the active window, which hands them to its shortcuts
    // or its focused widget.
    static void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QWidget* Active = QApplication::activeWindow();
        ASSERT_NE(Active, nullptr);
        QTest::keyClick(Active->windowHandle(), Key, Modifiers);
    }

    // Shortcuts on buttons click them after a short animation.
    static bool WaitFor(const std::function<bool()>& Condition) { return QTest::qWaitFor(Condition, 2000); }
};

} // namespace

TEST_F(Keyboard, TheFocusStartsInTheFirstFieldOfTheTabCycle) {
    EXPECT_EQ(QApplication::focusWidget(), fZRV->edN0);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(fZRV->edN0->text(), "1007");
}

// Alt and the underlined letter open a menu; the item's letter in the open menu runs it.
TEST_F(Keyboard, MnemonicsOpenEachMenuAndRunItsItems) {
    struct TCase {
        Qt::Key MenuKey;
        QMenu* Ui::TfZRV::*Menu;
        Qt::Key ItemKey;
        QAction* Ui::TfZRV::*Item;
    };
    const TCase Cases[] = {
        {Qt::Key_F, &Ui::TfZRV::mFile, Qt::Key_N, &Ui::TfZRV::mFileNew},
        // Cancelled in the file dialog: nothing is opened.
        {Qt::Key_F, &Ui::TfZRV::mFile, Qt::Key_O, &Ui::TfZRV::mFileOpenLesson},
        {Qt::Key_S, &Ui::TfZRV::mSettings, Qt::Key_W, &Ui::TfZRV::mSettingsNoWarnings},
        {Qt::Key_S, &Ui::TfZRV::mSettings, Qt::Key_A, &Ui::TfZRV::mSettingsPics},
        {Qt::Key_H, &Ui::TfZRV::mHelp, Qt::Key_2, &Ui::TfZRV::mHelpLV},
        {Qt::Key_H, &Ui::TfZRV::mHelp, Qt::Key_3, &Ui::TfZRV::mHelpLV3},
        {Qt::Key_H, &Ui::TfZRV::mHelp, Qt::Key_H, &Ui::TfZRV::mHelpHelp},
        {Qt::Key_H, &Ui::TfZRV::mHelp, Qt::Key_A, &Ui::TfZRV::mHelpAbout},
    };
    for (const TCase& Case : Cases) {
        QMenu* Menu = fZRV->*Case.Menu;
        SCOPED_TRACE(Menu->title().toStdString() + " > " + (fZRV->*Case.Item)->text().toStdString());
        ActivateMain();
        QSignalSpy Triggered(fZRV->*Case.Item, &QAction::triggered);
        QTest::keyClick(fZRV, Case.MenuKey, Qt::AltModifier);
        ASSERT_TRUE(WaitFor([Menu] { return Menu->isVisible(); }));
        QTest::keyClick(Menu, Case.ItemKey);
        EXPECT_EQ(Triggered.count(), 1);
        EXPECT_FALSE(Menu->isVisible());
        fZRVH->close();
    }
    // What the two switches did, and the About box.
    EXPECT_TRUE(fZRV->mSettingsNoWarnings->isChecked());
    EXPECT_TRUE(fZRV->mSettingsPics->isChecked());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "About \"Zorvane\"");
}

TEST_F(Keyboard, EveryMenuTitleAndItemHasItsOwnMnemonic) {
    QStringList Titles;
    for (QAction* Title : fZRV->mMenu->actions()) {
        Titles << Title->text();
        QSet<QChar> Letters;
        for (QAction* Item : Title->menu()->actions()) {
            if (Item->isSeparator()) {
                continue;
            }
            const qsizetype Mark = Item->text().indexOf(QLatin1Char('&'));
            ASSERT_GE(Mark, 0) << Item->text().toStdString();
            EXPECT_FALSE(Letters.contains(Item->text()[Mark + 1].toLower())) << Item->text().toStdString();
            Letters.insert(Item->text()[Mark + 1].toLower());
        }
    }
    EXPECT_EQ(Titles, (QStringList{"&File", "&Settings", "&Analysis", "&Help"}));
}

TEST_F(Keyboard, ShortcutsRunTheirCommands) {
    Press(Qt::Key_F5); // Start
    ASSERT_TRUE(WaitFor([] { return fZRV->RunControl() == TRunControl::Running; }));
    Press(Qt::Key_F6); // Pause
    ASSERT_TRUE(WaitFor([] { return fZRV->RunControl() == TRunControl::Paused; }));
    Press(Qt::Key_F6); // Resume
    ASSERT_TRUE(WaitFor([] { return fZRV->RunControl() == TRunControl::Running; }));
    Press(Qt::Key_F5); // Stop
    ASSERT_TRUE(WaitFor([] { return fZRV->RunControl() == TRunControl::Ended; }));
    Press(Qt::Key_N, Qt::ControlModifier); // File > New
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Ready);

    Press(Qt::Key_F1);
    EXPECT_TRUE(fZRVH->isVisible());
    EXPECT_EQ(fZRVH->memoHelp->toPlainText(), "help text");
    fZRVH->close();
    ActivateMain();

    // File > Samples opens the chooser, a modal dialog: left here by Cancel.
    bool Opened = false;
    QTimer Poll;
    Poll.setInterval(5);
    QObject::connect(&Poll, &QTimer::timeout, [&Opened, &Poll] {
        if (fZRVS->isVisible()) {
            Poll.stop();
            Opened = true;
            fZRVS->btCancel->click();
        }
    });
    Poll.start();
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&Opened] { return Opened; }));
    Poll.stop();
    EXPECT_FALSE(fZRVS->isVisible());
    ActivateMain();

    // The lesson files' commands, left in their file dialogs by Cancel.
    QSignalSpy OpenLesson(fZRV->mFileOpenLesson, &QAction::triggered);
    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(OpenLesson.count(), 1);
    QSignalSpy SaveLesson(fZRV->mFileSaveLesson, &QAction::triggered);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SaveLesson.count(), 1);
    EXPECT_TRUE(Dialogs.Messages.empty());

    QSignalSpy Exit(fZRV->mFileExit, &QAction::triggered);
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Exit.count(), 1);
    EXPECT_FALSE(fZRV->HoldsSampleFile());
}

// Return and the keypad's Enter press a focused button; with a modifier they are other keys.
TEST_F(Keyboard, ReturnOnAFocusedButtonPressesIt) {
    fZRV->btStart->setFocus();
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Ready);
    Press(Qt::Key_Return);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
    fZRV->btPause->setFocus();
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Paused);

    fZRV->mHelpHelp->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fZRVH));
    fZRVH->btClose->setFocus();
    Press(Qt::Key_Return);
    EXPECT_FALSE(fZRVH->isVisible());
}

// Escape closes the window it is pressed in, as its Close button does, and nothing else.
TEST_F(Keyboard, EscapeClosesTheHelpViewerTheGraphAndThePhasePlane) {
    fZRV->mHelpLV->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fZRVH));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(fZRVH->isVisible());
    EXPECT_TRUE(fZRV->isVisible());

    ActivateMain();
    Press(Qt::Key_G, Qt::ControlModifier); // Graph
    ASSERT_TRUE(WaitFor([] { return fZRVG->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(fZRVG));
    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fPhaseWindow));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(fPhaseWindow->isVisible());
    EXPECT_TRUE(fZRVG->isVisible());
    fZRVG->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fZRVG));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(fZRVG->isVisible());
    EXPECT_TRUE(fZRV->isVisible());
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(Keyboard, ReturnOnTheGraphsCloseButtonClosesIt) {
    fZRV->btGraph->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fZRVG));
    fZRVG->btClose->setFocus();
    Press(Qt::Key_Return);
    EXPECT_FALSE(fZRVG->isVisible());
}
