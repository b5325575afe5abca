// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window_flags.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A companion window is a window to assistive technology too (a frame with its title, as the main
// window is), not the plain filler Qt makes of a top-level QWidget.
QAccessibleInterface* CompanionAccessible(const QString& ClassName, QObject* Object) {
    if (Object && Object->isWidgetType() && static_cast<QWidget*>(Object)->isWindow() &&
        (ClassName == QLatin1String("TfZRVG") || ClassName == QLatin1String("TfZRVH") ||
         ClassName == QLatin1String("TAnalysisWindow"))) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void MakeCompanionWindow(QWidget* Window) {
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(CompanionAccessible);
        return true;
    }();
    (void)FactoryInstalled;
    Window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Window->setAttribute(Qt::WA_QuitOnClose, false);
}
