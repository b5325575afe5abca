// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// Sends each message or question to the handler in CurrentHandler, which is the real Qt boxes
// until SetDialogHandler puts another in place. The free functions at the end only forward;
// TRealDialogs builds a modal dialog for each call and waits for its answer. The dialogs take the
// window active at that moment as parent, or none when no window of the program is active.
QWidget* DialogParent() {
    return QApplication::activeWindow();
}

class TRealDialogs : public TDialogHandler {
public:
    void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) override {
        const QMessageBox::Icon Icon = Kind == TMessageKind::Error     ? QMessageBox::Critical
                                       : Kind == TMessageKind::Warning ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
        QMessageBox Box(Icon, Caption, Text, QMessageBox::Ok, DialogParent());
        Box.exec();
    }

    QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default) override {
        bool Accepted = false;
        const QString Text =
            QInputDialog::getText(DialogParent(), Caption, Prompt, QLineEdit::Normal, Default, &Accepted);
        // Cancel and an unchanged text give the same result, so a caller cannot tell them apart.
        // An edit emptied and accepted returns an empty text, not Default.
        return Accepted ? Text : Default;
    }

    QString MultiLineInputBox(const QString& Caption, const QString& Prompt,
                              const QString& Default) override {
        bool Accepted = false;
        const QString Text =
            QInputDialog::getMultiLineText(DialogParent(), Caption, Prompt, Default, &Accepted);
        return Accepted ? Text : Default;
    }

    QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultName) override {
        QFileDialog Dialog(DialogParent(), Caption, DefaultName, Filter);
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The suffix comes from DefaultName: with "graph.png", a typed "run" is returned as
        // "run.png", while a name typed with its own suffix keeps it.
        Dialog.setDefaultSuffix(QFileInfo(DefaultName).suffix());
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return Dialog.selectedFiles().front();
    }

    QString OpenFileName(const QString& Caption, const QString& Filter) override {
        QFileDialog Dialog(DialogParent(), Caption, QString(), Filter);
        Dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Limits the choice to a single file that exists, so the front of the list below is the
        // whole answer.
        Dialog.setFileMode(QFileDialog::ExistingFile);
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return Dialog.selectedFiles().front();
    }

    bool PrintSetup(QPrinter& Printer) override {
        // The dialog works on the caller's Printer itself, so the settings accepted in it need no
        // copying back.
        QPrintDialog Dialog(&Printer, DialogParent());
        return Dialog.exec() == QDialog::Accepted;
    }
};

TRealDialogs RealDialogs;
// Never null, since SetDialogHandler turns nullptr into RealDialogs; the functions below therefore
// call through it without a check.
TDialogHandler* CurrentHandler = &RealDialogs;

} // namespace

void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) {
    CurrentHandler->ShowMessage(Caption, Text, Kind);
}

QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default) {
    return CurrentHandler->InputBox(Caption, Prompt, Default);
}

QString MultiLineInputBox(const QString& Caption, const QString& Prompt, const QString& Default) {
    return CurrentHandler->MultiLineInputBox(Caption, Prompt, Default);
}

QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultName) {
    return CurrentHandler->SaveFileName(Caption, Filter, DefaultName);
}

QString OpenFileName(const QString& Caption, const QString& Filter) {
    return CurrentHandler->OpenFileName(Caption, Filter);
}

bool PrintSetup(QPrinter& Printer) {
    return CurrentHandler->PrintSetup(Printer);
}

// Handler is kept as a bare pointer: it must outlive its time in place, so put nullptr back before
// destroying it.
void SetDialogHandler(TDialogHandler* Handler) {
    CurrentHandler = Handler ? Handler : &RealDialogs;
}
