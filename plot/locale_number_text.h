// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user's locale writes them, for the texts of the windows and of the pictures.
#pragma once

#include <QLocale>
#include <QString>

// The decimal separator of the user's locale, as the number texts need it.
char LocaleDecimalSeparator();

// A real in the general format (FormatGeneral) with the locale's decimal separator.
QString LocaleNumberText(double Value);

// The locale the program writes its numbers in for a user of Locale: Locale itself where it writes
// the digits 0 to 9, else one that does, with the decimal point. The fields' numbers go back to the
// model, which reads those digits only, and the windows and pictures show numbers as the fields do
// (under Arabic as in the Maghreb's school books, and as formulas and inputs are written).
QLocale NumberLocale(const QLocale& Locale);
