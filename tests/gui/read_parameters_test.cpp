// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/sweep_window.h"
#include "analysis/table_window.h"
#include "windows/zrv_graph.h"

#include <QFile>
#include <QTest>

namespace {

// Fills the input edits of the main window, has them read by ReadParameters or by a click on Start
// or Graph, and checks the boxes recorded in Dialogs.Messages, the texts left in the edits and
// CurrentParameters. A failed check returns its message, shows an error box and moves the focus;
// an absent species brings a warning and empties its fields. Dialogs.Messages grows over a test,
// so the loops that look at it clear it before each read. The constant is the second line of the
// reduction warnings.
const QString FieldsLeftEmpty =
    QStringLiteral("Their fields and the names of the species left out are left empty.");

class ReadParametersGui : public TGuiTest {
protected:
    // The focus tests need an active window, since QApplication::focusWidget() finds nothing in an
    // inactive application. The inputs then start valid with three species, so a test need change
    // only the fields it is about.
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        fZRV->activateWindow();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
    }
};

TEST_F(ReadParametersGui, FailedCheckShowsItsBoxAndMovesTheFocus) {
    Type(fZRV->edC, QStringLiteral("0"));
    EXPECT_EQ(fZRV->ReadParameters(), "Species 2 natural death rate must be greater than 0");
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Invalid parameters");
    EXPECT_EQ(Dialogs.Messages[0].Text, "Species 2 natural death rate must be greater than 0");
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    // The focus may arrive only through the event loop, so the test waits for it instead of
    // looking once.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == fZRV->edC; }));
    EXPECT_EQ(fZRV->edC->text(), "0");
}

TEST_F(ReadParametersGui, PeriodChecksFocusTheirField) {
    for (const char* Text : {"", "4", "1001"}) {
        Dialogs.Messages.clear();
        // Moves the focus off the period first: from the second text on it would still be there
        // from the round before, and the wait below would prove nothing.
        fZRV->edN0->setFocus();
        fZRV->edEndTime->setText(Text);
        EXPECT_FALSE(fZRV->ReadParameters().isEmpty()) << Text;
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == fZRV->edEndTime; })) << Text;
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
    }
}

TEST_F(ReadParametersGui, ReductionWarnsAndClearsTheFieldsOfTheAbsentSpecies) {
    // Species 2 starts at 0, so the rates B, C, D, E and G drop out and their empty texts must not
    // fail the read. A = 1 and F = 0.2 remain.
    FillInputs({"mouse", "snake", "falcon", "10", "0", "5", "1", "", "", "", "", "0.2", "", "20"});
    EXPECT_TRUE(fZRV->ReadParameters().isEmpty());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Two species model");
    // The box says what the fields then show: the reduction empties them rather than writing 0.
    EXPECT_EQ(Dialogs.Messages[0].Text, "Parameters B, C, D, E, G set to 0!\n" + FieldsLeftEmpty);
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Warning);
    EXPECT_TRUE(fZRV->CurrentParameters().Name2.empty());
    for (QLineEdit* Cleared : {fZRV->edName2, fZRV->edB, fZRV->edC, fZRV->edD, fZRV->edE, fZRV->edG}) {
        EXPECT_TRUE(Cleared->text().isEmpty()) << Cleared->objectName().toStdString();
    }
    EXPECT_EQ(fZRV->edN0->text(), "10");
    EXPECT_EQ(fZRV->edP0->text(), "0");
    EXPECT_EQ(fZRV->edQ0->text(), "5");
    EXPECT_EQ(fZRV->edName1->text(), "mouse");
    EXPECT_EQ(fZRV->edF->text(), "0.2");
}

TEST_F(ReadParametersGui, EveryRowClearsItsFieldsWithOrWithoutWarnings) {
    // Each row gives N0, P0, Q0 and the first line of the warning. The zeros choose the rates to
    // drop: with 0, 5, 0 species 2 is alone, so its natural death rate C is the one rate left.
    const std::tuple<const char*, const char*, const char*, const char*> Rows[] = {
        {"0", "0", "5", "Parameters A, B, C, D, E, G set to 0!"},
        {"0", "5", "0", "Parameters A, B, D, E, F, G set to 0!"},
        {"5", "0", "0", "Parameters B, C, D, E, F, G set to 0!"},
        {"0", "5", "5", "Parameters A, B, D set to 0!"},
        {"5", "0", "5", "Parameters B, C, D, E, G set to 0!"},
        {"5", "5", "0", "Parameters E, F, G set to 0!"},
    };
    // The round without warnings comes last because the setting is not unchecked again here.
    // Turning the boxes off must not turn off the clearing of the fields.
    for (bool WarningsOff : {false, true}) {
        if (WarningsOff) {
            fZRV->mSettingsNoWarnings->setChecked(true);
        }
        for (const auto& [N0, P0, Q0, Text] : Rows) {
            Dialogs.Messages.clear();
            // Refills everything, since the read of the previous row emptied fields that this row
            // may need.
            FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
            fZRV->edN0->setText(N0);
            fZRV->edP0->setText(P0);
            fZRV->edQ0->setText(Q0);
            ASSERT_TRUE(fZRV->ReadParameters().isEmpty()) << Text;
            if (WarningsOff) {
                EXPECT_TRUE(Dialogs.Messages.empty());
            } else {
                ASSERT_EQ(Dialogs.Messages.size(), 1u);
                EXPECT_EQ(Dialogs.Messages[0].Text, Text + QStringLiteral("\n") + FieldsLeftEmpty);
            }
            const TReduction* Reduction = nullptr;
            // Only the three sizes are set, as they are all that the rows vary. The reduction
            // found for them names the edits that must be empty.
            TModelParameters Probe;
            Probe.N0 = QString(N0).toDouble();
            Probe.P0 = QString(P0).toDouble();
            Probe.Q0 = QString(Q0).toDouble();
            Reduction = ReductionFor(Probe);
            ASSERT_NE(Reduction, nullptr);
            for (TInputField Field : Reduction->ClearedFields) {
                EXPECT_TRUE(fZRV->InputEdit(Field)->text().isEmpty()) << Text;
            }
        }
    }
}

// The warning of a reduction comes once for each change of the inputs, from Start or Graph only: the
// windows that only read the inputs neither warn nor clear the fields, and one action warns once.
TEST_F(ReadParametersGui, ReductionWarnsOncePerChangeOfTheInputsAndOnlyAtStartOrGraph) {
    FillInputs(
        {"hare", "lynx", "falcon", "30", "4", "0", "0.5", "0.02", "0.9", "0.03", "0.1", "0.2", "0.01", "20"});
    const auto Warnings = [this] {
        int Count = 0;
        for (const TRecordedMessage& Box : Dialogs.Messages) {
            Count += Box.Caption == QStringLiteral("Two species model") ? 1 : 0;
        }
        return Count;
    };
    Click(fZRV->btGraph);
    ASSERT_EQ(Warnings(), 1);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Two species model");
    EXPECT_TRUE(fZRV->edE->text().isEmpty());
    // The same inputs again: no second word, whether by Graph or by Start.
    Click(fZRV->btGraph);
    // This click starts a run and the next one stops it, so the steps that follow find none going.
    Click(fZRV->btStart);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
    Click(fZRV->btStart);
    EXPECT_EQ(Warnings(), 1);

    // A changed input, read by every window that only reads: no box, and the field keeps its text.
    Type(fZRV->edE, QStringLiteral("0.1"));
    // Runs the event loop in slices of about 5 ms until the window is no longer busy, so that a
    // box raised by its work is recorded before the warnings are counted.
    const auto Wait = [](TAnalysisWindow* Window) {
        while (Window->Busy()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    };
    fZRV->mAnalysisSweep->trigger();
    Click(fSweepWindow->btRun);
    Wait(fSweepWindow);
    fZRV->mAnalysisChance->trigger();
    Click(fChanceWindow->btRun);
    Wait(fChanceWindow);
    fZRV->mAnalysisAccuracy->trigger();
    Wait(fAccuracyWindow);
    fZRV->mAnalysisExplore->trigger();
    fZRV->mAnalysisTable->trigger();
    // Still 1: species 3 is absent, so the new text 0.1 of E does call for a warning, but that has
    // to wait for Start or Graph.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(fZRV->edE->text(), "0.1");
    EXPECT_TRUE(fChanceWindow->isVisible());
    EXPECT_TRUE(fTableWindow->isVisible());

    // Then Graph tells of the change once, and a Graph that opens observations tells it once too.
    Click(fZRV->btGraph);
    EXPECT_EQ(Warnings(), 2);
    EXPECT_TRUE(fZRV->edE->text().isEmpty());
    // The path is queued in OpenAnswers before the menu item is triggered, as the file dialog
    // takes its answer from there. The file is closed first so that its rows are on disk when it
    // is read.
    const QString Counts = WorkDir.filePath(QStringLiteral("counts.csv"));
    QFile File(Counts);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("t,hare,lynx\n0,30,4\n1,45,6\n2,50,12\n");
    File.close();
    Type(fZRV->edG, QStringLiteral("0.02"));
    Dialogs.OpenAnswers.push_back(Counts);
    fZRV->mAnalysisOpenObservations->trigger();
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    EXPECT_EQ(Warnings(), 3);
    // The fit reads the inputs too, with the rate e among those fitted or not.
    Type(fZRV->edE, QStringLiteral("0.1"));
    fZRV->mAnalysisFit->trigger();
    Click(fFitWindow->btRun);
    Wait(fFitWindow);
    EXPECT_EQ(Warnings(), 3) << Dialogs.Messages.back().Text.toStdString();
    EXPECT_EQ(fZRV->edE->text(), "0.1");
}

TEST_F(ReadParametersGui, ConversionFailureReachesTheErrorReportAndStartsNothing) {
    Type(fZRV->edB, QStringLiteral("1,5"));
    Click(fZRV->btStart);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains("\"1,5\""));
    EXPECT_EQ(fZRV->btStart->text(), "Start");
    EXPECT_FALSE(fZRV->tiLV->isActive());
    // The inputs are taken one by one: A already has its new value 1 when B fails, and B keeps the
    // 0 it had before.
    EXPECT_EQ(fZRV->CurrentParameters().A, 1);
    EXPECT_EQ(fZRV->CurrentParameters().B, 0);
}

// Every locale of a decimal comma: German, and the Polish and Turkish ones of the languages that
// write it so.
TEST_F(ReadParametersGui, CommaLocaleTakesBothSeparators) {
    for (const QLocale& Locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Polish, QLocale::Poland),
          QLocale(QLocale::Turkish, QLocale::Turkey)}) {
        // Changes the default locale with the windows already open, so each read has to go by the
        // current one and not by that of the start.
        QLocale::setDefault(Locale);
        fZRV->edA->setText("0,5");
        fZRV->edB->setText("0.25");
        EXPECT_TRUE(fZRV->ReadParameters().isEmpty()) << Locale.name().toStdString();
        EXPECT_EQ(fZRV->CurrentParameters().A, 0.5) << Locale.name().toStdString();
        EXPECT_EQ(fZRV->CurrentParameters().B, 0.25) << Locale.name().toStdString();
    }
}

TEST_F(ReadParametersGui, BadTextsAnswerWithABoxAndChangeNoInput) {
    const QString Texts[] = {"",
                             " ",
                             "abc",
                             "1e999",
                             "-0",
                             "0x10",
                             "1,5",
                             "1.5",
                             QString(10000, '9'),
                             QString::fromUtf8("\u00e4\u20ac")};
    // Leaves out the names, which stand before N0 and are not numbers. Eleven numeric fields with
    // ten texts each make 110 cases.
    for (int Field = static_cast<int>(TInputField::N0); Field < static_cast<int>(InputFieldCount); ++Field) {
        for (const QString& Text : Texts) {
            // An accepted text leaves a run going, and a click on Start would then stop it instead
            // of starting one. Each case therefore begins from File > New.
            fZRV->mFileNew->trigger();
            FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
            QLineEdit* Edit = fZRV->InputEdit(static_cast<TInputField>(Field));
            Edit->setText(Text);
            Dialogs.Messages.clear();
            Click(fZRV->btStart);
            const bool Started = fZRV->btStart->text() == "Stop";
            const bool Refused =
                std::any_of(Dialogs.Messages.begin(), Dialogs.Messages.end(),
                            [](const TRecordedMessage& m) { return m.Kind == TMessageKind::Error; });
            // Exactly one of the two must hold: a run without an error box, or an error box
            // without a run. Which one is left open, since it may depend on the field.
            EXPECT_NE(Started, Refused) << Field << " " << Text.left(20).toStdString();
            // Population and period fields are never cleared, and with all species present no rate is.
            EXPECT_EQ(Edit->text(), Text) << Field;
        }
    }
}

} // namespace
