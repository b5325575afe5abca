// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/announcer.h"

#include <QAccessible>

void Announce(QWidget* Where, const QString& Text) {
    if (Where->accessibleDescription() != Text) {
        // The widget tells the change itself.
        Where->setAccessibleDescription(Text);
        return;
    }
    // The same words again are news all the same: told without a change of the text.
    QAccessibleEvent Event(Where, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
}

void UpdateDescription(QWidget* Where, const QString& Text) {
    if (Where->accessibleDescription() != Text) {
        Where->setAccessibleDescription(Text);
    }
}
