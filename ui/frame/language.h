// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks: its own English and its translations, the choice of one from
// the user's locale, and the switch to another for the rest of the run.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The two-letter codes of the program's languages, English first, then the translations in the
// order of the build's list of them (ZRV_LANGUAGES in ui/CMakeLists.txt): en, de, fr, es, pt, ...
QStringList ProgramLanguages();

// A language's name as its speakers write it ("Deutsch"), for the Language menu.
QString LanguageName(const QString& Code);

// The program's language for Locale: its own language when the program speaks it, else English.
QString LanguageForLocale(const QLocale& Locale);

// Puts in place the translations of Code, the program's and Qt's own for the standard dialogs'
// buttons, in place of those of the language before; English takes them away. Every widget
// receives QEvent::LanguageChange, and the windows' layout direction becomes the language's (right
// to left for Arabic). An unknown code counts as English.
void ApplyLanguage(const QString& Code);

// The code of the language in place ("en" before any was applied).
QString CurrentLanguage();
