// SPDX-License-Identifier: GPL-3.0-or-later
// The application's general error report: a failure that escapes a command (a text that is not a
// number, a file that cannot be opened) ends that command and is shown in an error box; the
// program goes on.
#pragma once

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QWidget>

#include <exception>
#include <utility>

// The caption of its box.
QString ErrorReportCaption();

void ReportFailure(const std::exception& Failure);

// Runs one command and reports what escapes it, so no exception unwinds through Qt's code.
template <typename TCommand> void RunCommand(TCommand&& Command) {
    try {
        std::forward<TCommand>(Command)();
    } catch (const std::exception& Failure) {
        ReportFailure(Failure);
    }
}

// Connects a signal to a window's command, run through RunCommand.
template <typename TWindow, typename TSender, typename TSignal>
void ConnectCommand(TSender* Sender, TSignal Signal, TWindow* Window, void (TWindow::*Handler)()) {
    QObject::connect(Sender, Signal, Window,
                     [Window, Handler] { RunCommand([Window, Handler] { (Window->*Handler)(); }); });
}

// Last line of defence for anything an event handler lets escape.
class TZrvApplication : public QApplication {
public:
    TZrvApplication(int& Argc, char** Argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};
