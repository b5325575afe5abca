// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_samples.h"

#include "frame/error_report.h"

#include <QEvent>
#include <QFont>

TfZRVS::TfZRVS(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("fZRVS"));
    setupUi(this);
    // No title-bar buttons at all: the dialog is left by Select or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont Font = font();
    Font.setPixelSize(17);
    setFont(Font);
    move(188, 303);
    resize(1026, 253);
    ConnectCommand(btSelect, &QPushButton::clicked, this, &TfZRVS::btSelectClick);
    ConnectCommand(btCancel, &QPushButton::clicked, this, &TfZRVS::btCancelClick);
    FormCreate();
}

void TfZRVS::FormCreate() {
    SampleButtons = {nullptr,   rbSample1, rbSample2, rbSample3, rbSample4, rbSample5,
                     rbSample6, rbSample7, rbSample8, rbSample9, rbSample10};
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        connect(SampleButtons[n], &QRadioButton::toggled, rbSample1, &TSampleButton::KeepGroupTabStops);
    }
    rbSample1->KeepGroupTabStops();
}

void TfZRVS::FormActivate() {
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        SavedChecks[n] = SampleButtons[n]->isChecked();
    }
}

void TfZRVS::btSelectClick() {
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        if (SampleButtons[n]->isChecked()) {
            SampleNumber = n;
        }
    }
    SampleResult = QStringLiteral("select");
    done(QDialog::Accepted);
}

void TfZRVS::btCancelClick() {
    // Each button takes exactly its saved mark; the group's exclusivity would otherwise refuse to
    // unmark a button by itself, so it is lifted while the marks go back.
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        SampleButtons[n]->setAutoExclusive(false);
    }
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        SampleButtons[n]->setChecked(SavedChecks[n]);
    }
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        SampleButtons[n]->setAutoExclusive(true);
    }
    SampleResult = QStringLiteral("cancel");
    SampleNumber = -1;
    done(QDialog::Rejected);
}

void TfZRVS::reject() {
    btCancelClick();
}

bool TfZRVS::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(Event);
}

void TfZRVS::showEvent(QShowEvent* Event) {
    // Every opening counts as an activation, also where the platform does not activate the dialog.
    FormActivate();
    btSelect->setFocus();
    QDialog::showEvent(Event);
}
