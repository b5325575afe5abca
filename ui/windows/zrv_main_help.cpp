// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu of the main window: the three help texts in the viewer, and the About box.
#include "frame/dialogs.h"
#include "frame/help_text.h"
#include "windows/zrv_main.h"

namespace {

// Three lines with CR LF breaks, the version line after an empty one.
QString AboutText() {
    return QStringLiteral("Biology simulation:\r\n") +
           QStringLiteral("3-species predator-prey model (Lotka\u2013Volterra extension).\r\n\r\n") +
           QStringLiteral("Version 1.0, by the Zorvane developers, December 2026");
}

} // namespace

void TfZRV::ShowHelp(const THelpCommand& Command) {
    // Reads the file before the viewer is told, so a failure leaves its text and visibility alone.
    emit HelpRequested(HelpTextFor(Command));
}

void TfZRV::mHelpLVClick() {
    ShowHelp(HelpLV);
}

void TfZRV::mHelpLV3Click() {
    ShowHelp(HelpLV3);
}

void TfZRV::mHelpHelpClick() {
    ShowHelp(HelpHelp);
}

void TfZRV::mHelpAboutClick() {
    ShowMessage(QStringLiteral("About \"Zorvane\""), AboutText(), TMessageKind::Information);
}
