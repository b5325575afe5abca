// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the exploration window: its sliders, the period, "Use these values", Reset
// and close.
#include "command_sequence.h"
#include "common/window_probe.h"

namespace command_sequence {

// A closed window makes the step an attempt to open it, which the main window's inputs may refuse.
// Once open, one draw picks the command and a second one the slider, which the slider commands and
// Reset use.
void CommandSequence::Explore() {
    if (!fExploreWindow->isVisible()) {
        const bool Converts = BadFields.empty();
        fZRV->mAnalysisExplore->trigger();
        InputsReadByACommand();
        if (CheckCommandBoxes("Explore with sliders", Converts, false)) {
            EXPECT_FALSE(fExploreWindow->isVisible()) << "a refused exploration opened the window";
            return;
        }
        EXPECT_TRUE(fExploreWindow->isVisible());
        // A newly opened window must start from the main window's parameters, names and period
        // included.
        EXPECT_TRUE(SameFields(TWindowProbe::ShownParameters(fExploreWindow), fZRV->CurrentParameters()));
        return;
    }
    const std::size_t Which = Draw(10);
    // Adds 0 to 9 to N0, so this relies on the ten inputs with sliders standing next to each other
    // in TInputField, beginning with N0.
    const auto Field = static_cast<TInputField>(static_cast<std::size_t>(TInputField::N0) + Draw(10));
    QSlider* Slider = fExploreWindow->Slider(Field);
    // Indexed by Which, so its ten entries must keep the order of the branches below and the range
    // of the draw: 0 to 3 move a slider, 8 and 9 close.
    static const char* const Names[] = {"exploration slider moved",
                                        "exploration slider moved",
                                        "exploration slider moved",
                                        "exploration slider moved",
                                        "exploration slider keys",
                                        "exploration period",
                                        "exploration Use these values",
                                        "exploration Reset",
                                        "exploration close",
                                        "exploration close"};
    ++StepCounts[Names[Which]];
    if (fExploreWindow->Busy()) {
        ++StepCounts["exploration commands during a computation"];
    }
    if (Which <= 3) {
        // Both ends of the slider count, hence one more value than there are steps.
        Slider->setValue(static_cast<int>(Draw(ExploreSliderSteps + 1)));
    } else if (Which == 4) {
        const Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
        // The number of presses, 0 to 19, is drawn once, while the key is drawn anew for each
        // press. Presses may also push against an end of the slider.
        for (std::size_t Press = Draw(20); Press > 0; --Press) {
            QTest::keyClick(Slider, Keys[Draw(4)]);
        }
    } else if (Which == 5) {
        fExploreWindow->seYears->setValue(MinimumYears + static_cast<int>(Draw(60)));
    } else if (Which == 6) {
        Click(fExploreWindow->btUse);
        // Each slider's label must have been written to the main window's field unchanged, and
        // that text becomes the expected input. The period has its own control and follows after
        // the loop.
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            if (HasSlider(static_cast<TInputField>(i))) {
                EXPECT_EQ(fZRV->InputEdit(static_cast<TInputField>(i))->text(),
                          fExploreWindow->ValueLabel(static_cast<TInputField>(i))->text());
                ExpectedInputs[static_cast<int>(i)] =
                    fExploreWindow->ValueLabel(static_cast<TInputField>(i))->text();
                BadFields.erase(i);
            }
        }
        ExpectedInputs[static_cast<int>(TInputField::EndTime)] =
            QString::number(fExploreWindow->seYears->value());
        BadFields.erase(static_cast<std::size_t>(TInputField::EndTime));
    } else if (Which == 7) {
        Click(fExploreWindow->btReset);
        // Looks at the drawn slider alone.
        EXPECT_EQ(Slider->value(), OpeningPosition(Field));
    } else {
        Click(fExploreWindow->btClose);
        EXPECT_FALSE(fExploreWindow->isVisible());
        EXPECT_FALSE(fExploreWindow->Busy()) << "a closed exploration window still computes";
    }
    ExpectNoBox("a command of the exploration window");
}

// Checks the window's state whatever step came before. A hidden window must be idle, and a busy
// one must have a run pending. The curve's length is compared only when nothing is pending, since
// until then the curve may still belong to earlier settings.
void CommandSequence::CheckExploration() {
    if (!fExploreWindow->isVisible()) {
        EXPECT_FALSE(fExploreWindow->Busy()) << "a hidden exploration window computes";
        return;
    }
    if (fExploreWindow->Busy()) {
        EXPECT_TRUE(TWindowProbe::RunPending(fExploreWindow));
    }
    if (!TWindowProbe::RunPending(fExploreWindow)) {
        EXPECT_EQ(TWindowProbe::ShownTrajectory(fExploreWindow).T.size(),
                  static_cast<std::size_t>(RunPoints(TWindowProbe::ShownParameters(fExploreWindow).Years)) +
                      1);
    }
}

} // namespace command_sequence
