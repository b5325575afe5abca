/*
 * Builds the help window with its title bar buttons, place and size, and keeps it out of Qt's
 * last-window-closed check.
 */
#include "zrv_help.h"

TfZRVH* fZRVH = nullptr;

TfZRVH::TfZRVH(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("fZRVH"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("3-species predator\u2013prey model"));
    move(263, 152);
    resize(993, 581);
}
