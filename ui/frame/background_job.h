// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the user-interface thread, one computation at a time: its thread, its cancel flag, a
// request number that drops what a superseded computation reports, a mailbox under a mutex, and
// one queued call that wakes the window however many reports pile up before it looks.
//
// How a window uses it:
//   struct TMail { ... };  // what the work hands over; a later report merges into an earlier one
//   TBackgroundJob<TMail> Job{[this](TMail&& Mail) { Show(Mail); }};  // the window's last member
//   Job.Start([Input](TBackgroundJob<TMail>::TWork& Work) {
//       Compute(Input, Work.CancelFlag(), [&](TPart Part) {
//           Work.Post([&](TMail& Mail) { Merge(Mail, std::move(Part)); });
//       });
//   });
// The handler runs on the window's thread with whatever was posted since it last ran. Start cancels
// the computation in progress first; Cancel in closeEvent; the destructor cancels as well, so no
// computation outlives the window. Being the last member, the job goes first, before what the
// handler touches.
#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// The wake-up's sender and receiver, an object of the window's thread: the work's thread emits, the
// queued connection runs the job's collection on the window's thread. A signal rather than a queued
// functor, so that what crosses the threads is Qt's own event, and a call still queued when the job
// is destroyed goes with this object.
class TJobWaker : public QObject {
    Q_OBJECT
signals:
    void Woken();
};

// The part of a job that knows nothing of what the work hands over.
class TBackgroundThread {
public:
    TBackgroundThread(const TBackgroundThread&) = delete;
    TBackgroundThread& operator=(const TBackgroundThread&) = delete;

    // Tells the computation in progress to stop and returns once its thread has ended; what it
    // posted and has not been handed over yet is dropped. Returns at once when nothing computes.
    void Cancel();
    // True from Start until the window has been given the work's last report (or has looked once
    // the work returned without one), or until Cancel.
    bool Busy() const { return Running; }
    // The number of the latest Start; every Start and every Cancel make it larger.
    std::uint64_t Request() const { return CurrentRequest; }

protected:
    TBackgroundThread();
    // The derived job cancels first, while its mailbox still exists; this only makes sure.
    virtual ~TBackgroundThread();

    // Cancels, then runs Body on a thread of its own with the new request's number.
    void Launch(std::function<void(std::uint64_t Request)> Body);
    // On the work's thread: Fill runs under the mailbox's lock if Request is still the latest, and
    // the first report since the window last looked wakes it. Last: the work returns next.
    void PostFrom(std::uint64_t Request, const std::function<void()>& Fill, bool Last);
    const std::atomic<bool>& CancelFlag() const { return CancelRequested; }
    // On the window's thread, under the mailbox's lock: empties the mailbox.
    virtual void ClearMail() = 0;
    // On the window's thread, once woken, under the lock: moves the mailbox out.
    virtual void TakeMail() = 0;
    // Then, without the lock: hands what was taken to the window.
    virtual void DeliverMail() = 0;

private:
    TJobWaker Waker;
    std::thread Thread;
    std::atomic<bool> CancelRequested{false};
    bool Running = false;
    std::uint64_t CurrentRequest = 0;

    // Under the lock: the request the mailbox belongs to, whether a wake-up is on its way, whether
    // anything was posted since the window last looked, and whether the work has returned.
    std::mutex Lock;
    std::uint64_t MailRequest = 0;
    bool WakeQueued = false;
    bool HasMail = false;
    bool Finished = false;

    // Under the lock: the first report since the window last looked queues the one call.
    void WakeLocked();
    // The queued call, on the window's thread.
    void Collect();
};

template <typename TMail> class TBackgroundJob : public TBackgroundThread {
public:
    // What the work gets on its thread: the flag to look at between pieces, and the mailbox.
    class TWork {
    public:
        const std::atomic<bool>& CancelFlag() const { return Job.CancelFlag(); }
        // Changes the mailbox under its lock; nothing happens once this request is superseded.
        template <typename TFill> void Post(TFill&& Fill) { PostReport(std::forward<TFill>(Fill), false); }
        // The same for the work's last report, after which it only returns: the window is given it
        // with the job no longer busy.
        template <typename TFill> void PostLast(TFill&& Fill) { PostReport(std::forward<TFill>(Fill), true); }

    private:
        friend class TBackgroundJob;
        TWork(TBackgroundJob& Owner, std::uint64_t Number) : Job(Owner), Request(Number) {}
        template <typename TFill> void PostReport(TFill&& Fill, bool Last) {
            Job.PostFrom(
                Request, [this, &Fill] { std::forward<TFill>(Fill)(Job.Mail); }, Last);
        }
        TBackgroundJob& Job;
        std::uint64_t Request;
    };

    explicit TBackgroundJob(std::function<void(TMail&&)> Handler) : Deliver(std::move(Handler)) {}
    ~TBackgroundJob() { Cancel(); }

    // Cancels the computation in progress, then runs Work on a thread of its own.
    void Start(std::function<void(TWork&)> Work) {
        Launch([this, Work = std::move(Work)](std::uint64_t Number) {
            TWork Context(*this, Number);
            Work(Context);
        });
    }

private:
    void ClearMail() override { Mail = TMail(); }
    void TakeMail() override {
        Taken = std::move(Mail);
        Mail = TMail();
    }
    void DeliverMail() override {
        TMail Given = std::move(Taken);
        Taken = TMail();
        Deliver(std::move(Given));
    }

    std::function<void(TMail&&)> Deliver;
    // Mail under the lock; Taken only on the window's thread.
    TMail Mail, Taken;
};
