// SPDX-License-Identifier: GPL-3.0-or-later
// Long sessions with the windows that compute on worker threads: a thousand sweeps, a thousand
// chance computations and a thousand fits, each stopped at a random moment in one of the ways a user can stop
// it, and a thousand moves in the exploration window with closes in the middle of a computation. Afterwards
// the process has as many threads as before and as many live widgets as after the first rounds; memory is
// printed for the record.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/sweep_window.h"
#include "common/live_threads.h"
#include "model/explore_run.h"
#include "session_measures.h"
#include "test_rounds.h"
#include "window_waits.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <iostream>
#include <random>
#include <vector>

namespace {

const int Rounds = TestRounds("ZRV_SESSION_ROUNDS", 1000, 250);
constexpr int Warmup = 5;
const int Halfway = Rounds / 2;

// Lets the event loop run for Milliseconds, the worker's reports arriving meanwhile. The loop sleeps
// while nothing comes: a loop of processEvents() would spin and take a core from the workers.
void ProcessEventsFor(int Milliseconds) {
    QEventLoop Loop;
    QTimer::singleShot(Milliseconds, Qt::PreciseTimer, &Loop, &QEventLoop::quit);
    Loop.exec();
}

// What the process holds at one moment of the session.
struct TSnapshot {
    std::size_t Threads = 0;
    qsizetype Widgets = 0;
    TMemory Memory;
};

class LongSessionWorkers : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }

    // Waits for the threads to come back to the count at start and notes what the process holds.
    TSnapshot Take(std::size_t ThreadsAtStart) {
        QThreadPool::globalInstance()->waitForDone();
        TSnapshot Now;
        Now.Threads = WaitForLiveThreads(ThreadsAtStart);
        Now.Widgets = LiveWidgets();
        Now.Memory = MemoryInUse();
        return Now;
    }

    void Report(const char* What, const TSnapshot& Start, const TSnapshot& AfterWarmup,
                const TSnapshot& Middle, const TSnapshot& End) {
        std::cout << What << ": threads " << Start.Threads << " at start, " << AfterWarmup.Threads
                  << " after " << Warmup << ", " << Middle.Threads << " after " << Halfway << ", "
                  << End.Threads << " after " << Rounds << "\n"
                  << What << ": live widgets " << Start.Widgets << " at start, " << AfterWarmup.Widgets
                  << " after " << Warmup << ", " << Middle.Widgets << " after " << Halfway << ", "
                  << End.Widgets << " after " << Rounds << "\n"
                  << What << ": resident memory " << Start.Memory.Resident << " kB at start, "
                  << AfterWarmup.Memory.Resident << " kB after " << Warmup << ", " << Middle.Memory.Resident
                  << " kB after " << Halfway << ", " << End.Memory.Resident << " kB after " << Rounds
                  << " (peak " << End.Memory.Peak << " kB)\n";
        RecordProperty("ThreadsAtStart", static_cast<int>(Start.Threads));
        RecordProperty("ThreadsAtEnd", static_cast<int>(End.Threads));
        RecordProperty("WidgetsAfterWarmup", static_cast<int>(AfterWarmup.Widgets));
        RecordProperty("WidgetsAtEnd", static_cast<int>(End.Widgets));
        RecordProperty("ResidentKbAfterWarmup", static_cast<int>(AfterWarmup.Memory.Resident));
        RecordProperty("ResidentKbHalfway", static_cast<int>(Middle.Memory.Resident));
        RecordProperty("ResidentKbAtEnd", static_cast<int>(End.Memory.Resident));
        RecordProperty("PeakKb", static_cast<int>(End.Memory.Peak));
    }
};

// ---- Sweeps ----

// The ways a sweep ends in the session.
enum class TStop { Cancel, Close, RunAgain, Complete };
constexpr std::array<const char*, 4> StopNames = {"Cancel", "closing the window", "another Run",
                                                  "waiting for the result"};

TEST_F(LongSessionWorkers, AThousandSweepsStoppedAtRandomMomentsLeaveNoThreadAndNoWidget) {
    // Each run of a value covers the period of 5 years: a sweep of 50 to 300 of them takes a few tens
    // of milliseconds on many cores and a tenth of a second on two, so a stop within the first 25
    // mostly comes mid-run, and the sweeps that run to the end soon leave the cores to other tests.
    FillInputs(ThreeSpeciesInputs(QStringLiteral("5")));
    fZRV->mAnalysisSweep->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fSweepWindow));
    Type(fSweepWindow->edFrom, QStringLiteral("0.005"));
    Type(fSweepWindow->edTo, QStringLiteral("0.03"));

    std::mt19937 Random(20261222);
    std::uniform_int_distribution<int> CountOf(50, 300), WaitOf(0, 25), WayOf(0, 3);
    std::array<int, 4> Ways{}, MidRun{};
    int LatestCount = 0;
    const std::size_t ThreadsAtStart = ThreadsWithoutQtsPool();
    const TSnapshot Start = Take(ThreadsAtStart);
    TSnapshot AfterWarmup, Middle, End;
    for (int Round = 1; Round <= Rounds; ++Round) {
        SCOPED_TRACE(Round);
        if (!fSweepWindow->isVisible()) {
            fZRV->mAnalysisSweep->trigger();
            ASSERT_TRUE(fSweepWindow->isVisible());
        }
        LatestCount = CountOf(Random);
        Type(fSweepWindow->edCount, QString::number(LatestCount));
        Click(fSweepWindow->btRun);
        ASSERT_TRUE(fSweepWindow->Busy());
        ProcessEventsFor(WaitOf(Random));
        const auto Way = static_cast<TStop>(WayOf(Random));
        const bool WasRunning = fSweepWindow->Busy();
        ++Ways[static_cast<std::size_t>(Way)];
        MidRun[static_cast<std::size_t>(Way)] += WasRunning;
        const std::vector<double> ShownBefore = TWindowProbe::ShownSweep(fSweepWindow).Values;
        switch (Way) {
        case TStop::Cancel:
            Click(fSweepWindow->btCancel);
            ASSERT_FALSE(fSweepWindow->Busy());
            if (WasRunning) {
                EXPECT_EQ(fSweepWindow->stStatus->text(), QStringLiteral("Cancelled."));
                // Whatever the stopped worker had posted is dropped: the picture stays as it was.
                ProcessEventsFor(2);
                ASSERT_FALSE(fSweepWindow->Busy());
                EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Values, ShownBefore);
            }
            break;
        case TStop::Close:
            Click(fSweepWindow->btClose);
            ASSERT_FALSE(fSweepWindow->isVisible());
            ASSERT_FALSE(fSweepWindow->Busy());
            if (WasRunning) {
                ProcessEventsFor(2);
                ASSERT_FALSE(fSweepWindow->Busy());
                EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Values, ShownBefore);
            }
            break;
        case TStop::RunAgain:
            // The second sweep replaces the first; the next round's Run or the checks below end it.
            LatestCount = CountOf(Random);
            Type(fSweepWindow->edCount, QString::number(LatestCount));
            Click(fSweepWindow->btRun);
            ASSERT_TRUE(fSweepWindow->Busy());
            break;
        case TStop::Complete:
            WaitForSweep();
            ASSERT_FALSE(fSweepWindow->Busy());
            // The result shown is the latest sweep's, however many came before it.
            ASSERT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Values.size(),
                      static_cast<std::size_t>(LatestCount));
            EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Summaries.size(),
                      static_cast<std::size_t>(LatestCount));
            EXPECT_EQ(fSweepWindow->pbProgress->value(), fSweepWindow->pbProgress->maximum());
            break;
        }
        if (Round == Warmup || Round == Halfway || Round == Rounds) {
            // A sweep left running by another Run is waited for, so that its threads are gone.
            WaitForSweep();
            ASSERT_FALSE(fSweepWindow->Busy());
            TSnapshot& Now = Round == Warmup ? AfterWarmup : Round == Halfway ? Middle : End;
            Now = Take(ThreadsAtStart);
            EXPECT_EQ(Now.Threads, ThreadsAtStart);
        }
    }
    Report("Sweeps", Start, AfterWarmup, Middle, End);
    for (std::size_t i = 0; i < Ways.size(); ++i) {
        std::cout << "Sweeps ended by " << StopNames[i] << ": " << Ways[i] << " (" << MidRun[i]
                  << " of them while the sweep was still computing)\n";
    }
    EXPECT_EQ(Middle.Widgets, AfterWarmup.Widgets);
    EXPECT_EQ(End.Widgets, AfterWarmup.Widgets);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// ---- Chance runs ----

TEST_F(LongSessionWorkers, AThousandChanceComputationsStoppedAtRandomMomentsLeaveNoThreadAndNoWidget) {
    // The balanced chain over the shortest period: about a thousand events a run, so 50 to 600 runs
    // take from a few milliseconds to a few tens of them, and a stop within the first 30 often comes
    // mid-run; the short period keeps the run of the equations that each Run reads quick.
    FillInputs({QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon"),
                QStringLiteral("150"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0.6"),
                QStringLiteral("0.015"), QStringLiteral("0.4"), QStringLiteral("0.004"),
                QStringLiteral("0.02"), QStringLiteral("0.8"), QStringLiteral("0.02"), QStringLiteral("5")});
    fZRV->mAnalysisChance->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fChanceWindow));
    const auto WaitForRuns = [] {
        QElapsedTimer Clock;
        Clock.start();
        while (fChanceWindow->Busy() && Clock.elapsed() < 60000) {
            ProcessEventsFor(2);
        }
    };

    std::mt19937 Random(20261225);
    std::uniform_int_distribution<int> CountOf(50, 600), WaitOf(0, 30), WayOf(0, 3);
    std::uniform_int_distribution<std::uint64_t> SeedOf(0, 1'000'000);
    std::array<int, 4> Ways{}, MidRun{};
    int LatestCount = 0;
    std::uint64_t LatestSeed = 0;
    const auto Run = [&] {
        LatestCount = CountOf(Random);
        LatestSeed = SeedOf(Random);
        Type(fChanceWindow->edRuns, QString::number(LatestCount));
        Type(fChanceWindow->edSeed, QString::number(LatestSeed));
        Click(fChanceWindow->btRun);
    };
    const std::size_t ThreadsAtStart = ThreadsWithoutQtsPool();
    const TSnapshot Start = Take(ThreadsAtStart);
    TSnapshot AfterWarmup, Middle, End;
    for (int Round = 1; Round <= Rounds; ++Round) {
        SCOPED_TRACE(Round);
        if (!fChanceWindow->isVisible()) {
            fZRV->mAnalysisChance->trigger();
            ASSERT_TRUE(fChanceWindow->isVisible());
        }
        Run();
        ASSERT_TRUE(fChanceWindow->Busy());
        ProcessEventsFor(WaitOf(Random));
        const auto Way = static_cast<TStop>(WayOf(Random));
        const bool WasRunning = fChanceWindow->Busy();
        ++Ways[static_cast<std::size_t>(Way)];
        MidRun[static_cast<std::size_t>(Way)] += WasRunning;
        const std::vector<TChanceRunSummary>* ShownBefore = TWindowProbe::ShownResults(fChanceWindow);
        switch (Way) {
        case TStop::Cancel:
        case TStop::Close:
            Click(Way == TStop::Cancel ? fChanceWindow->btCancel : fChanceWindow->btClose);
            ASSERT_FALSE(fChanceWindow->Busy());
            ASSERT_EQ(fChanceWindow->isVisible(), Way == TStop::Cancel);
            if (WasRunning) {
                // Whatever the stopped runs had posted is dropped: the window keeps what it showed.
                ProcessEventsFor(2);
                ASSERT_FALSE(fChanceWindow->Busy());
                EXPECT_EQ(TWindowProbe::ShownResults(fChanceWindow), ShownBefore);
            }
            break;
        case TStop::RunAgain:
            // The second computation replaces the first; the next round's Run or the checks below
            // end it.
            Run();
            ASSERT_TRUE(fChanceWindow->Busy());
            break;
        case TStop::Complete:
            WaitForRuns();
            ASSERT_FALSE(fChanceWindow->Busy());
            // What is shown is the latest computation's, however many came before it.
            ASSERT_NE(TWindowProbe::ShownResults(fChanceWindow), nullptr);
            ASSERT_EQ(TWindowProbe::ShownResults(fChanceWindow)->size(),
                      static_cast<std::size_t>(LatestCount));
            EXPECT_EQ(TWindowProbe::ShownRequest(fChanceWindow).Seed, LatestSeed);
            break;
        }
        if (Round == Warmup || Round == Halfway || Round == Rounds) {
            WaitForRuns();
            ASSERT_FALSE(fChanceWindow->Busy());
            TSnapshot& Now = Round == Warmup ? AfterWarmup : Round == Halfway ? Middle : End;
            Now = Take(ThreadsAtStart);
            EXPECT_EQ(Now.Threads, ThreadsAtStart);
        }
    }
    Report("Chance runs", Start, AfterWarmup, Middle, End);
    for (std::size_t i = 0; i < Ways.size(); ++i) {
        std::cout << "Chance computations ended by " << StopNames[i] << ": " << Ways[i] << " (" << MidRun[i]
                  << " of them while still computing)\n";
    }
    EXPECT_EQ(Middle.Widgets, AfterWarmup.Widgets);
    EXPECT_EQ(End.Widgets, AfterWarmup.Widgets);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// ---- Fits ----

TEST_F(LongSessionWorkers, AThousandFitsStoppedAtRandomMomentsLeaveNoThreadAndNoWidget) {
    // Hare and lynx over five years, the growth rate of the prey alone fitted: a fit of a few tens
    // of milliseconds, so that a stop within the first 30 often comes mid-fit.
    FillInputs({QStringLiteral("Hare"), QStringLiteral("Lynx"), QStringLiteral("wolf"), QStringLiteral("30"),
                QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("0.02"),
                QStringLiteral("0.9"), QStringLiteral("0.03"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("5")});
    const QString Path = QDir(WorkDir.path()).filePath(QStringLiteral("pelts.csv"));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("Year,Hare,Lynx\n1900,30,4\n1901,47.2,6.1\n1902,70.2,9.8\n");
    File.close();
    Dialogs.OpenAnswers.push_back(Path);
    fZRV->mAnalysisOpenObservations->trigger();
    fZRV->mAnalysisFit->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fFitWindow));
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        fFitWindow->cbInputs[i]->setChecked(i == NumericInputIndex(TInputField::A));
    }
    // Every Run reads the inputs as Graph does, which warns that the third species is left out.
    if (!fZRV->mSettingsNoWarnings->isChecked()) {
        fZRV->mSettingsNoWarnings->trigger();
    }
    Dialogs.Messages.clear();
    const auto WaitForFit = [] {
        QElapsedTimer Clock;
        Clock.start();
        while (fFitWindow->Busy() && Clock.elapsed() < 60000) {
            ProcessEventsFor(2);
        }
    };

    std::mt19937 Random(20261226);
    std::uniform_int_distribution<int> WaitOf(0, 30), WayOf(0, 3);
    std::array<int, 4> Ways{}, MidRun{};
    int Completed = 0;
    const std::size_t ThreadsAtStart = ThreadsWithoutQtsPool();
    const TSnapshot Start = Take(ThreadsAtStart);
    TSnapshot AfterWarmup, Middle, End;
    for (int Round = 1; Round <= Rounds; ++Round) {
        SCOPED_TRACE(Round);
        if (!fFitWindow->isVisible()) {
            fZRV->mAnalysisFit->trigger();
            ASSERT_TRUE(fFitWindow->isVisible());
        }
        Click(fFitWindow->btRun);
        ASSERT_TRUE(fFitWindow->Busy());
        ProcessEventsFor(WaitOf(Random));
        const auto Way = static_cast<TStop>(WayOf(Random));
        const bool WasRunning = fFitWindow->Busy();
        ++Ways[static_cast<std::size_t>(Way)];
        MidRun[static_cast<std::size_t>(Way)] += WasRunning;
        const TFitResult* ShownBefore =
            TWindowProbe::LastFit(fFitWindow) ? &*TWindowProbe::LastFit(fFitWindow) : nullptr;
        const double MisfitBefore = ShownBefore ? ShownBefore->MisfitAfter : -1;
        switch (Way) {
        case TStop::Cancel:
        case TStop::Close:
            Click(Way == TStop::Cancel ? fFitWindow->btCancel : fFitWindow->btClose);
            ASSERT_FALSE(fFitWindow->Busy());
            ASSERT_EQ(fFitWindow->isVisible(), Way == TStop::Cancel);
            if (WasRunning) {
                // What the stopped fit had posted is dropped: the window keeps the fit it showed.
                ProcessEventsFor(2);
                ASSERT_FALSE(fFitWindow->Busy());
                ASSERT_EQ(TWindowProbe::LastFit(fFitWindow).has_value(), ShownBefore != nullptr);
                if (ShownBefore) {
                    EXPECT_EQ(TWindowProbe::LastFit(fFitWindow)->MisfitAfter, MisfitBefore);
                }
            }
            break;
        case TStop::RunAgain:
            Click(fFitWindow->btRun);
            ASSERT_TRUE(fFitWindow->Busy());
            break;
        case TStop::Complete:
            WaitForFit();
            ASSERT_FALSE(fFitWindow->Busy());
            ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
            // The same inputs from the same start: every complete fit finds the same optimum.
            EXPECT_LT(TWindowProbe::LastFit(fFitWindow)->MisfitAfter,
                      TWindowProbe::LastFit(fFitWindow)->MisfitBefore);
            EXPECT_TRUE(fFitWindow->btUse->isEnabled());
            ++Completed;
            break;
        }
        if (Round == Warmup || Round == Halfway || Round == Rounds) {
            WaitForFit();
            ASSERT_FALSE(fFitWindow->Busy());
            TSnapshot& Now = Round == Warmup ? AfterWarmup : Round == Halfway ? Middle : End;
            Now = Take(ThreadsAtStart);
            EXPECT_EQ(Now.Threads, ThreadsAtStart);
        }
    }
    Report("Fits", Start, AfterWarmup, Middle, End);
    for (std::size_t i = 0; i < Ways.size(); ++i) {
        std::cout << "Fits ended by " << StopNames[i] << ": " << Ways[i] << " (" << MidRun[i]
                  << " of them while still fitting)\n";
    }
    EXPECT_GT(Completed, 0);
    EXPECT_EQ(Middle.Widgets, AfterWarmup.Widgets);
    EXPECT_EQ(End.Widgets, AfterWarmup.Widgets);
    for (const TRecordedMessage& Message : Dialogs.Messages) {
        ADD_FAILURE() << Message.Caption.toStdString() << ": " << Message.Text.toStdString();
    }
}

// ---- Exploration ----

// The moves of the session.
enum class TMove { ByValue, ByKey, Period, Reset, CloseAndReopen };
constexpr std::array<const char*, 5> MoveNames = {"slider moved by value", "slider moved by key",
                                                  "period changed", "Reset", "closed and reopened"};

TEST_F(LongSessionWorkers, AThousandExplorationMovesLeaveNoThreadAndNoWidget) {
    // The chain of mouse, snake and falcon in balance; at 150 years a run takes a few hundred
    // milliseconds, so most moves come while the previous one is still computing.
    FillInputs({QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon"),
                QStringLiteral("150"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0.6"),
                QStringLiteral("0.015"), QStringLiteral("0.4"), QStringLiteral("0.004"),
                QStringLiteral("0.02"), QStringLiteral("0.8"), QStringLiteral("0.02"),
                QStringLiteral("150")});
    std::vector<TInputField> Fields;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        if (HasSlider(static_cast<TInputField>(i))) {
            Fields.push_back(static_cast<TInputField>(i));
        }
    }
    const std::size_t ThreadsAtStart = ThreadsWithoutQtsPool();
    const TSnapshot Start = Take(ThreadsAtStart);
    fZRV->mAnalysisExplore->trigger();
    ASSERT_TRUE(fExploreWindow->isVisible());
    const TModelParameters Opening = fZRV->CurrentParameters();

    std::mt19937 Random(5150);
    std::uniform_int_distribution<std::size_t> FieldOf(0, Fields.size() - 1);
    // Positions from 1 up: a population at 0 would reduce the model and change other values too.
    std::uniform_int_distribution<int> PositionOf(1, ExploreSliderSteps), YearsOf(5, 300), WaitOf(0, 30),
        MoveOf(0, 99);
    const Qt::Key Keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
    std::uniform_int_distribution<std::size_t> KeyOf(0, std::size(Keys) - 1);
    std::array<int, 5> Moves{};
    int ClosedMidRun = 0;
    TSnapshot AfterWarmup, Middle, End;
    for (int Round = 1; Round <= Rounds; ++Round) {
        SCOPED_TRACE(Round);
        const int Pick = MoveOf(Random);
        // Reset and closing are the rarer moves, as in a real session.
        const TMove Move = Pick < 40   ? TMove::ByValue
                           : Pick < 75 ? TMove::ByKey
                           : Pick < 90 ? TMove::Period
                           : Pick < 95 ? TMove::Reset
                                       : TMove::CloseAndReopen;
        ++Moves[static_cast<std::size_t>(Move)];
        const TInputField Field = Fields[FieldOf(Random)];
        QSlider* Slider = fExploreWindow->Slider(Field);
        const int Completed = TWindowProbe::CompletedRuns(fExploreWindow);
        // A move to where the control already is changes nothing and starts nothing.
        bool Changed = true;
        switch (Move) {
        case TMove::ByValue: {
            const int Position = PositionOf(Random);
            Changed = Position != Slider->value();
            Slider->setValue(Position);
            ASSERT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Years, fExploreWindow->seYears->value());
            EXPECT_EQ(ValueOf(TWindowProbe::ShownParameters(fExploreWindow), Field),
                      SliderValue(Field, ValueOf(Opening, Field), Position));
            break;
        }
        case TMove::ByKey: {
            const int Before = Slider->value();
            const Qt::Key Key = Keys[KeyOf(Random)];
            QTest::keyClick(Slider, Key);
            // The arrow and page keys go where KeyPosition says: round values and the opening.
            const auto Keyed = [&](TSliderKey Move) {
                return KeyPosition(Field, ValueOf(Opening, Field), Before, Move);
            };
            const int Expected = Key == Qt::Key_Home     ? 0
                                 : Key == Qt::Key_End    ? ExploreSliderSteps
                                 : Key == Qt::Key_Left   ? Keyed(TSliderKey::StepDown)
                                 : Key == Qt::Key_Right  ? Keyed(TSliderKey::StepUp)
                                 : Key == Qt::Key_PageUp ? Keyed(TSliderKey::PageUp)
                                                         : Keyed(TSliderKey::PageDown);
            ASSERT_EQ(Slider->value(), Expected);
            Changed = Expected != Before;
            if (Expected == 0 && IsPopulationField(Field)) {
                // A species at 0 is taken out of the model; its slider comes back at once.
                Slider->setValue(1);
                Changed = Before != 1;
            }
            EXPECT_EQ(ValueOf(TWindowProbe::ShownParameters(fExploreWindow), Field),
                      SliderValue(Field, ValueOf(Opening, Field), Slider->value()));
            break;
        }
        case TMove::Period: {
            const int Years = YearsOf(Random);
            Changed = Years != fExploreWindow->seYears->value();
            fExploreWindow->seYears->setValue(Years);
            EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Years, Years);
            break;
        }
        case TMove::Reset:
            Click(fExploreWindow->btReset);
            for (TInputField Each : Fields) {
                ASSERT_EQ(fExploreWindow->Slider(Each)->value(), OpeningPosition(Each));
            }
            EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Years, Opening.Years);
            break;
        case TMove::CloseAndReopen:
            ClosedMidRun += fExploreWindow->Busy();
            Click(fExploreWindow->btClose);
            ASSERT_FALSE(fExploreWindow->isVisible());
            ASSERT_FALSE(fExploreWindow->Busy());
            ProcessEventsFor(2);
            // Nothing that was on its way when the window closed is shown as a complete run.
            EXPECT_EQ(TWindowProbe::CompletedRuns(fExploreWindow), Completed);
            fZRV->mAnalysisExplore->trigger();
            ASSERT_TRUE(fExploreWindow->isVisible());
            EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Years, Opening.Years);
            break;
        }
        // Every move that changes a value starts the run of the values it gives.
        if (Changed) {
            ASSERT_TRUE(TWindowProbe::RunPending(fExploreWindow));
        }
        ProcessEventsFor(WaitOf(Random));
        if (Round == Warmup || Round == Halfway || Round == Rounds) {
            QElapsedTimer Clock;
            Clock.start();
            while (TWindowProbe::RunPending(fExploreWindow) && Clock.elapsed() < 60000) {
                ProcessEventsFor(2);
            }
            ASSERT_FALSE(fExploreWindow->Busy());
            TSnapshot& Now = Round == Warmup ? AfterWarmup : Round == Halfway ? Middle : End;
            Now = Take(ThreadsAtStart);
            EXPECT_EQ(Now.Threads, ThreadsAtStart);
        }
    }
    // The last run arrived whole: the samples of the sliders' values over the period.
    EXPECT_EQ(TWindowProbe::ShownTrajectory(fExploreWindow).T.size(),
              ComputeRun(TWindowProbe::ShownParameters(fExploreWindow)).T.size());
    Report("Exploration", Start, AfterWarmup, Middle, End);
    for (std::size_t i = 0; i < Moves.size(); ++i) {
        std::cout << "Exploration moves, " << MoveNames[i] << ": " << Moves[i] << "\n";
    }
    std::cout << "Exploration: " << ClosedMidRun << " closes came during a computation; "
              << TWindowProbe::CompletedRuns(fExploreWindow) << " runs were shown complete\n";
    EXPECT_EQ(Middle.Widgets, AfterWarmup.Widgets);
    EXPECT_EQ(End.Widgets, AfterWarmup.Widgets);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

} // namespace
