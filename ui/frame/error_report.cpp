// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/error_report.h"

#include "frame/dialogs.h"
#include "frame/model_texts.h"

// Shows escaped exceptions in an error box. TZrvApplication::notify passes each event on to Qt and
// hands a std::exception that comes out to ReportFailure, which picks the text and calls
// ShowMessage; exceptions of other types pass through.
QString ErrorReportCaption() {
    return QCoreApplication::translate("TZrvApplication", "Error");
}

void ReportFailure(const std::exception& Failure) {
    // The model's own failures are written again in the reader's language.
    const auto* ModelFailure = dynamic_cast<const TModelError*>(&Failure);
    const std::string Text =
        ModelFailure ? ModelFailure->Text(ModelTranslation()) : std::string(Failure.what());
    ShowMessage(ErrorReportCaption(), QString::fromStdString(Text), TMessageKind::Error);
}

TZrvApplication::TZrvApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

bool TZrvApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& Failure) {
        ReportFailure(Failure);
    }
    // After a failure the event counts as not handled.
    return false;
}
