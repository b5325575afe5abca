// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings menu on the real main window, chosen through its menu items.
#include "gui_fixture.h"

#include "frame/program_look.h"
#include "frame/text_size.h"
#include "windows/zrv_graph.h"

#include <QMenu>
#include <QTest>

namespace {

// Also keeps the caption and the prompt of each input box.
class TInputWatcher : public TDialogRecorder {
public:
    // One entry per opened box, in order of opening, so Boxes[0] belongs to the same box as
    // InputDefaults[0].
    std::vector<std::pair<QString, QString>> Boxes;
    QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default) override {
        // Noted before the base class answers. The base keeps the offered default and supplies the
        // queued answer, so a test sees all three parts of a box.
        Boxes.emplace_back(Caption, Prompt);
        return TDialogRecorder::InputBox(Caption, Prompt, Default);
    }
};

class Settings : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        // Set before the windows are made, so that a message shown while they start is recorded in
        // Watcher as well.
        SetDialogHandler(&Watcher);
        StartWindows();
    }

    // Opens the interval box and answers it with Answer (OK).
    void EnterInterval(const QString& Answer) {
        // The answer has to be queued first: the box is opened and answered inside trigger(), and
        // the callers check the outcome as soon as it returns.
        Watcher.InputAnswers.push_back(Answer);
        fZRV->mSettingsTime->trigger();
    }

    QStringList Names() const {
        return {fZRV->edName1->text(), fZRV->edName2->text(), fZRV->edName3->text()};
    }

    // The cell of each species as a QSize, so that all three compare in one step. CellSize counts
    // the species from 0, the name fields from 1.
    std::array<QSize, 3> Cells() const {
        return {QSize(fZRV->CellSize(0).width(), fZRV->CellSize(0).height()),
                QSize(fZRV->CellSize(1).width(), fZRV->CellSize(1).height()),
                QSize(fZRV->CellSize(2).width(), fZRV->CellSize(2).height())};
    }

    // SetDialogHandler is given its address, so it is a member of the fixture and lives through
    // the whole test body and TearDown.
    TInputWatcher Watcher;
};

TEST_F(Settings, IntervalBoxOffersTheSecondsAndStoresWholeMilliseconds) {
    EnterInterval("0.25");
    ASSERT_EQ(Watcher.Boxes.size(), 1u);
    EXPECT_EQ(Watcher.Boxes[0].first, "Simulation time interval");
    EXPECT_EQ(Watcher.Boxes[0].second, "Simulation time in sec for 1 year real time");
    EXPECT_EQ(Watcher.InputDefaults[0], "1");
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 250);
    // 0.3333 s are 333.3 ms and are stored as 333. The box offers the value stored before, 250 ms,
    // as "0.25".
    EnterInterval("0.3333");
    EXPECT_EQ(Watcher.InputDefaults[1], "0.25");
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 333);
    fZRV->mSettingsTime->trigger(); // Cancel gives the default back
    // The default is made from the stored 333 ms, not from the text typed, so the fourth decimal
    // is gone.
    EXPECT_EQ(Watcher.InputDefaults[2], "0.333");
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 333);
    EnterInterval(""); // an emptied box changes nothing
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 333);
    EXPECT_TRUE(Watcher.Messages.empty());
}

TEST_F(Settings, IntervalOutsideOneMillisecondToOneHourIsRefused) {
    // The limits apply to whole milliseconds: 0.0015 s is 1.5 ms and becomes 2, while 0.0004 s is
    // 0.4 ms, rounds to 0 and is refused. 3600.002 s is 2 ms too long, and 1e10 s would be 1e13
    // ms, more than 32 bits hold.
    const struct {
        const char* Text;
        std::int32_t Stored; // 0: refused, the interval stays as it was
    } Cases[] = {{"0.001", 1}, {"3600", 3600000}, {"0.0015", 2}, {"0.0004", 0}, {"0", 0},
                 {"-2", 0},    {"3600.002", 0},   {"1e10", 0},   {"2.5", 2500}};
    for (const auto& Case : Cases) {
        // Every case starts from 1000 ms, a value that no case stores, so both a refusal and a
        // change can be told from what the case before left.
        EnterInterval("1");
        ASSERT_EQ(fZRV->TimeIntervalMilliseconds(), 1000);
        Watcher.Messages.clear();
        EnterInterval(Case.Text);
        if (Case.Stored) {
            EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), Case.Stored) << Case.Text;
            EXPECT_TRUE(Watcher.Messages.empty()) << Case.Text;
        } else {
            EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 1000) << Case.Text;
            ASSERT_EQ(Watcher.Messages.size(), 1u) << Case.Text;
            EXPECT_EQ(Watcher.Messages[0].Caption, "Invalid parameters");
            EXPECT_EQ(Watcher.Messages[0].Kind, TMessageKind::Error);
            EXPECT_TRUE(Watcher.Messages[0].Text.contains("0.001 to 3600 seconds")) << Case.Text;
        }
    }
}

TEST_F(Settings, IntervalTextThatIsNotANumberReachesTheErrorReport) {
    // A single blank counts as text that is no number and is reported, unlike the emptied box,
    // which changes nothing without a message. The caption "Error" tells this report from the
    // "Invalid parameters" of a number out of range.
    for (const char* Text : {"abc", "1,5", " "}) {
        Watcher.Messages.clear();
        EnterInterval(Text);
        ASSERT_EQ(Watcher.Messages.size(), 1u) << Text;
        EXPECT_EQ(Watcher.Messages[0].Caption, "Error");
        EXPECT_TRUE(Watcher.Messages[0].Text.contains(QStringLiteral("\"%1\"").arg(Text))) << Text;
        EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 1000);
    }
}

TEST_F(Settings, CommaLocaleTakesOnlyItsOwnSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // In German the period groups thousands. The text has to be refused rather than read as 15.
    EnterInterval("1.5");
    ASSERT_EQ(Watcher.Messages.size(), 1u);
    EXPECT_EQ(Watcher.Messages[0].Caption, "Error");
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 1000);
    EnterInterval("1,5");
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), 1500);
    fZRV->mSettingsTime->trigger();
    // The default is written with the comma too, so confirming it unchanged gives text that the
    // same locale can read.
    EXPECT_EQ(Watcher.InputDefaults.back(), "1,5");
}

TEST_F(Settings, NewIntervalTakesEffectWithTheNextRun) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    // Called directly in place of a timer tick, so the test need not wait for a second to pass.
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->tiLV->interval(), 1000);
    EnterInterval("0.25");
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->tiLV->interval(), 1000);
    fZRV->mFileNew->trigger();
    Click(fZRV->btStart);
    EXPECT_EQ(fZRV->tiLV->interval(), 1000); // the first tick comes one old period after Start
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->tiLV->interval(), 250);
}

TEST_F(Settings, PictureSetSwitchSwapsNamesAndCellSizes) {
    // Each cell is 10 pixels wider and higher than its picture: the 40 × 25 picture has a 50 × 35
    // cell, the alternate 30 × 30 one a 40 × 40 cell.
    const std::array<QSize, 3> StandardCells = {QSize(50, 35), QSize(60, 45), QSize(90, 50)};
    const std::array<QSize, 3> AlternateCells = {QSize(40, 40), QSize(60, 60), QSize(90, 60)};
    fZRV->edName1->setText("mouse");
    fZRV->edName2->setText("snake");
    fZRV->edName3->setText("falcon");
    EXPECT_EQ(Cells(), StandardCells);
    const struct {
        bool Marked;
        QStringList Names;
    } Steps[] = {
        {true, {"worm", "robin", "falcon"}},
        {false, {"mouse", "snake", "owl"}},
        {true, {"worm", "robin", "falcon"}},
    };
    // The third name shows that only a name of the set being left is exchanged. "falcon" belongs
    // to the alternate set, so the first switch leaves it; the second turns it into "owl", and the
    // third turns that back into "falcon".
    for (const auto& Step : Steps) {
        fZRV->mSettingsPics->trigger();
        EXPECT_EQ(fZRV->mSettingsPics->isChecked(), Step.Marked);
        EXPECT_EQ(Names(), Step.Names);
        EXPECT_EQ(Cells(), Step.Marked ? AlternateCells : StandardCells);
    }
}

TEST_F(Settings, PictureSetSwitchLeavesOtherNamesAlone) {
    // Names are compared exactly: a capital letter or a trailing blank is enough to make a name
    // the pupil's own, which neither switch may touch.
    const QStringList Others = {"Mouse", "snake ", "hawk"};
    fZRV->edName1->setText(Others[0]);
    fZRV->edName2->setText(Others[1]);
    fZRV->edName3->setText(Others[2]);
    fZRV->mSettingsPics->trigger();
    EXPECT_EQ(Names(), Others);
    fZRV->mSettingsPics->trigger();
    EXPECT_EQ(Names(), Others);
}

TEST_F(Settings, PictureSetIsReadWhenARunIsPrepared) {
    fZRV->mSettingsPics->trigger();
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    ASSERT_FALSE(fZRV->PicturesOf(1).empty());
    const QImage Robin = fZRV->imgSpecies2b->pixmap().toImage();
    EXPECT_EQ(fZRV->PicturesOf(1).front()->pixmap().toImage(), Robin);
    // The size of the alternate picture itself, without the 10 pixels that its cell adds.
    EXPECT_EQ(fZRV->PicturesOf(1).front()->size(), QSize(50, 50));
    fZRV->mSettingsPics->trigger(); // during the run: its pictures keep theirs
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->PicturesOf(1).front()->pixmap().toImage(), Robin);
}

TEST_F(Settings, WarningsSwitchSilencesTheReductionWarnings) {
    // With these inputs the second species drops out and a two species model remains. Reading them
    // empties edName2.
    const QStringList TwoSpecies = {"mouse", "snake", "falcon", "10", "0",   "5", "1",
                                    "",      "",      "",       "",   "0.2", "",  "20"};
    fZRV->mSettingsNoWarnings->trigger();
    EXPECT_TRUE(fZRV->mSettingsNoWarnings->isChecked());
    FillInputs(TwoSpecies);
    EXPECT_TRUE(fZRV->ReadParameters().isEmpty());
    EXPECT_TRUE(Watcher.Messages.empty());
    // Only the message is silenced; the reduction itself still takes place.
    EXPECT_TRUE(fZRV->edName2->text().isEmpty());
    fZRV->mSettingsNoWarnings->trigger();
    EXPECT_FALSE(fZRV->mSettingsNoWarnings->isChecked());
    // Filled in anew because the first reading emptied the second name.
    FillInputs(TwoSpecies);
    EXPECT_TRUE(fZRV->ReadParameters().isEmpty());
    ASSERT_EQ(Watcher.Messages.size(), 1u);
    EXPECT_EQ(Watcher.Messages[0].Caption, "Two species model");
}

// The look settings, as the others, hold until the program ends: through closed and reopened
// windows; windows made anew start with both off and the desktop's palette.
TEST_F(Settings, LookSettingsHoldForTheSessionAndStartOffWithNewWindows) {
    const QPalette Desktop = QApplication::palette();
    EXPECT_FALSE(fZRV->mSettingsMarks->isChecked());
    EXPECT_FALSE(fZRV->mSettingsHighContrast->isChecked());
    EXPECT_EQ(ProgramLook(), TPlotLook{});
    fZRV->mSettingsMarks->trigger();
    fZRV->mSettingsHighContrast->trigger();
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    fZRVG->btClose->click();
    Click(fZRV->btGraph);
    EXPECT_TRUE(fZRV->mSettingsMarks->isChecked());
    EXPECT_TRUE(fZRV->mSettingsHighContrast->isChecked());
    EXPECT_TRUE(ProgramLook().Marks);
    EXPECT_TRUE(ProgramLook().HighContrast);
    EXPECT_NE(QApplication::palette(), Desktop);
    fZRV->mSettingsMarks->trigger();
    EXPECT_FALSE(ProgramLook().Marks);
    EXPECT_TRUE(ProgramLook().HighContrast);

    // The palette belongs to the application and not to a window, so it has to be reset along with
    // the look when the windows are made anew.
    DestroyApplicationWindows();
    CreateApplicationWindows();
    EXPECT_FALSE(fZRV->mSettingsMarks->isChecked());
    EXPECT_FALSE(fZRV->mSettingsHighContrast->isChecked());
    EXPECT_EQ(ProgramLook(), TPlotLook{});
    EXPECT_EQ(QApplication::palette(), Desktop);
}

// The text size is the one setting kept between runs: Qt takes its scale only at start, so the
// choice is stored, marked in every window made from now on, and takes effect at the next start;
// what the pupil typed and the scale of this run stay as they are.
TEST_F(Settings, TextSizeIsKeptForTheNextStartAndTheBoxSaysSo) {
    const int Before = StoredTextSize();
    StoreTextSize(100);
    DestroyApplicationWindows();
    CreateApplicationWindows();
    const qreal Ratio = fZRV->devicePixelRatioF();
    // Valid only until the windows are destroyed; after that the menu is fetched from the new
    // fZRV.
    QMenu* Menu = fZRV->mSettingsTextSize;
    ASSERT_NE(Menu, nullptr);
    // Beside the other accessibility settings, before the Language submenu that ends the menu.
    const QList<QAction*> Items = fZRV->mSettings->actions();
    const qsizetype At = Items.indexOf(Menu->menuAction());
    ASSERT_GT(At, 0);
    EXPECT_EQ(Items[At - 1], fZRV->mSettingsHighContrast);
    // value() gives a null pointer past the end of the list, so a missing submenu fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(Items.value(At + 1), fZRV->mSettingsLanguage->menuAction());
    EXPECT_EQ(Menu->title(), QStringLiteral("Text si&ze"));
    QStringList Texts;
    for (QAction* Item : Menu->actions()) {
        Texts << Item->text();
        EXPECT_EQ(Item->isChecked(), Item->data().toInt() == 100) << Item->text().toStdString();
    }
    EXPECT_EQ(Texts, QStringList({"100 %", "125 %", "150 %", "175 %", "200 %"}));

    fZRV->edN0->setText(QStringLiteral("37"));
    Menu->actions().last()->trigger();
    EXPECT_EQ(StoredTextSize(), 200);
    EXPECT_TRUE(Menu->actions().last()->isChecked());
    EXPECT_FALSE(Menu->actions().first()->isChecked());
    ASSERT_EQ(Watcher.Messages.size(), 1u);
    EXPECT_EQ(Watcher.Messages[0].Caption, QStringLiteral("Text size"));
    EXPECT_EQ(Watcher.Messages[0].Text,
              QStringLiteral("The text size of 200 % takes effect when Zorvane starts next time."));
    EXPECT_EQ(Watcher.Messages[0].Kind, TMessageKind::Information);
    EXPECT_EQ(fZRV->edN0->text(), QStringLiteral("37"));
    EXPECT_EQ(fZRV->devicePixelRatioF(), Ratio);

    // Windows made anew mark the size of the next start.
    DestroyApplicationWindows();
    CreateApplicationWindows();
    for (QAction* Item : fZRV->mSettingsTextSize->actions()) {
        EXPECT_EQ(Item->isChecked(), Item->data().toInt() == 200) << Item->text().toStdString();
    }
    // Back to the size this run has: nothing waits for the next start.
    fZRV->mSettingsTextSize->actions().first()->trigger();
    EXPECT_EQ(StoredTextSize(), 100);
    ASSERT_EQ(Watcher.Messages.size(), 2u);
    EXPECT_EQ(Watcher.Messages[1].Text, QStringLiteral("Zorvane keeps the text size of 100 %."));
    StoreTextSize(Before);
}

// At start the stored size multiplies the user's own scale; at 100 % the environment stays as it is.
TEST(TextSizeAtStart, MultipliesTheUsersOwnScaleOrLeavesItAlone) {
    const int Before = StoredTextSize();
    // Kept apart from the value, since qgetenv returns an empty array both for an unset variable
    // and for an empty one.
    const bool HadScale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray Scale = qgetenv("QT_SCALE_FACTOR");
    // Applied is User times Stored / 100: 2 × 1.5 = 3 and 1.6 × 1.25 = 2. Without a scale of the
    // user's the factor stands alone, 1.75 for 175 %.
    const struct {
        int Stored;
        const char* User;
        QByteArray Applied;
    } Cases[] = {{150, "2", "3"},        {125, "1.6", "2"},   {200, nullptr, "2"},
                 {175, nullptr, "1.75"}, {100, "1.5", "1.5"}, {100, nullptr, {}}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Stored) + " over " + (Case.User ? Case.User : "nothing"));
        StoreTextSize(Case.Stored);
        if (Case.User) {
            qputenv("QT_SCALE_FACTOR", Case.User);
        } else {
            // The case before may have left its product here. The "2" from 125 % over 1.6 would
            // otherwise turn the next case's 200 % into 4.
            qunsetenv("QT_SCALE_FACTOR");
        }
        ApplyStoredTextSize();
        EXPECT_EQ(TextSizeInEffect(), Case.Stored);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), Case.Applied);
        // Tells unset from empty, which the comparison above cannot: 100 % over nothing must not
        // create the variable.
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), Case.User || Case.Stored != 100);
    }
    // The size in effect back as it was, and the environment with it.
    StoreTextSize(Before);
    // Applied before the variable is put back, because applying may write the variable itself. In
    // the reverse order the user's scale would be multiplied once more.
    ApplyStoredTextSize();
    if (HadScale) {
        qputenv("QT_SCALE_FACTOR", Scale);
    } else {
        qunsetenv("QT_SCALE_FACTOR");
    }
}

} // namespace
