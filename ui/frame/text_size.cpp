// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/text_size.h"

#include "model/settings_rules.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace {

// Keeps the text size in the user's ini file and turns it into Qt's scale at the next start.
// Reading and writing both pass through TextSizePercent. InEffect is set once at start, so a size
// stored later leaves TextSizeInEffect unchanged.
const char ScaleVariable[] = "QT_SCALE_FACTOR";

// Named here, not taken from the application object: the setting is read before there is one.
QSettings UserSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorvane"),
                     QStringLiteral("zorvane"));
}

const QString TextSizeKey = QStringLiteral("Accessibility/TextSize");

int InEffect = 100;

} // namespace

int StoredTextSize() {
    return TextSizePercent(UserSettings().value(TextSizeKey).toString().toStdString());
}

void StoreTextSize(int Percent) {
    QSettings Settings = UserSettings();
    Settings.setValue(TextSizeKey, TextSizePercent(std::to_string(Percent)));
    Settings.sync();
}

int TextSizeInEffect() {
    return InEffect;
}

void ApplyStoredTextSize() {
    InEffect = StoredTextSize();
    if (InEffect == 100) {
        return;
    }
    // The user's own scale is read here before the next line overwrites it.
    const double Scale = TextSizeScale(InEffect, qgetenv(ScaleVariable).toStdString());
    // Seventeen significant digits carry a double through text unchanged.
    qputenv(ScaleVariable, QByteArray::number(Scale, 'g', 17));
}
