// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends while the sweep, the exploration, the chance, the accuracy and the fit windows
// compute: through File > Exit and the event loop as the program ends, and by destroying the windows
// in the middle of their work as the tests' teardown does. Either way the end takes well under half a
// second, the workers are gone afterwards, and nothing they reported reaches a window once it is
// destroyed.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/sweep_window.h"
#include "app_windows.h"
#include "session_measures.h"
#include "windows/zrv_graph.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSpinBox>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <iostream>

namespace {

// Counts the queued calls the event loop delivers, to any object, while it is installed: the windows'
// workers report through queued signals, and nothing else in the program crosses threads.
class TQueuedCallCounter : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MetaCall) {
            ++Count;
        }
        return QObject::eventFilter(Watched, Event);
    }
};

class ExitDuringWork : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        ThreadsBefore = ThreadsWithoutQtsPool();
    }

    // A sweep of 1000 values over 1000 years (ten seconds of work and more), the exploration of
    // the same 1000 years (more than a second), 10000 chance runs and the accuracy of the 1000
    // years at the program's step (more than a second), all computing and reporting.
    void StartLongWork() {
        // First the most chance runs over 100 years (their equations' run overflows in 1000).
        FillInputs(ThreeSpeciesInputs(QStringLiteral("100")));
        fZRV->mAnalysisChance->trigger();
        Type(fChanceWindow->edRuns, QStringLiteral("10000"));
        Click(fChanceWindow->btRun);
        ASSERT_TRUE(fChanceWindow->Busy());
        Type(fZRV->edEndTime, QStringLiteral("1000"));
        fZRV->mAnalysisSweep->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fSweepWindow));
        Type(fSweepWindow->edFrom, QStringLiteral("0.005"));
        Type(fSweepWindow->edTo, QStringLiteral("0.03"));
        Type(fSweepWindow->edCount, QStringLiteral("1000"));
        Click(fSweepWindow->btRun);
        ASSERT_TRUE(fSweepWindow->Busy());
        fZRV->mAnalysisExplore->trigger();
        ASSERT_TRUE(fExploreWindow->isVisible());
        ASSERT_EQ(fExploreWindow->seYears->value(), 1000);
        ASSERT_TRUE(fExploreWindow->Busy());
        fZRV->mAnalysisAccuracy->trigger();
        ASSERT_TRUE(fAccuracyWindow->isVisible());
        ASSERT_TRUE(fAccuracyWindow->Busy());
        // Until all have reported, however busy the machine: their next wake-ups are on their way.
        QElapsedTimer Clock;
        Clock.start();
        while ((fSweepWindow->pbProgress->value() == 0 ||
                TWindowProbe::ShownTrajectory(fExploreWindow).T.empty() ||
                fChanceWindow->pbProgress->value() == 0 || fAccuracyWindow->pbProgress->value() == 0) &&
               Clock.elapsed() < 5000) {
            QTest::qWait(5);
        }
        ASSERT_GT(fSweepWindow->pbProgress->value(), 0);
        ASSERT_GT(TWindowProbe::ShownTrajectory(fExploreWindow).T.size(), 0u);
        ASSERT_GT(fChanceWindow->pbProgress->value(), 0);
        ASSERT_GT(fAccuracyWindow->pbProgress->value(), 0);
        ASSERT_TRUE(fSweepWindow->Busy());
        ASSERT_TRUE(fExploreWindow->Busy());
        ASSERT_TRUE(fChanceWindow->Busy());
        ASSERT_TRUE(fAccuracyWindow->Busy());
        // And a fit of all ten inputs to counts over 900 years: each of its runs takes a second.
        const QString Path = QDir(WorkDir.path()).filePath(QStringLiteral("counts.csv"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("t,mouse,snake,falcon\n");
        for (int Year = 0; Year <= 900; Year += 100) {
            File.write(QStringLiteral("%1,%2,%3,%4\n").arg(Year).arg(100 + Year % 7).arg(20).arg(5).toUtf8());
        }
        File.close();
        Dialogs.OpenAnswers.push_back(Path);
        fZRVG->mOpenObservations->trigger();
        fZRV->mAnalysisFit->trigger();
        ASSERT_TRUE(fFitWindow->isVisible());
        Click(fFitWindow->btRun);
        ASSERT_TRUE(fFitWindow->Busy());
    }

    // After the windows are gone: the event loop runs a while with the counter installed, and the
    // threads come back to the count before.
    void ExpectNothingLeft(const char* How, qint64 Milliseconds) {
        EXPECT_EQ(fSweepWindow, nullptr);
        EXPECT_EQ(fExploreWindow, nullptr);
        EXPECT_EQ(fChanceWindow, nullptr);
        EXPECT_EQ(fAccuracyWindow, nullptr);
        EXPECT_EQ(fFitWindow, nullptr);
        // A joined thread leaves the list within moments; one still there a quarter of a second
        // later outlived the window it reports to. Qt's image pool is not counted.
        QThreadPool::globalInstance()->waitForDone();
        const std::size_t ThreadsSoonAfter =
            WaitForLiveThreads(ThreadsBefore, std::chrono::milliseconds(250));
        TQueuedCallCounter Counter;
        qApp->installEventFilter(&Counter);
        QTest::qWait(200);
        qApp->removeEventFilter(&Counter);
        QThreadPool::globalInstance()->waitForDone();
        const std::size_t ThreadsAfter = WaitForLiveThreads(ThreadsBefore);
        std::cout
            << How << ": " << Milliseconds
            << " ms with a sweep, an exploration, chance runs, an accuracy and a fit computing; threads "
            << ThreadsBefore << " before, " << ThreadsSoonAfter << " a moment after, " << ThreadsAfter
            << " after the event loop ran; " << Counter.Count << " queued calls delivered afterwards\n";
        RecordProperty("ExitMilliseconds", static_cast<int>(Milliseconds));
        EXPECT_LT(Milliseconds, 500);
        EXPECT_EQ(ThreadsSoonAfter, ThreadsBefore);
        EXPECT_EQ(ThreadsAfter, ThreadsBefore);
        EXPECT_EQ(Counter.Count, 0);
    }

    std::size_t ThreadsBefore = 0;
};

TEST_F(ExitDuringWork, FileExitEndsTheEventLoopAndTheWindowsWithinHalfASecond) {
    StartLongWork();
    // As the program ends: File > Exit from the running event loop, which returns, and then the
    // windows are destroyed.
    QElapsedTimer Clock;
    QTimer::singleShot(0, fZRV, [&Clock] {
        Clock.start();
        fZRV->mFileExit->trigger();
    });
    const int ExitCode = QApplication::exec();
    const qint64 LoopEnded = Clock.elapsed();
    const bool StillComputing = fSweepWindow->Busy() || fExploreWindow->Busy() || fChanceWindow->Busy() ||
                                fAccuracyWindow->Busy() || fFitWindow->Busy();
    DestroyApplicationWindows();
    WindowsStarted = false;
    const qint64 Milliseconds = Clock.elapsed();
    std::cout << "File > Exit: the event loop ended after " << LoopEnded << " ms, "
              << (StillComputing ? "with a worker still computing"
                                 : "the windows' closing had stopped the workers")
              << "\n";
    EXPECT_EQ(ExitCode, 0);
    ExpectNothingLeft("File > Exit", Milliseconds);
}

// Each of the three computations of whole animals, accuracy and fitting on its own: File > Exit from
// the event loop while it computes, timed to the windows' end.
enum class TAloneWork { Chance, Accuracy, Fit };

class ExitDuringOneComputation : public ExitDuringWork {
protected:
    void Start(TAloneWork Work) {
        switch (Work) {
        case TAloneWork::Chance:
            FillInputs(ThreeSpeciesInputs(QStringLiteral("100")));
            fZRV->mAnalysisChance->trigger();
            Type(fChanceWindow->edRuns, QStringLiteral("10000"));
            Click(fChanceWindow->btRun);
            ASSERT_TRUE(fChanceWindow->Busy());
            break;
        case TAloneWork::Accuracy:
            FillInputs(ThreeSpeciesInputs(QStringLiteral("1000")));
            fZRV->mAnalysisAccuracy->trigger();
            ASSERT_TRUE(fAccuracyWindow->Busy());
            break;
        case TAloneWork::Fit: {
            FillInputs(ThreeSpeciesInputs(QStringLiteral("1000")));
            const QString Path = QDir(WorkDir.path()).filePath(QStringLiteral("counts.csv"));
            QFile File(Path);
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write("t,mouse,snake,falcon\n");
            for (int Year = 0; Year <= 900; Year += 100) {
                File.write(QStringLiteral("%1,%2,20,5\n").arg(Year).arg(100 + Year % 7).toUtf8());
            }
            File.close();
            Dialogs.OpenAnswers.push_back(Path);
            fZRV->mAnalysisOpenObservations->trigger();
            fZRV->mAnalysisFit->trigger();
            ASSERT_TRUE(fFitWindow->isVisible());
            Click(fFitWindow->btRun);
            ASSERT_TRUE(fFitWindow->Busy());
            break;
        }
        }
        // A moment of work with its reports on their way.
        QTest::qWait(100);
        ASSERT_TRUE(fChanceWindow->Busy() || fAccuracyWindow->Busy() || fFitWindow->Busy());
    }

    qint64 ExitNow() {
        QElapsedTimer Clock;
        QTimer::singleShot(0, fZRV, [&Clock] {
            Clock.start();
            fZRV->mFileExit->trigger();
        });
        EXPECT_EQ(QApplication::exec(), 0);
        DestroyApplicationWindows();
        WindowsStarted = false;
        return Clock.elapsed();
    }
};

TEST_F(ExitDuringOneComputation, ChanceRuns) {
    Start(TAloneWork::Chance);
    const qint64 Milliseconds = ExitNow();
    std::cout << "File > Exit during 10000 chance runs alone: " << Milliseconds << " ms\n";
    EXPECT_LT(Milliseconds, 500);
}

TEST_F(ExitDuringOneComputation, TheAccuracyOfAThousandYears) {
    Start(TAloneWork::Accuracy);
    const qint64 Milliseconds = ExitNow();
    std::cout << "File > Exit during the accuracy of 1000 years alone: " << Milliseconds << " ms\n";
    EXPECT_LT(Milliseconds, 500);
}

TEST_F(ExitDuringOneComputation, AFitOfTenInputs) {
    Start(TAloneWork::Fit);
    const qint64 Milliseconds = ExitNow();
    std::cout << "File > Exit during a fit of ten inputs over 900 years alone: " << Milliseconds << " ms\n";
    EXPECT_LT(Milliseconds, 500);
}

TEST_F(ExitDuringWork, DestroyingTheComputingWindowsTakesWellUnderHalfASecond) {
    StartLongWork();
    // The windows are destroyed with their work in full flight, neither closed nor cancelled first.
    ASSERT_TRUE(fSweepWindow->isVisible());
    QElapsedTimer Clock;
    Clock.start();
    DestroyApplicationWindows();
    WindowsStarted = false;
    ExpectNothingLeft("Destroying the windows", Clock.elapsed());
}

} // namespace
