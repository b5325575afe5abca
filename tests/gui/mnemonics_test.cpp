// SPDX-License-Identifier: GPL-3.0-or-later
// In every language, Alt and a letter reaches one control: within one window no two labels,
// buttons, group boxes or menu bar titles share a mnemonic letter, nor do two items of one menu.
// Qt gives a letter two controls share to each in turn, so a clash takes a second key press at best
// and looks like a wrong jump at worst.
#include "gui_fixture.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "analysis/table_window.h"
#include "frame/language.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<QWidget*> Windows() {
    return {fZRV,         fZRVG,         fZRVS,           fZRVH,      fPhaseWindow, fExploreWindow,
            fSweepWindow, fChanceWindow, fAccuracyWindow, fFitWindow, fTableWindow};
}

// The letter of a text's mnemonic, lower case, or an empty text; "&&" is an ampersand, not a mark.
QString MnemonicLetter(const QString& Text) {
    const QKeySequence Key = QKeySequence::mnemonic(Text);
    if (Key.isEmpty()) {
        return QString();
    }
    return QKeySequence(Key[0].key()).toString(QKeySequence::PortableText).toLower();
}

// The texts that carry a mnemonic in one scope, by letter.
using TScope = std::map<QString, QStringList>;

void Add(TScope& Scope, const QString& Text) {
    const QString Letter = MnemonicLetter(Text);
    if (!Letter.isEmpty()) {
        Scope[Letter] << Text;
    }
}

// The window's own controls with the titles of its menu bar: what Alt and a letter reaches there.
TScope WindowScope(QWidget* Window) {
    TScope Scope;
    const auto InWindow = [Window](QWidget* Widget) { return Widget->window() == Window; };
    for (QLabel* Label : Window->findChildren<QLabel*>()) {
        if (InWindow(Label) && Label->textFormat() != Qt::RichText) {
            Add(Scope, Label->text());
        }
    }
    for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
        if (InWindow(Button)) {
            Add(Scope, Button->text());
        }
    }
    for (QGroupBox* Box : Window->findChildren<QGroupBox*>()) {
        if (InWindow(Box)) {
            Add(Scope, Box->title());
        }
    }
    for (QMenuBar* Bar : Window->findChildren<QMenuBar*>()) {
        if (InWindow(Bar)) {
            for (QAction* Title : Bar->actions()) {
                Add(Scope, Title->text());
            }
        }
    }
    return Scope;
}

// Every scope of every window: the window itself and each of its menus, named for the report.
std::map<std::string, TScope> EveryScope() {
    std::map<std::string, TScope> Scopes;
    for (QWidget* Window : Windows()) {
        const std::string Name = Window->objectName().toStdString();
        Scopes[Name] = WindowScope(Window);
        int Unnamed = 0;
        for (QMenu* Menu : Window->findChildren<QMenu*>()) {
            TScope Items;
            for (QAction* Item : Menu->actions()) {
                if (!Item->isSeparator()) {
                    Add(Items, Item->text());
                }
            }
            const QString MenuName =
                Menu->objectName().isEmpty() ? QStringLiteral("menu %1").arg(++Unnamed) : Menu->objectName();
            Scopes[Name + " > " + MenuName.toStdString()] = Items;
        }
    }
    return Scopes;
}

// How many texts with a mnemonic the scopes hold, and each clash as "scope: letter: texts".
struct TFindings {
    int Marked = 0;
    std::vector<std::string> Clashes;
};

TFindings Findings() {
    TFindings Result;
    for (const auto& [Name, Scope] : EveryScope()) {
        for (const auto& [Letter, Texts] : Scope) {
            Result.Marked += static_cast<int>(Texts.size());
            if (Texts.size() > 1) {
                Result.Clashes.push_back(Name + ": " + Letter.toStdString() + ": " +
                                         Texts.join(QStringLiteral(" / ")).toStdString());
            }
        }
    }
    return Result;
}

} // namespace

TEST(MnemonicLetter, IsTheLetterAfterTheMarkInLowerCase) {
    EXPECT_EQ(MnemonicLetter(QStringLiteral("&Durée")), QStringLiteral("d"));
    EXPECT_EQ(MnemonicLetter(QStringLiteral("D&urée")), QStringLiteral("u"));
    EXPECT_EQ(MnemonicLetter(QStringLiteral("&d")), QStringLiteral("d"));
    EXPECT_EQ(MnemonicLetter(QStringLiteral("Ü&ber")), QStringLiteral("b"));
    EXPECT_EQ(MnemonicLetter(QStringLiteral("&Äpfel")), QStringLiteral("ä"));
    EXPECT_EQ(MnemonicLetter(QStringLiteral("Mice && snakes")), QString());
    EXPECT_EQ(MnemonicLetter(QStringLiteral("Close")), QString());
}

class TMnemonicWindows : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"),
                  "[Sample7]\nSpecies1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
                  "n0=150\np0=20\nq0=10\na=0.6\nb=0.015\nc=0.4\nd=0.004\ne=0.02\n"
                  "f=0.8\ng=0.02\ntime=50\n");
        StartWindows();
    }
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }
};

class Mnemonics : public TMnemonicWindows, public ::testing::WithParamInterface<const char*> {};
class MnemonicClash : public TMnemonicWindows {};

TEST_P(Mnemonics, NoTwoControlsOfOneWindowOrItemsOfOneMenuShareALetter) {
    SwitchLanguage(QString::fromLatin1(GetParam()));
    for (QWidget* Window : Windows()) {
        Window->show();
    }
    QCoreApplication::processEvents();
    const TFindings Found = Findings();
    for (const std::string& Clash : Found.Clashes) {
        ADD_FAILURE() << GetParam() << ": " << Clash;
    }
    // The main window's menus alone mark some thirty texts: a walk that finds few has lost them.
    EXPECT_GT(Found.Marked, 50);
}

// A clash is found where one is: two texts of the sweep window given the same letter.
TEST_F(MnemonicClash, ASharedLetterIsFound) {
    const QList<QLabel*> Labels = fSweepWindow->findChildren<QLabel*>();
    QList<QLabel*> Marked;
    for (QLabel* Label : Labels) {
        if (!MnemonicLetter(Label->text()).isEmpty()) {
            Marked << Label;
        }
    }
    ASSERT_GE(Marked.size(), 2);
    ASSERT_TRUE(Findings().Clashes.empty());
    Marked[1]->setText(QLatin1Char('&') + MnemonicLetter(Marked[0]->text()).toUpper() + QStringLiteral("x"));
    const TFindings Found = Findings();
    ASSERT_EQ(Found.Clashes.size(), 1u);
    EXPECT_NE(Found.Clashes[0].find(fSweepWindow->objectName().toStdString()), std::string::npos);
}

namespace {

std::string ParamName(const ::testing::TestParamInfo<const char*>& Info) {
    return std::string(Info.param);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, Mnemonics, ::testing::ValuesIn(LanguageCodes()), ParamName);
