// SPDX-License-Identifier: GPL-3.0-or-later
// The look settings on the real windows: high contrast read off every widget's palette and off the
// pixels of a focus ring, and the pictures drawn again at each change, back to the very same
// pixels when the settings are off again.
#include "gui_fixture.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "analysis/table_window.h"
#include "common/window_probe.h"
#include "frame/picture_frame.h"
#include "frame/program_look.h"
#include "plot/plot_colours.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <QElapsedTimer>

#include <optional>

namespace {

std::vector<QWidget*> Windows() {
    return {fZRV,         fZRVG,         fZRVS,           fZRVH,      fPhaseWindow, fExploreWindow,
            fSweepWindow, fChanceWindow, fAccuracyWindow, fFitWindow, fTableWindow};
}

struct TTextRoles {
    QPalette::ColorRole Text, Background;
};

// The palette roles a widget writes its text in and on, as the style draws it; none for widgets
// that show no text of their own.
std::optional<TTextRoles> TextRolesOf(const QWidget* Widget) {
    if (qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const QPlainTextEdit*>(Widget) ||
        qobject_cast<const QTextEdit*>(Widget) || qobject_cast<const QAbstractSpinBox*>(Widget) ||
        qobject_cast<const QAbstractItemView*>(Widget)) {
        return TTextRoles{QPalette::Text, QPalette::Base};
    }
    if (qobject_cast<const QComboBox*>(Widget) ||
        (qobject_cast<const QAbstractButton*>(Widget) && !qobject_cast<const QCheckBox*>(Widget) &&
         !qobject_cast<const QRadioButton*>(Widget))) {
        return TTextRoles{QPalette::ButtonText, QPalette::Button};
    }
    if (qobject_cast<const QLabel*>(Widget) || qobject_cast<const QCheckBox*>(Widget) ||
        qobject_cast<const QRadioButton*>(Widget) || qobject_cast<const QGroupBox*>(Widget)) {
        return TTextRoles{QPalette::WindowText, QPalette::Window};
    }
    return std::nullopt;
}

class Look : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }

    void ShowGraphAndPhasePlane() {
        FillInputs(ThreeSpeciesInputs());
        Click(fZRV->btGraph);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
        fZRVG->mPhasePlane->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fPhaseWindow));
    }
};

} // namespace

// Every text of every window, enabled and disabled, in the colours its palette gives it: 4.5 : 1 or
// better. Among them the status row's fields in their green and red, after a run has changed them.
TEST_F(Look, HighContrastGivesEveryTextOfEveryWindowFourAndAHalfToOne) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    fZRV->mSettingsHighContrast->trigger();
    ASSERT_TRUE(fZRV->mSettingsHighContrast->isChecked());
    int Checked = 0;
    for (QWidget* Window : Windows()) {
        Window->show();
        for (QWidget* Widget : Window->findChildren<QWidget*>()) {
            const std::optional<TTextRoles> Roles = TextRolesOf(Widget);
            if (!Roles) {
                continue;
            }
            const QPalette& Palette = Widget->palette();
            for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Disabled}) {
                const QColor Text = Palette.color(Group, Roles->Text);
                const QColor Background = Palette.color(Group, Roles->Background);
                EXPECT_GE(ContrastRatio(Text, Background), 4.5)
                    << Window->objectName().toStdString() << "/" << Widget->objectName().toStdString() << " ("
                    << Widget->metaObject()->className() << ", group " << Group
                    << "): " << Text.name().toStdString() << " on " << Background.name().toStdString();
                ++Checked;
            }
        }
    }
    EXPECT_GT(Checked, 200);
}

// The names in the values under the cursor are written in the pictures' colours on the window's
// own background.
TEST_F(Look, HighContrastGivesTheCursorReadOutsNamesFourAndAHalfToOne) {
    fZRV->mSettingsHighContrast->trigger();
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
    // As the frame reports a move of the mouse over the picture.
    emit fZRVG->imGraph->CursorMoved(QPoint(400, 300));
    const QString Text = fZRVG->stCursor->text();
    const QRegularExpression Colour(QStringLiteral("color:(#[0-9a-f]{6})"));
    int Names = 0;
    for (auto Match = Colour.globalMatch(Text); Match.hasNext(); ++Names) {
        const QColor Name(Match.next().captured(1));
        EXPECT_GE(ContrastRatio(Name, fZRVG->stCursor->palette().color(QPalette::Window)), 4.5)
            << Name.name().toStdString();
    }
    EXPECT_EQ(Names, 3);
    EXPECT_FALSE(Text.contains(clFuchsia.name()));
}

// The focus ring, read off the pixels a focused field has beyond an unfocused one: its colour stands
// at 3 : 1 or better against the window around it.
TEST_F(Look, HighContrastGivesTheFocusRingThreeToOne) {
    fZRV->mSettingsHighContrast->trigger();
    fZRV->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fZRV));
    fZRV->edP0->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == fZRV->edP0; }));
    const QImage Unfocused = fZRV->edN0->grab().toImage();
    fZRV->edN0->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == fZRV->edN0; }));
    const QImage Focused = fZRV->edN0->grab().toImage();
    ASSERT_EQ(Focused.size(), Unfocused.size());
    QMap<QRgb, int> Changed;
    for (int y = 0; y < Focused.height(); ++y) {
        for (int x = 0; x < Focused.width(); ++x) {
            if (Focused.pixel(x, y) != Unfocused.pixel(x, y)) {
                ++Changed[Focused.pixel(x, y)];
            }
        }
    }
    // Leave the text cursor aside: the ring is the colour most of the changed pixels have.
    ASSERT_FALSE(Changed.isEmpty());
    QRgb Ring = Changed.firstKey();
    for (auto It = Changed.cbegin(); It != Changed.cend(); ++It) {
        if (It.value() > Changed[Ring]) {
            Ring = It.key();
        }
    }
    EXPECT_GE(ContrastRatio(QColor(Ring), fZRV->centralwidget->palette().color(QPalette::Window)), 3.0)
        << QColor(Ring).name().toStdString();
}

// Each setting draws the open pictures again in its look; off again, they are the very pixels they
// were, and so is the windows' palette.
TEST_F(Look, EachSettingRedrawsTheOpenPicturesAndOffGivesThemBackPixelForPixel) {
    ShowGraphAndPhasePlane();
    const QImage Graph = fZRVG->ShownPicture();
    const QImage Phase = TWindowProbe::ShownPicture(fPhaseWindow);
    const QPalette Palette = QApplication::palette();
    for (QAction* Item : {fZRV->mSettingsMarks, fZRV->mSettingsHighContrast}) {
        SCOPED_TRACE(Item->objectName().toStdString());
        EXPECT_FALSE(Item->isChecked());
        Item->trigger();
        EXPECT_TRUE(Item->isChecked());
        EXPECT_NE(fZRVG->ShownPicture(), Graph);
        EXPECT_NE(TWindowProbe::ShownPicture(fPhaseWindow), Phase);
        Item->trigger();
        EXPECT_FALSE(Item->isChecked());
        EXPECT_EQ(fZRVG->ShownPicture(), Graph);
        EXPECT_EQ(TWindowProbe::ShownPicture(fPhaseWindow), Phase);
        EXPECT_EQ(QApplication::palette(), Palette);
    }
    EXPECT_EQ(ProgramLook(), TPlotLook{});
}

// Files and printouts take the settings' lines and colours, on white.
TEST_F(Look, HighContrastFilesAreOnWhiteWithTheDarkerColours) {
    fZRV->mSettingsMarks->trigger();
    fZRV->mSettingsHighContrast->trigger();
    ShowGraphAndPhasePlane();
    const QString Path = WorkDir.filePath(QStringLiteral("graph.svg"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mSaveSvg->trigger();
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Svg = File.readAll();
    const TLookScope Scope(ProgramLook());
    EXPECT_TRUE(Svg.contains(SpeciesColour(1).name().toLatin1()));
    EXPECT_FALSE(Svg.contains(clFuchsia.name().toLatin1()));
    EXPECT_TRUE(Svg.contains("stroke-dasharray")) << "the dashes of species 2 and 3";
}

// On a desktop whose palette is dark the pictures are drawn light on dark, their texts readable
// there; back on a light one, as before.
TEST_F(Look, ADarkDesktopPaletteDrawsThePicturesLightOnDark) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    const QImage Light = fZRVG->ShownPicture();
    const QPalette Desktop = QApplication::palette();
    QPalette Dark = Desktop;
    for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Dark.setColor(Group, QPalette::Window, QColor(45, 45, 45));
        Dark.setColor(Group, QPalette::WindowText, QColor(230, 230, 230));
        Dark.setColor(Group, QPalette::Base, QColor(30, 30, 30));
        Dark.setColor(Group, QPalette::Text, QColor(230, 230, 230));
    }
    DestroyApplicationWindows();
    QApplication::setPalette(Dark);
    CreateApplicationWindows();
    EXPECT_TRUE(ProgramLook().Dark);
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    const QImage Shown = fZRVG->ShownPicture();
    {
        const TLookScope Scope(ProgramLook());
        EXPECT_EQ(Shown.pixelColor(2, Shown.height() - 2), Paper());
        EXPECT_LT(Paper().lightnessF(), 0.2);
        for (const TTextColour& Colour : PictureTextColours(ProgramLook())) {
            EXPECT_GE(ContrastRatio(Colour.Text, Colour.Background), 4.5) << Colour.Role.toStdString();
        }
        // The names and curves in the light colours of the dark look.
        for (std::size_t s = 0; s < 3; ++s) {
            int Count = 0;
            for (int y = 0; y < Shown.height(); ++y) {
                for (int x = 0; x < Shown.width(); ++x) {
                    Count += Shown.pixelColor(x, y) == SpeciesColour(s);
                }
            }
            EXPECT_GT(Count, 500) << s;
        }
    }
    DestroyApplicationWindows();
    QApplication::setPalette(Desktop);
    CreateApplicationWindows();
    EXPECT_FALSE(ProgramLook().Dark);
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    EXPECT_EQ(fZRVG->ShownPicture(), Light);
}

namespace {

// Until Window's computation has reached it, at most a minute.
void WaitForResult(const TAnalysisWindow* Window) {
    QElapsedTimer Clock;
    Clock.start();
    while (Window->Busy() && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

int CountColour(const QImage& Image, const QColor& Colour) {
    int Count = 0;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            Count += Image.pixelColor(x, y) == Colour;
        }
    }
    return Count;
}

} // namespace

// Every picture of a run: the graph, the phase plane, the exploration, the sweep, the chance runs
// and the accuracy. Each takes the marks (a picture of its own) and high contrast (not one pixel
// in the usual fuchsia or red left), and with both off again each is the very picture it was.
TEST_F(Look, EveryPictureTakesBothSettingsAndGivesThemBack) {
    ShowGraphAndPhasePlane();
    fZRV->mAnalysisExplore->trigger();
    fZRV->mAnalysisSweep->trigger();
    Click(fSweepWindow->btRun);
    fZRV->mAnalysisChance->trigger();
    Click(fChanceWindow->btRun);
    fZRV->mAnalysisAccuracy->trigger();
    const std::vector<QWidget*> Shown = {fZRVG,        fPhaseWindow,  fExploreWindow,
                                         fSweepWindow, fChanceWindow, fAccuracyWindow};
    for (const TAnalysisWindow* Window :
         {static_cast<TAnalysisWindow*>(fExploreWindow), static_cast<TAnalysisWindow*>(fSweepWindow),
          static_cast<TAnalysisWindow*>(fChanceWindow), static_cast<TAnalysisWindow*>(fAccuracyWindow)}) {
        WaitForResult(Window);
    }
    std::vector<TPictureFrame*> Frames;
    for (QWidget* Window : Shown) {
        const QList<TPictureFrame*> Found = Window->findChildren<TPictureFrame*>();
        ASSERT_FALSE(Found.isEmpty()) << Window->objectName().toStdString();
        Frames.insert(Frames.end(), Found.begin(), Found.end());
    }
    std::vector<QImage> Plain;
    for (const TPictureFrame* Frame : Frames) {
        Plain.push_back(Frame->Picture());
        // Drawn in the usual colours before: the check below can fail.
        EXPECT_GT(CountColour(Plain.back(), clFuchsia) + CountColour(Plain.back(), clRed), 0)
            << Frame->objectName().toStdString();
    }
    fZRV->mSettingsMarks->trigger();
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        EXPECT_NE(Frames[i]->Picture(), Plain[i]) << "marks: " << Frames[i]->objectName().toStdString();
    }
    fZRV->mSettingsMarks->trigger();
    fZRV->mSettingsHighContrast->trigger();
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        const QImage& Picture = Frames[i]->Picture();
        EXPECT_EQ(CountColour(Picture, clFuchsia), 0) << Frames[i]->objectName().toStdString();
        EXPECT_EQ(CountColour(Picture, clRed), 0) << Frames[i]->objectName().toStdString();
    }
    fZRV->mSettingsHighContrast->trigger();
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        EXPECT_EQ(Frames[i]->Picture(), Plain[i]) << "off again: " << Frames[i]->objectName().toStdString();
    }
}
