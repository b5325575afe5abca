// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/description_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keeps one text box per picture. ShowDescription asks BoxOf for it, which looks among the dialogs
// of the picture's window for one with this name and a property pointing to the picture, and has
// MakeBox build it when none matches. The window owns the boxes, so they go when it does.
constexpr const char* BoxName = "dgDescription";

QDialog* MakeBox(QWidget* Picture) {
    auto* Box = new QDialog(Picture->window());
    Box->setObjectName(QLatin1String(BoxName));
    // Found again by the picture it belongs to.
    Box->setProperty("DescribedPicture", QVariant::fromValue(static_cast<QObject*>(Picture)));
    auto* Text = new QPlainTextEdit(Box);
    Text->setObjectName(QStringLiteral("edDescription"));
    Text->setReadOnly(true);
    Text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Read-only, yet a stop of the Tab key, so that the keyboard can move through it.
    Text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Box);
    // Close has the reject role, so it arrives as rejected. Closing only hides the box, as
    // WA_DeleteOnClose is not set, and BoxOf finds it again.
    QObject::connect(Buttons, &QDialogButtonBox::rejected, Box, &QDialog::close);
    auto* Layout = new QVBoxLayout(Box);
    Layout->addWidget(Text);
    Layout->addWidget(Buttons);
    Box->resize(520, 320);
    return Box;
}

QDialog* BoxOf(QWidget* Picture) {
    for (QDialog* Box : Picture->window()->findChildren<QDialog*>(QLatin1String(BoxName))) {
        if (Box->property("DescribedPicture").value<QObject*>() == Picture) {
            return Box;
        }
    }
    return MakeBox(Picture);
}

} // namespace

void ShowDescription(QWidget* Picture, const QString& Title, const QString& Text) {
    QDialog* Box = BoxOf(Picture);
    Box->setWindowTitle(Title);
    // This name must stay the one MakeBox gives the edit.
    auto* Edit = Box->findChild<QPlainTextEdit*>(QStringLiteral("edDescription"));
    Edit->setPlainText(Text);
    Edit->setAccessibleName(Title);
    Box->show();
    // A box already open may lie behind other windows, where show() alone would leave it.
    Box->raise();
    Box->activateWindow();
    Edit->setFocus();
}
