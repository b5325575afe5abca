// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer and the Help menu on the real windows.
#include "gui_fixture.h"

#include "frame/help_text.h"
#include "windows/zrv_help.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include <sys/stat.h>

namespace {

// Drives the help viewer through the main window's Help actions and compares what it shows with
// help files written into the test's working directory. Each action reads its file anew, so a test
// can rewrite or spoil a file between two triggers. Failures and the About box arrive as messages
// in the fixture's recorder, while the viewer is one window reused by the three help commands,
// whose text, place and visibility carry over from one command to the next.
const QString ViewerCaption = QString::fromUtf8("3-species predator\u2013prey model");
const QString Sub0 = QString::fromUtf8("\u2080");

class HelpViewer : public TGuiTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it makes the temporary directory current and installs
        // the recorder; the three files then exist before the windows start.
        TGuiTest::SetUp();
        WriteFile("zrv.txt", "two species\n");
        WriteFile("lv3.txt", "three species\n");
        WriteFile("help.txt", "how to use\n");
        StartWindows();
    }

    // Lines are joined by a single line feed, and the break that ends a file does not show, so
    // "two species\n" is compared as "two species".
    QString Shown() const { return fZRVH->memoHelp->toPlainText(); }

    void Replace(const QString& Name, const QByteArray& Content) {
        // Removing the old entry first means the content goes into a new regular file. This does
        // not remove a folder of that name, which needs rmdir.
        QFile::remove(WorkDir.filePath(Name));
        WriteFile(Name, Content);
    }
};

TEST_F(HelpViewer, LaidOutAsDesigned) {
    EXPECT_EQ(fZRVH->windowTitle(), ViewerCaption);
    EXPECT_EQ(fZRVH->size(), QSize(993, 581));
    EXPECT_EQ(fZRVH->pos(), QPoint(263, 152));
    const Qt::WindowFlags Flags = fZRVH->windowFlags();
    EXPECT_TRUE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    // StartWindows shows only the main window, so the viewer must stay hidden until a command
    // opens it.
    EXPECT_FALSE(fZRVH->isVisible());

    QPlainTextEdit* Memo = fZRVH->memoHelp;
    EXPECT_EQ(Memo->geometry(), QRect(10, 10, 972, 518));
    EXPECT_TRUE(Memo->isReadOnly());
    EXPECT_EQ(Memo->font().pixelSize(), 15);
    // QFontInfo describes the font actually found on the machine, not the one requested.
    EXPECT_TRUE(QFontInfo(Memo->font()).fixedPitch());
    EXPECT_EQ(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_FALSE(Memo->focusPolicy() & Qt::TabFocus);

    EXPECT_EQ(fZRVH->btClose->geometry(), QRect(888, 544, 94, 31));
    EXPECT_EQ(fZRVH->btClose->text(), "Close");
}

TEST_F(HelpViewer, ControlsKeepTheirPlacesWhenResized) {
    // The window grows, yet the expected rectangles are those of the designed size: nothing
    // stretches or follows the edges.
    fZRVH->resize(1200, 700);
    EXPECT_EQ(fZRVH->memoHelp->geometry(), QRect(10, 10, 972, 518));
    EXPECT_EQ(fZRVH->btClose->geometry(), QRect(888, 544, 94, 31));
}

struct TCommandCase {
    const char* Name;
    // A pointer to member lets the table name an action without a window; it is applied to fZRV
    // when the case runs.
    QAction* Ui::TfZRV::*Command;
    const char* FileName;
    QByteArray Content;
    QString Expected;
};

// Only the first occurrence of each pattern is replaced, exactly and case-sensitively, also inside
// a word; help.txt is shown as stored.
TEST_F(HelpViewer, EachCommandShowsItsFileWithFirstOccurrencesReplaced) {
    // In the first case "U0" is passed over for its capital, the next "u0" gets the subscript, and
    // "menu0" keeps its digit because the one replacement of that pattern is spent. In the second
    // case "menu0" comes first and takes it, so the separate "u0" stays.
    const TCommandCase Cases[] = {
        {"lv", &Ui::TfZRV::mHelpLV, "zrv.txt", "U0 u0 then u0\nv0v0 menu0\n",
         "U0 u" + Sub0 + " then u0\nv" + Sub0 + "v0 menu0"},
        {"lv inside a word", &Ui::TfZRV::mHelpLV, "zrv.txt", "menu0 u0 lv0\n",
         "menu" + Sub0 + " u0 lv" + Sub0},
        {"lv3", &Ui::TfZRV::mHelpLV3, "lv3.txt", "z0 y0 x0 x0 y0 z0 X0 Y0 Z0\n",
         "z" + Sub0 + " y" + Sub0 + " x" + Sub0 + " x0 y0 z0 X0 Y0 Z0"},
        {"lv3 without a pattern", &Ui::TfZRV::mHelpLV3, "lv3.txt", "x0 only\n", "x" + Sub0 + " only"},
        {"help unchanged", &Ui::TfZRV::mHelpHelp, "help.txt", "u0 v0 x0 y0 z0\n", "u0 v0 x0 y0 z0"},
    };
    for (const TCommandCase& Case : Cases) {
        Replace(Case.FileName, Case.Content);
        (fZRV->*Case.Command)->trigger();
        EXPECT_EQ(Shown(), Case.Expected) << Case.Name;
        EXPECT_TRUE(fZRVH->isVisible()) << Case.Name;
        EXPECT_EQ(fZRVH->windowTitle(), ViewerCaption) << Case.Name;
    }
    // One check after the loop covers all the cases, as the recorder is not cleared between them.
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(HelpViewer, MenuItemsRunTheirCommands) {
    const std::pair<QAction*, const char*> Items[] = {
        {fZRV->mHelpLV, "two species"}, {fZRV->mHelpLV3, "three species"}, {fZRV->mHelpHelp, "how to use"}};
    for (const auto& [Item, Text] : Items) {
        Item->trigger();
        EXPECT_EQ(Shown(), Text) << Text;
    }
}

TEST_F(HelpViewer, LineBreaksOfEveryKindDivideTheLines) {
    // The text opens with a UTF-8 byte order mark, which must not show. CR LF, a lone LF and a
    // lone CR each count as one break, and the final CR LF adds no fifth line.
    Replace("help.txt", "\xEF\xBB\xBFone\r\ntwo\nthree\rfour\r\n");
    fZRV->mHelpHelp->trigger();
    EXPECT_EQ(Shown(), "one\ntwo\nthree\nfour");
    EXPECT_EQ(fZRVH->memoHelp->blockCount(), 4);
}

TEST_F(HelpViewer, ApplicationHelpReplacesTheThreeSpeciesTextInTheSameWindow) {
    fZRV->mHelpLV3->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVH));
    // Taken once the window is exposed, so that its first placement is over and a later difference
    // can only come from the second command.
    const QRect Placed = fZRVH->geometry();
    fZRV->mHelpHelp->trigger();
    EXPECT_EQ(Shown(), "how to use");
    EXPECT_TRUE(fZRVH->isVisible());
    EXPECT_EQ(fZRVH->geometry(), Placed);
    EXPECT_EQ(fZRVH->windowTitle(), ViewerCaption);
    EXPECT_EQ(QApplication::topLevelWidgets().count(fZRVH), 1);
}

TEST_F(HelpViewer, CloseHidesAndReopeningReloadsTheFile) {
    fZRV->mHelpLV->trigger();
    ASSERT_TRUE(fZRVH->isVisible());
    Click(fZRVH->btClose);
    EXPECT_FALSE(fZRVH->isVisible());
    // Changing the file while the viewer is hidden tells a fresh read from text kept since the
    // first opening.
    Replace("zrv.txt", "changed on disk\n");
    fZRV->mHelpLV->trigger();
    EXPECT_TRUE(fZRVH->isVisible());
    EXPECT_EQ(Shown(), "changed on disk");
}

TEST_F(HelpViewer, IsModelessSoTheMainWindowGoesOn) {
    fZRV->mHelpHelp->trigger();
    EXPECT_FALSE(fZRVH->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Filling the inputs and starting the simulation with the viewer open shows that the main
    // window still works.
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    EXPECT_TRUE(fZRV->tiLV->isActive());
    EXPECT_TRUE(fZRVH->isVisible());
}

struct TFailureCase {
    const char* Name;
    // Runs after the viewer has been given a known text and before the command under test, and
    // leaves lv3.txt in the state that must fail.
    std::function<void()> Spoil;
    const char* MessagePart;
};

// A help file that cannot be shown reaches the error report; the viewer keeps its text and stays
// open or closed as it was.
TEST_F(HelpViewer, FileThatCannotBeShownReachesTheErrorReportAndChangesNothing) {
    const TFailureCase Cases[] = {
        {"missing", [this] { QFile::remove(WorkDir.filePath("lv3.txt")); },
         "Unable to open file \"lv3.txt\""},
        {"a folder",
         [this] {
             QFile::remove(WorkDir.filePath("lv3.txt"));
             QDir(WorkDir.path()).mkdir("lv3.txt");
         },
         "Unable to open file \"lv3.txt\""},
        {"a pipe, which would block a reader",
         [this] {
             QFile::remove(WorkDir.filePath("lv3.txt"));
             // Opening a pipe for reading waits for a writer, so a reader that did not check the
             // kind of file first would hang the test here.
             ASSERT_EQ(mkfifo(QFile::encodeName(WorkDir.filePath("lv3.txt")).constData(), 0600), 0);
         },
         "Unable to open file \"lv3.txt\": it is not a regular file"},
        {"not UTF-8", [this] { Replace("lv3.txt", "fine\nLotka\xE9Volterra\n"); },
         "\"lv3.txt\" is not UTF-8 text (line 2)"},
        {"several megabytes", [this] { Replace("lv3.txt", QByteArray(5 * 1024 * 1024, 'x')); },
         "\"lv3.txt\" is too large to show"},
    };
    for (const TFailureCase& Case : Cases) {
        // Each way of failing is tried with the viewer open and closed, since a failure must
        // neither close nor open it.
        for (const bool Open : {true, false}) {
            SCOPED_TRACE(std::string(Case.Name) + (Open ? ", viewer open" : ", viewer closed"));
            // The previous round may have left a folder, a pipe or a file under this name. rmdir
            // takes away the folder and remove the others, so that each round starts from a
            // readable file.
            QDir(WorkDir.path()).rmdir("lv3.txt");
            QFile::remove(WorkDir.filePath("lv3.txt"));
            Replace("lv3.txt", "three species\n");
            // Puts "two species" into the viewer, the text that must survive the failure.
            fZRV->mHelpLV->trigger();
            if (!Open) {
                fZRVH->btClose->click();
            }
            Case.Spoil();
            // Leaves only the messages of the next command to be counted.
            Dialogs.Messages.clear();
            fZRV->mHelpLV3->trigger();
            ASSERT_EQ(Dialogs.Messages.size(), 1u);
            EXPECT_EQ(Dialogs.Messages[0].Caption, "Error");
            EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
            EXPECT_TRUE(Dialogs.Messages[0].Text.contains(Case.MessagePart))
                << Dialogs.Messages[0].Text.toStdString();
            EXPECT_EQ(Shown(), "two species");
            EXPECT_EQ(fZRVH->isVisible(), Open);
        }
    }
}

// A file up to the size limit made of one endless word is shown whole, wrapped anywhere, since
// breaking it at blanks would take minutes.
TEST_F(HelpViewer, HugeUnbrokenWordIsShownWrappedAnywhere) {
    // Exactly the limit is still accepted. Each 'w' is one byte and one character, so the shown
    // length can be compared with the file size.
    Replace("help.txt", QByteArray(MaximumHelpFileSize, 'w'));
    fZRV->mHelpHelp->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(Shown().size(), MaximumHelpFileSize);
    EXPECT_EQ(fZRVH->memoHelp->wordWrapMode(), QTextOption::WrapAnywhere);
    // Scrolling to the end and handling the events brings the last lines into view as well, not
    // just the first page.
    fZRVH->memoHelp->verticalScrollBar()->setValue(fZRVH->memoHelp->verticalScrollBar()->maximum());
    QApplication::processEvents();

    // The memo is reused, so ordinary text must set the wrap mode back, or its words would go on
    // being broken anywhere.
    Replace("help.txt", "ordinary words\n");
    fZRV->mHelpHelp->trigger();
    EXPECT_EQ(fZRVH->memoHelp->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(HelpViewer, AboutBoxHasThreeLinesWithAnEmptyLineBeforeTheVersion) {
    fZRV->mHelpAbout->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    const TRecordedMessage& About = Dialogs.Messages[0];
    EXPECT_EQ(About.Caption, "About \"Zorvane\"");
    EXPECT_EQ(About.Kind, TMessageKind::Information);
    const QStringList Lines = About.Text.split("\r\n");
    // Three lines of text and the empty one make four parts; the assertion also guards the
    // indexing below.
    ASSERT_EQ(Lines.size(), 4);
    EXPECT_EQ(Lines[0], "Biology simulation:");
    EXPECT_EQ(Lines[1], QString::fromUtf8("3-species predator-prey model (Lotka\u2013Volterra extension)."));
    EXPECT_EQ(Lines[2], "");
    EXPECT_TRUE(Lines[3].startsWith("Version 1.0")) << Lines[3].toStdString();
    EXPECT_TRUE(Lines[3].contains("Zorvane developers"));
    EXPECT_TRUE(Lines[3].contains("December 2026"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(About.Text.count('\n'), About.Text.count("\r\n"));
    EXPECT_FALSE(fZRVH->isVisible());
}

} // namespace
