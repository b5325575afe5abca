/*
 * Shows modal message and input boxes through one replaceable handler. The free functions pass
 * each request to the handler that is current at that moment: the Qt boxes, unless
 * SetDialogHandler has put another in place. A replacement therefore takes effect with the next
 * request, and callers need no change.
 */
#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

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
        const QString Text = QInputDialog::getText(DialogParent(), Caption, Prompt, QLineEdit::Normal, Default, &Accepted);
        // Cancel gives Default back, so a caller cannot tell it from OK on an unchanged text.
        return Accepted ? Text : Default;
    }
};

TRealDialogs RealDialogs;
TDialogHandler* CurrentHandler = &RealDialogs;

} // namespace

void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) {
    CurrentHandler->ShowMessage(Caption, Text, Kind);
}

QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default) {
    return CurrentHandler->InputBox(Caption, Prompt, Default);
}

// Null selects RealDialogs, so CurrentHandler can be called without a test.
void SetDialogHandler(TDialogHandler* Handler) { CurrentHandler = Handler ? Handler : &RealDialogs; }
