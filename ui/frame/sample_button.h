// SPDX-License-Identifier: GPL-3.0-or-later
// A radio button of the sample chooser that stays a Tab stop whether or not it is marked.
#pragma once

#include <QRadioButton>

class TSampleButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    // Qt lets Tab reach only the marked or focused button of a group; this makes every sample
    // button of the same parent a stop of its own again.
    void KeepGroupTabStops();

protected:
    void focusInEvent(QFocusEvent* Event) override;
};
