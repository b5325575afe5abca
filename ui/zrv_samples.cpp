#include "zrv_samples.h"

TfZRVS* fZRVS = nullptr;

TfZRVS::TfZRVS(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("fZRVS"));
    // No title-bar buttons at all: the dialog is left by Select or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("3-species predator-prey samples"));
    move(188, 303);
    resize(1026, 253);
}
