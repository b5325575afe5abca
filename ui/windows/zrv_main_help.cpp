// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu of the main window: the three help texts in the viewer, and the About box.
#include "frame/data_files.h"
#include "frame/dialogs.h"
#include "frame/help_text.h"
#include "frame/language.h"
#include "windows/zrv_main.h"

namespace {

// Three lines with CR LF breaks, the version line after an empty one. A translation is a data file
// beside the translated help files; without one the box speaks English.
QString AboutText() {
    const QString Translated = TranslatedDataFilePath(QStringLiteral("about.txt"), CurrentLanguage());
    if (!Translated.isEmpty()) {
        return ReadHelpFile(Translated).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    }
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
    ShowMessage(tr("About \"Zorvane\""), AboutText(), TMessageKind::Information);
}
