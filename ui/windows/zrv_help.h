// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: one modeless window that shows the help texts.
#pragma once

#include "ui_zrv_help.h"

#include <QWidget>

class TfZRVH : public QWidget, public Ui::TfZRVH {
    Q_OBJECT
public:
    explicit TfZRVH(QWidget* Parent = nullptr);

    // Shows Text in place of what the viewer held, and brings the viewer to the front.
    void ShowText(const QString& Text);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void btCloseClick();
};
