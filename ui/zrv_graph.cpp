#include "zrv_graph.h"

TfZRVG* fZRVG = nullptr;

TfZRVG::TfZRVG(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("fZRVG"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Biology simulation: 3-species predator\u2013prey model"));
    move(131, 20);
    resize(1162, 752);
}
