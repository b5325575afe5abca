// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Keeps one process-wide record of the language in place and swaps the installed Qt translators
// when it changes. The table of codes and names feeds the code check, the fallback to English and
// the names shown. ApplyLanguage takes the old translators out before it loads new ones, so two
// languages never mix; English needs none, since the source texts are English.
struct TProgramLanguage {
    const char* Code;
    const char* Name;
};

// Each name as its own speakers write it, so that a reader finds their language whatever is in place.
const TProgramLanguage Languages[] = {
    {"en", "English"},      {"de", "Deutsch"},        {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"}, {"pt", "Portugu\u00eas"},
};

struct TInstalled {
    QString Code = QStringLiteral("en");
    std::unique_ptr<QTranslator> Program, Qt;
};

TInstalled& Installed() {
    static TInstalled State;
    return State;
}

void Remove(std::unique_ptr<QTranslator>& Translator) {
    // The pointer is null afterwards, so a repeated call does nothing.
    if (Translator) {
        QCoreApplication::removeTranslator(Translator.get());
        Translator.reset();
    }
}

// Qt's own translations of its dialogs; Debian ships Portuguese only as Brazilian Portuguese.
std::unique_ptr<QTranslator> QtTranslator(const QString& Code) {
    const QString Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& Name :
         {QStringLiteral("qtbase_") + Code, QStringLiteral("qtbase_") + Code + QStringLiteral("_BR")}) {
        auto Translator = std::make_unique<QTranslator>();
        // For "pt", qtbase_pt is tried first, then qtbase_pt_BR; a translator that failed to load
        // is dropped with its turn.
        if (Translator->load(Name, Folder)) {
            return Translator;
        }
    }
    return nullptr;
}

} // namespace

QStringList ProgramLanguages() {
    QStringList Codes;
    for (const TProgramLanguage& Language : Languages) {
        Codes << QString::fromLatin1(Language.Code);
    }
    return Codes;
}

QString LanguageName(const QString& Code) {
    for (const TProgramLanguage& Language : Languages) {
        if (Code == QLatin1String(Language.Code)) {
            return QString::fromUtf8(Language.Name);
        }
    }
    return QString();
}

QString LanguageForLocale(const QLocale& Locale) {
    // The country plays no part: de_AT gives "de". A language without a two-letter code falls back
    // to English.
    const QString Code = QLocale::languageToCode(Locale.language(), QLocale::ISO639Part1);
    return ProgramLanguages().contains(Code) ? Code : QStringLiteral("en");
}

void ApplyLanguage(const QString& Code) {
    TInstalled& State = Installed();
    const QString Wanted = ProgramLanguages().contains(Code) ? Code : QStringLiteral("en");
    Remove(State.Program);
    Remove(State.Qt);
    // Set before the installs, so that code run by their LanguageChange event already finds the
    // new code.
    State.Code = Wanted;
    if (Wanted != QLatin1String("en")) {
        auto Program = std::make_unique<QTranslator>();
        // When the load fails, the program's texts stay English although State.Code names Wanted.
        if (Program->load(QStringLiteral(":/i18n/zorvane_") + Wanted)) {
            QCoreApplication::installTranslator(Program.get());
            State.Program = std::move(Program);
        }
        State.Qt = QtTranslator(Wanted);
        if (State.Qt) {
            QCoreApplication::installTranslator(State.Qt.get());
        }
    }
}

QString CurrentLanguage() {
    return Installed().Code;
}
