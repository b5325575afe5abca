// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/error_report.h"

#include "frame/dialogs.h"

void ReportFailure(const std::exception& Failure) {
    ShowMessage(QCoreApplication::translate("TZrvApplication", "Error"), QString::fromStdString(Failure.what()), TMessageKind::Error);
}

TZrvApplication::TZrvApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TZrvApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Failure) {
        ReportFailure(Failure);
    }
    return false;
}
