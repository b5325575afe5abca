// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/shape_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// The habitat is a picture of the year's animals: a screen reader hears it as a graphic, with its
// description, rather than as an empty filler.
QAccessibleInterface* ShapeAccessible(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("TShape") && Object && Object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

TShape::TShape(QWidget* Parent) : QWidget(Parent) {
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(ShapeAccessible);
        return true;
    }();
    (void)FactoryInstalled;
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::white);
    Painter.setPen(QPen(Qt::black, 1));
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
