// SPDX-License-Identifier: GPL-3.0-or-later
// Species names come from users and from sample files that people pass around. Names that a
// spreadsheet would run as a formula, or that look like markup, stay the text they are in every file
// the program writes, in the one line that shows names as rich text, and in every label and tip of
// every window.
#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/sweep_window.h"
#include "common/window_probe.h"
#include "gui_fixture.h"
#include "window_waits.h"
#include "windows/zrv_graph.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>

#include <iostream>

namespace {

const QString Link = QStringLiteral("=HYPERLINK(\"http://example.org\",\"mouse\")");
const QString Sum = QStringLiteral("@SUM(A1:A9)");
const QString Plus = QStringLiteral("+1-2");

class HostileNames : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        QStringList Inputs = ThreeSpeciesInputs(QStringLiteral("10"));
        Inputs[0] = Link;
        Inputs[1] = Sum;
        Inputs[2] = Plus;
        FillInputs(Inputs);
    }

    // Runs File's export command into a new file and returns its lines.
    QStringList Export(QAction* Command, const QString& Name) {
        const QString Path = WorkDir.filePath(Name);
        Dialogs.FileAnswers.push_back(Path);
        Command->trigger();
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
        return QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// A cell as a spreadsheet shows it as text: an apostrophe first, inside quotes, quotes doubled.
QString AsText(const QString& Name) {
    QString Quoted = Name;
    Quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("\"'") + Quoted + QStringLiteral("\"");
}

TEST_F(HostileNames, EveryCommaSeparatedFileKeepsNamesAsText) {
    Click(fZRV->btGraph);
    const QStringList Run = Export(fZRVG->mExportData, QStringLiteral("run.csv"));
    const QString RunHeader = QStringLiteral("t,") + AsText(Link) + QLatin1Char(',') + AsText(Sum) +
                              QLatin1Char(',') + AsText(Plus);
    EXPECT_TRUE(Run.contains(RunHeader)) << Run.mid(0, 4).join(QLatin1Char('\n')).toStdString();

    fZRV->mAnalysisSweep->trigger();
    fSweepWindow->coInput->setCurrentText(QStringLiteral("g"));
    Type(fSweepWindow->edFrom, QStringLiteral("0.01"));
    Type(fSweepWindow->edTo, QStringLiteral("0.03"));
    Type(fSweepWindow->edCount, QStringLiteral("3"));
    Click(fSweepWindow->btRun);
    WaitForSweep();
    QStringList Sweep = Export(fSweepWindow->mExportData, QStringLiteral("sweep.csv"));
    // The "#" lines of the fixed inputs hold no names.
    ASSERT_EQ(Sweep.size(), 3 + 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Sweep[i].startsWith(QLatin1Char('#'))) << Sweep[i].toStdString();
    }
    Sweep.erase(Sweep.begin(), Sweep.begin() + 3);
    QString SweepHeader = QStringLiteral("g");
    for (const QString& Name : {Link, Sum, Plus}) {
        for (const char* Column : {" late minimum", " late maximum", " mean", " final"}) {
            SweepHeader += QLatin1Char(',') + AsText(Name + QLatin1String(Column));
        }
    }
    EXPECT_EQ(Sweep[0].toStdString(), SweepHeader.toStdString());
    // The numbers stay numbers.
    EXPECT_EQ(Sweep[1].split(QLatin1Char(','))[0], QStringLiteral("0.01"));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(HostileNames, TheCursorLineShowsMarkupInNamesAsText) {
    QStringList Inputs = ThreeSpeciesInputs(QStringLiteral("10"));
    Inputs[0] = QStringLiteral("<b>mouse</b>");
    Inputs[1] = QStringLiteral("snake &amp; co");
    FillInputs(Inputs);
    Click(fZRV->btGraph);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    QTest::mouseMove(fZRVG->windowHandle(), fZRVG->imGraph->mapTo(fZRVG, QPoint(500, 300)));
    const QString Shown = QTextDocumentFragment::fromHtml(fZRVG->stCursor->text()).toPlainText();
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.contains(QStringLiteral("<b>mouse</b>"))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(QStringLiteral("snake &amp; co"))) << Shown.toStdString();
}

// Names that are markup, through every window that shows them in a label or a tip: each shows the
// name's characters as they were typed (or no name at all), never the markup's effect.
TEST_F(HostileNames, NoLabelOrTipShowsMarkupInNamesAsMarkup) {
    const QStringList Names = {QStringLiteral("<b>mouse</b>"), QStringLiteral("<i>snake</i>"),
                               QStringLiteral("<u>falcon</u>")};
    QStringList Inputs = ThreeSpeciesInputs(QStringLiteral("10"));
    for (int s = 0; s < 3; ++s) {
        Inputs[s] = Names[s];
    }
    FillInputs(Inputs);
    Click(fZRV->btGraph);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    fZRVG->mPhasePlane->trigger();
    fZRV->mAnalysisChance->trigger();
    Type(fChanceWindow->edRuns, QStringLiteral("20"));
    Click(fChanceWindow->btRun);
    fZRV->mAnalysisAccuracy->trigger();
    fZRV->mAnalysisSweep->trigger();
    Click(fSweepWindow->btRun);
    fZRV->mAnalysisExplore->trigger();
    QElapsedTimer Clock;
    Clock.start();
    while ((fChanceWindow->Busy() || fAccuracyWindow->Busy() || fSweepWindow->Busy()) &&
           Clock.elapsed() < 60000) {
        QTest::qWait(5);
    }
    ASSERT_TRUE(TWindowProbe::ShownResults(fChanceWindow) != nullptr);
    int Seen = 0;
    for (QWidget* Widget : QApplication::allWidgets()) {
        QStringList Texts = {Widget->toolTip()};
        bool Plain = false;
        if (auto* Label = qobject_cast<QLabel*>(Widget)) {
            Texts << Label->text();
            Plain = Label->textFormat() == Qt::PlainText;
        }
        for (int k = 0; k < Texts.size(); ++k) {
            const QString Shown = DisplayedText(Texts[k], k > 0 && Plain);
            for (const QString& Name : Names) {
                const QString Bare = QTextDocumentFragment::fromHtml(Name).toPlainText();
                if (Texts[k].contains(Name) || Texts[k].contains(Name.toHtmlEscaped())) {
                    ++Seen;
                    EXPECT_TRUE(Shown.contains(Name))
                        << Widget->window()->objectName().toStdString() << " "
                        << Widget->objectName().toStdString() << (k == 0 ? " tip" : " label") << " shows \""
                        << Bare.toStdString() << "\" for the name " << Name.toStdString() << ": "
                        << Texts[k].toStdString();
                }
            }
        }
    }
    std::cout << Seen << " labels and tips show a name\n";
    EXPECT_GT(Seen, 0);
}

} // namespace
