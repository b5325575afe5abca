// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the run on the real widgets: opened from the graph's context menu and from the
// Analysis menu, a row a year, Ctrl+C copying the selection for a spreadsheet, and the CSV export.
#include "gui_fixture.h"

#include "analysis/table_window.h"
#include "frame/language.h"
#include "model/animation_rules.h"
#include "windows/zrv_graph.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>

namespace {

// Opens the table of a run from the graph or from the Analysis menu and checks its cells, its
// language, the copied text and the exported file. Each test starts with three species over 12
// years, which gives 13 rows, for the years 0 to 12. Expected cells come from the graph's own
// trajectory or from the table itself. The answer to a file dialog is queued in Dialogs before the
// export is clicked.
class TableWindow : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("12")));
    }
};

TEST_F(TableWindow, OpensFromTheGraphWithARowAYear) {
    // Graph computes the run first; its context menu then opens the table on that run, and the
    // test reads its numbers from the same trajectory.
    Click(fZRV->btGraph);
    fZRVG->mTable->trigger();
    ASSERT_TRUE(fTableWindow->isVisible());
    const TTrajectory& Run = fZRVG->ShownTrajectory();
    // Both ends count: the years 0 to 12 make 13 rows.
    ASSERT_EQ(fTableWindow->tbRun->rowCount(), 13);
    // The year, then two columns for each of the three species.
    ASSERT_EQ(fTableWindow->tbRun->columnCount(), 7);
    EXPECT_EQ(fTableWindow->tbRun->horizontalHeaderItem(1)->text(), QStringLiteral("mouse (animals)"));
    // The trajectory holds SamplesPerYear samples a year, with year 0 at index 0, so year 5 begins
    // at 5 * SamplesPerYear.
    const std::size_t Sample = 5 * SamplesPerYear;
    char Exact[64];
    std::snprintf(Exact, sizeof Exact, "%.2f", Run.N[Sample]);
    EXPECT_EQ(fTableWindow->tbRun->item(5, 0)->text(), QStringLiteral("5"));
    // Column 1 shows whole animals as the model rounds them, column 2 the same count with two
    // decimals.
    EXPECT_EQ(fTableWindow->tbRun->item(5, 1)->text(), QString::number(WholeAnimals(Run.N[Sample])));
    EXPECT_EQ(fTableWindow->tbRun->item(5, 2)->text(), QString::fromLatin1(Exact));
}

// A change of language reaches the title and the header of the table shown, and keeps its selection.
TEST_F(TableWindow, SpeaksTheLanguageChosenWithTheRunShown) {
    // Opened straight from the Analysis menu, with no click on Graph before it.
    fZRV->mAnalysisTable->trigger();
    ASSERT_TRUE(fTableWindow->isVisible());
    QTableWidget* Table = fTableWindow->tbRun;
    // Both ends of a selection range belong to it: rows 2 and 3, columns 0 to 2.
    Table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 2), true);
    SwitchLanguage(QStringLiteral("de"));
    EXPECT_EQ(Table->horizontalHeaderItem(0)->text(), QStringLiteral("Jahr"));
    // The name of the species is the user's own and stays; only the unit beside it is translated.
    EXPECT_EQ(Table->horizontalHeaderItem(1)->text(), QStringLiteral("mouse (Tiere)"));
    EXPECT_TRUE(fTableWindow->windowTitle().startsWith(QStringLiteral("Tabelle des Laufs: ")))
        << fTableWindow->windowTitle().toStdString();
    EXPECT_EQ(fTableWindow->btClose->text(), QStringLiteral("Schließen"));
    // Filling the table anew would drop the selection, so the one range of two rows has to be
    // there still.
    ASSERT_EQ(Table->selectedRanges().size(), 1);
    EXPECT_EQ(Table->selectedRanges().front().rowCount(), 2);
    EXPECT_EQ(Table->rowCount(), 13);
    SwitchLanguage(QStringLiteral("en"));
    EXPECT_EQ(Table->horizontalHeaderItem(0)->text(), QStringLiteral("Year"));
    EXPECT_EQ(Table->horizontalHeaderItem(1)->text(), QStringLiteral("mouse (animals)"));
    EXPECT_TRUE(fTableWindow->windowTitle().startsWith(QStringLiteral("Table of the run: ")));
}

TEST_F(TableWindow, CtrlCCopiesTheSelectionAsTabSeparatedText) {
    fZRV->mAnalysisTable->trigger();
    ASSERT_TRUE(fTableWindow->isVisible());
    QTableWidget* Table = fTableWindow->tbRun;
    // Two rows of three cells, so that both the tabs between cells and the breaks between rows
    // appear in the text.
    Table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 2), true);
    Table->setFocus();
    // Text left from earlier could otherwise pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Table, Qt::Key_C, Qt::ControlModifier);
    // Cells are parted by tabs and each row ends with a line break, the last one too. The header
    // is not part of the copy.
    const QString Expected = Table->item(2, 0)->text() + QLatin1Char('\t') + Table->item(2, 1)->text() +
                             QLatin1Char('\t') + Table->item(2, 2)->text() + QLatin1Char('\n') +
                             Table->item(3, 0)->text() + QLatin1Char('\t') + Table->item(3, 1)->text() +
                             QLatin1Char('\t') + Table->item(3, 2)->text() + QLatin1Char('\n');
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Expected);
}

TEST_F(TableWindow, ExportsOneRowPerYear) {
    fZRV->mAnalysisTable->trigger();
    const QString Path = WorkDir.filePath(QStringLiteral("table.csv"));
    Dialogs.FileAnswers.push_back(Path);
    Click(fTableWindow->btExport);
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QStringList Lines = QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and the rows of the years 0 to 12. Unlike the sweep's export, no "#" lines come
    // first.
    ASSERT_EQ(Lines.size(), 1 + 13);
    EXPECT_TRUE(Lines[0].startsWith(QStringLiteral("Year,mouse (animals),mouse,")));
    // The header takes Lines[0], so year n stands in Lines[n + 1] and the last line is year 12.
    EXPECT_TRUE(Lines[13].startsWith(QStringLiteral("12,")));
}

// The same refusals as Graph: nothing opens on inputs the check refuses.
TEST_F(TableWindow, RefusedInputsOpenNothing) {
    Type(fZRV->edN0, QStringLiteral("-5"));
    fZRV->mAnalysisTable->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid parameters"));
    EXPECT_FALSE(fTableWindow->isVisible());
}

} // namespace
