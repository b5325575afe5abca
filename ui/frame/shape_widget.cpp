// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/shape_widget.h"

#include <QPainter>

// Paints a white rectangle; the outline is one pixel smaller because drawRect reaches one pixel
// past its size.
TShape::TShape(QWidget* Parent) : QWidget(Parent) {}

void TShape::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::white);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
