// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include "windows/zrv_samples.h"

#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Drives the dialog of File > Samples and the start of the program, which loads sample 7, against
// a small sample file. Choose opens the dialog and acts in it from a timer; the tests then compare
// the input edits, the marks, and the SampleNumber and SampleResult the dialog leaves behind. The
// file is read once, so it has to be written before StartWindows. Its sections and keys come in
// mixed case and one number as 0.050, while the expected texts below show that sample 7 is found
// all the same and that the edit shows 0.05.
const char* const SamplesIni =
    "[Sample2]\n"
    "Species1=\nSpecies2=snake\nSpecies3=\n"
    "n0=0\np0=300\nq0=0\na=0\nb=0\nc=0.3\nd=0\ne=0\nf=0\ng=0\ntime=15\n"
    "[SAMPLE7]\n"
    "SPECIES1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
    "N0=100\np0=20\nq0=5\na=1\nb=0.050\nc=0.5\nd=0.01\ne=0.1\nf=0.2\ng=0.02\ntime=30\n"
    "[Sample10]\n"
    "Species1=vole\nSpecies2=adder\nSpecies3=kestrel\n"
    "n0=80\np0=25\nq0=6\na=0.9\nb=0.04\nc=0.6\nd=0.012\ne=0.08\nf=0.3\ng=0.015\ntime=40\n";

// The fourteen inputs as the edits show them, in reading order.
QStringList InputTexts() {
    QStringList Texts;
    // Relies on the values of TInputField running from 0 in reading order, the order of the
    // expected lists below.
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts << fZRV->InputEdit(static_cast<TInputField>(i))->text();
    }
    return Texts;
}

const QStringList Sample7Texts = {"mouse", "snake", "falcon", "100", "20",  "5",    "1",
                                  "0.05",  "0.5",   "0.01",   "0.1", "0.2", "0.02", "30"};
const QStringList Sample10Texts = {"vole", "adder", "kestrel", "80",   "25",  "6",     "0.9",
                                   "0.04", "0.6",   "0.012",   "0.08", "0.3", "0.015", "40"};

class SampleChooser : public TGuiTest {
protected:
    // The file has to exist before StartWindows, which reads it; TheFileIsReadOnceAtStart shows
    // that a later change has no effect.
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"), SamplesIni);
        StartWindows();
    }

    // Runs File > Samples; WhileOpen acts in the open dialog and must close it.
    void Choose(const std::function<void()>& WhileOpen) {
        bool Ran = false;
        // The dialog is modal, so trigger() below returns only after it has closed. The timer
        // fires in the event loop that runs meanwhile, which gives WhileOpen its chance to act.
        QTimer Poll;
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (fZRVS->isVisible()) {
                // Stopped before WhileOpen runs, because that may process events itself, and
                // another timeout would then call it a second time.
                Poll.stop();
                Ran = true;
                WhileOpen();
                // Without this forced close, a WhileOpen that leaves the dialog open would keep
                // trigger() waiting for ever.
                if (fZRVS->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    fZRVS->done(QDialog::Rejected);
                }
            }
        });
        Poll.start();
        fZRV->mFileSample->trigger();
        EXPECT_TRUE(Ran);
        EXPECT_FALSE(fZRVS->isVisible());
    }

    int MarkedSample() const {
        int Marked = 0;
        // SampleButtons is indexed by sample number, from 1. The loop goes on after a hit so that
        // a second mark is noticed; with no mark the result is 0.
        for (int n = 1; n <= TfZRVS::SampleCount; ++n) {
            if (fZRVS->SampleButtons[n]->isChecked()) {
                EXPECT_EQ(Marked, 0) << "two marks";
                Marked = n;
            }
        }
        return Marked;
    }

    // Opens the dialog, notes which sample it shows marked, and leaves it by Cancel.
    int MarkedAtNextOpening() {
        int Marked = 0;
        Choose([&] {
            Marked = MarkedSample();
            Click(fZRVS->btCancel);
        });
        return Marked;
    }
};

TEST_F(SampleChooser, LaidOutAsDesigned) {
    struct TButton {
        int Left, Top, Width;
        const char* Caption;
    };
    // Row n - 1 belongs to sample n: sample 5, for instance, stands at 275, 56 with a width of
    // 340. The height of 27 is common to all ten and so not listed. The leading blanks belong to
    // the captions.
    const TButton Buttons[] = {
        {16, 56, 218, " Lowest-level species only"},
        {16, 93, 195, " Mid-level species only"},
        {16, 130, 183, " No low-level species"},
        {16, 167, 186, " No mid-level species"},
        {275, 56, 340, " No top-level species (periodic oscillation)"},
        {275, 93, 273, " No top-level species (extinction)"},
        {656, 56, 322, " All 3 species (periodic oscillation, ex. 1)"},
        {656, 93, 322, " All 3 species (periodic oscillation, ex. 2)"},
        {656, 130, 342, " All 3 species (top-level species extinction)"},
        {656, 167, 363, " All 3 species (non-monotonical fluctuations)"},
    };
    for (int n = 1; n <= TfZRVS::SampleCount; ++n) {
        QRadioButton* Button = fZRVS->SampleButtons[n];
        ASSERT_NE(Button, nullptr) << n;
        EXPECT_EQ(Button->objectName(), QStringLiteral("rbSample%1").arg(n));
        EXPECT_EQ(Button->parentWidget(), fZRVS);
        const TButton& Expected = Buttons[n - 1];
        EXPECT_EQ(Button->geometry(), QRect(Expected.Left, Expected.Top, Expected.Width, 27)) << n;
        EXPECT_EQ(Button->text(), Expected.Caption) << n;
    }
    EXPECT_EQ(fZRVS->windowTitle(), "3-species predator-prey samples");
    EXPECT_EQ(fZRVS->pos(), QPoint(188, 303));
    EXPECT_EQ(fZRVS->size(), QSize(1026, 253));
    EXPECT_EQ(fZRVS->Label1->geometry(), QRect(16, 16, 413, 23));
    EXPECT_EQ(fZRVS->Label1->text(), "Please, select one of the application included samples:");
    EXPECT_EQ(fZRVS->btSelect->geometry(), QRect(808, 216, 94, 31));
    EXPECT_EQ(fZRVS->btCancel->geometry(), QRect(925, 216, 94, 31));
    EXPECT_EQ(fZRVS->btSelect->text(), "Select");
    EXPECT_EQ(fZRVS->btCancel->text(), "Cancel");
    for (QWidget* Control : {static_cast<QWidget*>(fZRVS->Label1), static_cast<QWidget*>(fZRVS->rbSample9),
                             static_cast<QWidget*>(fZRVS->btCancel)}) {
        EXPECT_EQ(Control->font().pixelSize(), 17);
    }
    const Qt::WindowFlags Flags = fZRVS->windowFlags();
    EXPECT_FALSE(Flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(Flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(Flags & Qt::WindowContextHelpButtonHint);
    for (QPushButton* Button : {fZRVS->btSelect, fZRVS->btCancel}) {
        EXPECT_FALSE(Button->autoDefault());
        EXPECT_FALSE(Button->isDefault());
    }
    // Before the first opening the number is 0 and the result empty. Later, Cancel leaves -1 and
    // "cancel", Select the sample's number and "select".
    EXPECT_EQ(fZRVS->SampleNumber, 0);
    EXPECT_TRUE(fZRVS->SampleResult.isEmpty());
}

TEST_F(SampleChooser, TabGoesFromSelectThroughTheSamplesWithTenBeforeNine) {
    // Marks changed and put back must not take any button out of the cycle.
    Choose([&] {
        // Qt adjusts which radio buttons of an exclusive group Tab can reach as the mark moves, so
        // marking 3 and going back to 7 is what could spoil the cycle.
        fZRVS->rbSample3->click();
        Click(fZRVS->btCancel);
    });
    std::vector<QWidget*> Seen;
    Choose([&] {
        EXPECT_EQ(QApplication::focusWidget(), fZRVS->btSelect);
        // Eleven steps make one full round: ten samples and back to Select. Each key goes to the
        // widget that has the focus by then, so a skipped button shifts the rest of the list.
        for (int Step = 0; Step < 11; ++Step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Seen.push_back(QApplication::focusWidget());
        }
        Click(fZRVS->btCancel);
    });
    const std::vector<QWidget*> Expected = {fZRVS->rbSample1, fZRVS->rbSample2, fZRVS->rbSample3,
                                            fZRVS->rbSample4, fZRVS->rbSample5, fZRVS->rbSample6,
                                            fZRVS->rbSample7, fZRVS->rbSample8, fZRVS->rbSample10,
                                            fZRVS->rbSample9, fZRVS->btSelect};
    EXPECT_EQ(Seen, Expected);
}

TEST_F(SampleChooser, FirstOpeningShowsSampleSevenAndSelectLoadsItAgain) {
    // Overwrites two inputs of the sample loaded at start, so that loading it again can be told
    // from doing nothing.
    Type(fZRV->edN0, QStringLiteral("555"));
    Type(fZRV->edName1, QStringLiteral("typed"));
    Choose([&] {
        EXPECT_EQ(MarkedSample(), 7);
        Click(fZRVS->btSelect);
    });
    EXPECT_EQ(fZRVS->SampleResult, "select");
    EXPECT_EQ(fZRVS->SampleNumber, 7);
    EXPECT_EQ(InputTexts(), Sample7Texts);
    EXPECT_EQ(fZRV->CurrentParameters().N0, 100);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(SampleChooser, CancelPutsTheMarksBackAndLoadsNothing) {
    Type(fZRV->edN0, QStringLiteral("555"));
    const QStringList Before = InputTexts();
    Choose([&] {
        fZRVS->rbSample3->click();
        EXPECT_EQ(MarkedSample(), 3);
        Click(fZRVS->btCancel);
    });
    EXPECT_EQ(fZRVS->SampleResult, "cancel");
    EXPECT_EQ(fZRVS->SampleNumber, -1);
    EXPECT_EQ(MarkedSample(), 7);
    EXPECT_EQ(InputTexts(), Before);
    EXPECT_EQ(fZRV->CurrentParameters().N0, 100); // as sample 7 left it at start
    EXPECT_EQ(MarkedAtNextOpening(), 7);
}

TEST_F(SampleChooser, CancelGoesBackToTheMarksOfTheLastActivation) {
    Choose([&] {
        // The marks to return to are noted when the window is activated. The opening notes 7 and
        // the activation sent by hand notes 3, so Cancel after the click on 5 must give 3, neither
        // 5 nor 7.
        fZRVS->rbSample3->click();
        QEvent Activation(QEvent::WindowActivate);
        QApplication::sendEvent(fZRVS, &Activation);
        fZRVS->rbSample5->click();
        Click(fZRVS->btCancel);
    });
    EXPECT_EQ(MarkedSample(), 3);
}

TEST_F(SampleChooser, SelectOfSampleTenLoadsSampleTenAndKeepsItMarked) {
    Choose([&] {
        fZRVS->rbSample10->click();
        Click(fZRVS->btSelect);
    });
    EXPECT_EQ(fZRVS->SampleNumber, 10);
    EXPECT_EQ(InputTexts(), Sample10Texts);
    EXPECT_EQ(fZRV->CurrentParameters().Name3, "kestrel");
    EXPECT_EQ(fZRV->CurrentParameters().Years, 40);
    // Select makes its mark the lasting one, so the next opening shows 10 and not the 7 of the
    // start.
    EXPECT_EQ(MarkedAtNextOpening(), 10);
}

TEST_F(SampleChooser, SelectDuringARunEndsTheRunFirst) {
    Click(fZRV->btStart);
    ASSERT_TRUE(fZRV->tiLV->isActive());
    fZRV->tiLVTimer();
    fZRV->edSimT->setText(QStringLiteral("1")); // what a tick shows; the display must be cleared
    Choose([&] {
        EXPECT_TRUE(fZRV->tiLV->isActive()); // opening alone does not stop the run
        fZRVS->rbSample2->click();
        Click(fZRVS->btSelect);
    });
    EXPECT_FALSE(fZRV->tiLV->isActive());
    EXPECT_EQ(fZRV->btStart->text(), "Start");
    EXPECT_TRUE(fZRV->btStart->isEnabled());
    EXPECT_FALSE(fZRV->btPause->isEnabled());
    EXPECT_TRUE(fZRV->edSimT->text().isEmpty());
    EXPECT_EQ(fZRV->edP0->text(), "300");
    EXPECT_EQ(fZRV->edName1->text(), "");
}

// Name labels the test and its failure output. Close runs in the open dialog and must close it
// without using either button.
struct TOtherClosing {
    const char* Name;
    std::function<void()> Close;
};

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// TOtherClosing; without it the parameter would be printed as raw bytes.
void PrintTo(const TOtherClosing& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SampleChooserClosedOtherwise : public SampleChooser,
                                     public ::testing::WithParamInterface<TOtherClosing> {};

TEST_P(SampleChooserClosedOtherwise, CountsAsCancel) {
    // A first Select leaves "select" behind; the later closing must not reuse it.
    Choose([&] {
        fZRVS->rbSample2->click();
        Click(fZRVS->btSelect);
    });
    Type(fZRV->edN0, QStringLiteral("555"));
    const QStringList Before = InputTexts();
    Choose([&] {
        fZRVS->rbSample10->click();
        GetParam().Close();
    });
    EXPECT_EQ(fZRVS->SampleResult, "cancel");
    EXPECT_EQ(fZRVS->SampleNumber, -1);
    EXPECT_EQ(InputTexts(), Before);
    // The marks go back to 2, the last sample selected, and not to 10 or to the 7 of the start.
    EXPECT_EQ(MarkedSample(), 2);
}

// The Escape case looks up the focus widget only when Close is called, with the dialog open. The
// last lambda turns Name into part of the test name, so names must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Ways, SampleChooserClosedOtherwise,
    ::testing::Values(TOtherClosing{"Escape",
                                    [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
                      TOtherClosing{"WindowClose", [] { fZRVS->close(); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Return and Enter press Select from the samples and from Select, and Cancel where Cancel has the
// focus; neither button is a default button for it (the layout's test says so).
TEST_F(SampleChooser, ReturnPressesSelectAndCancelWhereCancelHasTheFocus) {
    const struct {
        Qt::Key Key;
        const char* Focus;
        const char* Result;
    } Cases[] = {
        {Qt::Key_Return, "rbSample3", "select"}, {Qt::Key_Enter, "btSelect", "select"},
        {Qt::Key_Return, "btSelect", "select"},  {Qt::Key_Return, "btCancel", "cancel"},
        {Qt::Key_Enter, "btCancel", "cancel"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(std::string(c.Focus) + (c.Key == Qt::Key_Return ? " Return" : " Enter"));
        // The 555 tells a load from none. SamplesIni has no section for sample 3, yet Select must
        // still replace the text.
        Type(fZRV->edN0, QStringLiteral("555"));
        Choose([&] {
            // Marked in every case, so that Select gives 3 whichever widget gets the key.
            fZRVS->rbSample3->setChecked(true);
            QWidget* Focus = fZRVS->findChild<QWidget*>(QString::fromLatin1(c.Focus));
            // A failed ASSERT leaves only this lambda, not the test; Choose then finds the dialog
            // open, reports it and closes it.
            ASSERT_NE(Focus, nullptr);
            Focus->setFocus();
            QTest::keyClick(Focus, c.Key);
            EXPECT_FALSE(fZRVS->isVisible());
        });
        EXPECT_EQ(fZRVS->SampleResult, QString::fromLatin1(c.Result));
        // Compares two truth values: the 555 must remain exactly when the result is "cancel".
        EXPECT_EQ(fZRV->edN0->text() == QStringLiteral("555"), std::string(c.Result) == "cancel");
        EXPECT_EQ(fZRVS->SampleNumber, std::string(c.Result) == "select" ? 3 : -1);
    }
    // Return with Shift or Ctrl is no Select.
    Choose([&] {
        QTest::keyClick(fZRVS->btSelect, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_TRUE(fZRVS->isVisible());
        Click(fZRVS->btCancel);
    });
}

TEST_F(SampleChooser, TheFileIsReadOnceAtStart) {
    // Replaces the file after SetUp has started the windows. Select must still give mouse and 100,
    // not changed and 1.
    WriteFile(QStringLiteral("samples.ini"), "[Sample7]\nSpecies1=changed\nn0=1\n");
    Choose([&] { Click(fZRVS->btSelect); });
    EXPECT_EQ(InputTexts(), Sample7Texts);
}

// Leaves StartWindows to each test, which can first write a file, set the locale or point to
// another file.
class StartUpSample : public TGuiTest {};

TEST_F(StartUpSample, WindowStartsWithSampleSeven) {
    WriteFile(QStringLiteral("samples.ini"), SamplesIni);
    StartWindows();
    EXPECT_EQ(InputTexts(), Sample7Texts);
    EXPECT_EQ(fZRV->CurrentParameters().Name1, "mouse");
    EXPECT_EQ(fZRV->CurrentParameters().B, 0.05);
    EXPECT_EQ(fZRV->CurrentParameters().Years, 30);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(StartUpSample, WithoutASampleFileTheInputsAreEmptyNamesAndZeros) {
    StartWindows();
    // Three empty names, then eleven zeros. A missing file counts as no error, so no box may
    // appear either.
    const QStringList Expected = {"", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    EXPECT_EQ(InputTexts(), Expected);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(StartUpSample, CommaLocaleShowsCommas) {
    // Set before the windows start, because the edits are filled then. The file keeps its decimal
    // point: 0.050 is read as 0.05 under the German locale too, and only the edit shows a comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WriteFile(QStringLiteral("samples.ini"), SamplesIni);
    StartWindows();
    EXPECT_EQ(fZRV->edB->text(), "0,05");
    EXPECT_EQ(fZRV->edEndTime->text(), "30");
    EXPECT_EQ(fZRV->CurrentParameters().B, 0.05);
}

TEST_F(StartUpSample, AValueThatDoesNotConvertIsReportedAndTheWindowStillStarts) {
    // Values are loaded in order up to the one that fails: mouse and n0=12 arrive, p0=many is
    // reported, and time=10 is not reached although it would convert.
    WriteFile(QStringLiteral("samples.ini"), "[Sample7]\nSpecies1=mouse\nn0=12\np0=many\nq0=3\ntime=10\n");
    StartWindows();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Error");
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QStringLiteral("\"many\"")))
        << Dialogs.Messages[0].Text.toStdString();
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(fZRV->edName1->text(), "mouse");
    EXPECT_EQ(fZRV->edN0->text(), "12");
    EXPECT_EQ(fZRV->edP0->text(), ""); // as designed: the load stopped there
    EXPECT_EQ(fZRV->edEndTime->text(), "");
    EXPECT_TRUE(fZRV->isVisible());
}

TEST_F(StartUpSample, ExitFreesTheSampleFile) {
    StartWindows();
    // Makes sure there is something to free, as the check after Exit would otherwise pass for
    // nothing. It holds even though this test writes no sample file.
    ASSERT_TRUE(fZRV->HoldsSampleFile());
    fZRV->mFileExit->trigger();
    EXPECT_FALSE(fZRV->HoldsSampleFile());
}

TEST_F(StartUpSample, SampleFileNameCanPointElsewhere) {
    WriteFile(QStringLiteral("other.ini"), "[Sample7]\nSpecies1=elsewhere\n");
    // SampleFileName is static and outlives the test, so the old name is put back. That can happen
    // right after StartWindows, since the file has been read by then.
    const std::string Previous = TfZRV::SampleFileName;
    TfZRV::SampleFileName = WorkDir.filePath(QStringLiteral("other.ini")).toStdString();
    StartWindows();
    TfZRV::SampleFileName = Previous;
    EXPECT_EQ(fZRV->edName1->text(), "elsewhere");
}

} // namespace
