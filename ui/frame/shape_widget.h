// SPDX-License-Identifier: GPL-3.0-or-later
// A plain rectangle: white fill, one-pixel black outline. Stands for the habitat area.
#pragma once

#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
