// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the sweep window: Run, Cancel, close, sensitivity and a click on a swept
// value.
#include "command_sequence.h"
#include "common/window_probe.h"

namespace command_sequence {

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
        fZRVSW->cbLogPopulation->click();
        if (TWindowProbe::ShownKind(fZRVSW) == TfZRVSW::TShownKind::Sweep) {
            EXPECT_EQ(TWindowProbe::ShownSweep(fZRVSW).LogarithmicPopulations,
                      fZRVSW->cbLogPopulation->isChecked());
        }
        ExpectNoBox("the population scale");
    } else if (Which == 10) {
        CopyPicture(fZRVSW->mCopyPicture, TWindowProbe::ShownPicture(fZRVSW), "the sweep's copy");
    } else if (Which == 11) {
        FileCommand(fZRVSW->mSavePicture, TFileKind::Png, "sweep PNG");
    } else if (Which == 12) {
        FileCommand(fZRVSW->mExportData, TFileKind::Csv, "sweep CSV");
    } else if (Which == 13 && fZRVG->isVisible()) {
        fZRVG->mSweep->trigger();
        EXPECT_TRUE(fZRVSW->isVisible());
        ExpectNoBox("the graph's sweep command");
    } else {
        WaitForTheSweep();
    }
    if (!fZRVSW->isVisible()) {
        EXPECT_FALSE(fZRVSW->Busy()) << "a hidden sweep window computes";
    }
    // Waiting for a sweep runs the event loop, where the run's own timer may tick.
    TakeRealTicks();
}

bool CommandSequence::RunASweep(bool Wait, bool Long) {
    fZRV->mAnalysisSweep->trigger();
    EXPECT_TRUE(fZRVSW->isVisible());
    static const char* const Rates[] = {"a", "b", "c", "d", "e", "f", "g"};
    fZRVSW->coInput->setCurrentText(QString::fromLatin1(Rates[Draw(7)]));
    Type(fZRVSW->edFrom, QStringLiteral("0.01"));
    Type(fZRVSW->edTo, Comma ? QStringLiteral("0,5") : QStringLiteral("0.5"));
    // A long sweep holds at most 20000 years of runs, so that it does not hold up the test.
    const std::int32_t Years = std::max(ExpectedYears(), MinimumYears);
    const int Count = Long ? std::clamp(200 + static_cast<int>(Draw(801)), 2, std::max(2, 20000 / Years))
                           : 2 + static_cast<int>(Draw(7));
    Type(fZRVSW->edCount, QString::number(Count));
    (Draw(2) == 0 ? fZRVSW->rbLinear : fZRVSW->rbLogarithmic)->setChecked(true);
    const bool WasRunning = fZRVSW->Busy();
    Click(fZRVSW->btRun);
    InputsReadByACommand();
    LongSweep = WasRunning && LongSweep;
    if (CheckCommandBoxes("Sweep", BadFields.empty(), false)) {
        // A refused Run leaves the sweep before it as it was.
        EXPECT_EQ(fZRVSW->Busy(), WasRunning) << "a refused sweep";
        return false;
    }
    ++StepCounts["sweep Run"];
    LongSweep = Long;
    EXPECT_TRUE(fZRVSW->Busy());
    if (Wait) {
        WaitForSweep();
        EXPECT_FALSE(fZRVSW->Busy());
        EXPECT_EQ(TWindowProbe::ShownKind(fZRVSW), TfZRVSW::TShownKind::Sweep);
        EXPECT_EQ(TWindowProbe::ShownSweep(fZRVSW).Summaries.size(), static_cast<std::size_t>(Count));
    }
    return true;
}

void CommandSequence::CancelTheSweep() {
    ++StepCounts[fZRVSW->Busy() ? "sweep Cancel during a run" : "sweep Cancel"];
    Click(fZRVSW->btCancel);
    EXPECT_FALSE(fZRVSW->Busy());
    ExpectNoBox("the sweep's Cancel");
}

void CommandSequence::CloseTheSweepWindow() {
    ++StepCounts[fZRVSW->Busy() ? "sweep close during a run" : "sweep close"];
    if (Draw(2) == 0) {
        fZRVSW->close();
    } else {
        Click(fZRVSW->btClose);
    }
    EXPECT_FALSE(fZRVSW->isVisible());
    EXPECT_FALSE(fZRVSW->Busy()) << "a closed sweep window computes";
    ExpectNoBox("closing the sweep window");
}

void CommandSequence::WaitForTheSweep() {
    if (fZRVSW->Busy() && !LongSweep) {
        WaitForSweep();
    } else {
        QTest::qWait(static_cast<int>(Draw(20)));
    }
    ExpectNoBox("waiting for a sweep");
}

void CommandSequence::Sensitivity() {
    fZRV->mAnalysisSweep->trigger();
    Type(fZRVSW->edPercent, Comma ? QStringLiteral("12,5") : QStringLiteral("12.5"));
    const bool WasRunning = fZRVSW->Busy();
    Click(fZRVSW->btSensitivity);
    InputsReadByACommand();
    if (CheckCommandBoxes("Sensitivity", BadFields.empty(), false)) {
        EXPECT_EQ(fZRVSW->Busy(), WasRunning) << "a refused sensitivity run";
        return;
    }
    ++StepCounts["sweep sensitivity"];
    LongSweep = false;
    EXPECT_TRUE(fZRVSW->Busy());
    if (Draw(2) == 0) {
        WaitForSweep();
        EXPECT_EQ(TWindowProbe::ShownKind(fZRVSW), TfZRVSW::TShownKind::Sensitivity);
        EXPECT_EQ(TWindowProbe::ShownTornado(fZRVSW).Sensitivity.Percent, 12.5);
    }
}

void CommandSequence::ClickOnTheSweep() {
    if (!fZRVSW->isVisible()) {
        return;
    }
    const TSweepPicture Shown = TWindowProbe::ShownSweep(fZRVSW);
    const bool ShowsASweep = TWindowProbe::ShownKind(fZRVSW) == TfZRVSW::TShownKind::Sweep;
    const bool WasRunning = fZRVSW->Busy();
    const int X = static_cast<int>(Draw(static_cast<std::size_t>(fZRVSW->imSweep->width())));
    QTest::mouseClick(fZRVSW->imSweep, Qt::LeftButton, {}, QPoint(X, 200));
    EXPECT_EQ(fZRVSW->Busy(), WasRunning) << "a click on the sweep started or stopped one";
    ExpectNoBox("a click on the sweep");
    if (!ShowsASweep) {
        return;
    }
    const auto Index = SweepValueAt(SweepAxes(fZRVSW->imSweep->size(), Shown), Shown, X);
    if (!Index) {
        return;
    }
    for (const TInputField Input : SweptInputs) {
        if (Shown.InputName == InputName(Input)) {
            ExpectedInputs[static_cast<int>(Input)] = LocaleNumberText(Shown.Values[*Index]);
            BadFields.erase(static_cast<std::size_t>(Input));
        }
    }
    ++StepCounts["a click on a swept value"];
}

} // namespace command_sequence
