// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/mirror.h"

#include <QVariant>
#include <QWidget>

namespace {

// Flips the direct child controls of a place between their designed and mirrored positions. A
// property on the window records which way they stand, so asking again for the same direction
// moves nothing.
const char* const MirroredProperty = "zrvMirrored";

bool IsMirrored(const QWidget* Window) {
    return Window->property(MirroredProperty).toBool();
}

void SetMirrored(QWidget* Window, QWidget* Place, bool Mirrored) {
    if (IsMirrored(Window) == Mirrored) {
        return;
    }
    const int Width = Place->width();
    for (QWidget* Control : Place->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!Control->isWindow()) {
            // In a place 400 wide, a control 80 wide at x 20 goes to 300, and the same sum takes
            // it from 300 back to 20.
            Control->move(Width - Control->x() - Control->width(), Control->y());
        }
    }
    Window->setProperty(MirroredProperty, Mirrored);
}

} // namespace

void PlaceForDirection(QWidget* Window, QWidget* Place) {
    SetMirrored(Window, Place, Window->layoutDirection() == Qt::RightToLeft);
}

void PlaceAsDesigned(QWidget* Window, QWidget* Place) {
    SetMirrored(Window, Place, false);
}

int PlacedLeft(const QWidget* Window, const QWidget* Place, int Left, int Width) {
    return IsMirrored(Window) ? Place->width() - Left - Width : Left;
}
