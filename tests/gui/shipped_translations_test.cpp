// SPDX-License-Identifier: GPL-3.0-or-later
// The translated data files as shipped: the help texts in the viewer of their language, the About
// text, and the samples' names, which must be the names the program's own translations give, so
// that the picture sets' names swap in every language.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "frame/help_text.h"
#include "frame/language.h"
#include "frame/model_texts.h"
#include "model/ini_reader.h"
#include "model/sample_file.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QXmlStreamReader>

#include <vector>

namespace {

// Every language but English, from the program's one list.
const QStringList Translations = ProgramLanguages().mid(1);

// A quotation as the language's help texts mark it: German „…“, Polish „…”, Chinese, Dutch and Turkish
// “…”, Japanese 「…」, the others « … ».
QRegularExpression QuotePattern(const QString& Language) {
    if (Language == QLatin1String("de")) {
        return QRegularExpression(QString::fromUtf8("\u201e(.*?)\u201c"));
    }
    if (Language == QLatin1String("pl")) {
        return QRegularExpression(QString::fromUtf8("\u201e(.*?)\u201d"));
    }
    if (Language == QLatin1String("zh") || Language == QLatin1String("nl") ||
        Language == QLatin1String("tr")) {
        return QRegularExpression(QString::fromUtf8("\u201c(.*?)\u201d"));
    }
    if (Language == QLatin1String("ja")) {
        return QRegularExpression(QString::fromUtf8("\u300c(.*?)\u300d"));
    }
    return QRegularExpression(QString::fromUtf8("\u00ab ?(.*?) ?\u00bb"));
}

QString DataPath(const QString& Name) {
    return QStringLiteral(ZRV_DATA_DIR "/") + Name;
}

// The texts of one translation file, without the & of mnemonics: a text with %1, %2 ... as a
// pattern those may fill, a text without them as itself. Texts with fewer than three letters
// besides their placeholders ("%1: %2") would fit almost any phrase and are left out.
class TTranslationTexts {
public:
    explicit TTranslationTexts(const QString& Language) {
        QFile File(QStringLiteral(ZRV_DATA_DIR "/../translations/zorvane_") + Language + ".ts");
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << File.fileName().toStdString();
        QXmlStreamReader Reader(&File);
        while (!Reader.atEnd()) {
            if (Reader.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (Reader.name() == QLatin1String("source")) {
                Add(Reader.readElementText(), English);
            } else if (Reader.name() == QLatin1String("translation")) {
                Add(Reader.readElementText(), Translated);
            }
        }
        EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
    }
    bool IsEnglish(const QString& Phrase) const { return English.Holds(Phrase); }
    bool IsTranslated(const QString& Phrase) const { return Translated.Holds(Phrase); }
    qsizetype EnglishCount() const { return English.Plain.size() + English.Patterns.size(); }

private:
    struct TTexts {
        QSet<QString> Plain;
        std::vector<QRegularExpression> Patterns;
        bool Holds(const QString& Phrase) const {
            if (Plain.contains(Phrase)) {
                return true;
            }
            for (const QRegularExpression& Pattern : Patterns) {
                if (Pattern.match(Phrase).hasMatch()) {
                    return true;
                }
            }
            return false;
        }
    };
    static void Add(QString Text, TTexts& Texts) {
        Text.remove(QLatin1Char('&'));
        static const QRegularExpression Placeholder(QStringLiteral("%\\d+"));
        if (!Text.contains(Placeholder)) {
            Texts.Plain.insert(Text);
            return;
        }
        if (QString(Text).remove(Placeholder).count(QRegularExpression(QStringLiteral("\\p{L}"))) < 3) {
            return;
        }
        QString Pattern = QRegularExpression::escape(Text);
        Pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d+")), QStringLiteral(".+"));
        Texts.Patterns.emplace_back(QRegularExpression::anchoredPattern(Pattern));
    }
    TTexts English, Translated;
};

} // namespace

// The shipped data files in the working directory, the translations in their folders beside them.
class ShippedTranslations : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        for (const QString& Language : QStringList{""} + Translations) {
            if (!Language.isEmpty()) {
                ASSERT_TRUE(QDir(WorkDir.path()).mkpath(Language));
            }
            for (const char* Name : {"samples.ini", "zrv.txt", "lv3.txt", "help.txt", "about.txt"}) {
                const QString Relative =
                    Language.isEmpty() ? QString::fromLatin1(Name) : Language + "/" + Name;
                QFile Source(DataPath(Relative));
                if (Source.open(QIODevice::ReadOnly)) {
                    WriteFile(Relative, Source.readAll());
                }
            }
        }
        StartWindows();
    }
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }
};

TEST_F(ShippedTranslations, EveryLanguageHasItsAboutTextAndSampleNames) {
    for (const QString& Language : Translations) {
        EXPECT_TRUE(QFile::exists(DataPath(Language + "/about.txt"))) << Language.toStdString();
        EXPECT_TRUE(QFile::exists(DataPath(Language + "/samples.ini"))) << Language.toStdString();
    }
}

// Each translated help file shows in the viewer with its replacements made and every line whole.
TEST_F(ShippedTranslations, TranslatedHelpFilesFitTheViewerWithTheirReplacements) {
    const std::pair<const THelpCommand*, QStringList> Commands[] = {
        {&HelpLV, {"u0", "v0"}}, {&HelpLV3, {"x0", "y0", "z0"}}, {&HelpHelp, {}}};
    int Shown = 0;
    for (const QString& Language : Translations) {
        ApplyLanguage(Language);
        for (const auto& [Command, Patterns] : Commands) {
            if (!QFile::exists(DataPath(Language + "/" + Command->FileName))) {
                continue;
            }
            ++Shown;
            // The translation, not the English file.
            const QString Text = HelpTextFor(*Command);
            EXPECT_NE(Text.left(200), ReadHelpFile(WorkDir.filePath(Command->FileName)).left(200));
            for (const QString& Pattern : Patterns) {
                EXPECT_TRUE(Text.contains(Pattern[0] + QString::fromUtf8("\u2080")))
                    << Language.toStdString() << " " << Command->FileName << " " << Pattern.toStdString();
            }
            fZRVH->ShowText(Text);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVH));
            QPlainTextEdit* Memo = fZRVH->memoHelp;
            EXPECT_FALSE(Memo->horizontalScrollBar()->isVisible());
            for (QTextBlock Block = Memo->document()->begin(); Block.isValid(); Block = Block.next()) {
                Memo->document()->documentLayout()->blockBoundingRect(Block);
                EXPECT_EQ(Block.layout()->lineCount(), 1)
                    << Language.toStdString() << " " << Command->FileName << ": "
                    << Block.text().toStdString();
            }
        }
    }
    EXPECT_GE(Shown, 2);
}

// A help file quotes the windows' texts as its language's windows show them: a quoted English text
// that the translation file translates is one the help file has not caught up with.
TEST_F(ShippedTranslations, TranslatedHelpFilesQuoteNoEnglishTextTheProgramTranslates) {
    for (const QString& Language : Translations) {
        const TTranslationTexts Texts(Language);
        EXPECT_GT(Texts.EnglishCount(), 100) << Language.toStdString();
        const QRegularExpression Quote = QuotePattern(Language);
        int Quoted = 0;
        for (const THelpCommand* Command : {&HelpLV, &HelpLV3, &HelpHelp}) {
            const QString Text = ReadHelpFile(DataPath(Language + "/" + Command->FileName)).simplified();
            for (auto Found = Quote.globalMatch(Text); Found.hasNext(); ++Quoted) {
                const QString Phrase = Found.next().captured(1);
                EXPECT_TRUE(Texts.IsTranslated(Phrase) || !Texts.IsEnglish(Phrase))
                    << Language.toStdString() << " " << Command->FileName << ": " << Phrase.toStdString();
            }
        }
        EXPECT_GT(Quoted, 100) << Language.toStdString();
    }
}

// Keys in a translated help file are named as that language's menus and context menus name them
// ("Strg+Umschalt+K" in German, "Ctrl+Maj+K" in French), never by the English names the program
// does not show there.
TEST_F(ShippedTranslations, TranslatedHelpFilesNameTheKeysAsTheProgramShowsThem) {
    for (const QString& Language : Translations) {
        SwitchLanguage(Language);
        const QString Text = HelpTextFor(HelpHelp);
        const QString Flat = Text.simplified();
        const auto Native = [](const QKeySequence& Key) { return Key.toString(QKeySequence::NativeText); };
        // The list of keys: each of the main window's keys at the start of a line of it.
        const qsizetype Keys =
            Text.lastIndexOf(QRegularExpression(QStringLiteral("\n[^\n]+\n-+\n")),
                             Text.indexOf("\n    " + Native(QKeySequence(Qt::Key_F1)) + " "));
        ASSERT_GE(Keys, 0) << Language.toStdString();
        const QString List = Text.mid(Keys);
        QStringList Listed;
        for (QAction* Menu : fZRV->menuBar()->actions()) {
            for (QAction* Item : Menu->menu()->actions()) {
                if (!Item->shortcut().isEmpty()) {
                    Listed << QRegularExpression::escape(Native(Item->shortcut())) + " +" +
                                  QRegularExpression::escape(Menu->text().remove('&')) + " > \\W{1,2}" +
                                  QRegularExpression::escape(Item->text().remove('&'));
                }
            }
        }
        for (QShortcut* Shortcut : fZRV->findChildren<QShortcut*>()) {
            Listed << QRegularExpression::escape(Native(Shortcut->key())) + " +\\S";
        }
        ASSERT_EQ(Listed.size(), 9) << Language.toStdString();
        for (const QString& Key : Listed) {
            EXPECT_TRUE(List.contains(QRegularExpression("\n    " + Key)))
                << Language.toStdString() << ": " << Key.toStdString();
        }
        // The picture commands with their keys beside them, as the English help gives them.
        int Commands = 0;
        for (QWidget* Image :
             {static_cast<QWidget*>(fZRVG->imGraph), static_cast<QWidget*>(fPhaseWindow->imPhase)}) {
            for (QAction* Command : Image->actions()) {
                if (Command->shortcut().isEmpty()) {
                    continue;
                }
                ++Commands;
                const QString Described = QRegularExpression::escape(Command->text()) + "\\W{0,2} \\(" +
                                          QRegularExpression::escape(Native(Command->shortcut())) + "\\)";
                EXPECT_TRUE(Flat.contains(QRegularExpression(Described)))
                    << Language.toStdString() << ": " << Described.toStdString();
            }
        }
        EXPECT_GE(Commands, 6) << Language.toStdString();
        // No key in the English names where the language has names of its own.
        const std::pair<QKeySequence, const char*> EnglishNames[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_A), "\\bCtrl\\+"},
            {QKeySequence(Qt::SHIFT | Qt::Key_A), "\\bShift\\+"},
            {QKeySequence(Qt::Key_Home), "\\(Home\\)"}};
        for (const auto& [Key, English] : EnglishNames) {
            if (Native(Key) != Key.toString(QKeySequence::PortableText)) {
                EXPECT_FALSE(Flat.contains(QRegularExpression(QString::fromLatin1(English))))
                    << Language.toStdString() << ": " << English << " where the program shows "
                    << Native(Key).toStdString();
            }
        }
    }
}

TEST_F(ShippedTranslations, TheSamplesNamesAreTheProgramsTranslationsOfTheEnglishOnes) {
    const TIniReader English = TIniReader::FromFile(DataPath("samples.ini").toStdString());
    for (const QString& Language : Translations) {
        ApplyLanguage(Language);
        const TIniReader Names = TIniReader::FromFile(DataPath(Language + "/samples.ini").toStdString());
        for (std::int32_t n = 1; n <= 10; ++n) {
            TModelParameters InEnglish, Translated;
            const auto Ignore = [](TInputField, const std::string&) {};
            LoadSampleValues(English, n, '.', InEnglish, Ignore);
            LoadSampleValues(English, n, '.', Translated, Ignore, &Names);
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                const std::string& Name = NameOf(InEnglish, s);
                EXPECT_EQ(NameOf(Translated, s), Name.empty() ? "" : ModelText(Name.c_str()).toStdString())
                    << Language.toStdString() << " sample " << n << " species " << s + 1;
                if (!Name.empty()) {
                    EXPECT_NE(NameOf(Translated, s), Name) << Language.toStdString() << " sample " << n;
                }
            }
        }
    }
}

// Started in German, the main window shows sample 7 with the German names; the About box is German.
TEST_F(ShippedTranslations, AProgramStartedInGermanShowsTheGermanSample) {
    DestroyApplicationWindows();
    ApplyLanguage(QStringLiteral("de"));
    CreateApplicationWindows();
    fZRV->show();
    EXPECT_EQ(fZRV->edName1->text(), "Maus");
    EXPECT_EQ(fZRV->edName2->text(), "Schlange");
    EXPECT_EQ(fZRV->edName3->text(), "Falke");
    fZRV->mHelpAbout->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "\u00dcber \u201eZorvane\u201c");
    EXPECT_TRUE(Dialogs.Messages[0].Text.startsWith("Biologie-Simulation:\r\n"))
        << Dialogs.Messages[0].Text.toStdString();
}
