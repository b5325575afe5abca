// SPDX-License-Identifier: GPL-3.0-or-later
// What every analysis window has from its shell, tried in each window that has it: the status of a
// cancelled computation speaks the language in place, and after a change of language the controls
// get the room their new texts need.
#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/fit_window.h"
#include "analysis/sweep_window.h"
#include "app_windows.h"
#include "frame/language.h"
#include "frame/lesson_state.h"
#include "gui_fixture.h"
#include "windows/zrv_main.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include <functional>

namespace {

class AnalysisWindowShell : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
    }
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }

public:
    using TGuiTest::Click;
    using TGuiTest::Type;
};

struct TShellCase {
    const char* Name;
    // Starts seconds of work in the window, which is then shown and busy.
    std::function<void(AnalysisWindowShell&)> StartLong;
    std::function<TAnalysisWindow*()> Window;
    std::function<QPushButton*()> Cancel;
};

const TShellCase Cases[] = {
    {"accuracy",
     [](AnalysisWindowShell& Shell) {
         Shell.Type(fZRV->edEndTime, QStringLiteral("1000"));
         fZRV->mAnalysisAccuracy->trigger();
     },
     [] { return static_cast<TAnalysisWindow*>(fAccuracyWindow); }, [] { return fAccuracyWindow->btCancel; }},
    {"chance",
     [](AnalysisWindowShell& Shell) {
         Shell.Type(fZRV->edEndTime, QStringLiteral("300"));
         fZRV->mAnalysisChance->trigger();
         Shell.Type(fChanceWindow->edRuns, QStringLiteral("10000"));
         Shell.Type(fChanceWindow->edSeed, QStringLiteral("3"));
         Shell.Click(fChanceWindow->btRun);
     },
     [] { return static_cast<TAnalysisWindow*>(fChanceWindow); }, [] { return fChanceWindow->btCancel; }},
    {"sweep",
     [](AnalysisWindowShell& Shell) {
         Shell.Type(fZRV->edEndTime, QStringLiteral("1000"));
         fZRV->mAnalysisSweep->trigger();
         fSweepWindow->coInput->setCurrentText(QStringLiteral("g"));
         Shell.Type(fSweepWindow->edFrom, QStringLiteral("0.005"));
         Shell.Type(fSweepWindow->edTo, QStringLiteral("0.03"));
         Shell.Type(fSweepWindow->edCount, QStringLiteral("1000"));
         Shell.Click(fSweepWindow->btRun);
     },
     [] { return static_cast<TAnalysisWindow*>(fSweepWindow); }, [] { return fSweepWindow->btCancel; }},
};

} // namespace

TEST_F(AnalysisWindowShell, TheStatusOfACancelledComputationFollowsTheLanguage) {
    for (const TShellCase& Case : Cases) {
        Case.StartLong(*this);
        TAnalysisWindow* Window = Case.Window();
        ASSERT_TRUE(Window->isVisible()) << Case.Name;
        ASSERT_TRUE(Window->Busy()) << Case.Name;
        Click(Case.Cancel());
        EXPECT_FALSE(Window->Busy()) << Case.Name;
        EXPECT_EQ(Window->stStatus->text(), QStringLiteral("Cancelled.")) << Case.Name;
        SwitchLanguage(QStringLiteral("de"));
        EXPECT_EQ(Window->stStatus->text(), QStringLiteral("Abgebrochen.")) << Case.Name;
        SwitchLanguage(QStringLiteral("fr"));
        EXPECT_EQ(Window->stStatus->text(), QStringLiteral("Annulé.")) << Case.Name;
        SwitchLanguage(QStringLiteral("en"));
        EXPECT_EQ(Window->stStatus->text(), QStringLiteral("Cancelled.")) << Case.Name;
        Window->close();
    }
}

// The content's size covers what its layout asks for, as far as its own limits let it.
TEST_F(AnalysisWindowShell, AfterAChangeOfLanguageTheControlsHaveTheRoomTheirTextsNeed) {
    const std::pair<const char*, std::function<QWidget*()>> Windows[] = {
        {"accuracy", [] { return fAccuracyWindow->imAccuracy->parentWidget(); }},
        {"chance", [] { return fChanceWindow->imChance->parentWidget(); }},
        {"fit", [] { return fFitWindow->imFit->parentWidget(); }},
        {"sweep", [] { return fSweepWindow->imSweep->parentWidget(); }},
    };
    for (const auto& [Name, Content] : Windows) {
        Content()->window()->show();
    }
    QCoreApplication::processEvents();
    // Every translation, then English again after them.
    std::vector<const char*> Languages = TranslatedLanguageCodes();
    Languages.push_back("en");
    for (const char* Language : Languages) {
        SwitchLanguage(QString::fromLatin1(Language));
        for (const auto& [Name, Content] : Windows) {
            QWidget* Panel = Content();
            Panel->layout()->activate();
            const QSize Wanted = Panel->sizeHint().boundedTo(Panel->maximumSize());
            EXPECT_GE(Panel->width(), Wanted.width()) << Name << " in " << Language;
            EXPECT_GE(Panel->height(), Wanted.height()) << Name << " in " << Language;
        }
    }
}

// Graph and the analysis commands, which read as Start does, leave the inputs they checked in the
// lesson; a refusal leaves what was checked before.
TEST_F(AnalysisWindowShell, TheLessonKeepsTheInputsAsLastCheckedByAnyCommand) {
    ASSERT_NE(LessonState, nullptr);
    EXPECT_FALSE(LessonState->CheckedInputs());
    Click(fZRV->btGraph);
    ASSERT_TRUE(LessonState->CheckedInputs());
    EXPECT_EQ(LessonState->CheckedInputs()->Years, 20);
    Type(fZRV->edEndTime, QStringLiteral("12"));
    fZRV->mAnalysisAccuracy->trigger();
    ASSERT_TRUE(LessonState->CheckedInputs());
    EXPECT_EQ(LessonState->CheckedInputs()->Years, 12);
    fAccuracyWindow->close();
    Type(fZRV->edEndTime, QStringLiteral("0"));
    Click(fZRV->btGraph);
    ASSERT_FALSE(Dialogs.Messages.empty()) << "a period of 0 years is refused";
    EXPECT_EQ(LessonState->CheckedInputs()->Years, 12);
    Type(fZRV->edEndTime, QStringLiteral("7"));
    fZRV->mAnalysisSweep->trigger();
    Click(fSweepWindow->btRun);
    EXPECT_EQ(LessonState->CheckedInputs()->Years, 7);
    fSweepWindow->close();
}
