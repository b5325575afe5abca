// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/model_texts.h"

#include <QCoreApplication>

// Translates the model's English texts under ModelTextContext, looked up anew at each call.
QString ModelText(const char* English) {
    return QCoreApplication::translate(ModelTextContext, English);
}

TTranslate ModelTranslation() {
    return [](const char* English) { return ModelText(English).toStdString(); };
}
