// SPDX-License-Identifier: GPL-3.0-or-later
// The one class that carries work off the user-interface thread: what reaches the window, on which
// thread, how often it is woken, and what a superseded, cancelled or destroyed job still delivers.
#include "frame/background_job.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TTestMail {
    int Count = 0;
    std::vector<std::string> Tags;
};

using TTestJob = TBackgroundJob<TTestMail>;

// What the window's side saw of each delivery.
struct TDelivery {
    TTestMail Mail;
    bool OnWindowThread = false;
    bool BusyDuring = false;
};

class BackgroundJob : public ::testing::Test {
protected:
    std::vector<TDelivery> Deliveries;
    std::unique_ptr<TTestJob> Job = std::make_unique<TTestJob>([this](TTestMail&& Mail) {
        Deliveries.push_back({std::move(Mail), QThread::currentThread() == qApp->thread(), Job->Busy()});
    });

    static void ProcessEventsFor(int Milliseconds) {
        QElapsedTimer Clock;
        Clock.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        } while (Clock.elapsed() < Milliseconds);
    }
    static void WaitFor(const std::atomic<bool>& Flag) {
        QElapsedTimer Clock;
        Clock.start();
        while (!Flag && Clock.elapsed() < 10000) {
            QThread::msleep(1);
        }
    }
};

TEST_F(BackgroundJob, ReportsPostedBeforeTheWindowLooksArriveInOneWakeUp) {
    std::atomic<bool> Posted{false};
    Job->Start([&Posted](TTestJob::TWork& Work) {
        for (int i = 0; i < 1000; ++i) {
            Work.Post([](TTestMail& Mail) { ++Mail.Count; });
        }
        Work.PostLast([](TTestMail& Mail) { Mail.Tags.push_back("last"); });
        Posted = true;
    });
    // The window's thread does not look until everything is posted: one queued call carries it all.
    WaitFor(Posted);
    EXPECT_TRUE(Job->Busy());
    ProcessEventsFor(20);
    ASSERT_EQ(Deliveries.size(), 1u);
    EXPECT_EQ(Deliveries[0].Mail.Count, 1000);
    EXPECT_EQ(Deliveries[0].Mail.Tags, std::vector<std::string>{"last"});
    EXPECT_TRUE(Deliveries[0].OnWindowThread);
    // Given the last report, the window sees no computation left.
    EXPECT_FALSE(Deliveries[0].BusyDuring);
    EXPECT_FALSE(Job->Busy());
}

TEST_F(BackgroundJob, EachWakeUpHandsOverOnlyWhatCameSinceTheLast) {
    std::atomic<int> Step{0};
    std::atomic<bool> Taken{false};
    Job->Start([&](TTestJob::TWork& Work) {
        Work.Post([](TTestMail& Mail) { Mail.Tags.push_back("first"); });
        Step = 1;
        WaitFor(Taken);
        Work.Post([](TTestMail& Mail) { Mail.Tags.push_back("second"); });
        Work.PostLast([](TTestMail& Mail) { Mail.Tags.push_back("third"); });
        Step = 2;
    });
    while (Step < 1) {
        QThread::msleep(1);
    }
    ProcessEventsFor(5);
    ASSERT_EQ(Deliveries.size(), 1u);
    EXPECT_TRUE(Deliveries[0].BusyDuring);
    Taken = true;
    while (Step < 2) {
        QThread::msleep(1);
    }
    ProcessEventsFor(5);
    ASSERT_EQ(Deliveries.size(), 2u);
    EXPECT_EQ(Deliveries[0].Mail.Tags, std::vector<std::string>{"first"});
    EXPECT_EQ(Deliveries[1].Mail.Tags, (std::vector<std::string>{"second", "third"}));
    EXPECT_FALSE(Deliveries[1].BusyDuring);
}

TEST_F(BackgroundJob, ANewStartDropsWhatTheSupersededWorkPosted) {
    std::atomic<bool> FirstPosted{false}, FirstEnded{false};
    Job->Start([&](TTestJob::TWork& Work) {
        Work.Post([](TTestMail& Mail) { Mail.Tags.push_back("superseded"); });
        FirstPosted = true;
        while (!Work.CancelFlag()) {
            QThread::usleep(100);
        }
        // Too late: the request is no longer the latest.
        Work.PostLast([](TTestMail& Mail) { Mail.Tags.push_back("after cancel"); });
        FirstEnded = true;
    });
    const std::uint64_t First = Job->Request();
    WaitFor(FirstPosted);
    // Started before the window took the first work's report, which is then never delivered.
    Job->Start([](TTestJob::TWork& Work) {
        EXPECT_FALSE(Work.CancelFlag());
        Work.PostLast([](TTestMail& Mail) { Mail.Tags.push_back("latest"); });
    });
    EXPECT_TRUE(FirstEnded) << "Start returns once the superseded work has ended";
    EXPECT_GT(Job->Request(), First);
    ProcessEventsFor(20);
    ASSERT_EQ(Deliveries.size(), 1u);
    EXPECT_EQ(Deliveries[0].Mail.Tags, std::vector<std::string>{"latest"});
    EXPECT_FALSE(Job->Busy());
}

TEST_F(BackgroundJob, CancelEndsTheWorkAndDeliversNothingOfIt) {
    std::atomic<bool> Posted{false}, Ended{false};
    Job->Start([&](TTestJob::TWork& Work) {
        Work.Post([](TTestMail& Mail) { ++Mail.Count; });
        Posted = true;
        while (!Work.CancelFlag()) {
            QThread::usleep(100);
        }
        Ended = true;
    });
    WaitFor(Posted);
    QElapsedTimer Clock;
    Clock.start();
    Job->Cancel();
    EXPECT_LT(Clock.elapsed(), 100);
    EXPECT_TRUE(Ended);
    EXPECT_FALSE(Job->Busy());
    ProcessEventsFor(20);
    EXPECT_TRUE(Deliveries.empty());
    // Nothing computes, so a second Cancel has nothing to wait for.
    Job->Cancel();
    EXPECT_FALSE(Job->Busy());
}

TEST_F(BackgroundJob, WorkThatEndsWithoutALastReportEndsTheRequest) {
    Job->Start([](TTestJob::TWork&) {});
    EXPECT_TRUE(Job->Busy());
    QElapsedTimer Clock;
    Clock.start();
    while (Job->Busy() && Clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    EXPECT_FALSE(Job->Busy());
    EXPECT_TRUE(Deliveries.empty());
}

TEST_F(BackgroundJob, DestroyingTheJobEndsItsWorkAndDropsTheQueuedWakeUp) {
    std::atomic<bool> Posted{false}, Ended{false};
    Job->Start([&](TTestJob::TWork& Work) {
        Work.Post([](TTestMail& Mail) { ++Mail.Count; });
        Posted = true;
        while (!Work.CancelFlag()) {
            QThread::usleep(100);
        }
        Ended = true;
    });
    WaitFor(Posted);
    // The wake-up for the report is queued now; the job goes before the window looks.
    Job.reset();
    EXPECT_TRUE(Ended);
    ProcessEventsFor(20);
    EXPECT_TRUE(Deliveries.empty());
}

} // namespace
