// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/button_keys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

class TReturnPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* Key = static_cast<QKeyEvent*>(Event);
        const bool IsReturn = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
        // The keypad's Enter carries the keypad modifier; any other modifier makes another key.
        if (!IsReturn || (Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* Button = static_cast<QAbstractButton*>(Watched);
        if (Button->isEnabled()) {
            Button->click();
        }
        return true;
    }
};

} // namespace

void CloseOnEscape(QWidget* Window, QPushButton* Close) {
    PressOnReturn(Close);
    QObject::connect(new QShortcut(QKeySequence::Cancel, Window), &QShortcut::activated, Close,
                     &QPushButton::click);
}

void PressOnReturn(QAbstractButton* Button) {
    // Owned by the button, so it lives exactly as long as the button it serves.
    Button->installEventFilter(new TReturnPressesButton(Button));
}
