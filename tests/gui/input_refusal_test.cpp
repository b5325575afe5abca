// SPDX-License-Identifier: GPL-3.0-or-later
// Every command that computes from the main window's inputs refuses one that is not a number alike:
// one box of the general error report quoting the text, the focus on the field to mend, nothing
// computed.
#include "analysis/chance_window.h"
#include "analysis/fit_window.h"
#include "analysis/sweep_window.h"
#include "gui_fixture.h"
#include "windows/zrv_graph.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

struct TCommandCase {
    const char* Name;
    std::function<void()> Open;
    std::function<QPushButton*()> Button;
};

void PrintTo(const TCommandCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

void Nothing() {}

const TCommandCase Commands[] = {
    {"Start", Nothing, [] { return fZRV->btStart; }},
    {"Graph", Nothing, [] { return fZRV->btGraph; }},
    {"Sweep", [] { fZRV->mAnalysisSweep->trigger(); }, [] { return fSweepWindow->btRun; }},
    {"Chance", [] { fZRV->mAnalysisChance->trigger(); }, [] { return fChanceWindow->btRun; }},
    {"Fit", [] { fZRV->mAnalysisFit->trigger(); }, [] { return fFitWindow->btRun; }},
};

class InputRefusal : public TGuiTest, public testing::WithParamInterface<TCommandCase> {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        fZRV->show();
        // Two counted species with observations open, so that the fit too has what it needs to run.
        FillInputs({"Hare", "Lynx", "", "30", "4", "0", "0.5", "0.02", "0.9", "0.03", "", "", "", "20"});
        const QString Path = QDir(WorkDir.path()).filePath(QStringLiteral("counts.csv"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("Year,Hare,Lynx\n1900,30,4\n1901,47.2,6.1\n1902,70.2,9.8\n1903,77.4,35.2\n");
        File.close();
        Dialogs.OpenAnswers.push_back(Path);
        fZRV->mAnalysisOpenObservations->trigger();
        ASSERT_TRUE(fZRVG->ShownObservations().has_value());
        Dialogs.Messages.clear();
    }
};

TEST_P(InputRefusal, TextThatIsNotANumberGetsTheSameBoxAndFocusFromEveryCommand) {
    const TCommandCase& Case = GetParam();
    Case.Open();
    Type(fZRV->edD, QStringLiteral("0.03x"));
    fZRV->edN0->setFocus();
    Dialogs.Messages.clear();
    Click(Case.Button());

    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Error"));
    EXPECT_EQ(Dialogs.Messages[0].Text, QStringLiteral("\"0.03x\" is not a valid number"));
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(fZRV->focusWidget(), fZRV->edD);
    // Nothing was started or computed: no run in the habitat, no new graph, no computation.
    EXPECT_FALSE(fZRV->tiLV->isActive());
    EXPECT_FALSE(fSweepWindow->Busy());
    EXPECT_FALSE(fChanceWindow->Busy());
    EXPECT_FALSE(fFitWindow->Busy());
    EXPECT_EQ(fZRV->edD->text(), QStringLiteral("0.03x"));
}

INSTANTIATE_TEST_SUITE_P(Commands, InputRefusal, testing::ValuesIn(Commands),
                         [](const testing::TestParamInfo<TCommandCase>& Info) {
                             return std::string(Info.param.Name);
                         });

} // namespace
