// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in each of the four translations: each label, button, check box, menu item and
// window title shows its translation, fits its widget and runs into no neighbour; back in English
// every window is as it was.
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
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

#include <map>

namespace {

std::vector<QWidget*> Windows() {
    return {fZRV,         fZRVG,         fZRVS,           fZRVH,      fPhaseWindow, fExploreWindow,
            fSweepWindow, fChanceWindow, fAccuracyWindow, fFitWindow, fTableWindow};
}

// A text the program translates: a letter and a small one in a row once the mnemonic mark is gone.
// Symbols ("t", "ΔN", "&a"), numbers and empty texts are the same in every language.
bool IsWords(const QString& Text) {
    static const QRegularExpression Letters(QStringLiteral("\\p{L}\\p{Ll}"));
    return QString(Text).remove(QLatin1Char('&')).contains(Letters);
}

// Everything that shows a text of its own, with that text, in a fixed order.
struct TShown {
    QObject* Owner;
    QString Text;
    QString Context; // the window class whose translations hold the text
};

std::vector<TShown> ShownTexts() {
    std::vector<TShown> Shown;
    for (QWidget* Window : Windows()) {
        const QString Context = QString::fromLatin1(Window->metaObject()->className());
        Shown.push_back({Window, Window->windowTitle(), Context});
        for (QLabel* Label : Window->findChildren<QLabel*>()) {
            Shown.push_back({Label, Label->text(), Context});
        }
        for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
            Shown.push_back({Button, Button->text(), Context});
        }
        for (QAction* Action : Window->findChildren<QAction*>()) {
            if (!Action->isSeparator()) {
                Shown.push_back({Action, Action->text(), Context});
            }
        }
        for (QMenu* Menu : Window->findChildren<QMenu*>()) {
            Shown.push_back({Menu, Menu->title(), Context});
        }
    }
    return Shown;
}

// The captions windows fill in, as their translations hold them.
const char* const FilledCaptions[] = {"%1 of species %2%3", "Show run %1 in the habitat"};

// The language names of the Language menu are each in their own language, whatever is in place.
bool IsLanguageName(QObject* Owner) {
    return Owner->objectName().startsWith(QStringLiteral("mSettingsLanguage_"));
}

// A widget's name, or for one without a name its class and its text.
QString Described(QWidget* Widget) {
    if (!Widget->objectName().isEmpty()) {
        return Widget->objectName();
    }
    QString Text;
    if (auto* Label = qobject_cast<QLabel*>(Widget)) {
        Text = Label->text();
    } else if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) {
        Text = Button->text();
    }
    return QString::fromLatin1(Widget->metaObject()->className()) + QLatin1String(" \"") + Text +
           QLatin1Char('"');
}

// The widgets a child of Parent overlaps, as pairs of names.
std::set<std::pair<QString, QString>> Overlaps(QWidget* Parent) {
    std::set<std::pair<QString, QString>> Pairs;
    const QList<QWidget*> Children = Parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* Label : Children) {
        if (!qobject_cast<QLabel*>(Label) && !qobject_cast<QAbstractButton*>(Label)) {
            continue;
        }
        for (QWidget* Other : Children) {
            if (Other != Label && !Other->isHidden() && !Label->isHidden() &&
                Label->geometry().intersects(Other->geometry())) {
                Pairs.insert({Described(Label), Described(Other)});
            }
        }
    }
    return Pairs;
}

struct TGeometry {
    QRect Geometry;
    QString Text;
};

std::map<QObject*, TGeometry> Snapshot() {
    std::map<QObject*, TGeometry> Result;
    for (const TShown& Shown : ShownTexts()) {
        auto* Widget = qobject_cast<QWidget*>(Shown.Owner);
        Result[Shown.Owner] = {Widget ? Widget->geometry() : QRect(), Shown.Text};
    }
    return Result;
}

} // namespace

class TranslatedWindows : public TGuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"),
                  "[Sample7]\nSpecies1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
                  "n0=150\np0=20\nq0=10\na=0.6\nb=0.015\nc=0.4\nd=0.004\ne=0.02\n"
                  "f=0.8\ng=0.02\ntime=50\n");
        StartWindows();
        ASSERT_TRUE(Program.load(QStringLiteral(":/i18n/zorvane_") + GetParam()));
    }
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }
    QTranslator Program;
};

TEST_P(TranslatedWindows, EveryTextShowsItsTranslation) {
    const std::vector<TShown> English = ShownTexts();
    SwitchLanguage(QString::fromLatin1(GetParam()));
    const std::vector<TShown> Translated = ShownTexts();
    ASSERT_EQ(Translated.size(), English.size());
    int Checked = 0;
    for (std::size_t i = 0; i < English.size(); ++i) {
        const TShown& Before = English[i];
        if (!IsWords(Before.Text) || IsLanguageName(Before.Owner)) {
            EXPECT_EQ(Translated[i].Text.toStdString(), Before.Text.toStdString());
            continue;
        }
        // The translation the language's file holds for it, empty where it has none: under the
        // window's class, or for the picture commands under the context they share.
        const QByteArray Source = Before.Text.toUtf8();
        QString Expected = Program.translate(Before.Context.toLatin1().constData(), Source.constData());
        if (Expected.isEmpty() && Before.Owner->property("EnglishCaption").isValid()) {
            Expected = Program.translate("PictureCommands", Source.constData());
        }
        // A caption the window fills in from a text with markers: the translated text, filled in alike.
        for (const char* Template : FilledCaptions) {
            // Markers side by side take their values lazily: the texts join up the same.
            QStringList Pieces;
            for (const QString& Piece :
                 QString::fromUtf8(Template).split(QRegularExpression(QStringLiteral("%\\d")))) {
                Pieces << QRegularExpression::escape(Piece);
            }
            const QString Pattern = Pieces.join(QStringLiteral("(.*?)"));
            const QRegularExpressionMatch Match =
                QRegularExpression(QLatin1Char('^') + Pattern + QLatin1Char('$')).match(Before.Text);
            if (Expected.isEmpty() && Match.hasMatch()) {
                Expected = Program.translate(Before.Context.toLatin1().constData(), Template);
                for (int k = 1; k <= Match.lastCapturedIndex() && !Expected.isEmpty(); ++k) {
                    Expected = Expected.arg(Match.captured(k));
                }
            }
        }
        EXPECT_FALSE(Expected.isEmpty()) << Before.Context.toStdString() << ": " << Before.Text.toStdString();
        EXPECT_EQ(Translated[i].Text.toStdString(), Expected.toStdString())
            << Before.Owner->objectName().toStdString();
        ++Checked;
    }
    // The main window alone has some sixty texts: a test that finds few has lost the windows.
    EXPECT_GT(Checked, 100);
}

// As in English, each menu title and each item of a menu has a mnemonic letter of its own.
TEST_P(TranslatedWindows, EveryMenuTitleAndItemHasItsOwnMnemonic) {
    SwitchLanguage(QString::fromLatin1(GetParam()));
    const auto MnemonicOf = [](const QString& Text) {
        const qsizetype Mark = Text.indexOf(QLatin1Char('&'));
        return Mark >= 0 && Mark + 1 < Text.size() ? Text[Mark + 1].toLower() : QChar();
    };
    QSet<QChar> Titles;
    for (QAction* Title : fZRV->menuBar()->actions()) {
        const QChar Letter = MnemonicOf(Title->text());
        EXPECT_FALSE(Letter.isNull() || Titles.contains(Letter)) << Title->text().toStdString();
        Titles.insert(Letter);
        QSet<QChar> Letters;
        for (QAction* Item : Title->menu()->actions()) {
            if (Item->isSeparator()) {
                continue;
            }
            const QChar ItemLetter = MnemonicOf(Item->text());
            EXPECT_FALSE(ItemLetter.isNull() || Letters.contains(ItemLetter)) << Item->text().toStdString();
            Letters.insert(ItemLetter);
        }
    }
}

namespace {

using TOverlaps = std::map<QWidget*, std::set<std::pair<QString, QString>>>;

TOverlaps EveryOverlap() {
    TOverlaps Result;
    for (QWidget* Window : Windows()) {
        for (QWidget* Parent : Window->findChildren<QWidget*>()) {
            Result[Parent] = Overlaps(Parent);
        }
    }
    return Result;
}

// A widget showing a text lies whole inside its parent: a part beyond the parent's edge is cut off
// (inside a scroll area that is the scrolled content, so the part stays within reach).
void ExpectInsideItsParent(QWidget* Widget) {
    QWidget* Parent = Widget->parentWidget();
    if (Widget->isHidden() || Parent == nullptr || Widget->isWindow()) {
        return;
    }
    const QRect Place = Widget->geometry();
    EXPECT_TRUE(Parent->rect().contains(Place))
        << Widget->objectName().toStdString() << " at " << Place.x() << "," << Place.y() << " "
        << Place.width() << "x" << Place.height() << " beyond " << Parent->objectName().toStdString()
        << " of " << Parent->width() << "x" << Parent->height();
}

void ExpectTextsFit(TOverlaps& EnglishOverlaps) {
    for (QWidget* Window : Windows()) {
        // The window, frame and all, stays on the screen, as the screen fit placed it.
        const QRect Available = Window->screen()->availableGeometry();
        EXPECT_TRUE(Available.contains(Window->frameGeometry()))
            << Window->objectName().toStdString() << " " << Window->width() << "x" << Window->height()
            << " beyond the screen's " << Available.width() << "x" << Available.height();
        for (QLabel* Label : Window->findChildren<QLabel*>()) {
            if (!Label->pixmap().isNull() || Label->text().isEmpty()) {
                continue;
            }
            ExpectInsideItsParent(Label);
            if (Label->wordWrap()) {
                // Its lines at its width, all of them within its height.
                const QMargins Margins = Label->contentsMargins();
                const int Needed = Label->heightForWidth(Label->width()) - Margins.top() - Margins.bottom();
                EXPECT_LE(Needed, Label->contentsRect().height())
                    << Label->objectName().toStdString() << ": " << Label->text().toStdString();
                continue;
            }
            const int Width =
                Label->fontMetrics().horizontalAdvance(QString(Label->text()).remove(QLatin1Char('&')));
            EXPECT_LE(Width, Label->contentsRect().width())
                << Label->objectName().toStdString() << ": " << Label->text().toStdString();
        }
        for (QAbstractButton* Button : Window->findChildren<QAbstractButton*>()) {
            if (Button->text().isEmpty()) {
                continue;
            }
            ExpectInsideItsParent(Button);
            // A push button's text, margin and frame, as the style measures them; for a radio button
            // or a check box its own measure of text, mark and spacing (a push button's own measure
            // holds a minimum width as well, which a caption need not fill).
            const int Needed =
                qobject_cast<QPushButton*>(Button)
                    ? Button->fontMetrics().horizontalAdvance(
                          QString(Button->text()).remove(QLatin1Char('&'))) +
                          Button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, Button) +
                          2 * Button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Button)
                    : Button->sizeHint().width();
            EXPECT_LE(Needed, Button->width())
                << Button->objectName().toStdString() << ": " << Button->text().toStdString();
        }
        for (QGroupBox* Box : Window->findChildren<QGroupBox*>()) {
            // The title with the room the style gives it beside the frame's corners.
            const int Needed =
                Box->fontMetrics().horizontalAdvance(QString(Box->title()).remove(QLatin1Char('&'))) +
                2 * Box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Box);
            EXPECT_LE(Needed, Box->width())
                << Box->objectName().toStdString() << ": " << Box->title().toStdString();
        }
        for (QComboBox* Box : Window->findChildren<QComboBox*>()) {
            for (int i = 0; i < Box->count(); ++i) {
                // The item's text, in the room the box's frame and arrow leave for it.
                QStyleOptionComboBox Option;
                Option.initFrom(Box);
                const QRect Room = Box->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                                QStyle::SC_ComboBoxEditField, Box);
                EXPECT_LE(Box->fontMetrics().horizontalAdvance(Box->itemText(i)), Room.width())
                    << Box->objectName().toStdString() << ": " << Box->itemText(i).toStdString();
            }
        }
        for (QHeaderView* Header : Window->findChildren<QHeaderView*>()) {
            if (Header->orientation() != Qt::Horizontal || Header->isHidden()) {
                continue;
            }
            for (int i = 0; i < Header->count(); ++i) {
                const QString Text = Header->model()->headerData(i, Qt::Horizontal).toString();
                const int Margin = Header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header);
                EXPECT_LE(Header->fontMetrics().horizontalAdvance(Text) + 2 * Margin, Header->sectionSize(i))
                    << Header->parentWidget()->objectName().toStdString() << ": " << Text.toStdString();
            }
        }
        for (QWidget* Parent : Window->findChildren<QWidget*>()) {
            for (const auto& Pair : Overlaps(Parent)) {
                EXPECT_TRUE(EnglishOverlaps[Parent].count(Pair))
                    << Pair.first.toStdString() << " runs into " << Pair.second.toStdString() << " in "
                    << Window->objectName().toStdString();
            }
        }
    }
}

void ShowWindows() {
    // Shown, as the user sees them: the windows that lay out their controls do so when shown.
    for (QWidget* Window : Windows()) {
        Window->show();
    }
    QCoreApplication::processEvents();
}

} // namespace

TEST_P(TranslatedWindows, EveryTextFitsItsWidgetAndRunsIntoNoNeighbour) {
    TOverlaps EnglishOverlaps = EveryOverlap();
    SwitchLanguage(QString::fromLatin1(GetParam()));
    ShowWindows();
    ExpectTextsFit(EnglishOverlaps);
}

// The same in windows already open when the language changes, which lay their controls out anew.
TEST_P(TranslatedWindows, EveryTextFitsInWindowsOpenAtTheChange) {
    ShowWindows();
    TOverlaps EnglishOverlaps = EveryOverlap();
    SwitchLanguage(QString::fromLatin1(GetParam()));
    ExpectTextsFit(EnglishOverlaps);
}

TEST_P(TranslatedWindows, BackInEnglishEveryWindowIsAsItWas) {
    for (QWidget* Window : Windows()) {
        Window->show();
    }
    QCoreApplication::processEvents();
    const std::map<QObject*, TGeometry> Before = Snapshot();
    SwitchLanguage(QString::fromLatin1(GetParam()));
    SwitchLanguage(QStringLiteral("en"));
    const std::map<QObject*, TGeometry> After = Snapshot();
    ASSERT_EQ(After.size(), Before.size());
    for (const auto& [Owner, Shown] : Before) {
        EXPECT_EQ(After.at(Owner).Text, Shown.Text) << Owner->objectName().toStdString();
        // The menu bar's hidden overflow button keeps the place of the bar's first layout until the
        // bar is laid out anew, as a script with taller lines (Chinese) makes it; hidden, it has no
        // place on the screen to keep.
        const auto* Widget = qobject_cast<const QWidget*>(Owner);
        if (Widget && Widget->isHidden() && Owner->objectName() == QLatin1String("qt_menubar_ext_button")) {
            continue;
        }
        const QRect& Now = After.at(Owner).Geometry;
        EXPECT_TRUE(Now == Shown.Geometry)
            << Owner->objectName().toStdString() << " \"" << Shown.Text.toStdString() << "\" at " << Now.x()
            << "," << Now.y() << " " << Now.width() << "x" << Now.height() << ", was " << Shown.Geometry.x()
            << "," << Shown.Geometry.y() << " " << Shown.Geometry.width() << "x" << Shown.Geometry.height();
    }
}

namespace {

std::string ParamName(const ::testing::TestParamInfo<const char*>& Info) {
    return std::string(Info.param);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindows, ::testing::ValuesIn(TranslatedLanguageCodes()),
                         ParamName);
// The same languages on the small screens, where the windows scroll, and at a screen scale of 2; the
// test command runs these on their screens (tests/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(SmallScreenLanguages, TranslatedWindows,
                         ::testing::ValuesIn(TranslatedLanguageCodes()), ParamName);
INSTANTIATE_TEST_SUITE_P(Scale2Languages, TranslatedWindows, ::testing::ValuesIn(TranslatedLanguageCodes()),
                         ParamName);
