// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window_flags.h"

#include <QWidget>

// Replaces the window's flags, which hides a visible window, so call it before show();
// CustomizeWindowHint drops the default hints.
void MakeCompanionWindow(QWidget* Window) {
    Window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Window->setAttribute(Qt::WA_QuitOnClose, false);
}
