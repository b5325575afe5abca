// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_number_text.h"

#include "model/number_text.h"

#include <QLocale>

// Narrows the locale's decimal point to one char, ',' or otherwise '.', and writes numbers with it
// through FormatGeneral.
char LocaleDecimalSeparator() {
    const QString Separator = QLocale().decimalPoint();
    return Separator == QStringLiteral(",") ? ',' : '.';
}

QString LocaleNumberText(double Value) {
    return QString::fromStdString(FormatGeneral(Value, LocaleDecimalSeparator()));
}

QLocale NumberLocale(const QLocale& Locale) {
    if (Locale.zeroDigit() == QStringLiteral("0")) {
        return Locale;
    }
    // Digits of another script (Arabic-Indic under ar_EG, say): their separator is no comma.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
