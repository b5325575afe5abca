// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends while the sweep, the exploration, the chance, the accuracy and the fit windows
// compute: through File > Exit and the event loop as the program ends, and by destroying the windows
// in the middle of their work as the tests' teardown does. Either way the end takes well under half a
// second, the workers are gone afterwards, and nothing they reported reaches a window once it is
// destroyed.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/zrv_accuracy.h"
#include "analysis/zrv_chance.h"
#include "analysis/zrv_explore.h"
#include "analysis/zrv_fit.h"
#include "analysis/zrv_sweep.h"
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
        Type(fZRVC->edRuns, QStringLiteral("10000"));
        Click(fZRVC->btRun);
        ASSERT_TRUE(fZRVC->Busy());
        Type(fZRV->edEndTime, QStringLiteral("1000"));
        fZRV->mAnalysisSweep->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVSW));
        Type(fZRVSW->edFrom, QStringLiteral("0.005"));
        Type(fZRVSW->edTo, QStringLiteral("0.03"));
        Type(fZRVSW->edCount, QStringLiteral("1000"));
        Click(fZRVSW->btRun);
        ASSERT_TRUE(fZRVSW->Busy());
        fZRV->mAnalysisExplore->trigger();
        ASSERT_TRUE(fZRVE->isVisible());
        ASSERT_EQ(fZRVE->seYears->value(), 1000);
        ASSERT_TRUE(fZRVE->Busy());
        fZRV->mAnalysisAccuracy->trigger();
        ASSERT_TRUE(fZRVA->isVisible());
        ASSERT_TRUE(fZRVA->Busy());
        // Until all have reported, however busy the machine: their next wake-ups are on their way.
        QElapsedTimer Clock;
        Clock.start();
        while ((fZRVSW->pbProgress->value() == 0 || TWindowProbe::ShownTrajectory(fZRVE).T.empty() ||
                fZRVC->pbProgress->value() == 0 || fZRVA->pbProgress->value() == 0) &&
               Clock.elapsed() < 5000) {
            QTest::qWait(5);
        }
        ASSERT_GT(fZRVSW->pbProgress->value(), 0);
        ASSERT_GT(TWindowProbe::ShownTrajectory(fZRVE).T.size(), 0u);
        ASSERT_GT(fZRVC->pbProgress->value(), 0);
        ASSERT_GT(fZRVA->pbProgress->value(), 0);
        ASSERT_TRUE(fZRVSW->Busy());
        ASSERT_TRUE(fZRVE->Busy());
        ASSERT_TRUE(fZRVC->Busy());
        ASSERT_TRUE(fZRVA->Busy());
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
        ASSERT_TRUE(fZRVF->isVisible());
        Click(fZRVF->btRun);
        ASSERT_TRUE(fZRVF->Busy());
    }

    // After the windows are gone: the event loop runs a while with the counter installed, and the
    // threads come back to the count before.
    void ExpectNothingLeft(const char* How, qint64 Milliseconds) {
        EXPECT_EQ(fZRVSW, nullptr);
        EXPECT_EQ(fZRVE, nullptr);
        EXPECT_EQ(fZRVC, nullptr);
        EXPECT_EQ(fZRVA, nullptr);
        EXPECT_EQ(fZRVF, nullptr);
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
    const bool StillComputing =
        fZRVSW->Busy() || fZRVE->Busy() || fZRVC->Busy() || fZRVA->Busy() || fZRVF->Busy();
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
            Type(fZRVC->edRuns, QStringLiteral("10000"));
            Click(fZRVC->btRun);
            ASSERT_TRUE(fZRVC->Busy());
            break;
        case TAloneWork::Accuracy:
            FillInputs(ThreeSpeciesInputs(QStringLiteral("1000")));
            fZRV->mAnalysisAccuracy->trigger();
            ASSERT_TRUE(fZRVA->Busy());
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
            ASSERT_TRUE(fZRVF->isVisible());
            Click(fZRVF->btRun);
            ASSERT_TRUE(fZRVF->Busy());
            break;
        }
        }
        // A moment of work with its reports on their way.
        QTest::qWait(100);
        ASSERT_TRUE(fZRVC->Busy() || fZRVA->Busy() || fZRVF->Busy());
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
    ASSERT_TRUE(fZRVSW->isVisible());
    QElapsedTimer Clock;
    Clock.start();
    DestroyApplicationWindows();
    WindowsStarted = false;
    ExpectNothingLeft("Destroying the windows", Clock.elapsed());
}

} // namespace
