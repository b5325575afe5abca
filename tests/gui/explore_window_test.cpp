// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/explore_window.h"
#include "common/window_probe.h"
#include "gui_fixture.h"
#include "model/number_text.h"
#include "plot/run_plot.h"
#include "windows/zrv_graph.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <cstring>

namespace {

class ExploreWindow : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }

    void Open(const QString& Years) {
        FillInputs(ThreeSpeciesInputs(Years));
        OpenOnInputs();
    }
    // The chain of mouse, snake and falcon in balance, which stays finite over the longest period.
    void OpenOnChain(const QString& Years) {
        FillInputs({QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon"),
                    QStringLiteral("150"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("0.6"),
                    QStringLiteral("0.015"), QStringLiteral("0.4"), QStringLiteral("0.004"),
                    QStringLiteral("0.02"), QStringLiteral("0.8"), QStringLiteral("0.02"), Years});
        OpenOnInputs();
    }
    void OpenOnInputs() {
        fZRV->mAnalysisExplore->trigger();
        ASSERT_TRUE(fExploreWindow->isVisible());
    }

    // The event loop runs until the run of the sliders' values is complete on screen.
    static void WaitForRun() {
        QElapsedTimer Clock;
        Clock.start();
        while (TWindowProbe::RunPending(fExploreWindow) && Clock.elapsed() < 60000) {
            QTest::qWait(2);
        }
        ASSERT_FALSE(TWindowProbe::RunPending(fExploreWindow));
    }
};

bool SameBits(const TSimulationValues& A, const TSimulationValues& B, std::size_t Count) {
    return A.size() >= Count && B.size() >= Count &&
           std::memcmp(A.data(), B.data(), Count * sizeof(double)) == 0;
}

bool SamePrefix(const TTrajectory& Part, const TTrajectory& Whole) {
    const std::size_t Count = Part.T.size();
    return SameBits(Part.T, Whole.T, Count) && SameBits(Part.N, Whole.N, Count) &&
           SameBits(Part.P, Whole.P, Count) && SameBits(Part.Q, Whole.Q, Count);
}

// The picture's vertical axis stands at this column; its ticks reach 5 pixels either side.
constexpr int ValueAxisColumn = 70;

// The exploration draws the graph's picture with round numbers on its scale: right of the value
// axis' ticks every pixel is the graph's, curves, legend and time axis alike.
void ExpectTheGraphWithItsOwnScale(const QImage& Explore, const QImage& Graph) {
    ASSERT_EQ(Explore.size(), Graph.size());
    ASSERT_EQ(Explore.devicePixelRatio(), Graph.devicePixelRatio());
    const int From = static_cast<int>((ValueAxisColumn + 6) * Explore.devicePixelRatio());
    for (int y = 0; y < Explore.height(); ++y) {
        for (int x = From; x < Explore.width(); ++x) {
            ASSERT_EQ(Explore.pixel(x, y), Graph.pixel(x, y)) << x << ", " << y;
        }
    }
}

} // namespace

TEST_F(ExploreWindow, OpensOnTheCheckedInputsAndRefusesWhatGraphRefuses) {
    QStringList Inputs = ThreeSpeciesInputs();
    Inputs[6] = QStringLiteral("-1");
    FillInputs(Inputs);
    fZRV->mAnalysisExplore->trigger();
    EXPECT_FALSE(fExploreWindow->isVisible());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid parameters"));

    Open(QStringLiteral("20"));
    WaitForRun();
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).A, 1);
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Years, 20);
    EXPECT_EQ(fExploreWindow->seYears->value(), 20);
    EXPECT_EQ(fExploreWindow->ValueLabel(TInputField::B)->text(), QStringLiteral("0.05"));
    EXPECT_EQ(fExploreWindow->Slider(TInputField::G)->value(), RateSliderOpening);
    EXPECT_EQ(fExploreWindow->Slider(TInputField::N0)->value(), PopulationSliderOpening);
    EXPECT_FALSE(fExploreWindow->stOutlook->text().isEmpty());
}

// The complete picture is the graph window's bitmap of the same values, and its samples those of
// one computation of the whole run; the same from the graph window's context menu.
TEST_F(ExploreWindow, CompletePictureIsTheGraphOfTheSameValues) {
    for (const std::int32_t Position : {RateSliderOpening, 230, 910}) {
        SCOPED_TRACE(Position);
        Open(QStringLiteral("30"));
        fExploreWindow->Slider(TInputField::G)->setValue(Position);
        fExploreWindow->Slider(TInputField::C)->setValue(Position / 2);
        WaitForRun();
        const TModelParameters Values = TWindowProbe::ShownParameters(fExploreWindow);
        EXPECT_EQ(Values.G, SliderValue(TInputField::G, 0.02, Position));
        const TTrajectory Whole = ComputeRun(Values);
        ASSERT_EQ(TWindowProbe::ShownTrajectory(fExploreWindow).T.size(), Whole.T.size());
        EXPECT_TRUE(SamePrefix(TWindowProbe::ShownTrajectory(fExploreWindow), Whole));
        fZRVG->ShowRun(Values, Whole);
        ExpectTheGraphWithItsOwnScale(TWindowProbe::ShownPicture(fExploreWindow), fZRVG->ShownPicture());
        EXPECT_EQ(fExploreWindow->stTitle->text(), fZRVG->stTitle->text());
        EXPECT_EQ(fExploreWindow->stLV->text(), fZRVG->stLV->text());
        fExploreWindow->close();
    }
    // At the opening values the window and Graph read the same inputs.
    fZRV->btGraph->click();
    fZRVG->mExplore->trigger();
    WaitForRun();
    ExpectTheGraphWithItsOwnScale(TWindowProbe::ShownPicture(fExploreWindow), fZRVG->ShownPicture());
}

// Above 10000 animals the graph's own axis has no numbers; the exploration's keeps round ones.
TEST_F(ExploreWindow, TheScaleHasNumbersAboveTenThousandAnimals) {
    QStringList Inputs = ThreeSpeciesInputs(QStringLiteral("20"));
    Inputs[3] = QStringLiteral("30000");
    FillInputs(Inputs);
    OpenOnInputs();
    WaitForRun();
    const TTrajectory& Run = TWindowProbe::ShownTrajectory(fExploreWindow);
    ASSERT_GT(ScaleMaximumOf(Run.N, Run.P, Run.Q), 10000);
    const QImage Shown = TWindowProbe::ShownPicture(fExploreWindow);
    const QImage Picture = Shown.scaled(Shown.deviceIndependentSize().toSize());
    int Ink = 0;
    for (int y = 60; y < Picture.height() - 40; ++y) {
        for (int x = 0; x < ValueAxisColumn - 6; ++x) {
            Ink += Picture.pixel(x, y) == qRgb(0, 0, 0);
        }
    }
    EXPECT_GT(Ink, 200);
}

TEST_F(ExploreWindow, PopulationAtZeroReducesTheModelWithoutABox) {
    Open(QStringLiteral("20"));
    fExploreWindow->Slider(TInputField::Q0)->setValue(0);
    WaitForRun();
    EXPECT_TRUE(Dialogs.Messages.empty());
    const TModelParameters& p = TWindowProbe::ShownParameters(fExploreWindow);
    EXPECT_EQ(p.Q0, 0);
    EXPECT_EQ(p.G, 0);
    EXPECT_TRUE(p.Name3.empty());
    EXPECT_EQ(fExploreWindow->ValueLabel(TInputField::Q0)->text(), QStringLiteral("0"));
    EXPECT_EQ(fExploreWindow->ValueLabel(TInputField::G)->text(), QStringLiteral("0"));
    fZRVG->ShowRun(p, ComputeRun(p));
    ExpectTheGraphWithItsOwnScale(TWindowProbe::ShownPicture(fExploreWindow), fZRVG->ShownPicture());
    EXPECT_EQ(fExploreWindow->stTitle->text(), fZRVG->stTitle->text());
    // Back above 0 the top predator returns with its rates.
    fExploreWindow->Slider(TInputField::Q0)->setValue(1000);
    WaitForRun();
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Q0, 50);
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).G, 0.02);
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Name3, "falcon");
}

// With the falcons at 0 their rates take no part: the sliders are disabled, keep their places, and
// the falcons come back with the rates they had, not with one nobody chose.
TEST_F(ExploreWindow, RatesOfAnAbsentSpeciesRestUntilItReturns) {
    Open(QStringLiteral("20"));
    fExploreWindow->Slider(TInputField::Q0)->setValue(0);
    WaitForRun();
    QSlider* G = fExploreWindow->Slider(TInputField::G);
    for (const TInputField Field : {TInputField::E, TInputField::F, TInputField::G}) {
        EXPECT_FALSE(fExploreWindow->Slider(Field)->isEnabled());
    }
    EXPECT_TRUE(fExploreWindow->Slider(TInputField::A)->isEnabled());
    EXPECT_TRUE(fExploreWindow->Slider(TInputField::Q0)->isEnabled());
    QTest::keyClick(G, Qt::Key_Right);
    QTest::keyClick(G, Qt::Key_PageUp);
    QTest::mouseClick(G, Qt::LeftButton, {}, QPoint(G->width() - 5, G->height() / 2));
    EXPECT_EQ(G->value(), RateSliderOpening);
    fExploreWindow->Slider(TInputField::Q0)->setValue(PopulationSliderOpening);
    WaitForRun();
    EXPECT_TRUE(G->isEnabled());
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).G, 0.02);
    EXPECT_EQ(fExploreWindow->ValueLabel(TInputField::G)->text(), QStringLiteral("0.02"));
}

// What "Use these values" writes is what the window shows beside each slider, as its tooltip says.
TEST_F(ExploreWindow, UseTheseValuesWritesTheValuesShown) {
    Open(QStringLiteral("20"));
    fExploreWindow->Slider(TInputField::G)->setValue(RateSliderOpening - 50);
    fExploreWindow->Slider(TInputField::B)->setValue(RateSliderOpening + 123);
    WaitForRun();
    EXPECT_TRUE(fExploreWindow->btUse->toolTip().contains(QStringLiteral("values shown")));
    Click(fExploreWindow->btUse);
    for (const TInputField Field : {TInputField::G, TInputField::B}) {
        EXPECT_EQ(fZRV->InputEdit(Field)->text(), fExploreWindow->ValueLabel(Field)->text());
        EXPECT_LE(fExploreWindow->ValueLabel(Field)->text().size(), 7);
    }
}

TEST_F(ExploreWindow, UseTheseValuesWritesTheInputsAndResetReturnsToOpening) {
    Open(QStringLiteral("20"));
    fExploreWindow->Slider(TInputField::A)->setValue(1000);
    fExploreWindow->Slider(TInputField::P0)->setValue(250);
    fExploreWindow->seYears->setValue(40);
    WaitForRun();
    const TRunControl Before = fZRV->RunControl();
    Click(fExploreWindow->btUse);
    EXPECT_EQ(fZRV->InputEdit(TInputField::A)->text(), QStringLiteral("10"));
    EXPECT_EQ(fZRV->InputEdit(TInputField::P0)->text(), QStringLiteral("50"));
    EXPECT_EQ(fZRV->InputEdit(TInputField::EndTime)->text(), QStringLiteral("40"));
    EXPECT_EQ(fZRV->InputEdit(TInputField::G)->text(), QStringLiteral("0.02"));
    EXPECT_EQ(fZRV->InputEdit(TInputField::Name1)->text(), QStringLiteral("mouse"));
    // Nothing starts.
    EXPECT_EQ(fZRV->RunControl(), Before);
    EXPECT_TRUE(Dialogs.Messages.empty());

    Click(fExploreWindow->btReset);
    WaitForRun();
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (HasSlider(Field)) {
            EXPECT_EQ(fExploreWindow->Slider(Field)->value(), OpeningPosition(Field));
        }
    }
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).A, 1);
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).Years, 20);
}

// Ten times a rate near the largest double would be infinity: the slider stops below it, so the
// text "Use these values" writes is one the main window reads.
TEST_F(ExploreWindow, UseTheseValuesWritesNumbersTheInputsRead) {
    QStringList Inputs = ThreeSpeciesInputs(QStringLiteral("5"));
    Inputs[6] = QStringLiteral("1.7e308");
    FillInputs(Inputs);
    OpenOnInputs();
    fExploreWindow->Slider(TInputField::A)->setValue(ExploreSliderSteps);
    WaitForRun();
    Click(fExploreWindow->btUse);
    EXPECT_EQ(fZRV->InputEdit(TInputField::A)->text(), QStringLiteral("1.79769313486231e+308"));
    Dialogs.Messages.clear();
    // The run overflows: Graph refuses it for that reason, not for a text that is no number.
    Click(fZRV->btGraph);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid parameters"));
}

TEST_F(ExploreWindow, SlidersMoveWithTheArrowAndPageKeys) {
    Open(QStringLiteral("20"));
    QSlider* Slider = fExploreWindow->Slider(TInputField::G);
    Slider->setFocus();
    // From the opening 0.02 the keys stop at round values and at the opening again.
    struct TCase {
        Qt::Key Key;
        double Value;
    };
    for (const TCase& Case :
         {TCase{Qt::Key_Right, 0.021}, TCase{Qt::Key_Left, 0.02}, TCase{Qt::Key_Left, 0.019},
          TCase{Qt::Key_PageUp, 0.02}, TCase{Qt::Key_PageUp, 0.05}, TCase{Qt::Key_PageDown, 0.02},
          TCase{Qt::Key_PageDown, 0.01}, TCase{Qt::Key_Up, 0.011}, TCase{Qt::Key_Down, 0.01}}) {
        QTest::keyClick(Slider, Case.Key);
        EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).G, Case.Value) << Slider->value();
        EXPECT_EQ(fExploreWindow->ValueLabel(TInputField::G)->text(), QString::number(Case.Value));
    }
    // Five steps of the mouse's size to the left leave 0.0159; Page Up comes back to 0.02.
    Slider->setValue(RateSliderOpening - 50);
    EXPECT_EQ(fExploreWindow->ValueLabel(TInputField::G)->text(), QStringLiteral("0.01589"));
    QTest::keyClick(Slider, Qt::Key_PageUp);
    EXPECT_EQ(TWindowProbe::ShownParameters(fExploreWindow).G, 0.02);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fExploreWindow));
    QTest::keyClick(Slider, Qt::Key_Escape);
    EXPECT_FALSE(fExploreWindow->isVisible());
}

// Samples shown before the run is complete are the first samples of the whole run, from year 0.
TEST_F(ExploreWindow, PartialRunIsTheStartOfTheWholeRun) {
    OpenOnChain(QStringLiteral("1000"));
    const QImage Blank = TWindowProbe::ShownPicture(fExploreWindow);
    QElapsedTimer Clock;
    Clock.start();
    while (TWindowProbe::ShownTrajectory(fExploreWindow).T.size() < 2 && Clock.elapsed() < 10000) {
        QTest::qWait(1);
    }
    ASSERT_TRUE(TWindowProbe::RunPending(fExploreWindow))
        << "a 1000-year run completes only after some reports";
    const TTrajectory Part = TWindowProbe::ShownTrajectory(fExploreWindow);
    EXPECT_GE(Part.T.size(), 2u);
    EXPECT_EQ(Part.T.front(), 0);
    WaitForRun();
    EXPECT_TRUE(SamePrefix(Part, TWindowProbe::ShownTrajectory(fExploreWindow)));
    EXPECT_TRUE(SamePrefix(TWindowProbe::ShownTrajectory(fExploreWindow),
                           ComputeRun(TWindowProbe::ShownParameters(fExploreWindow))));
    EXPECT_NE(TWindowProbe::ShownPicture(fExploreWindow), Blank);
}

TEST_F(ExploreWindow, HundredQuickMovesLeaveOneComputationTheLast) {
    OpenOnChain(QStringLiteral("200"));
    WaitForRun();
    const std::int32_t Completed = TWindowProbe::CompletedRuns(fExploreWindow);
    QSlider* Slider = fExploreWindow->Slider(TInputField::G);
    Slider->setFocus();
    for (int Move = 0; Move < 100; ++Move) {
        QTest::keyClick(Slider, Move % 3 == 0 ? Qt::Key_Left : Qt::Key_Right);
    }
    EXPECT_TRUE(fExploreWindow->Busy());
    WaitForRun();
    EXPECT_EQ(TWindowProbe::CompletedRuns(fExploreWindow), Completed + 1);
    EXPECT_FALSE(fExploreWindow->Busy());
    const TModelParameters& Last = TWindowProbe::ShownParameters(fExploreWindow);
    EXPECT_EQ(Last.G, SliderValue(TInputField::G, 0.02, Slider->value()));
    EXPECT_NE(Slider->value(), RateSliderOpening);
    EXPECT_TRUE(SamePrefix(TWindowProbe::ShownTrajectory(fExploreWindow), ComputeRun(Last)));
    EXPECT_EQ(TWindowProbe::ShownTrajectory(fExploreWindow).T.size(), ComputeRun(Last).T.size());
}

TEST_F(ExploreWindow, ClosingMidRunStopsTheComputation) {
    OpenOnChain(QStringLiteral("1000"));
    fExploreWindow->Slider(TInputField::E)->setValue(600);
    QTest::qWait(5);
    ASSERT_TRUE(fExploreWindow->Busy());
    QElapsedTimer Clock;
    Clock.start();
    Click(fExploreWindow->btClose);
    EXPECT_LT(Clock.elapsed(), 100);
    EXPECT_FALSE(fExploreWindow->isVisible());
    EXPECT_FALSE(fExploreWindow->Busy());
    // Reports still queued from before the close are dropped.
    const std::size_t Samples = TWindowProbe::ShownTrajectory(fExploreWindow).T.size();
    QTest::qWait(50);
    EXPECT_EQ(TWindowProbe::ShownTrajectory(fExploreWindow).T.size(), Samples);
    // And a window destroyed mid-run (as at the program's end) waits for nothing.
    fZRV->mAnalysisExplore->trigger();
    ASSERT_TRUE(fExploreWindow->Busy());
}
