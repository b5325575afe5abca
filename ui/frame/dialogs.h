// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message and input boxes, the file and the print dialogs. Everything the program asks or tells goes
// through here, so that tests can put a recorder in place of the real boxes.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

enum class TMessageKind { Error, Warning, Information };

struct TDialogHandler {
    virtual ~TDialogHandler() = default;
    virtual void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) = 0;
    // Returns the edited text on OK and Default on Cancel.
    virtual QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default) = 0;
    // The same for a text of several lines; a handler that answers only InputBox answers this too.
    virtual QString MultiLineInputBox(const QString& Caption, const QString& Prompt, const QString& Default) {
        return InputBox(Caption, Prompt, Default);
    }
    // Returns the chosen path, or an empty text when the user cancels.
    virtual QString SaveFileName(const QString& Caption, const QString& Filter,
                                 const QString& DefaultName) = 0;
    // Returns the chosen file to read, or an empty text when the user cancels (also where a handler
    // does not answer this question).
    virtual QString OpenFileName(const QString& Caption, const QString& Filter) {
        static_cast<void>(Caption);
        static_cast<void>(Filter);
        return {};
    }
    // Returns true when the user asks to print, with Printer set up as chosen.
    virtual bool PrintSetup(QPrinter& Printer) = 0;
};

// A modal box with a caption, a text, the kind's icon and one OK button.
void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind);

// A modal box with a prompt, an edit holding Default, OK and Cancel.
QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default);
// The same with an edit of several lines, where Return starts a new line.
QString MultiLineInputBox(const QString& Caption, const QString& Prompt, const QString& Default);

// A file dialog for a file to write; Filter as QFileDialog takes it ("PNG pictures (*.png)"), whose
// suffix is added to a name typed without one. Empty on Cancel.
QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultName);

// A file dialog for an existing file to read; Filter as for SaveFileName. Empty on Cancel.
QString OpenFileName(const QString& Caption, const QString& Filter);

// The print dialog for Printer: printer, pages and paper. False on Cancel.
bool PrintSetup(QPrinter& Printer);

// Replaces the real boxes (nullptr puts them back). The handler is not owned.
void SetDialogHandler(TDialogHandler* Handler);
