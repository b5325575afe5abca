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
QString AboutBoxText() {
    const QString Translated = TranslatedDataFilePath(QStringLiteral("about.txt"), CurrentLanguage());
    const QString Text = Translated.isEmpty() ? QString::fromUtf8(AboutText) : ReadHelpFile(Translated);
    return QString(Text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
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
    ShowMessage(tr("About \"Zorvane\""), AboutBoxText(), TMessageKind::Information);
}
