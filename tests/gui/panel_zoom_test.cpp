// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan in the phase plane's and the sweep window's pictures on their real widgets: the
// wheel, a drag, a rectangle with Shift and the keys change the view of the panel under the mouse
// as they say, Home and "Reset zoom" give the whole picture back pixel for pixel, and a new
// computation shows it whole; the ticks, the marks, the read-out under the cursor, the click on a
// swept value, the SVG file and the CSV export follow the view.
#include "common/window_probe.h"
#include "gui_fixture.h"
#include "window_waits.h"

#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "frame/cursor_overlay.h"
#include "frame/picture_frame.h"
#include "plot/locale_number_text.h"
#include "plot/phase_plot.h"
#include "plot/phase_test_runs.h"
#include "plot/plot_colours.h"
#include "plot/sweep_plot.h"
#include "windows/zrv_graph.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <cmath>

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QSize PhaseSize(1140, 560), SweepSize(900, 520);

// The part of a plot rectangle that zooms, from its left to its right and its top to its bottom edge.
QRect ZoomArea(const TPlotRect& Rect) {
    return QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
}
QRect ZoomArea(const QRect& Plot) {
    return ZoomArea(TPlotRect{Plot.left(), Plot.right(), Plot.top(), Plot.bottom()});
}

// Input events on a picture frame, as the mouse gives them.
class TMouseOnPicture {
public:
    explicit TMouseOnPicture(TPictureFrame*& Frame) : Frame(Frame) {}
    void Wheel(const QPointF& Where, int Notches) const {
        QWheelEvent Event(Where, Frame->mapToGlobal(Where), QPoint(), QPoint(0, 120 * Notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Frame, &Event);
    }
    void Mouse(QEvent::Type Type, const QPointF& Where, Qt::MouseButton Button, Qt::MouseButtons Held,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier) const {
        QMouseEvent Event(Type, Where, Frame->mapToGlobal(Where), Button, Held, Modifiers);
        QApplication::sendEvent(Frame, &Event);
    }
    void Move(const QPointF& Where) const { Mouse(QEvent::MouseMove, Where, Qt::NoButton, Qt::NoButton); }
    void Drag(const QPointF& From, const QPointF& To,
              Qt::KeyboardModifiers Modifiers = Qt::NoModifier) const {
        Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, (From + To) / 2, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton, Modifiers);
    }

private:
    TPictureFrame*& Frame;
};

// The point at fractions (X, Y) of Area from its left and its bottom.
QPointF At(const QRect& Area, double X, double Y) {
    return {Area.left() + X * Area.width(), Area.top() + Area.height() - Y * Area.height()};
}

// The column of fraction Fraction of a whole axis across Area in View's part of it.
double ColumnInView(const QRect& Area, const TPictureView& View, double Fraction) {
    return Area.left() + (Fraction - View.Left) / (View.Right - View.Left) * Area.width();
}
double RowInView(const QRect& Area, const TPictureView& View, double Fraction) {
    return Area.top() + Area.height() - (Fraction - View.Bottom) / (View.Top - View.Bottom) * Area.height();
}

// The texts of an SVG file.
QStringList SvgTexts(const QString& Path) {
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Path.toStdString();
    QXmlStreamReader Reader(&File);
    QStringList Texts;
    while (!Reader.atEnd()) {
        if (Reader.readNext() == QXmlStreamReader::StartElement && Reader.name() == QLatin1String("text")) {
            Texts << Reader.readElementText().trimmed();
        }
    }
    return Texts;
}

void RunSweep(const QString& From, const QString& To, const QString& Count, bool Logarithmic = false) {
    fSweepWindow->coInput->setCurrentText(QStringLiteral("g"));
    fSweepWindow->edFrom->setText(From);
    fSweepWindow->edTo->setText(To);
    fSweepWindow->edCount->setText(Count);
    (Logarithmic ? fSweepWindow->rbLogarithmic : fSweepWindow->rbLinear)->setChecked(true);
    QTest::mouseClick(fSweepWindow->btRun, Qt::LeftButton);
    WaitForSweep();
}

// The pictures that zoom, each in one of its zoom areas.
enum class TPicture { PhaseLeft, PhaseRight, Sweep, TornadoMiddle };

struct TZoomCase {
    const char* Name;
    TPicture Picture;
    std::size_t Area;  // the zoom area acted in
    std::size_t Areas; // how many the picture has
    bool Vertical;     // whether its vertical axis zooms too
};

void PrintTo(const TZoomCase& Case, std::ostream* Stream) {
    *Stream << Case.Name;
}

class PanelZoom : public TGuiTest, public ::testing::WithParamInterface<TZoomCase> {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
        if (IsPhase()) {
            Click(fZRV->btGraph);
            fZRVG->mPhasePlane->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fPhaseWindow));
            Frame = fPhaseWindow->imPhase;
            const std::vector<TPhasePanel> Panels =
                PhasePanels(fZRV->CurrentParameters(), ComputeRun(fZRV->CurrentParameters()), 1140, 560);
            ASSERT_EQ(Panels.size(), 2u);
            Area = ZoomArea(Panels[GetParam().Area].Plot);
        } else {
            fZRV->mAnalysisSweep->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(fSweepWindow));
            Frame = fSweepWindow->imSweep;
            Compute();
            if (GetParam().Picture == TPicture::Sweep) {
                Area = ZoomArea(SweepAxes(SweepSize, TWindowProbe::ShownSweep(fSweepWindow)).Rect);
            } else {
                Area = ZoomArea(
                    TornadoPanels(SweepSize, TWindowProbe::ShownTornado(fSweepWindow))[GetParam().Area].Rect);
            }
        }
        ASSERT_EQ(Frame->ZoomAreaCount(), GetParam().Areas);
        Whole = Frame->Picture();
    }
    bool IsPhase() const {
        return GetParam().Picture == TPicture::PhaseLeft || GetParam().Picture == TPicture::PhaseRight;
    }
    // What the case computes anew: the phase plane's run, the sweep, the sensitivity run.
    void Compute() {
        if (IsPhase()) {
            fPhaseWindow->ShowRun(fZRV->CurrentParameters(), ComputeRun(fZRV->CurrentParameters()));
        } else if (GetParam().Picture == TPicture::Sweep) {
            RunSweep(QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
        } else {
            QTest::mouseClick(fSweepWindow->btSensitivity, Qt::LeftButton);
            WaitForSweep();
        }
    }
    QAction* ResetZoom() const { return IsPhase() ? fPhaseWindow->mResetZoom : fSweepWindow->mResetZoom; }
    const TPictureView& View() const { return Frame->View(GetParam().Area); }
    // Every other area shows its whole picture.
    void ExpectOthersWhole() const {
        for (std::size_t i = 0; i < Frame->ZoomAreaCount(); ++i) {
            if (i != GetParam().Area) {
                EXPECT_TRUE(Frame->View(i).IsWhole()) << "area " << i;
            }
        }
    }
    QPointF At(double X, double Y) const { return ::At(Area, X, Y); }

    TPictureFrame* Frame = nullptr;
    TMouseOnPicture Mouse{Frame};
    QRect Area;
    QImage Whole;
};

TEST_P(PanelZoom, TheWheelZoomsTheAreaUnderTheCursorAboutIt) {
    ASSERT_TRUE(Frame->ViewIsWhole());
    Mouse.Wheel(At(0.25, 0.5), 1);
    EXPECT_NEAR(View().Right - View().Left, 1 / 1.25, 1e-12);
    // The value under the cursor stays under it.
    EXPECT_NEAR(View().Left + 0.25 * (View().Right - View().Left), 0.25, 1e-12);
    EXPECT_NEAR(View().Top - View().Bottom, GetParam().Vertical ? 1 / 1.25 : 1, 1e-12);
    ExpectOthersWhole();
    EXPECT_NE(Frame->Picture(), Whole);
    Mouse.Wheel(At(0.25, 0.5), -1);
    EXPECT_TRUE(Frame->ViewIsWhole());
    EXPECT_EQ(Frame->Picture(), Whole);
}

TEST_P(PanelZoom, ARectangleWithShiftZoomsIntoItAndADragPans) {
    Mouse.Drag(At(0.25, 0.25), At(0.5, 0.75), Qt::ShiftModifier);
    EXPECT_NEAR(View().Left, 0.25, 0.003);
    EXPECT_NEAR(View().Right, 0.5, 0.003);
    EXPECT_NEAR(View().Bottom, GetParam().Vertical ? 0.25 : 0, 0.003);
    EXPECT_NEAR(View().Top, GetParam().Vertical ? 0.75 : 1, 0.003);
    ExpectOthersWhole();
    // The picture follows the mouse: dragged a tenth of the area to the left, higher values show.
    const TPictureView Before = View();
    Mouse.Drag(At(0.5, 0.5), At(0.4, 0.5));
    EXPECT_NEAR(View().Left - Before.Left, 0.1 * (Before.Right - Before.Left), 0.003);
    EXPECT_DOUBLE_EQ(View().Bottom, Before.Bottom);
    if (GetParam().Vertical) {
        // Dragged up a tenth, lower values show.
        const TPictureView Raised = View();
        Mouse.Drag(At(0.5, 0.4), At(0.5, 0.5));
        EXPECT_NEAR(View().Bottom - Raised.Bottom, -0.1 * (Raised.Top - Raised.Bottom), 0.003);
        EXPECT_DOUBLE_EQ(View().Left, Raised.Left);
    }
}

TEST_P(PanelZoom, TheKeysActOnTheAreaLastPointedAtAndHomeOrResetZoomShowTheWhole) {
    Mouse.Move(At(0.5, 0.5));
    Frame->setFocus();
    QTest::keyClick(Frame, Qt::Key_Plus);
    EXPECT_NEAR(View().Right - View().Left, 0.8, 1e-12);
    EXPECT_NEAR(View().Left, 0.1, 1e-12);
    ExpectOthersWhole();
    QTest::keyClick(Frame, Qt::Key_Right);
    EXPECT_NEAR(View().Left, 0.18, 1e-12);
    QTest::keyClick(Frame, Qt::Key_Up);
    EXPECT_NEAR(View().Bottom, GetParam().Vertical ? 0.18 : 0, 1e-12);
    QTest::keyClick(Frame, Qt::Key_Home);
    EXPECT_TRUE(Frame->ViewIsWhole());
    EXPECT_EQ(Frame->Picture(), Whole);
    QTest::keyClick(Frame, Qt::Key_Plus);
    ASSERT_FALSE(Frame->ViewIsWhole());
    ResetZoom()->trigger();
    EXPECT_TRUE(Frame->ViewIsWhole());
    EXPECT_EQ(Frame->Picture(), Whole);
}

TEST_P(PanelZoom, ANewComputationShowsTheWholePicture) {
    Mouse.Wheel(At(0.5, 0.5), 3);
    ASSERT_FALSE(Frame->ViewIsWhole());
    Compute();
    EXPECT_TRUE(Frame->ViewIsWhole());
    EXPECT_EQ(Frame->ZoomAreaCount(), GetParam().Areas);
    EXPECT_EQ(Frame->Picture(), Whole);
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelZoom,
                         ::testing::Values(TZoomCase{"PhaseLeft", TPicture::PhaseLeft, 0, 2, true},
                                           TZoomCase{"PhaseRight", TPicture::PhaseRight, 1, 2, true},
                                           TZoomCase{"Sweep", TPicture::Sweep, 0, 1, true},
                                           TZoomCase{"TornadoMiddle", TPicture::TornadoMiddle, 1, 3, false}),
                         [](const ::testing::TestParamInfo<TZoomCase>& Info) { return Info.param.Name; });

// The two-species cycle, whose equilibrium N* = c/d = 25, P* = a/b = 10 is marked with a cross.
class PhaseZoom : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        fPhaseWindow->ShowRun(Parameters, Run);
        Frame = fPhaseWindow->imPhase;
        Panel = PhasePanels(Parameters, Run, 1140, 560).front();
        Area = ZoomArea(Panel.Plot);
    }
    // The pixel of a value pair in the view shown.
    QPoint Shown(double N, double P) const {
        const TPictureView& View = Frame->View();
        return {static_cast<int>(std::lround(ColumnInView(Area, View, N / Panel.XMaximum))),
                static_cast<int>(std::lround(RowInView(Area, View, P / Panel.YMaximum)))};
    }
    QPointF Whole(double N, double P) const { return At(Area, N / Panel.XMaximum, P / Panel.YMaximum); }
    QImage Picture() const { return TWindowProbe::ShownPicture(fPhaseWindow).scaled(PhaseSize); }

    const TModelParameters Parameters = TwoSpecies();
    const TTrajectory Run = ComputeRun(Parameters);
    TPhasePanel Panel;
    QRect Area;
    TPictureFrame* Frame = nullptr;
    TMouseOnPicture Mouse{Frame};
};

// Zoomed to the prey from 22 to 30 and the predator from 8 to 12, the cross stands where the view
// puts 25 and 10, and 25 is a round tick under it.
TEST_F(PhaseZoom, TheEquilibriumMarkAndTheTicksFollowTheView) {
    Mouse.Drag(Whole(22, 8), Whole(30, 12), Qt::ShiftModifier);
    ASSERT_NEAR(Frame->View().Left * Panel.XMaximum, 22, 0.1);
    ASSERT_NEAR(Frame->View().Top * Panel.YMaximum, 12, 0.1);
    const QImage Shown = Picture();
    const QPoint Cross = this->Shown(25, 10);
    for (const QPoint Arm : {QPoint(0, 0), QPoint(-4, 0), QPoint(4, 0), QPoint(0, -4), QPoint(0, 4)}) {
        EXPECT_EQ(Shown.pixel(Cross + Arm), Black) << Arm.x() << "," << Arm.y();
    }
    EXPECT_EQ(Shown.pixel(Cross.x(), Panel.Plot.bottom() + 3), Black);
    // The dashed line P = a/b stays on the cross's row, across the zoomed panel.
    int Dashes = 0;
    for (int x = Panel.Plot.left() + 1; x < Panel.Plot.right(); ++x) {
        Dashes += Shown.pixel(x, Cross.y()) != qRgb(255, 255, 255);
    }
    EXPECT_GT(Dashes, Panel.Plot.width() / 4);
    // The whole panel had no tick there, nor its cross.
    const QImage WholePicture = [this] {
        Frame->ResetView();
        return Picture();
    }();
    EXPECT_NE(WholePicture.pixel(Cross.x(), Panel.Plot.bottom() + 3), Black);
}

// Zoomed far into a stretch of the orbit, the cursor on a sample's place there reads that sample,
// which the whole panel has elsewhere; over a part of the panel with no point of the orbit in it,
// nothing is read.
TEST_F(PhaseZoom, TheReadOutFollowsTheView) {
    const std::size_t Sample = Run.T.size() / 3;
    const QPointF Place = Whole(Run.N[Sample], Run.P[Sample]);
    Mouse.Drag(Place - QPointF(20, 20), Place + QPointF(20, 20), Qt::ShiftModifier);
    ASSERT_LT(Frame->View().Right - Frame->View().Left, 0.1);
    const QPoint Zoomed = Shown(Run.N[Sample], Run.P[Sample]);
    Mouse.Move(Zoomed);
    const std::optional<QPoint>& Ring = TWindowProbe::CursorMark(fPhaseWindow).ShownRing();
    ASSERT_TRUE(Ring);
    EXPECT_LE((*Ring - Zoomed).manhattanLength(), 1);
    EXPECT_EQ(fPhaseWindow->stCursor->text(), CursorRichText(Parameters, Run, Sample));
    // Where the view puts the sample, the whole panel has another point of the orbit.
    Frame->ResetView();
    Mouse.Move(Zoomed);
    EXPECT_NE(fPhaseWindow->stCursor->text(), CursorRichText(Parameters, Run, Sample));
    // The top right corner of the panel: the prey is largest where the predator is at a/b.
    Mouse.Drag(At(Area, 0.8, 0.8), At(Area, 1, 1), Qt::ShiftModifier);
    ASSERT_FALSE(Frame->ViewIsWhole());
    Mouse.Move(At(Area, 0.5, 0.5));
    EXPECT_TRUE(fPhaseWindow->stCursor->text().isEmpty());
    EXPECT_FALSE(TWindowProbe::CursorMark(fPhaseWindow).ShownRing());
}

// An SVG file of the zoomed picture carries the zoomed ticks' numbers.
TEST_F(PhaseZoom, TheSvgFileShowsTheView) {
    Mouse.Drag(Whole(22, 8), Whole(30, 12), Qt::ShiftModifier);
    const QString Path = WorkDir.filePath(QStringLiteral("zoomed.svg"));
    Dialogs.FileAnswers.push_back(Path);
    fPhaseWindow->mSaveSvg->trigger();
    const QStringList Texts = SvgTexts(Path);
    EXPECT_TRUE(Texts.contains(QStringLiteral("23"))) << Texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Texts.contains(QStringLiteral("11"))) << Texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Texts.contains(QStringLiteral("50"))) << Texts.join(QLatin1Char('|')).toStdString();
}

class SweepZoom : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
        fZRV->mAnalysisSweep->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fSweepWindow));
        Frame = fSweepWindow->imSweep;
    }
    TSweepAxes Axes() const { return SweepAxes(SweepSize, TWindowProbe::ShownSweep(fSweepWindow)); }
    QRect Area() const { return ZoomArea(Axes().Rect); }
    QImage Picture() const { return TWindowProbe::ShownPicture(fSweepWindow).scaled(SweepSize); }
    // The column the view puts a swept value in, on a linear or logarithmic axis.
    int ColumnOf(double Value) const {
        const TSweepAxes Whole = Axes();
        const auto Scaled = [&](double v) { return Whole.LogarithmicX ? std::log10(v) : v; };
        const double Fraction =
            (Scaled(Value) - Scaled(Whole.XMinimum)) / (Scaled(Whole.XMaximum) - Scaled(Whole.XMinimum));
        return static_cast<int>(std::lround(ColumnInView(Area(), Frame->View(), Fraction)));
    }
    TPictureFrame* Frame = nullptr;
    TMouseOnPicture Mouse{Frame};
};

// g from 0.005 to 0.03 in 6 values, zoomed to 0.0095 .. 0.0205: round ticks of a finer step than the
// whole axis has, the runs of 0.01, 0.015 and 0.02 at the view's columns, a click there choosing
// the value under it, and a CSV file of those three values.
TEST_F(SweepZoom, TicksRunsClicksAndTheExportFollowTheView) {
    RunSweep(QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
    const auto Fraction = [](double g) { return (g - 0.005) / 0.025; };
    Mouse.Drag(At(Area(), Fraction(0.0095), 0), At(Area(), Fraction(0.0205), 1), Qt::ShiftModifier);
    ASSERT_NEAR(Frame->View().Left, Fraction(0.0095), 0.002);
    ASSERT_TRUE(Frame->View().Bottom == 0 && Frame->View().Top == 1);
    const QImage Shown = Picture();
    const int Bottom = Axes().Rect.Bottom;
    for (const double Tick : {0.01, 0.012, 0.014, 0.016, 0.018, 0.02}) {
        EXPECT_EQ(Shown.pixel(ColumnOf(Tick), Bottom + 5), Black) << Tick;
    }
    EXPECT_NE(Shown.pixel(ColumnOf(0.015), Bottom + 5), Black);
    // Each run's species stand beside the value's column: the middle one on it.
    const TSweepPicture& Sweep = TWindowProbe::ShownSweep(fSweepWindow);
    const TSweepAxes Zoomed = SweepAxesInView(SweepSize, Sweep, Frame->View());
    const int Top = SweepY(Zoomed, Sweep.Summaries[2].Species[1].LateMaximum),
              Foot = SweepY(Zoomed, Sweep.Summaries[2].Species[1].LateMinimum);
    EXPECT_EQ(Shown.pixel(ColumnOf(0.015), (Top + Foot) / 2), SpeciesColour(1).rgb());

    const QString Before = fZRV->edG->text();
    QTest::mouseClick(Frame, Qt::LeftButton, {}, QPoint(ColumnOf(0.015) + 2, 200));
    EXPECT_EQ(fZRV->edG->text(), LocaleNumberText(0.015));
    EXPECT_NE(Before, fZRV->edG->text());

    const QString Path = WorkDir.filePath(QStringLiteral("zoomed.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fSweepWindow->mExportData->trigger();
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QStringList Rows;
    for (const QByteArray& Line : File.readAll().split('\n')) {
        if (!Line.isEmpty() && Line[0] >= '0' && Line[0] <= '9') {
            Rows << QString::fromLatin1(Line.split(',').front());
        }
    }
    const std::vector<double>& Values = TWindowProbe::ShownSweep(fSweepWindow).Values;
    ASSERT_EQ(Rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Rows[i].toDouble(), Values[i + 1]) << Rows[i].toStdString();
    }
}

// A drag pans and chooses nothing: only a click puts a value into the main window.
TEST_F(SweepZoom, ADragPansWithoutChoosingAValue) {
    RunSweep(QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
    QTest::keyClick(Frame, Qt::Key_Plus);
    const QString Before = fZRV->edG->text();
    const double Left = Frame->View().Left;
    // Pressed over g = 0.0135, nearest to 0.015, and dragged to the right: lower values show.
    Mouse.Drag(At(Area(), 0.3, 0.5), At(Area(), 0.5, 0.5));
    EXPECT_LT(Frame->View().Left, Left);
    EXPECT_EQ(fZRV->edG->text(), Before);
}

// Logarithmic axes stay logarithmic when zoomed: g from 0.001 to 0.1 shown from 10^-2.64 to 10^-1.36
// is ticked at 0.005, 0.01 and 0.02, a factor of two apart at equal distances; the populations
// ticked at powers of ten at the rows their logarithms give.
TEST_F(SweepZoom, LogarithmicAxesStayLogarithmic) {
    fSweepWindow->cbLogPopulation->setChecked(true);
    RunSweep(QStringLiteral("0.001"), QStringLiteral("0.1"), QStringLiteral("30"), true);
    Mouse.Move(At(Area(), 0.5, 0.5));
    Frame->setFocus();
    QTest::keyClick(Frame, Qt::Key_Plus);
    QTest::keyClick(Frame, Qt::Key_Plus);
    ASSERT_NEAR(Frame->View().Left, 0.18, 1e-12);
    const QImage Shown = Picture();
    const int Bottom = Axes().Rect.Bottom;
    for (const double Tick : {0.005, 0.01, 0.02}) {
        EXPECT_EQ(Shown.pixel(ColumnOf(Tick), Bottom + 5), Black) << Tick;
    }
    EXPECT_NEAR(ColumnOf(0.02) - ColumnOf(0.01), ColumnOf(0.01) - ColumnOf(0.005), 1);
    const TSweepAxes Whole = Axes();
    const double Low = std::log10(Whole.YMinimum), High = std::log10(Whole.YMaximum);
    const TPictureView& View = Frame->View();
    int Powers = 0;
    for (int Decade = static_cast<int>(Low); Decade <= static_cast<int>(High); ++Decade) {
        const double Fraction = (Decade - Low) / (High - Low);
        if (Fraction < View.Bottom || Fraction > View.Top) {
            continue;
        }
        const int Row = static_cast<int>(std::lround(RowInView(Area(), View, Fraction)));
        EXPECT_EQ(Shown.pixel(Whole.Rect.Left - 3, Row), Black) << "10^" << Decade;
        ++Powers;
    }
    EXPECT_GE(Powers, 2);
    // Another population scale is shown whole.
    fSweepWindow->cbLogPopulation->setChecked(false);
    EXPECT_TRUE(Frame->ViewIsWhole());
}

// The tornado chart zooms each panel's bar axis only: its zero line moves to the view's column and
// the rates' rows stay.
TEST_F(SweepZoom, TheTornadoZoomsTheBarAxisOfThePanelUnderTheMouse) {
    QTest::mouseClick(fSweepWindow->btSensitivity, Qt::LeftButton);
    WaitForSweep();
    const auto Panels = TornadoPanels(SweepSize, TWindowProbe::ShownTornado(fSweepWindow));
    const QRect First = ZoomArea(Panels[0].Rect);
    Mouse.Drag(At(First, 0.4, 0.2), At(First, 0.8, 0.9), Qt::ShiftModifier);
    const TPictureView& View = Frame->View(0);
    ASSERT_NEAR(View.Left, 0.4, 0.01);
    ASSERT_TRUE(View.Bottom == 0 && View.Top == 1);
    const QImage Shown = Picture();
    const int Zero = static_cast<int>(std::lround(ColumnInView(First, View, 0.5)));
    EXPECT_EQ(Shown.pixel(Zero, Panels[0].Rect.Bottom - 2), Black);
    EXPECT_NE(Shown.pixel(TornadoX(Panels[0], 0), Panels[0].Rect.Bottom - 2), Black);
}

} // namespace
