// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom and pan in the time-series pictures of the analysis windows (exploration, chance, accuracy,
// fit and its residuals), on the real widgets: the wheel, a drag, a rectangle with Shift, the keys and
// "Reset zoom" change the view as they say; the time axis' round ticks follow the view, in every
// panel that shares it, and so do the saved SVG files and the CSV exports; at the whole view the
// picture is the one the window always drew, and a new computation shows the whole picture again.
#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "common/window_probe.h"
#include "frame/picture_frame.h"
#include "gui_fixture.h"
#include "plot/accuracy_plot.h"
#include "plot/chance_plot.h"
#include "windows/zrv_graph.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QSvgRenderer>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

enum class TZoomWindow { Explore, Chance, Accuracy, Fit, Residuals };

struct TZoomCase {
    const char* Name;
    TZoomWindow Window;
    // A time the time axis ticks once "+" has zoomed to the middle 80 % of the period, and whose place
    // there the whole picture leaves without a tick.
    double TickTime;
};

std::ostream& operator<<(std::ostream& Out, const TZoomCase& Case) {
    return Out << Case.Name;
}

const char* const Pelts = "# pelts, thousands\nYear,Hare,Lynx\n1900,30,4\n1901,47.2,6.1\n1902,70.2,9.8\n"
                          "1903,77.4,35.2\n1904,36.3,59.4\n1905,20.6,41.7\n1906,18.1,19\n1907,21.4,13\n"
                          "1908,22,8.3\n1909,25.4,9.1\n1910,27.1,7.4\n";

// The fit window's two pictures and their plot rectangles.
constexpr QSize FitPictureSize(620, 300), ResidualPictureSize(620, 200);
constexpr TPlotRect FitPlot{70, 560, 60, 260}, ResidualPlot{70, 560, 30, 170};

// Clearly darker than the paper: a black line, or one that a drawn file spreads over two pixels.
bool Dark(QRgb Pixel) {
    return qGray(Pixel) < 160;
}

// Whether a tick stands at column X (one pixel either way, as rounding places it) just below the
// time axis at Bottom.
bool TickAt(const QImage& Picture, double X, int Bottom) {
    const int Column = static_cast<int>(std::lround(X));
    for (int x = Column - 1; x <= Column + 1; ++x) {
        if (Dark(Picture.pixel(x, Bottom + 4))) {
            return true;
        }
    }
    return false;
}

void WaitWhile(const std::function<bool()>& Busy) {
    QElapsedTimer Clock;
    Clock.start();
    while (Busy() && Clock.elapsed() < 60000) {
        QTest::qWait(2);
    }
    ASSERT_FALSE(Busy());
}

class AnalysisZoom : public TGuiTest, public ::testing::WithParamInterface<TZoomCase> {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        Open();
        Whole = Shown();
        ASSERT_TRUE(View().IsWhole());
    }

    TZoomWindow Window() const { return GetParam().Window; }

    void Open() {
        switch (Window()) {
        case TZoomWindow::Explore:
            FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
            fZRV->mAnalysisExplore->trigger();
            WaitWhile([] { return TWindowProbe::RunPending(fExploreWindow); });
            break;
        case TZoomWindow::Chance:
            FillInputs({QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon"),
                        QStringLiteral("150"), QStringLiteral("20"), QStringLiteral("10"),
                        QStringLiteral("0.6"), QStringLiteral("0.015"), QStringLiteral("0.4"),
                        QStringLiteral("0.004"), QStringLiteral("0.02"), QStringLiteral("0.8"),
                        QStringLiteral("0.02"), QStringLiteral("50")});
            fZRV->mAnalysisChance->trigger();
            Type(fChanceWindow->edRuns, QStringLiteral("20"));
            Type(fChanceWindow->edSeed, QStringLiteral("4"));
            Recompute();
            break;
        case TZoomWindow::Accuracy:
            FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
            Recompute();
            break;
        case TZoomWindow::Fit:
        case TZoomWindow::Residuals:
            FillInputs({QStringLiteral("Hare"), QStringLiteral("Lynx"), QStringLiteral("wolf"),
                        QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0.5"),
                        QStringLiteral("0.02"), QStringLiteral("0.9"), QStringLiteral("0.03"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("20")});
            OpenPelts();
            fZRVG->mFitObservations->trigger();
            ASSERT_TRUE(fFitWindow->isVisible());
            Recompute();
            break;
        }
    }

    void OpenPelts() {
        const QString Path = QDir(WorkDir.path()).filePath(QStringLiteral("pelts.csv"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Pelts);
        File.close();
        Dialogs.OpenAnswers.push_back(Path);
        fZRV->mAnalysisOpenObservations->trigger();
        ASSERT_TRUE(fZRVG->ShownObservations().has_value());
        Dialogs.Messages.clear();
    }

    // The same computation again, as the window's own command starts it.
    void Recompute() {
        switch (Window()) {
        case TZoomWindow::Explore: {
            // A step of a slider and back: two new runs, the second of the values at opening.
            QSlider* Slider = fExploreWindow->Slider(TInputField::A);
            const int Opening = Slider->value();
            Slider->setValue(Opening + 1);
            WaitWhile([] { return TWindowProbe::RunPending(fExploreWindow); });
            Slider->setValue(Opening);
            WaitWhile([] { return TWindowProbe::RunPending(fExploreWindow); });
            break;
        }
        case TZoomWindow::Chance:
            Click(fChanceWindow->btRun);
            WaitWhile([] { return fChanceWindow->Busy(); });
            ASSERT_NE(TWindowProbe::ShownResults(fChanceWindow), nullptr);
            break;
        case TZoomWindow::Accuracy:
            fZRV->mAnalysisAccuracy->trigger();
            WaitWhile([] { return fAccuracyWindow->Busy(); });
            ASSERT_TRUE(TWindowProbe::HasResult(fAccuracyWindow));
            break;
        case TZoomWindow::Fit:
        case TZoomWindow::Residuals:
            Click(fFitWindow->btRun);
            WaitWhile([] { return fFitWindow->Busy(); });
            ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
            break;
        }
    }

    TPictureFrame* Frame() const {
        switch (Window()) {
        case TZoomWindow::Explore:
            return fExploreWindow->imExplore;
        case TZoomWindow::Chance:
            return fChanceWindow->imChance;
        case TZoomWindow::Accuracy:
            return fAccuracyWindow->imAccuracy;
        case TZoomWindow::Fit:
            return fFitWindow->imFit;
        case TZoomWindow::Residuals:
            return fFitWindow->imResiduals;
        }
        return nullptr;
    }
    QAction* ResetZoom() const {
        switch (Window()) {
        case TZoomWindow::Explore:
            return fExploreWindow->mResetZoom;
        case TZoomWindow::Chance:
            return fChanceWindow->mResetZoom;
        case TZoomWindow::Accuracy:
            return fAccuracyWindow->mResetZoom;
        case TZoomWindow::Fit:
            return fFitWindow->mResetFitZoom;
        case TZoomWindow::Residuals:
            return fFitWindow->mResetResidualZoom;
        }
        return nullptr;
    }
    // The panel the zoom works on, then every panel whose time axis follows it.
    std::vector<TPlotRect> Panels() const {
        switch (Window()) {
        case TZoomWindow::Explore:
            return {GraphPlot};
        case TZoomWindow::Chance:
            return {ChanceRunsRect(Frame()->PictureSize()), ChanceFractionRect(Frame()->PictureSize())};
        case TZoomWindow::Accuracy: {
            const TAccuracyPanels Both =
                AccuracyPanels(Frame()->PictureSize(), TWindowProbe::ShownResult(fAccuracyWindow));
            return {Both.Curves, Both.Difference};
        }
        case TZoomWindow::Fit:
            return {FitPlot};
        case TZoomWindow::Residuals:
            return {ResidualPlot};
        }
        return {};
    }
    double Years() const {
        switch (Window()) {
        case TZoomWindow::Chance:
            return 50;
        case TZoomWindow::Fit:
        case TZoomWindow::Residuals:
            return 10;
        default:
            return 20;
        }
    }

    const TPictureView& View() const { return Frame()->View(); }
    // The picture shown, in logical pixels.
    QImage Shown() const { return Frame()->Picture().scaled(Frame()->PictureSize()); }

    // The point at fractions (X, Y) of the zoomed panel from its left and its bottom.
    QPointF At(double X, double Y) const {
        const TPlotRect Rect = Panels().front();
        return {Rect.Left + X * (Rect.Right - Rect.Left), Rect.Bottom - Y * (Rect.Bottom - Rect.Top)};
    }
    // The column of Time on Rect in the view shown.
    double ColumnOf(const TPlotRect& Rect, double Time) const {
        const double First = View().Left * Years(), Last = View().Right * Years();
        return Rect.Left + (Rect.Right - Rect.Left) * (Time - First) / (Last - First);
    }

    void Wheel(const QPointF& Where, int Notches) {
        QWheelEvent Event(Where, Frame()->mapToGlobal(Where), QPoint(), QPoint(0, 120 * Notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Frame(), &Event);
    }
    void Mouse(QEvent::Type Type, const QPointF& Where, Qt::MouseButton Button, Qt::MouseButtons Held,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QMouseEvent Event(Type, Where, Frame()->mapToGlobal(Where), Button, Held, Modifiers);
        QApplication::sendEvent(Frame(), &Event);
    }
    void Drag(const QPointF& From, const QPointF& To, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, (From + To) / 2, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton, Modifiers);
    }
    // "+": the middle 80 % of the whole picture.
    void ZoomInOnce() {
        Frame()->setFocus();
        QTest::keyClick(Frame(), Qt::Key_Plus);
        ASSERT_NEAR(View().Left, 0.1, 1e-12);
        ASSERT_NEAR(View().Right, 0.9, 1e-12);
    }

    QImage Whole;
};

const TZoomCase ZoomCases[] = {
    {"Explore", TZoomWindow::Explore, 4},     {"Chance", TZoomWindow::Chance, 20},
    {"Accuracy", TZoomWindow::Accuracy, 4},   {"Fit", TZoomWindow::Fit, 4},
    {"Residuals", TZoomWindow::Residuals, 4},
};

std::string CaseName(const ::testing::TestParamInfo<TZoomCase>& Info) {
    return Info.param.Name;
}

TEST_P(AnalysisZoom, TheWheelZoomsAboutTheCursorAndBackToTheWholePicture) {
    Wheel(At(0.25, 0.5), 1);
    EXPECT_NEAR(View().Right - View().Left, 1 / 1.25, 1e-12);
    EXPECT_NEAR(View().Top - View().Bottom, 1 / 1.25, 1e-12);
    // The time under the cursor stays under it.
    EXPECT_NEAR(View().Left + 0.25 * (View().Right - View().Left), 0.25, 1e-12);
    EXPECT_NE(Shown(), Whole);
    Wheel(At(0.25, 0.5), -1);
    EXPECT_TRUE(View().IsWhole());
    EXPECT_EQ(Shown(), Whole);
}

TEST_P(AnalysisZoom, ARectangleWithShiftZoomsIntoItAndADragPans) {
    Drag(At(0.25, 0.25), At(0.5, 0.75), Qt::ShiftModifier);
    const TPictureView Band = View();
    EXPECT_NEAR(Band.Left, 0.25, 0.004);
    EXPECT_NEAR(Band.Right, 0.5, 0.004);
    EXPECT_NEAR(Band.Bottom, 0.25, 0.004);
    EXPECT_NEAR(Band.Top, 0.75, 0.004);
    // The picture follows the mouse: dragged a tenth of the panel to the left, later times show.
    Drag(At(0.5, 0.5), At(0.4, 0.5));
    EXPECT_NEAR(View().Left - Band.Left, 0.1 * (Band.Right - Band.Left), 0.004);
    EXPECT_NEAR(View().Bottom, Band.Bottom, 1e-12);
}

TEST_P(AnalysisZoom, TheKeysAndResetZoomDoTheSame) {
    ZoomInOnce();
    QTest::keyClick(Frame(), Qt::Key_Right);
    EXPECT_NEAR(View().Left, 0.18, 1e-12);
    QTest::keyClick(Frame(), Qt::Key_Up);
    EXPECT_NEAR(View().Bottom, 0.18, 1e-12);
    QTest::keyClick(Frame(), Qt::Key_Minus);
    EXPECT_TRUE(View().IsWhole());
    EXPECT_EQ(Shown(), Whole);
    QTest::keyClick(Frame(), Qt::Key_Plus);
    QTest::keyClick(Frame(), Qt::Key_Home);
    EXPECT_TRUE(View().IsWhole());
    EXPECT_EQ(Shown(), Whole);
    QTest::keyClick(Frame(), Qt::Key_Plus);
    ASSERT_FALSE(View().IsWhole());
    ResetZoom()->trigger();
    EXPECT_TRUE(View().IsWhole());
    EXPECT_EQ(Shown(), Whole);
}

// Zoomed to the middle of the period, the time axis of every panel that shares it has a round tick
// where the whole picture has none, at the place of that time in the view.
TEST_P(AnalysisZoom, TheTimeTicksFollowTheViewInEveryPanel) {
    ZoomInOnce();
    const QImage Zoomed = Shown();
    for (const TPlotRect& Rect : Panels()) {
        const double X = ColumnOf(Rect, GetParam().TickTime);
        EXPECT_TRUE(TickAt(Zoomed, X, Rect.Bottom)) << "panel at " << Rect.Top << ", column " << X;
        EXPECT_FALSE(TickAt(Whole, X, Rect.Bottom)) << "panel at " << Rect.Top << ", column " << X;
    }
}

TEST_P(AnalysisZoom, ANewComputationShowsTheWholePicture) {
    Wheel(At(0.5, 0.5), 3);
    ASSERT_FALSE(View().IsWhole());
    Recompute();
    EXPECT_TRUE(View().IsWhole());
    EXPECT_EQ(Shown(), Whole);
}

INSTANTIATE_TEST_SUITE_P(Windows, AnalysisZoom, ::testing::ValuesIn(ZoomCases), CaseName);

// The pictures that are saved as SVG: the file, drawn, has the zoomed picture's ticks.
class AnalysisZoomFiles : public AnalysisZoom {};

TEST_P(AnalysisZoomFiles, TheSvgFileShowsTheView) {
    ZoomInOnce();
    QAction* SaveSvg = nullptr;
    for (QAction* Command : Frame()->actions()) {
        if (Command->text() == QStringLiteral("Save picture as SVG...")) {
            SaveSvg = Command;
        }
    }
    ASSERT_NE(SaveSvg, nullptr);
    const QString Path = WorkDir.filePath(QStringLiteral("zoomed.svg"));
    Dialogs.FileAnswers.push_back(Path);
    SaveSvg->trigger();
    QSvgRenderer Renderer(Path);
    ASSERT_TRUE(Renderer.isValid());
    QImage Drawn(Frame()->PictureSize(), QImage::Format_RGB32);
    Drawn.fill(Qt::white);
    {
        QPainter Painter(&Drawn);
        Renderer.render(&Painter, QRectF(QPointF(0, 0), QSizeF(Frame()->PictureSize())));
    }
    for (const TPlotRect& Rect : Panels()) {
        const double X = ColumnOf(Rect, GetParam().TickTime);
        EXPECT_TRUE(TickAt(Drawn, X, Rect.Bottom)) << "panel at " << Rect.Top << ", column " << X;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AnalysisZoomFiles,
                         ::testing::Values(ZoomCases[1], ZoomCases[2], ZoomCases[3]), CaseName);

// The CSV exports of a zoomed picture: the rows of the years it shows.
class AnalysisZoomExport : public AnalysisZoom {
protected:
    // The first cell of every row of numbers in the file CSV exports.
    std::vector<double> ExportedTimes(QAction* Export) {
        const QString Path = WorkDir.filePath(QStringLiteral("zoomed.csv"));
        QFile::remove(Path);
        Dialogs.FileAnswers.push_back(Path);
        Export->trigger();
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        std::vector<double> Times;
        for (const QByteArray& Line : File.readAll().split('\n')) {
            if (!Line.isEmpty() && Line[0] >= '0' && Line[0] <= '9') {
                Times.push_back(Line.split(',').front().toDouble());
            }
        }
        return Times;
    }
    // The times, from the whole export, that lie in the period shown.
    std::vector<double> TimesShown(const std::vector<double>& All) const {
        std::vector<double> Shown;
        for (const double t : All) {
            if (t >= View().Left * Years() && t <= View().Right * Years()) {
                Shown.push_back(t);
            }
        }
        return Shown;
    }
};

TEST_P(AnalysisZoomExport, TheCsvHoldsTheRowsOfThePeriodShown) {
    std::vector<QAction*> Exports{Window() == TZoomWindow::Chance ? fChanceWindow->mExportData
                                                                  : fAccuracyWindow->mExportData};
    if (Window() == TZoomWindow::Chance) {
        Exports.push_back(fChanceWindow->mExportRuns);
    }
    for (QAction* Export : Exports) {
        const std::vector<double> All = ExportedTimes(Export);
        ASSERT_FALSE(All.empty());
        EXPECT_EQ(All.back(), Years());
        // The keys zoom to the years 10 % .. 90 % of the period.
        ZoomInOnce();
        const std::vector<double> Part = ExportedTimes(Export);
        EXPECT_EQ(Part, TimesShown(All));
        ASSERT_FALSE(Part.empty());
        EXPECT_NEAR(Part.front(), 0.1 * Years(), 0.1);
        EXPECT_NEAR(Part.back(), 0.9 * Years(), 0.1);
        QTest::keyClick(Frame(), Qt::Key_Home);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AnalysisZoomExport, ::testing::Values(ZoomCases[1], ZoomCases[2]),
                         CaseName);

// The fit's two pictures show the same years: zooming or panning the time axis of one moves the
// other's, whose own scale stays.
class FitZoom : public AnalysisZoom {};

TEST_P(FitZoom, ThePeriodShownIsTheSameInBothPictures) {
    TPictureFrame* Other = Window() == TZoomWindow::Fit ? fFitWindow->imResiduals : fFitWindow->imFit;
    const QImage OtherWhole = Other->Picture();
    Wheel(At(0.25, 0.5), 2);
    EXPECT_EQ(Other->View().Left, View().Left);
    EXPECT_EQ(Other->View().Right, View().Right);
    EXPECT_EQ(Other->View().Bottom, 0);
    EXPECT_EQ(Other->View().Top, 1);
    EXPECT_NE(Other->Picture(), OtherWhole);
    QTest::keyClick(Frame(), Qt::Key_Left);
    EXPECT_EQ(Other->View().Left, View().Left);
    QTest::keyClick(Frame(), Qt::Key_Home);
    EXPECT_TRUE(Other->View().IsWhole());
    EXPECT_EQ(Other->Picture(), OtherWhole);
}

INSTANTIATE_TEST_SUITE_P(Windows, FitZoom, ::testing::Values(ZoomCases[3], ZoomCases[4]), CaseName);

// The accuracy window's lower panel shares the upper one's period: a rectangle drawn with Shift over
// it is shown while drawn, spans the panel's height, and zooms the period to its width; the wheel
// there zooms the period about the cursor. The differences keep their whole scale.
class AccuracyLowerPanel : public AnalysisZoom {
protected:
    QPointF Below(double X, double Y) const {
        const TPlotRect Rect = Panels()[1];
        return {Rect.Left + X * (Rect.Right - Rect.Left), Rect.Bottom - Y * (Rect.Bottom - Rect.Top)};
    }
};

TEST_P(AccuracyLowerPanel, ARectangleWithShiftOrTheWheelZoomsThePeriodOfBothPanels) {
    Mouse(QEvent::MouseButtonPress, Below(0.25, 0.3), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseMove, Below(0.5, 0.6), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QRubberBand* Band = Frame()->findChild<QRubberBand*>();
    ASSERT_NE(Band, nullptr);
    EXPECT_TRUE(Band->isVisible());
    const TPlotRect Lower = Panels()[1];
    EXPECT_EQ(Band->geometry().top(), Lower.Top);
    EXPECT_EQ(Band->geometry().bottom(), Lower.Bottom);
    EXPECT_NEAR(Band->geometry().left(), Below(0.25, 0).x(), 1);
    Mouse(QEvent::MouseButtonRelease, Below(0.5, 0.6), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_FALSE(Band->isVisible());
    EXPECT_NEAR(View().Left, 0.25, 0.004);
    EXPECT_NEAR(View().Right, 0.5, 0.004);
    EXPECT_EQ(View().Bottom, 0);
    EXPECT_EQ(View().Top, 1);
    EXPECT_NE(Shown(), Whole);

    Frame()->ResetView();
    Wheel(Below(0.75, 0.5), 1);
    EXPECT_NEAR(View().Right - View().Left, 1 / 1.25, 1e-12);
    EXPECT_NEAR(View().Left + 0.75 * (View().Right - View().Left), 0.75, 1e-12);
    EXPECT_EQ(View().Bottom, 0);
    EXPECT_EQ(View().Top, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, AccuracyLowerPanel, ::testing::Values(ZoomCases[2]), CaseName);

} // namespace
