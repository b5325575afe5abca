// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/chain_inputs.h"
#include "model/explore_run.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Bit for bit, so that -0.0 and 0.0 or two NaNs of other payloads would count as different.
bool SameBits(const TSimulationValues& A, const TSimulationValues& B) {
    return A.size() == B.size() && std::memcmp(A.data(), B.data(), A.size() * sizeof(double)) == 0;
}

void ExpectSameSamples(const TTrajectory& A, const TTrajectory& B) {
    EXPECT_TRUE(SameBits(A.T, B.T));
    EXPECT_TRUE(SameBits(A.N, B.N));
    EXPECT_TRUE(SameBits(A.P, B.P));
    EXPECT_TRUE(SameBits(A.Q, B.Q));
}

TTrajectory Whole(const TModelParameters& p) {
    return ComputeRun(p);
}

} // namespace

TEST(TrajectoryPieces, AnyCutGivesTheSamplesOfOneComputation) {
    const TModelParameters p = ChainInputs(50, 0.016);
    const TTrajectory Expected = Whole(p);
    for (std::int32_t Piece : {1, 7, 240, 1000, 12000, 12001, 1 << 30}) {
        SCOPED_TRACE(Piece);
        TTrajectory Run;
        TTrajectoryInProgress State = BeginTrajectory(MemberOf(p), Run);
        std::int32_t Calls = 0;
        while (!ContinueTrajectory(State, Piece, Run)) {
            ++Calls;
        }
        EXPECT_EQ(Calls, (RunPoints(p.Years) + Piece - 1) / Piece - 1);
        ExpectSameSamples(Run, Expected);
        // A finished trajectory stays as it is.
        EXPECT_TRUE(ContinueTrajectory(State, Piece, Run));
        EXPECT_EQ(Run.T.size(), Expected.T.size());
    }
}

TEST(TrajectoryPieces, ReportedPiecesJoinIntoTheWholeRun) {
    for (const TModelParameters& p : {ChainInputs(100, 0.02), ChainInputs(5, 0.01)}) {
        std::atomic<bool> Cancel{false};
        TTrajectory Joined;
        std::int32_t Reports = 0, CompleteReports = 0;
        const bool Finished = ComputeRunInPieces(
            p, 100, std::chrono::steady_clock::duration::zero(),
            [&](TTrajectory&& NewSamples, bool Complete) {
                ++Reports;
                CompleteReports += Complete ? 1 : 0;
                AppendSamples(Joined, NewSamples);
            },
            Cancel);
        EXPECT_TRUE(Finished);
        EXPECT_EQ(CompleteReports, 1);
        EXPECT_EQ(Reports, (RunPoints(p.Years) + 99) / 100);
        ExpectSameSamples(Joined, Whole(p));
    }
}

TEST(TrajectoryPieces, CancelStopsBeforeTheNextPiece) {
    std::atomic<bool> Cancel{false};
    std::int32_t Reports = 0;
    const bool Finished = ComputeRunInPieces(
        ChainInputs(100), 240, std::chrono::steady_clock::duration::zero(),
        [&](TTrajectory&&, bool) {
            if (++Reports == 3) {
                Cancel = true;
            }
        },
        Cancel);
    EXPECT_FALSE(Finished);
    EXPECT_EQ(Reports, 3);
}

TEST(ExploreSliders, RatesAreLogarithmicOverTwoDecades) {
    struct TCase {
        std::int32_t Position;
        double Factor;
    };
    for (const TCase& Case : {TCase{0, 0.1}, TCase{250, std::sqrt(0.1)}, TCase{750, std::sqrt(10.0)},
                              TCase{1000, 10.0}, TCase{600, std::pow(10.0, 0.2)}}) {
        SCOPED_TRACE(Case.Position);
        // To the slider's four significant digits.
        EXPECT_NEAR(SliderValue(TInputField::G, 0.02, Case.Position), 0.02 * Case.Factor,
                    0.02 * Case.Factor * 5e-4);
    }
    EXPECT_EQ(SliderValue(TInputField::G, 0.02, 0), 0.002);
    EXPECT_EQ(SliderValue(TInputField::G, 0.02, 1000), 0.2);
    EXPECT_EQ(SliderValue(TInputField::G, 0.02, 250), 0.006325);
    EXPECT_EQ(SliderValue(TInputField::G, 0.02, 600), 0.0317);
    // The middle is the rate as typed, exactly.
    EXPECT_EQ(SliderValue(TInputField::A, 0.6, RateSliderOpening), 0.6);
    EXPECT_EQ(SliderValue(TInputField::A, 0.1 + 0.2, RateSliderOpening), 0.1 + 0.2);
}

// Ten times a huge value would be infinity: the slider stops at the largest value whose text, as
// the window shows it and hands it to the main window, reads back as a number.
TEST(ExploreSliders, ValuesStayNumbersThatTheInputsCanHold) {
    const double Huge[] = {1e307, 1.7e308, std::numeric_limits<double>::max()};
    for (const TInputField Field : {TInputField::A, TInputField::G, TInputField::N0, TInputField::Q0}) {
        for (const double Opening : Huge) {
            for (const std::int32_t Position : {OpeningPosition(Field) + 1, 900, ExploreSliderSteps}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(Field)) + " " + std::to_string(Opening) + " " +
                             std::to_string(Position));
                const double Value = SliderValue(Field, Opening, Position);
                EXPECT_TRUE(std::isfinite(Value));
                EXPECT_LE(Value, LargestSliderValue);
                for (const char Separator : {'.', ','}) {
                    EXPECT_NO_THROW(ParseReal(FormatGeneral(Value, Separator), Separator));
                }
            }
        }
    }
    // Below that bound nothing changes.
    EXPECT_EQ(SliderValue(TInputField::A, 1e306, ExploreSliderSteps), 1e307);
}

// What a rate's slider shows is its own precision: no position gives more than four significant
// digits (0.0158865646944856 was shown for g), and no two neighbouring positions the same value.
TEST(ExploreSliders, RatesHaveTheDigitsTheirSliderGives) {
    for (const double Opening : {0.02, 0.6, 0.015, 1.0 / 3}) {
        double Before = 0;
        for (std::int32_t Position = 0; Position <= ExploreSliderSteps; ++Position) {
            const double Value = SliderValue(TInputField::G, Opening, Position);
            if (Position != RateSliderOpening) {
                char Buffer[64];
                std::snprintf(Buffer, sizeof Buffer, "%.3e", Value);
                EXPECT_EQ(std::strtod(Buffer, nullptr), Value) << Opening << " at " << Position;
            }
            EXPECT_GT(Value, Before) << Opening << " at " << Position;
            Before = Value;
        }
    }
}

// From 0.0159 Page Up went to 0.0252: 0.02 could not be reached from the keyboard. The keys now
// stop at the opening value and at round values.
TEST(ExploreSliders, KeysReachTheOpeningAndRoundValues) {
    const auto Value = [](double Opening, std::int32_t Position) {
        return SliderValue(TInputField::G, Opening, Position);
    };
    const std::int32_t Below = RateSliderOpening - 50; // 0.01589
    ASSERT_EQ(Value(0.02, Below), 0.01589);
    EXPECT_EQ(KeyPosition(TInputField::G, 0.02, Below, TSliderKey::PageUp), RateSliderOpening);
    // From the opening: pages through 0.05, 0.1, 0.2 and back; arrows through 0.021, 0.022, ...
    std::int32_t p = RateSliderOpening;
    for (const double Expected : {0.05, 0.1, 0.2}) {
        p = KeyPosition(TInputField::G, 0.02, p, TSliderKey::PageUp);
        EXPECT_EQ(Value(0.02, p), Expected);
    }
    EXPECT_EQ(KeyPosition(TInputField::G, 0.02, p, TSliderKey::PageUp), ExploreSliderSteps);
    p = RateSliderOpening;
    for (const double Expected : {0.021, 0.022, 0.023}) {
        p = KeyPosition(TInputField::G, 0.02, p, TSliderKey::StepUp);
        EXPECT_EQ(Value(0.02, p), Expected);
    }
    for (const double Expected : {0.022, 0.021, 0.02, 0.019, 0.018}) {
        p = KeyPosition(TInputField::G, 0.02, p, TSliderKey::StepDown);
        EXPECT_EQ(Value(0.02, p), Expected);
    }
    // An opening that is not round is a stop on the way: b = 0.015 pages to 0.02, then back to 0.015.
    p = KeyPosition(TInputField::B, 0.015, RateSliderOpening, TSliderKey::PageUp);
    EXPECT_EQ(Value(0.015, p), 0.02);
    EXPECT_EQ(KeyPosition(TInputField::B, 0.015, p, TSliderKey::PageDown), RateSliderOpening);
    // Populations move linearly, a hundredth or a tenth of the range.
    EXPECT_EQ(KeyPosition(TInputField::N0, 150, PopulationSliderOpening, TSliderKey::StepUp),
              PopulationSliderOpening + 10);
    EXPECT_EQ(KeyPosition(TInputField::N0, 150, 5, TSliderKey::PageDown), 0);
}

TEST(ExploreSliders, PopulationsRunFromZeroToTenTimes) {
    EXPECT_EQ(SliderValue(TInputField::P0, 20, 0), 0);
    EXPECT_EQ(SliderValue(TInputField::P0, 20, ExploreSliderSteps), 200);
    EXPECT_EQ(SliderValue(TInputField::P0, 20, 250), 50);
    EXPECT_EQ(SliderValue(TInputField::N0, 150, PopulationSliderOpening), 150);
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        EXPECT_EQ(HasSlider(Field), Field >= TInputField::N0 && Field <= TInputField::G);
        if (HasSlider(Field)) {
            EXPECT_EQ(OpeningPositions()[i], OpeningPosition(Field));
        }
    }
}

TEST(ExploreSliders, ParametersAtOpeningAreTheInputs) {
    const TModelParameters Opening = ChainInputs(50);
    const TModelParameters p = ExploredParameters(Opening, OpeningPositions(), 80);
    EXPECT_EQ(p.N0, Opening.N0);
    EXPECT_EQ(p.G, Opening.G);
    EXPECT_EQ(p.Name3, Opening.Name3);
    EXPECT_EQ(p.Years, 80);
}

TEST(ExploreSliders, PopulationAtZeroReducesTheModel) {
    const TModelParameters Opening = ChainInputs(50);
    TSliderPositions Positions = OpeningPositions();
    Positions[static_cast<std::size_t>(TInputField::Q0)] = 0;
    Positions[static_cast<std::size_t>(TInputField::G)] = 700;
    TModelParameters Expected = Opening;
    Expected.Q0 = 0;
    Expected.G = SliderValue(TInputField::G, Opening.G, 700);
    ApplyReduction(*ReductionFor(Expected), Expected);

    const TModelParameters p = ExploredParameters(Opening, Positions, 50);
    EXPECT_EQ(p.Q0, 0);
    EXPECT_EQ(p.E, 0);
    EXPECT_EQ(p.F, 0);
    EXPECT_EQ(p.G, 0);
    EXPECT_TRUE(p.Name3.empty());
    EXPECT_EQ(p.A, Expected.A);
    EXPECT_EQ(p.Name1, Expected.Name1);

    // Back above 0, the species returns with its name and rates.
    Positions[static_cast<std::size_t>(TInputField::Q0)] = 50;
    const TModelParameters Back = ExploredParameters(Opening, Positions, 50);
    EXPECT_EQ(Back.Q0, 5);
    EXPECT_EQ(Back.Name3, "falcon");
    EXPECT_EQ(Back.F, Opening.F);
}
