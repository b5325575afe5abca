// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/sample_button.h"

// Undoes Qt's narrowing of Tab stops: after the base class has handled a focus gain, all sibling
// sample buttons get StrongFocus again.
void TSampleButton::KeepGroupTabStops() {
    if (!parentWidget()) {
        return;
    }
    for (TSampleButton* Button :
         parentWidget()->findChildren<TSampleButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        Button->setFocusPolicy(Qt::StrongFocus);
    }
}

void TSampleButton::focusInEvent(QFocusEvent* Event) {
    QRadioButton::focusInEvent(Event);
    KeepGroupTabStops();
}
