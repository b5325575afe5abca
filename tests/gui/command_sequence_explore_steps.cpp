// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the exploration window: its sliders, the period, "Use these values", Reset
// and close.
#include "command_sequence.h"
#include "common/window_probe.h"

namespace command_sequence {

void CommandSequence::Explore() {
    if (!fZRVE->isVisible()) {
        const bool Converts = BadFields.empty();
        fZRV->mAnalysisExplore->trigger();
        InputsReadByACommand();
        if (CheckCommandBoxes("Explore with sliders", Converts, false)) {
            EXPECT_FALSE(fZRVE->isVisible()) << "a refused exploration opened the window";
            return;
        }
        EXPECT_TRUE(fZRVE->isVisible());
        EXPECT_TRUE(SameFields(TWindowProbe::ShownParameters(fZRVE), fZRV->CurrentParameters()));
        return;
    }
    const std::size_t Which = Draw(10);
    const auto Field = static_cast<TInputField>(static_cast<std::size_t>(TInputField::N0) + Draw(10));
    QSlider* Slider = fZRVE->Slider(Field);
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
    if (fZRVE->Busy()) {
        ++StepCounts["exploration commands during a computation"];
    }
    if (Which <= 3) {
        Slider->setValue(static_cast<int>(Draw(ExploreSliderSteps + 1)));
    } else if (Which == 4) {
        const Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
        for (std::size_t Press = Draw(20); Press > 0; --Press) {
            QTest::keyClick(Slider, Keys[Draw(4)]);
        }
    } else if (Which == 5) {
        fZRVE->seYears->setValue(MinimumYears + static_cast<int>(Draw(60)));
    } else if (Which == 6) {
        Click(fZRVE->btUse);
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            if (HasSlider(static_cast<TInputField>(i))) {
                EXPECT_EQ(fZRV->InputEdit(static_cast<TInputField>(i))->text(),
                          fZRVE->ValueLabel(static_cast<TInputField>(i))->text());
                ExpectedInputs[static_cast<int>(i)] = fZRVE->ValueLabel(static_cast<TInputField>(i))->text();
                BadFields.erase(i);
            }
        }
        ExpectedInputs[static_cast<int>(TInputField::EndTime)] = QString::number(fZRVE->seYears->value());
        BadFields.erase(static_cast<std::size_t>(TInputField::EndTime));
    } else if (Which == 7) {
        Click(fZRVE->btReset);
        EXPECT_EQ(Slider->value(), OpeningPosition(Field));
    } else {
        Click(fZRVE->btClose);
        EXPECT_FALSE(fZRVE->isVisible());
        EXPECT_FALSE(fZRVE->Busy()) << "a closed exploration window still computes";
    }
    ExpectNoBox("a command of the exploration window");
}

void CommandSequence::CheckExploration() {
    if (!fZRVE->isVisible()) {
        EXPECT_FALSE(fZRVE->Busy()) << "a hidden exploration window computes";
        return;
    }
    if (fZRVE->Busy()) {
        EXPECT_TRUE(TWindowProbe::RunPending(fZRVE));
    }
    if (!TWindowProbe::RunPending(fZRVE)) {
        EXPECT_EQ(TWindowProbe::ShownTrajectory(fZRVE).T.size(),
                  static_cast<std::size_t>(RunPoints(TWindowProbe::ShownParameters(fZRVE).Years)) + 1);
    }
}

} // namespace command_sequence
