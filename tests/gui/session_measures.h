// SPDX-License-Identifier: GPL-3.0-or-later
// What the long sessions measure between their rounds: resident memory and the live widgets.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QList>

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
