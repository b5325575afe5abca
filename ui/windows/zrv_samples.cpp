// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_samples.h"

#include "frame/error_report.h"
#include "frame/language.h"
#include "frame/mirror.h"
#include "frame/screen_fit.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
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
    KeepOnScreen(this);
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
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        DesignPlaces[n] = SampleButtons[n]->geometry();
    }
    DesignSelect = btSelect->geometry();
    DesignCancel = btCancel->geometry();
    DesignSize = size();
    FitSampleButtons();
}

void TfZRVS::FitSampleButtons() {
    // Fitted by the design's coordinates, then mirrored where the language reads from the right.
    PlaceAsDesigned(this, btSelect->parentWidget());
    FitSampleButtonsAsDesigned();
    PlaceForDirection(this, btSelect->parentWidget());
}

void TfZRVS::FitSampleButtonsAsDesigned() {
    // The design's places are the English ones, as they have always been.
    if (CurrentLanguage() == QLatin1String("en")) {
        for (std::int32_t n = 1; n <= SampleCount; ++n) {
            SampleButtons[n]->setGeometry(DesignPlaces[n]);
        }
        btSelect->setGeometry(DesignSelect);
        btCancel->setGeometry(DesignCancel);
        ResizeContent(this, DesignSize);
        return;
    }
    // The design's three columns, each button keeping its row.
    constexpr int Gap = 16;
    const std::array<std::array<std::int32_t, 4>, 3> Columns = {{{1, 2, 3, 4}, {5, 6, 0, 0}, {7, 8, 9, 10}}};
    int Shift = 0; // how far the columns so far have pushed the next one right
    int Right = 0;
    for (const auto& Column : Columns) {
        int Left = 0, Width = 0;
        for (std::int32_t n : Column) {
            if (n == 0) {
                continue;
            }
            Left = DesignPlaces[n].left() + Shift;
            Width = std::max({Width, DesignPlaces[n].width(), SampleButtons[n]->sizeHint().width()});
        }
        if (Right > 0 && Left < Right + Gap) {
            Shift += Right + Gap - Left;
            Left = Right + Gap;
        }
        for (std::int32_t n : Column) {
            if (n != 0) {
                const QRect& Design = DesignPlaces[n];
                SampleButtons[n]->setGeometry(Left, Design.top(),
                                              std::max(Design.width(), SampleButtons[n]->sizeHint().width()),
                                              Design.height());
            }
        }
        Right = Left + Width;
    }
    int DesignRight = 0;
    for (std::int32_t n = 1; n <= SampleCount; ++n) {
        DesignRight = std::max(DesignRight, DesignPlaces[n].right());
    }
    // The dialog grows by as much as the captions reach beyond the design's last column.
    const int Growth = std::max(0, Right - 1 - DesignRight);
    // Select and Cancel keep their right edges and their gap, each as wide as its caption needs.
    const auto Needed = [](QPushButton* Button, const QRect& Design) {
        return std::max(Design.width(), Button->sizeHint().width());
    };
    const int CancelWidth = Needed(btCancel, DesignCancel);
    const int CancelLeft = DesignCancel.right() + 1 + Growth - CancelWidth;
    btCancel->setGeometry(CancelLeft, DesignCancel.top(), CancelWidth, DesignCancel.height());
    const int SelectWidth = Needed(btSelect, DesignSelect);
    const int SelectLeft = CancelLeft - (DesignCancel.left() - DesignSelect.right() - 1) - SelectWidth;
    btSelect->setGeometry(SelectLeft, DesignSelect.top(), SelectWidth, DesignSelect.height());
    ResizeContent(this, QSize(DesignSize.width() + Growth, DesignSize.height()));
}

void TfZRVS::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        // The design's texts in the new language are the shipped samples' from now on; a lesson's
        // choices, which the design's texts have just replaced, are shown again.
        retranslateUi(this);
        ShippedHeading = Label1->text();
        for (std::int32_t n = 1; n <= SampleCount; ++n) {
            ShippedCaptions[n] = SampleButtons[n]->text();
        }
        if (Shown.empty()) {
            FitSampleButtons();
        } else {
            const std::vector<TLessonSample> Choices = Shown;
            ShowChoices(Choices);
        }
    } else if (Event->type() == QEvent::LayoutDirectionChange) {
        PlaceForDirection(this, btSelect->parentWidget());
    }
    QDialog::changeEvent(Event);
}

void TfZRVS::ShowChoices(const std::vector<TLessonSample>& Choices) {
    if (Choices.empty() && Shown.empty()) {
        return;
    }
    // The captions are cut to the room of the design's columns, left to right, then mirrored where
    // the language reads from the right.
    PlaceAsDesigned(this, btSelect->parentWidget());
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
        Label1->setText(tr("Please, select one of the samples of this lesson:"));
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
    if (Count == 0) {
        FitSampleButtons();
    }
    PlaceForDirection(this, btSelect->parentWidget());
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

void TfZRVS::keyPressEvent(QKeyEvent* Event) {
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && Modifiers == Qt::NoModifier) {
        Event->accept();
        (btCancel->hasFocus() ? btCancel : btSelect)->click();
        return;
    }
    QDialog::keyPressEvent(Event);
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
