// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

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
// Which of them the program offers is the build's list of translations, not this table.
const TProgramLanguage Languages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"pt", "Portugu\u00eas"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"tr", "T\u00fcrk\u00e7e"},
    {"zh", "\u7b80\u4f53\u4e2d\u6587"},
    {"ja", "\u65e5\u672c\u8a9e"},
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
};

struct TInstalled {
    QString Code = QStringLiteral("en");
    std::unique_ptr<QTranslator> Program;
    std::vector<std::unique_ptr<QTranslator>> Qt;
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

// Qt's own translations of its dialogs, key names and text fields' menus, the most fitting first.
// Debian ships Qt 6's qtbase in Portuguese only as Brazilian Portuguese; the older qt_pt_PT still
// holds European Portuguese for the file dialog, the key names and the text fields' menus, so it
// goes in front and only what it lacks (the standard buttons among them) stays Brazilian.
QStringList QtTranslationNames(const QString& Code) {
    if (Code == QLatin1String("pt")) {
        return {QStringLiteral("qtbase_pt_PT"), QStringLiteral("qt_pt_PT"), QStringLiteral("qtbase_pt"),
                QStringLiteral("qtbase_pt_BR")};
    }
    // Our "zh" is Simplified Chinese, which Qt's file names by the country.
    if (Code == QLatin1String("zh")) {
        return {QStringLiteral("qtbase_zh_CN")};
    }
    return {QStringLiteral("qtbase_") + Code};
}

// The translators of the names that exist, least fitting first: Qt asks the translator installed
// last first, so the most fitting answers wherever it has a text.
std::vector<std::unique_ptr<QTranslator>> QtTranslators(const QString& Code) {
    const QString Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QStringList Names = QtTranslationNames(Code);
    std::vector<std::unique_ptr<QTranslator>> Translators;
    for (auto Name = Names.crbegin(); Name != Names.crend(); ++Name) {
        auto Translator = std::make_unique<QTranslator>();
        // The exact file only: load() would otherwise try "qtbase" for "qtbase_pt" and so on.
        if (QFileInfo::exists(Folder + QLatin1Char('/') + *Name + QStringLiteral(".qm")) &&
            Translator->load(*Name, Folder)) {
            Translators.push_back(std::move(Translator));
        }
    }
    return Translators;
}

} // namespace

QStringList ProgramLanguages() {
    return QStringList{QStringLiteral("en")} +
           QString::fromLatin1(ZRV_LANGUAGE_CODES).split(QLatin1Char(','), Qt::SkipEmptyParts);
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
    for (std::unique_ptr<QTranslator>& Translator : State.Qt) {
        Remove(Translator);
    }
    State.Qt.clear();
    State.Code = Wanted;
    if (Wanted != QLatin1String("en")) {
        auto Program = std::make_unique<QTranslator>();
        if (Program->load(QStringLiteral(":/i18n/zorvane_") + Wanted)) {
            QCoreApplication::installTranslator(Program.get());
            State.Program = std::move(Program);
        }
        State.Qt = QtTranslators(Wanted);
        for (const std::unique_ptr<QTranslator>& Translator : State.Qt) {
            QCoreApplication::installTranslator(Translator.get());
        }
    }
    // A language written from the right mirrors every window. Qt would find the direction in its
    // own translations, but those of a language may not be installed, and ours do not say it.
    QGuiApplication::setLayoutDirection(QLocale(Wanted).textDirection());
}

QString CurrentLanguage() {
    return Installed().Code;
}
