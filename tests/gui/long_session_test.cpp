// SPDX-License-Identifier: GPL-3.0-or-later
// Long sessions on the real windows: a thousand runs with the most pictures a run can have, and a
// thousand Graph commands, leave as many live widgets as there were after the first few. Memory is
// measured and printed for the record, not judged here (LeakSanitizer judges it in the sanitizer
// build).
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "session_measures.h"
#include "test_rounds.h"
#include "windows/zrv_graph.h"

#include <QTest>

#include <iostream>

namespace {

// A thousand rounds; under the sanitizers, where LeakSanitizer judges the memory, a quarter of them
// (ZRV_SESSION_ROUNDS asks for another number).
const int Cycles = TestRounds("ZRV_SESSION_ROUNDS", 1000, 250);
constexpr int Warmup = 5;
const int Halfway = Cycles / 2;

// Maxima 300, 300 and 150.6 (the rates make every species decline from its start): the counts are
// scaled to 301, 301 and 151, the most pictures a run can have.
QStringList MostPicturesInputs() {
    return {"mouse", "snake", "falcon", "300",   "300", "150.6", "0.01",
            "0.01",  "0.5",   "0.0001", "0.001", "1",   "0.001", "5"};
}

class LongSession : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }

    // Counts and memory after the warm-up, halfway and at the end: memory that levels off between
    // halfway and the end is the allocator keeping freed blocks, memory that keeps growing is not.
    void Report(const char* What, qsizetype WidgetsAfterWarmup, qsizetype WidgetsAtEnd, const TMemory& Before,
                const TMemory& Middle, const TMemory& After) {
        std::cout << What << ": live widgets " << WidgetsAfterWarmup << " after " << Warmup << ", "
                  << WidgetsAtEnd << " after " << Cycles << "; resident memory " << Before.Resident
                  << " kB after " << Warmup << ", " << Middle.Resident << " kB after " << Halfway << ", "
                  << After.Resident << " kB after " << Cycles << " (peak " << After.Peak << " kB)\n";
        RecordProperty("WidgetsAfterWarmup", static_cast<int>(WidgetsAfterWarmup));
        RecordProperty("WidgetsAtEnd", static_cast<int>(WidgetsAtEnd));
        RecordProperty("ResidentKbAfterWarmup", static_cast<int>(Before.Resident));
        RecordProperty("ResidentKbHalfway", static_cast<int>(Middle.Resident));
        RecordProperty("ResidentKbAtEnd", static_cast<int>(After.Resident));
        RecordProperty("PeakKb", static_cast<int>(After.Peak));
    }
};

TEST_F(LongSession, AThousandRunsWithTheMostPicturesKeepTheWidgetCount) {
    FillInputs(MostPicturesInputs());
    qsizetype AfterWarmup = 0;
    TMemory Before, Middle;
    for (int Cycle = 1; Cycle <= Cycles; ++Cycle) {
        Click(fZRV->btStart);
        ASSERT_EQ(fZRV->btStart->text(), "Stop") << "cycle " << Cycle;
        ASSERT_EQ(fZRV->PicturesOf(0).size() + fZRV->PicturesOf(1).size() + fZRV->PicturesOf(2).size(), 753u);
        // Two years shown: every picture of the first year goes up, some go down again.
        for (int Tick = 0; Tick < 3; ++Tick) {
            fZRV->tiLVTimer();
        }
        fZRV->mFileNew->trigger();
        if (Cycle == Warmup) {
            AfterWarmup = LiveWidgets();
            Before = MemoryInUse();
        } else if (Cycle == Halfway) {
            Middle = MemoryInUse();
        }
    }
    const qsizetype AtEnd = LiveWidgets();
    Report("Start/New cycles", AfterWarmup, AtEnd, Before, Middle, MemoryInUse());
    EXPECT_EQ(AtEnd, AfterWarmup);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(LongSession, AThousandGraphCommandsKeepTheWidgetCount) {
    // Two inputs in turn, so each Graph draws another picture; the open phase plane follows each.
    QStringList Other = ThreeSpeciesInputs(QStringLiteral("8"));
    Other[5] = QStringLiteral("0");
    const QStringList Inputs[] = {ThreeSpeciesInputs(QStringLiteral("10")), Other};
    Dialogs.Messages.clear();
    qsizetype AfterWarmup = 0;
    TMemory Before, Middle;
    for (int Cycle = 1; Cycle <= Cycles; ++Cycle) {
        FillInputs(Inputs[Cycle % 2]);
        Click(fZRV->btGraph);
        ASSERT_TRUE(fZRVG->isVisible()) << "cycle " << Cycle;
        if (Cycle == 1) {
            fZRVG->mPhasePlane->trigger();
            ASSERT_TRUE(fPhaseWindow->isVisible());
        }
        if (Cycle == Warmup) {
            AfterWarmup = LiveWidgets();
            Before = MemoryInUse();
        } else if (Cycle == Halfway) {
            Middle = MemoryInUse();
        }
    }
    const qsizetype AtEnd = LiveWidgets();
    Report("Graph commands", AfterWarmup, AtEnd, Before, Middle, MemoryInUse());
    EXPECT_EQ(AtEnd, AfterWarmup);
    // The second input has no top predator, so its reduction is announced each time.
    for (const TRecordedMessage& Message : Dialogs.Messages) {
        EXPECT_EQ(Message.Caption, "Two species model");
    }
}

} // namespace
