// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the sweep window: Run, Cancel, close, sensitivity and a click on a swept
// value.
#include "command_sequence.h"
#include "common/window_probe.h"
#include "frame/lesson_state.h"
#include "model/input_table.h"

namespace command_sequence {

// Draws one action for the sweep window and then checks what must hold after it. Draw 13 with the
// graph window hidden falls through to the last branch, like 14, and just waits.
void CommandSequence::SweepWindow() {
    const std::size_t Which = Draw(15);
    if (Which <= 2) {
        RunASweep(Which == 0, false);
    } else if (Which == 3) {
        // A long sweep, then at once another Run, Cancel or close while it runs, or nothing.
        const std::size_t Then = Draw(4);
        if (!RunASweep(false, true)) {
            return;
        }
        // What follows shows boxes of its own.
        FirstMessage = Dialogs.Messages.size();
        // RunASweep has already judged the messages up to here, so the start is moved past them
        // and the next command answers only for its own.
        if (Then == 0) {
            ++StepCounts["sweep Run during a run"];
            RunASweep(Draw(2) == 0, false);
        } else if (Then == 1) {
            CancelTheSweep();
        } else if (Then == 2) {
            CloseTheSweepWindow();
        }
    } else if (Which == 4) {
        CancelTheSweep();
    } else if (Which == 5) {
        CloseTheSweepWindow();
    } else if (Which == 6) {
        WaitForTheSweep();
    } else if (Which == 7) {
        Sensitivity();
    } else if (Which == 8) {
        ClickOnTheSweep();
    } else if (Which == 9) {
        fSweepWindow->cbLogPopulation->click();
        if (TWindowProbe::ShownKind(fSweepWindow) == TSweepWindow::TShownKind::Sweep) {
            EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).LogarithmicPopulations,
                      fSweepWindow->cbLogPopulation->isChecked());
        }
        ExpectNoBox("the population scale");
    } else if (Which == 10) {
        CopyPicture(fSweepWindow->mCopyPicture, TWindowProbe::ShownPicture(fSweepWindow), "the sweep's copy");
    } else if (Which == 11) {
        FileCommand(fSweepWindow->mSavePicture, TFileKind::Png, "sweep PNG");
    } else if (Which == 12) {
        FileCommand(fSweepWindow->mExportData, TFileKind::Csv, "sweep CSV");
    } else if (Which == 13 && fZRVG->isVisible()) {
        fZRVG->mSweep->trigger();
        EXPECT_TRUE(fSweepWindow->isVisible());
        ExpectNoBox("the graph's sweep command");
    } else {
        WaitForTheSweep();
    }
    // Holds after whichever action was drawn: hiding the window has to stop its computation.
    if (!fSweepWindow->isVisible()) {
        EXPECT_FALSE(fSweepWindow->Busy()) << "a hidden sweep window computes";
    }
    // Waiting for a sweep runs the event loop, where the run's own timer may tick.
    TakeRealTicks();
}

// Fills in the sweep's fields, presses Run and returns false if the run was refused. Wait sees the
// sweep through and checks its result; otherwise it is left computing, so that later steps meet a
// busy window. Long asks for many values.
bool CommandSequence::RunASweep(bool Wait, bool Long) {
    fZRV->mAnalysisSweep->trigger();
    EXPECT_TRUE(fSweepWindow->isVisible());
    static const char* const Rates[] = {"a", "b", "c", "d", "e", "f", "g"};
    fSweepWindow->coInput->setCurrentText(QString::fromLatin1(Rates[Draw(7)]));
    Type(fSweepWindow->edFrom, QStringLiteral("0.01"));
    Type(fSweepWindow->edTo, Comma ? QStringLiteral("0,5") : QStringLiteral("0.5"));
    // A long sweep holds at most 20000 years of runs, so that it does not hold up the test.
    const std::int32_t Years = std::max(ExpectedYears(), MinimumYears);
    // A long sweep draws 200 to 1000 values and is then capped: with 50 years at most 400 values
    // remain, with 100 years 200. The inner max keeps the upper limit at 2 or more for very long
    // periods, since clamp needs limits in order. A short sweep has 2 to 8 values.
    const int Count = Long ? std::clamp(200 + static_cast<int>(Draw(801)), 2, std::max(2, 20000 / Years))
                           : 2 + static_cast<int>(Draw(7));
    Type(fSweepWindow->edCount, QString::number(Count));
    (Draw(2) == 0 ? fSweepWindow->rbLinear : fSweepWindow->rbLogarithmic)->setChecked(true);
    const bool WasRunning = fSweepWindow->Busy();
    Click(fSweepWindow->btRun);
    // For a reading window this leaves the expected inputs alone and no warning is due, which is
    // why the check below is given false for it.
    InputsReadByACommand(TReader::ReadingWindow);
    // If this Run is refused, a long sweep that was under way goes on and must still be known as
    // long. An idle window drops the mark.
    LongSweep = WasRunning && LongSweep;
    if (CheckCommandBoxes("Sweep", BadFields.empty(), false, false)) {
        // A refused Run leaves the sweep before it as it was.
        EXPECT_EQ(fSweepWindow->Busy(), WasRunning) << "a refused sweep";
        return false;
    }
    ++StepCounts["sweep Run"];
    LongSweep = Long;
    EXPECT_TRUE(fSweepWindow->Busy());
    if (Wait) {
        WaitForSweep();
        EXPECT_FALSE(fSweepWindow->Busy());
        EXPECT_EQ(TWindowProbe::ShownKind(fSweepWindow), TSweepWindow::TShownKind::Sweep);
        EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Summaries.size(), static_cast<std::size_t>(Count));
    }
    return true;
}

void CommandSequence::CancelTheSweep() {
    // The step's name is chosen before the click, because afterwards Busy no longer tells whether
    // a sweep was interrupted.
    ++StepCounts[fSweepWindow->Busy() ? "sweep Cancel during a run" : "sweep Cancel"];
    Click(fSweepWindow->btCancel);
    EXPECT_FALSE(fSweepWindow->Busy());
    ExpectNoBox("the sweep's Cancel");
}

void CommandSequence::CloseTheSweepWindow() {
    ++StepCounts[fSweepWindow->Busy() ? "sweep close during a run" : "sweep close"];
    if (Draw(2) == 0) {
        fSweepWindow->close();
    } else {
        Click(fSweepWindow->btClose);
    }
    EXPECT_FALSE(fSweepWindow->isVisible());
    EXPECT_FALSE(fSweepWindow->Busy()) << "a closed sweep window computes";
    ExpectNoBox("closing the sweep window");
}

// A sweep marked as long is not waited for to its end; the event loop merely runs for up to 19
// milliseconds, so the sweep may still be busy for the next step.
void CommandSequence::WaitForTheSweep() {
    if (fSweepWindow->Busy() && !LongSweep) {
        WaitForSweep();
    } else {
        QTest::qWait(static_cast<int>(Draw(20)));
    }
    ExpectNoBox("waiting for a sweep");
}

// Runs the sensitivity analysis on the same window. A refusal must leave a sweep that is under way
// untouched, while an accepted run takes its place.
void CommandSequence::Sensitivity() {
    fZRV->mAnalysisSweep->trigger();
    Type(fSweepWindow->edPercent, Comma ? QStringLiteral("12,5") : QStringLiteral("12.5"));
    const bool WasRunning = fSweepWindow->Busy();
    Click(fSweepWindow->btSensitivity);
    InputsReadByACommand(TReader::ReadingWindow);
    if (CheckCommandBoxes("Sensitivity", BadFields.empty(), false, false)) {
        EXPECT_EQ(fSweepWindow->Busy(), WasRunning) << "a refused sensitivity run";
        return;
    }
    ++StepCounts["sweep sensitivity"];
    // The run that is now under way is not a long sweep, so WaitForTheSweep may wait for its end.
    LongSweep = false;
    EXPECT_TRUE(fSweepWindow->Busy());
    if (Draw(2) == 0) {
        WaitForSweep();
        EXPECT_EQ(TWindowProbe::ShownKind(fSweepWindow), TSweepWindow::TShownKind::Sensitivity);
        // 12.5 has an exact binary form, so the typed percentage can be compared without a
        // tolerance, with either separator.
        EXPECT_EQ(TWindowProbe::ShownTornado(fSweepWindow).Sensitivity.Percent, 12.5);
    }
}

// Clicks at a random place on the sweep's picture and foresees whether a swept value goes into the
// main window's field. The click may change the inputs, so the picture and the standing inputs are
// taken before it.
void CommandSequence::ClickOnTheSweep() {
    if (!fSweepWindow->isVisible()) {
        return;
    }
    const TSweepPicture Shown = TWindowProbe::ShownSweep(fSweepWindow);
    // A sweep of other inputs than the main window's, the swept one aside, writes nothing.
    const std::optional<TModelParameters> Standing = LessonState->StandingInputs();
    const TModelParameters& Swept = TWindowProbe::SweptParameters(fSweepWindow);
    // A value is expected to be written only if a sweep is shown, the main window's inputs can be
    // read, and they match the swept ones in years and in the numbers other than the swept input.
    const bool ShowsASweep = TWindowProbe::ShownKind(fSweepWindow) == TSweepWindow::TShownKind::Sweep &&
                             Standing && Standing->Years == Swept.Years &&
                             SameNumericInputs(*Standing, Swept, TWindowProbe::SweptInput(fSweepWindow));
    const bool WasRunning = fSweepWindow->Busy();
    const int X = static_cast<int>(Draw(static_cast<std::size_t>(fSweepWindow->imSweep->width())));
    QTest::mouseClick(fSweepWindow->imSweep, Qt::LeftButton, {}, QPoint(X, 200));
    EXPECT_EQ(fSweepWindow->Busy(), WasRunning) << "a click on the sweep started or stopped one";
    ExpectNoBox("a click on the sweep");
    if (!ShowsASweep) {
        return;
    }
    // Finds the value under X from the axes of the picture as it was before the click. A place
    // that belongs to no value changes nothing.
    const auto Index = SweepValueAt(SweepAxes(fSweepWindow->imSweep->size(), Shown), Shown, X);
    if (!Index) {
        return;
    }
    for (const TInputField Input : SweptInputs) {
        if (Shown.InputName == InputName(Input)) {
            // The field now holds a number written in the locale's form, so it converts, and an
            // earlier mark in BadFields has to go.
            ExpectedInputs[static_cast<int>(Input)] = LocaleNumberText(Shown.Values[*Index]);
            BadFields.erase(static_cast<std::size_t>(Input));
        }
    }
    ++StepCounts["a click on a swept value"];
}

} // namespace command_sequence
