// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_samples.h"

#include "frame/error_report.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

// A tip is shown as rich text whenever Qt guesses that it might be; a caption or comment from a
// lesson that looks like markup is escaped, so that the tip shows its characters, line breaks kept.
QString PlainTip(const QString& Text) {
    if (!Qt::mightBeRichText(Text)) {
        return Text;
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + Text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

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
    ShippedHeading = Label1->text();
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        ShippedCaptions[n] = SampleButtons[n]->text();
        ShippedWidths[n] = SampleButtons[n]->width();
        connect(SampleButtons[n], &QRadioButton::toggled, this, &TfZRVS::ShowMarkedComment);
    }
    // Below the choices, left of the buttons; two lines of the dialog's font.
    stComment = new QLabel(this);
    stComment->setObjectName(QStringLiteral("stComment"));
    stComment->setGeometry(16, 204, 776, 44);
    // A lesson's comment is shown as the text it is, markup and all.
    stComment->setTextFormat(Qt::PlainText);
    stComment->setWordWrap(true);
    stComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TfZRVS::ShowChoices(const std::vector<TLessonSample>& Choices) {
    if (Choices.empty() && Shown.empty()) {
        return;
    }
    if (Shown.empty()) {
        for (std::int32_t n = 1; n <= SampleCount; ++n) {
            ShippedChecks[n] = SampleButtons[n]->isChecked();
        }
    }
    Shown.assign(Choices.begin(), Choices.begin() + std::min<std::size_t>(Choices.size(), SampleCount));
    const auto Count = static_cast<std::int32_t>(Shown.size());
    if (Count == 0) {
        Label1->setText(ShippedHeading);
    } else {
        Label1->setText(QStringLiteral("Please, select one of the samples of this lesson:"));
    }
    Label1->resize(std::max(413, Label1->sizeHint().width()), Label1->height());
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        SampleButtons[n]->setAutoExclusive(false);
    }
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        QRadioButton* Button = SampleButtons[n];
        if (Count == 0) {
            Button->setText(ShippedCaptions[n]);
            Button->resize(ShippedWidths[n], Button->height());
            Button->setToolTip(QString());
            Button->setChecked(ShippedChecks[n]);
            Button->show();
            continue;
        }
        Button->setChecked(n == 1);
        Button->setVisible(n <= Count);
        if (n > Count) {
            continue;
        }
        // A long caption is cut to the room before the next column (or the dialog's edge) and
        // shown whole, with its comment, as the button's tip.
        const int Room = (n <= 4 ? 275 : n <= 6 ? 656 : width()) - Button->x() - 8;
        const QString Full = QString::fromStdString(Shown[n - 1].Caption);
        const QString Comment = QString::fromStdString(Shown[n - 1].Comment);
        const QString Caption = QStringLiteral(" ") + Full;
        const QString Fitted = Button->fontMetrics().elidedText(Caption, Qt::ElideRight, Room - 28);
        Button->setText(Fitted);
        Button->resize(std::min(Room, Button->sizeHint().width()), Button->height());
        Button->setToolTip(PlainTip(Comment.isEmpty() ? Full : Full + QStringLiteral("\n\n") + Comment));
    }
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        SampleButtons[n]->setAutoExclusive(true);
    }
    ShowMarkedComment();
}

void TfZRVS::ShowMarkedComment() {
    QString Comment;
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(Shown.size()); ++n) {
        if (SampleButtons[n]->isChecked()) {
            Comment = QString::fromStdString(Shown[n - 1].Comment);
        }
    }
    stComment->setText(Comment);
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
