// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the chance and the accuracy windows: open, Run or another step,
// Cancel, close and waiting; neither computes once closed, and neither changes the main window's
// inputs.
#include "command_sequence.h"

namespace command_sequence {

void CommandSequence::ChanceWindow() {
    const std::size_t Which = Draw(6);
    if (!fZRVC->isVisible() || Which == 0) {
        fZRV->mAnalysisChance->trigger();
        EXPECT_TRUE(fZRVC->isVisible());
        ++StepCounts["chance open"];
        return;
    }
    if (Which <= 2) {
        const bool Converts = BadFields.empty();
        const bool WasComputing = fZRVC->Computing();
        Type(fZRVC->edRuns, QString::number(1 + Draw(20)));
        Type(fZRVC->edSeed, QString::number(Draw(100000)));
        Click(fZRVC->btRun);
        InputsReadByACommand();
        if (CheckCommandBoxes("Chance Run", Converts, false, "Invalid chance runs")) {
            // A refused Run leaves what was computing as it was.
            EXPECT_EQ(fZRVC->Computing(), WasComputing);
            ++StepCounts["chance Run refused"];
        } else {
            EXPECT_TRUE(fZRVC->Computing());
            ++StepCounts["chance Run"];
        }
        return;
    }
    if (Which == 3) {
        Click(fZRVC->btCancel);
        EXPECT_FALSE(fZRVC->Computing());
        ++StepCounts["chance Cancel"];
    } else if (Which == 4) {
        Click(fZRVC->btClose);
        EXPECT_FALSE(fZRVC->isVisible());
        ++StepCounts["chance close"];
    } else {
        // A while for the runs to end; what cannot end in that while is cancelled.
        const bool WasComputing = fZRVC->Computing();
        QElapsedTimer Clock;
        Clock.start();
        while (fZRVC->Computing() && Clock.elapsed() < 2000) {
            QTest::qWait(5);
        }
        if (WasComputing && !fZRVC->Computing()) {
            EXPECT_TRUE(fZRVC->ShownResults() != nullptr || !NewMessages().empty());
            ++StepCounts["chance runs ended"];
        }
        Click(fZRVC->btCancel);
    }
    ExpectNoBox("a command of the chance window");
}

void CommandSequence::AccuracyWindow() {
    const std::size_t Which = Draw(5);
    if (!fZRVA->isVisible() || Which == 0) {
        const bool Converts = BadFields.empty();
        fZRV->mAnalysisAccuracy->trigger();
        InputsReadByACommand();
        if (CheckCommandBoxes("Accuracy of the run", Converts, false)) {
            ++StepCounts["accuracy refused"];
        } else {
            EXPECT_TRUE(fZRVA->isVisible());
            ++StepCounts["accuracy open"];
        }
        return;
    }
    if (Which == 1) {
        fZRVA->cbStep->setCurrentIndex(
            static_cast<int>(Draw(static_cast<std::size_t>(fZRVA->cbStep->count()))));
        ++StepCounts["accuracy step"];
    } else if (Which == 2) {
        Click(fZRVA->btCancel);
        EXPECT_FALSE(fZRVA->Computing());
        ++StepCounts["accuracy Cancel"];
    } else {
        Click(fZRVA->btClose);
        EXPECT_FALSE(fZRVA->isVisible());
        ++StepCounts["accuracy close"];
    }
    ExpectNoBox("a command of the accuracy window");
}

void CommandSequence::CheckNoComputationInClosedWindows() {
    EXPECT_TRUE(fZRVC->isVisible() || !fZRVC->Computing()) << "the chance window computes while closed";
    EXPECT_TRUE(fZRVA->isVisible() || !fZRVA->Computing()) << "the accuracy window computes while closed";
    EXPECT_TRUE(fZRVSW->isVisible() || !fZRVSW->SweepRunning()) << "the sweep window computes while closed";
    EXPECT_TRUE(fZRVE->isVisible() || !fZRVE->Computing()) << "the exploration computes while closed";
}

} // namespace command_sequence
