// SPDX-License-Identifier: GPL-3.0-or-later
// The program's languages in the running windows: the choice from the locale, the Language menu,
// the change at once in every window, and the translated data files found beside the English ones.
#include "gui_fixture.h"

#include <QLabel>
#include <QRegularExpression>

#include "frame/help_text.h"
#include "frame/language.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QTest>
#include <QTranslator>

namespace {

// Sample 7 with all three species, sample 2 with the snake alone.
const char* const SamplesIni =
    "[Sample2]\n"
    "Species1=\nSpecies2=snake\nSpecies3=\n"
    "n0=0\np0=300\nq0=0\na=0\nb=0\nc=0.3\nd=0\ne=0\nf=0\ng=0\ntime=15\n"
    "[Sample7]\n"
    "Species1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
    "n0=100\np0=20\nq0=5\na=1\nb=0.05\nc=0.5\nd=0.01\ne=0.1\nf=0.2\ng=0.02\ntime=30\n";

} // namespace

// The windows start in English, and the language in place is English again after each test.
class Language : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        // Written before any window exists. StartWindows is left to each test, so that a test can
        // first add translated files or switch the language.
        WriteFile(QStringLiteral("samples.ini"), SamplesIni);
    }
    void TearDown() override {
        // TearDown also runs after a failed ASSERT has left the test body early, so a test that
        // stops in French cannot pass French on to the next one.
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }
    QAction* LanguageItem(const QString& Code) const {
        // Found by object name, the prefix plus the code: "fr" looks for mSettingsLanguage_fr
        // among the menu's direct children. An unknown code gives a null pointer, which the
        // callers would dereference.
        return fZRV->mSettingsLanguage->findChild<QAction*>(QStringLiteral("mSettingsLanguage_") + Code,
                                                            Qt::FindDirectChildrenOnly);
    }
};

TEST(LanguageChoice, TheLocaleChoosesOneOfTheProgramsLanguagesAndEnglishOtherwise) {
    const std::pair<const char*, const char*> Cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"}, {"es_ES", "es"},
        {"es_MX", "es"}, {"pt_PT", "pt"}, {"pt_BR", "pt"}, {"en_GB", "en"}, {"fi_FI", "en"},
        {"sw_KE", "en"}, {"C", "en"},     {"zh_CN", "zh"}, {"zh_SG", "zh"}, {"ja_JP", "ja"},
        {"it_CH", "it"}, {"nl_BE", "nl"}, {"pl_PL", "pl"}, {"tr_TR", "tr"},
    };
    for (const auto& [Locale, Code] : Cases) {
        EXPECT_EQ(LanguageForLocale(QLocale(QString::fromLatin1(Locale))), QString::fromLatin1(Code))
            << Locale;
    }
    // Each language of the program is chosen by its own locale.
    for (const QString& Code : ProgramLanguages()) {
        EXPECT_EQ(LanguageForLocale(QLocale(Code)), Code) << Code.toStdString();
    }
}

// The program offers English and every translation it ships, each once and with its own name, and
// a translation's data files lie in the data folder of its code.
TEST(LanguageChoice, TheLanguagesAreEnglishAndEveryShippedTranslation) {
    QStringList Codes = ProgramLanguages();
    ASSERT_GE(Codes.size(), 5);
    EXPECT_EQ(Codes.mid(0, 5), (QStringList{"en", "de", "fr", "es", "pt"}));
    QStringList Shipped;
    const QDir Translations(QStringLiteral(ZRV_DATA_DIR "/../translations"));
    for (const QString& File : Translations.entryList({QStringLiteral("zorvane_*.ts")}, QDir::Files)) {
        Shipped << File.mid(8, File.size() - 11);
    }
    ASSERT_FALSE(Shipped.isEmpty());
    QStringList Translated = Codes.mid(1);
    Translated.sort();
    Shipped.sort();
    EXPECT_EQ(Translated, Shipped);
    QStringList Names;
    for (const QString& Code : Codes) {
        EXPECT_FALSE(LanguageName(Code).isEmpty()) << Code.toStdString();
        Names << LanguageName(Code);
        if (Code != QLatin1String("en")) {
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ZRV_DATA_DIR "/") + Code + "/about.txt"))
                << Code.toStdString();
        }
    }
    EXPECT_EQ(Codes.removeDuplicates(), 0);
    EXPECT_EQ(Names.removeDuplicates(), 0);
}

namespace {

// A text of Qt's own as the named file of Qt's translations gives it, empty where it has none.
QString QtFileText(const QString& File, const char* Context, const char* Source) {
    QTranslator Translator;
    if (!Translator.load(File, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return QString();
    }
    return Translator.translate(Context, Source);
}

QString QtText(const char* Context, const char* Source) {
    return QCoreApplication::translate(Context, Source);
}

} // namespace

// Qt's dialogs, key names and text fields' menus speak the language in place, from Qt's own files.
TEST(QtTranslations, TheStandardButtonsSpeakTheLanguageAndEnglishAgainAfterIt) {
    for (const char* Code : {"de", "fr", "es"}) {
        const QString Expected = QtFileText(QStringLiteral("qtbase_") + Code, "QPlatformTheme", "Cancel");
        ASSERT_FALSE(Expected.isEmpty()) << Code;
        ApplyLanguage(QString::fromLatin1(Code));
        EXPECT_EQ(QtText("QPlatformTheme", "Cancel"), Expected) << Code;
    }
    ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(QtText("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// European Portuguese wherever Qt's files have it (the file dialog, the key names, the text
// fields' menus), Brazilian Portuguese only for what they lack.
TEST(QtTranslations, PortugueseIsEuropeanWhereQtHasItAndBrazilianOnlyElse) {
    const QString File = QStringLiteral("qt_pt_PT");
    if (QtFileText(File, "QFileDialog", "File &name:").isEmpty()) {
        GTEST_SKIP() << "Qt's European Portuguese translations are not installed";
    }
    ApplyLanguage(QStringLiteral("pt"));
    const std::pair<const char*, const char*> European[] = {{"QFileDialog", "File &name:"},
                                                            {"QFileDialog", "All Files (*)"},
                                                            {"QLineEdit", "Select All"},
                                                            {"QShortcut", "Down"}};
    for (const auto& [Context, Source] : European) {
        const QString Expected = QtFileText(File, Context, Source);
        // The two differ, so that the test tells which one answers.
        EXPECT_NE(Expected, QtFileText(QStringLiteral("qtbase_pt_BR"), Context, Source)) << Source;
        EXPECT_EQ(QtText(Context, Source), Expected) << Source;
    }
    // qt_pt_PT has no standard buttons: those come from the Brazilian file, not in English.
    ASSERT_TRUE(QtFileText(File, "QPlatformTheme", "Cancel").isEmpty());
    const QString Brazilian = QtFileText(QStringLiteral("qtbase_pt_BR"), "QPlatformTheme", "Cancel");
    ASSERT_FALSE(Brazilian.isEmpty());
    EXPECT_EQ(QtText("QPlatformTheme", "Cancel"), Brazilian);
    ApplyLanguage(QStringLiteral("en"));
    EXPECT_EQ(QtText("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}

TEST_F(Language, TheLanguageMenuEndsTheSettingsMenuAndMarksTheLanguageInPlace) {
    StartWindows();
    const QList<QAction*> Items = fZRV->mSettings->actions();
    ASSERT_FALSE(Items.isEmpty());
    EXPECT_EQ(Items.back()->menu(), fZRV->mSettingsLanguage);
    EXPECT_EQ(fZRV->mSettingsLanguage->title(), "&Language");
    QStringList Names;
    for (QAction* Item : fZRV->mSettingsLanguage->actions()) {
        Names << Item->text();
    }
    QStringList Expected;
    for (const QString& Code : ProgramLanguages()) {
        Expected << LanguageName(Code);
    }
    EXPECT_EQ(Names, Expected);
    EXPECT_EQ(Names.mid(0, 5),
              (QStringList{"English", "Deutsch", "Fran\u00e7ais", "Espa\u00f1ol", "Portugu\u00eas"}));
    EXPECT_TRUE(LanguageItem("en")->isChecked());
    LanguageItem("fr")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentLanguage(), "fr");
    EXPECT_TRUE(LanguageItem("fr")->isChecked());
    EXPECT_FALSE(LanguageItem("en")->isChecked());
}

TEST_F(Language, AChangeOfLanguageKeepsTheInputsTheRunAndItsState) {
    StartWindows();
    FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
    fZRV->edName2->setText(QStringLiteral("adder"));
    Click(fZRV->btStart);
    ASSERT_EQ(fZRV->RunControl(), TRunControl::Running);
    // The ticks are called directly instead of waited for, so the year is known: the first shows
    // year 0, the second brings edSimT to 1.
    fZRV->tiLVTimer(); // year 0: populations only
    fZRV->tiLVTimer();
    const QString Year = fZRV->edSimT->text();
    ASSERT_EQ(Year, "1");
    QStringList Before;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Before << fZRV->InputEdit(static_cast<TInputField>(i))->text();
    }
    // The round starts with English, already in place, and goes on from language to language
    // without a reset. Every step is compared with the same Before, so a loss at one switch shows
    // there and later.
    for (const QString& Code : ProgramLanguages()) {
        SwitchLanguage(Code);
        QStringList After;
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            After << fZRV->InputEdit(static_cast<TInputField>(i))->text();
        }
        EXPECT_EQ(After, Before) << Code.toStdString();
        EXPECT_EQ(fZRV->edSimT->text(), Year) << Code.toStdString();
        EXPECT_EQ(fZRV->RunControl(), TRunControl::Running) << Code.toStdString();
        // RunControl alone would not reveal a run whose timer had stopped.
        EXPECT_TRUE(fZRV->tiLV->isActive()) << Code.toStdString();
    }
}

TEST_F(Language, TranslatedHelpFilesAreFoundBesideTheEnglishOnesAndEnglishFillsTheGaps) {
    WriteFile(QStringLiteral("help.txt"), "English help");
    WriteFile(QStringLiteral("zrv.txt"), "English u0 and v0");
    ASSERT_TRUE(QDir(WorkDir.path()).mkdir(QStringLiteral("de")));
    WriteFile(QStringLiteral("de/help.txt"), "Deutsche Hilfe");
    StartWindows();
    EXPECT_EQ(HelpTextFor(HelpHelp), "English help");
    SwitchLanguage(QStringLiteral("de"));
    EXPECT_EQ(HelpTextFor(HelpHelp), "Deutsche Hilfe");
    // No German zrv.txt: the English one, with its replacements.
    EXPECT_EQ(HelpTextFor(HelpLV), "English u\u2080 and v\u2080");
    // French has no folder at all, whereas German has one that lacks a single file; both fall back
    // to English.
    SwitchLanguage(QStringLiteral("fr"));
    EXPECT_EQ(HelpTextFor(HelpHelp), "English help");
}

TEST_F(Language, TheAboutBoxReadsItsTranslationAndSpeaksEnglishWithoutOne) {
    ASSERT_TRUE(QDir(WorkDir.path()).mkdir(QStringLiteral("es")));
    // The bytes are UTF-8: C3 B3 is one letter, the accented o expected below.
    WriteFile(QStringLiteral("es/about.txt"), "Simulaci\xC3\xB3n\nVersi\xC3\xB3n 1.0\n");
    StartWindows();
    SwitchLanguage(QStringLiteral("es"));
    fZRV->mHelpAbout->trigger();
    SwitchLanguage(QStringLiteral("pt"));
    fZRV->mHelpAbout->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 2u);
    // The file's "\n" comes out as "\r\n", and the line break at its end is dropped.
    EXPECT_EQ(Dialogs.Messages[0].Text, "Simulaci\u00f3n\r\nVersi\u00f3n 1.0");
    EXPECT_TRUE(Dialogs.Messages[1].Text.startsWith("Biology simulation:\r\n"));
}

TEST_F(Language, TheSamplesNamesComeFromTheTranslationAndAnAbsentSpeciesStaysAbsent) {
    ASSERT_TRUE(QDir(WorkDir.path()).mkdir(QStringLiteral("de")));
    // A translation that names species 1 of sample 2, which the sample leaves out.
    WriteFile(QStringLiteral("de/samples.ini"), "[Sample2]\nSpecies1=Maus\nSpecies2=Schlange\n"
                                                "[Sample7]\nSpecies1=Maus\nSpecies3=Falke\n");
    // Switched before the windows start, so that the sample loaded at start already takes its
    // names from the translation.
    SwitchLanguage(QStringLiteral("de"));
    StartWindows();
    // Sample 7 at start: species 2 has no translation and keeps its English name.
    EXPECT_EQ(fZRV->edName1->text(), "Maus");
    EXPECT_EQ(fZRV->edName2->text(), "snake");
    EXPECT_EQ(fZRV->edName3->text(), "Falke");
    // The translated name reaches the parameter set as well as the input field.
    EXPECT_EQ(fZRV->CurrentParameters().Name1, "Maus");
    fZRV->LoadSample(2);
    // Species1 is empty in the English sample 2, which marks the species as absent, so "Maus" from
    // the translation is not used.
    EXPECT_EQ(fZRV->edName1->text(), "");
    EXPECT_EQ(fZRV->edName2->text(), "Schlange");
    SwitchLanguage(QStringLiteral("en"));
    // Loaded again because a switch by itself leaves the input fields as they are; the names are
    // chosen when a sample is loaded.
    fZRV->LoadSample(7);
    EXPECT_EQ(fZRV->edName1->text(), "mouse");
}

// The seven rates' captions keep the design's font in every language: a caption too long for the
// room takes a smaller one, and the column of rates then reads unevenly.
TEST_F(Language, EveryRatesCaptionKeepsTheDesignsFont) {
    StartWindows();
    const auto RateCaptions = [] {
        std::vector<QLabel*> Captions;
        for (QLabel* Label :
             fZRV->centralwidget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (QRegularExpression(QStringLiteral("\\([a-g]\\)$")).match(Label->text()).hasMatch()) {
                Captions.push_back(Label);
            }
        }
        return Captions;
    };
    ASSERT_EQ(RateCaptions().size(), 7U);
    const int Design = RateCaptions().front()->font().pixelSize();
    for (const char* Code : {"de", "fr", "es", "pt", "en"}) {
        SwitchLanguage(QLatin1String(Code));
        for (QLabel* Caption : RateCaptions()) {
            EXPECT_EQ(Caption->font().pixelSize(), Design) << Code << ": " << Caption->text().toStdString();
        }
    }
}
