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

// The context of the picture commands' captions, shared by every picture window.
constexpr const char* PictureCommandsContext = "PictureCommands";

// A command of Image's context menu: an action of Window, run through RunCommand, whose shortcut
// works anywhere in the window. Caption is English, marked under PictureCommandsContext; the action
// keeps it, so that RetranslateContextCommands can show it in another language.
template <typename TWindow>
QAction* AddContextCommand(TWindow* Window, QWidget* Image, const char* Caption, const QKeySequence& Shortcut,
                           void (TWindow::*Handler)()) {
    auto* Action = new QAction(QCoreApplication::translate(PictureCommandsContext, Caption), Window);
    Action->setProperty("EnglishCaption", QByteArray(Caption));
    Action->setShortcut(Shortcut);
    ConnectCommand(Action, &QAction::triggered, Window, Handler);
    Image->addAction(Action);
    Image->setContextMenuPolicy(Qt::ActionsContextMenu);
    return Action;
}

// The captions of Image's context commands in the language in place.
void RetranslateContextCommands(QWidget* Image);

// Last line of defence for anything an event handler lets escape.
class TZrvApplication : public QApplication {
public:
    TZrvApplication(int& Argc, char** Argv);
    bool notify(QObject* Receiver, QEvent* Event) override;
};
