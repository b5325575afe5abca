// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/background_job.h"

TBackgroundThread::TBackgroundThread() {
    QObject::connect(
        &Waker, &TJobWaker::Woken, &Waker, [this] { Collect(); }, Qt::QueuedConnection);
}

TBackgroundThread::~TBackgroundThread() {
    CancelRequested = true;
    if (Thread.joinable()) {
        Thread.join();
    }
}

void TBackgroundThread::Cancel() {
    CancelRequested = true;
    if (Thread.joinable()) {
        Thread.join();
    }
    CancelRequested = false;
    Running = false;
    // A wake-up still queued finds nothing, and whatever the ended work would still post is refused.
    const std::lock_guard<std::mutex> Guard(Lock);
    MailRequest = ++CurrentRequest;
    HasMail = false;
    Finished = false;
    ClearMail();
}

void TBackgroundThread::Launch(std::function<void(std::uint64_t Request)> Body) {
    Cancel();
    const std::uint64_t Number = ++CurrentRequest;
    {
        const std::lock_guard<std::mutex> Guard(Lock);
        MailRequest = Number;
    }
    Running = true;
    Thread = std::thread([this, Number, Body = std::move(Body)] {
        Body(Number);
        // A work that ended without a last report (it saw the cancel flag) still ends the request.
        const std::lock_guard<std::mutex> Guard(Lock);
        if (MailRequest == Number && !Finished) {
            Finished = true;
            WakeLocked();
        }
    });
}

void TBackgroundThread::PostFrom(std::uint64_t Request, const std::function<void()>& Fill, bool Last) {
    const std::lock_guard<std::mutex> Guard(Lock);
    if (MailRequest != Request || Finished) {
        return;
    }
    Fill();
    HasMail = true;
    Finished = Last;
    WakeLocked();
}

void TBackgroundThread::WakeLocked() {
    if (WakeQueued) {
        return;
    }
    WakeQueued = true;
    emit Waker.Woken();
}

void TBackgroundThread::Collect() {
    bool Deliver = false, Last = false;
    {
        const std::lock_guard<std::mutex> Guard(Lock);
        WakeQueued = false;
        Deliver = HasMail;
        Last = Finished;
        if (Deliver) {
            TakeMail();
        }
        HasMail = false;
    }
    // The work has returned, or is about to: its thread ends in a moment, and the window sees no
    // computation left when it is given the last report.
    if (Last && Running) {
        if (Thread.joinable()) {
            Thread.join();
        }
        Running = false;
    }
    if (Deliver) {
        DeliverMail();
    }
}
