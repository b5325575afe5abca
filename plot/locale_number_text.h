// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user's locale writes them, for the texts of the windows and of the pictures.
#pragma once

#include <QString>

// The decimal separator of the user's locale, as the number texts need it.
char LocaleDecimalSeparator();

// A real in the general format (FormatGeneral) with the locale's decimal separator.
QString LocaleNumberText(double Value);
