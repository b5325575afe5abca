// SPDX-License-Identifier: GPL-3.0-or-later
// What the long sessions and the exit tests measure: resident memory, the live widgets and the
// program's threads.
#pragma once

#include "common/live_threads.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QThreadPool>

// Resident and peak resident memory of the process in kB, as the kernel reports them.
struct TMemory {
    long Resident = 0, Peak = 0;
};

inline TMemory MemoryInUse() {
    TMemory Memory;
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly)) {
        return Memory;
    }
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        const QList<QByteArray> Words = Line.simplified().split(' ');
        if (Words.size() >= 2 && Words[0] == "VmRSS:") {
            Memory.Resident = Words[1].toLong();
        } else if (Words.size() >= 2 && Words[0] == "VmHWM:") {
            Memory.Peak = Words[1].toLong();
        }
    }
    return Memory;
}

// Live widgets once the deletions that Qt defers have been carried out.
inline qsizetype LiveWidgets() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
}

// Qt's own pool, which converts and scales large images, keeps its threads for a while after their
// last job; they are ended first, so that the count is of the program's threads.
inline std::size_t ThreadsWithoutQtsPool() {
    QThreadPool::globalInstance()->waitForDone();
    return SettledLiveThreads();
}
