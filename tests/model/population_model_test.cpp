// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/population_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the predator-prey integration and the helpers around it against numbers worked out by
// hand. EulerStep updates three populations in place; ComputeTrajectory repeats it 1000 times per
// sample and stores the starting state first. The single-step tests pin the arithmetic and the
// clamp at zero, and the trajectory tests build on them, up to replaying a run bit for bit. The
// last tests cover the largest entry of a series, the search for non-finite values and the
// comparison of two sets of run inputs.
struct TRates {
    double a, b, c, d, e, f, g;
};
constexpr TRates ExampleRates{1, 0.1, 0.5, 0.02, 0.1, 0.3, 0.05};

TEST(EulerStep, SmallStepMovesEachSpeciesByItsIncrement) {
    double N = 10, P = 5, Q = 2;
    const TRates r = ExampleRates;
    // Growth per animal is 1 - 0.1·5 = 0.5 for N, 0.02·10 - 0.5 - 0.1·2 = -0.5 for P and 0.05·5 -
    // 0.3 = -0.05 for Q; each is multiplied by its population and by the step of 0.01.
    EulerStep(N, P, Q, r.a, r.b, r.c, r.d, r.e, r.f, r.g, 0.01);
    // dN = 0.05, dP = -0.025, dQ = -0.001
    EXPECT_DOUBLE_EQ(N, 10.05);
    EXPECT_DOUBLE_EQ(P, 4.975);
    EXPECT_DOUBLE_EQ(Q, 1.999);
}

TEST(EulerStep, UpdateIsSimultaneousAndClampsAtZero) {
    double N = 1, P = 30, Q = 2;
    const TRates r = ExampleRates;
    EulerStep(N, P, Q, r.a, r.b, r.c, r.d, r.e, r.f, r.g, 1);
    EXPECT_EQ(N, 0.0);        // 1 - 2 clamped
    EXPECT_DOUBLE_EQ(P, 9.6); // uses the old N = 1, not the clamped 0 (which would give 9.0)
    // Q must see the old P = 30 as well: (0.05·30 - 0.3)·2 = 2.4 is added to 2. With the updated P
    // = 9.6 it would end at 2.36.
    EXPECT_DOUBLE_EQ(Q, 4.4);
}

// Each population is clamped on its own: a step that would take exactly one species below 0 leaves
// it at 0 and the others at their own sums. Rates this large pass the input checks.
TEST(EulerStep, EachSpeciesIsClampedAtZeroOnItsOwn) {
    struct TCase {
        const char* Title;
        TRates Rates;
        double N, P, Q;
    };
    const TCase Cases[] = {
        // dN = (2 - 3·1)·1 = -1 from N = 0.5
        {"species 1", {2, 3, 0, 0, 0, 0, 0}, 0.5, 1, 1},
        // dP = (0 - 5·1 - 0)·1 = -5 from P = 1; N and Q unchanged
        {"species 2", {0, 0, 5, 0, 0, 0, 0}, 0.5, 1, 1},
        // dQ = (0 - 4·1)·1 = -4 from Q = 1; N and P unchanged
        {"species 3", {0, 0, 0, 0, 0, 4, 0}, 0.5, 1, 1},
    };
    // Row i belongs to Cases[i], in the order N, P, Q. A new case needs its row here, or the loop
    // reads past the end.
    const double Expected[][3] = {{0, 1, 1}, {0.5, 0, 1}, {0.5, 1, 0}};
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        SCOPED_TRACE(Cases[i].Title);
        const TRates& r = Cases[i].Rates;
        double N = Cases[i].N, P = Cases[i].P, Q = Cases[i].Q;
        EulerStep(N, P, Q, r.a, r.b, r.c, r.d, r.e, r.f, r.g, 1);
        EXPECT_EQ(N, Expected[i][0]);
        EXPECT_EQ(P, Expected[i][1]);
        EXPECT_EQ(Q, Expected[i][2]);
        // EXPECT_EQ takes -0.0 for 0, so only the sign bit shows that a clamped population is a
        // positive zero.
        EXPECT_FALSE(std::signbit(N) || std::signbit(P) || std::signbit(Q));
    }
}

// A whole run with a death rate so large that one sub-step overshoots: c·dt > 1 for c = 5e5 at
// dt = 1/240000. The predator is gone after the first sub-step and never below 0.
TEST(ComputeTrajectory, PopulationsNeverGoBelowZeroWithHugeDeathRates) {
    // First c is huge, then f. One sub-step multiplies the population by about 1 - 5e5/240000 =
    // -1.08, so without the clamp its sign would flip every time.
    for (const TRates r :
         {TRates{1, 0.1, 5e5, 0.02, 0.1, 0.3, 0.05}, TRates{1, 0.1, 0.5, 0.02, 0.1, 5e5, 0.05}}) {
        TTrajectory Run;
        ComputeTrajectory(10, 5, 2, r.a, r.b, r.c, r.d, r.e, r.f, r.g, 5 * SamplesPerYear, 5, Run);
        const TSimulationValues& Killed = r.c > 1 ? Run.P : Run.Q;
        // Entry 1 is the state after the first 1000 sub-steps. Zero is final, because each change
        // is a multiple of the population itself.
        EXPECT_EQ(Killed[1], 0.0);
        for (const TSimulationValues* Series : {&Run.N, &Run.P, &Run.Q}) {
            for (double Value : *Series) {
                ASSERT_GE(Value, 0.0);
            }
        }
    }
}

TEST(EulerStep, ExactZeroAndNaNAreNotClamped) {
    double N = 0, P = 3, Q = 0;
    EulerStep(N, P, Q, 1, 1, 1, 1, 1, 1, 1, 0.1);
    EXPECT_EQ(N, 0.0);
    // The increment is (1 - 1·3)·0·0.1 = -0.0, and adding that to 0 gives +0.0.
    EXPECT_FALSE(std::signbit(N));
    double n = std::numeric_limits<double>::quiet_NaN(), p = 1, q = 1;
    EulerStep(n, p, q, 1, 1, 1, 1, 1, 1, 1, 0.1);
    // NaN fails every comparison, so a test for "below 0" lets it through. It has to survive, or
    // HasNonFiniteValue could not find it in a run.
    EXPECT_TRUE(std::isnan(n));
}

TEST(ComputeTrajectory, FiveYearsHaveExactWholeYearTimes) {
    TTrajectory Run;
    const TRates r = ExampleRates;
    ComputeTrajectory(10, 5, 2, r.a, r.b, r.c, r.d, r.e, r.f, r.g, 5 * SamplesPerYear, 5, Run);
    ASSERT_EQ(Run.T.size(), 1201u);
    ASSERT_EQ(Run.N.size(), 1201u);
    ASSERT_EQ(Run.P.size(), 1201u);
    ASSERT_EQ(Run.Q.size(), 1201u);
    for (int k = 0; k <= 5; ++k) {
        // Exact equality rules out summing the times step by step: 1/240 has no exact binary form,
        // so a sum would drift off the whole years.
        EXPECT_EQ(Run.T[k * 240], static_cast<double>(k));
    }
    EXPECT_EQ(Run.T[1], 5.0 / 1200.0);
    EXPECT_EQ(Run.N[0], 10);
    EXPECT_EQ(Run.P[0], 5);
    EXPECT_EQ(Run.Q[0], 2);
}

TEST(ComputeTrajectory, SampleIsStateAfterThousandSteps) {
    TTrajectory Run;
    const TRates r = ExampleRates;
    ComputeTrajectory(10, 5, 2, r.a, r.b, r.c, r.d, r.e, r.f, r.g, 2 * 240, 2, Run);
    double N = 10, P = 5, Q = 2;
    // The divisions are done in this order because the samples are compared for exact equality;
    // 2.0 / 480000 could differ in the last bit.
    const double dt = (2.0 / 480.0) / 1000;
    for (int i = 1; i <= 480; ++i) {
        for (int k = 0; k < 1000; ++k) {
            EulerStep(N, P, Q, r.a, r.b, r.c, r.d, r.e, r.f, r.g, dt);
        }
        // The state carries over from one sample to the next, so the first difference would spoil
        // all later samples; ASSERT stops there.
        ASSERT_EQ(Run.N[i], N) << "sample " << i;
        ASSERT_EQ(Run.P[i], P) << "sample " << i;
        ASSERT_EQ(Run.Q[i], Q) << "sample " << i;
    }
}

TEST(ComputeTrajectory, NoPointsLeavesTheInitialEntryAlone) {
    TTrajectory Run;
    // Old contents show that the output is replaced, not appended to.
    Run.T = {1, 2, 3};
    ComputeTrajectory(3, 4, 5, 1, 1, 1, 1, 1, 1, 1, 0, 0, Run);
    EXPECT_EQ(Run.T, TSimulationValues{0});
    EXPECT_EQ(Run.N, TSimulationValues{3});
    EXPECT_EQ(Run.P, TSimulationValues{4});
    EXPECT_EQ(Run.Q, TSimulationValues{5});
}

TEST(ComputeTrajectory, AbsentSpeciesStaysZero) {
    TTrajectory Run;
    ComputeTrajectory(10, 0, 3, 1, 0, 0, 0, 0, 0.2, 0, 5 * 240, 5, Run);
    for (double P : Run.P) {
        ASSERT_EQ(P, 0.0);
    }
}

TEST(ComputeTrajectory, LonePreyGrowsExponentially) {
    TTrajectory Run;
    ComputeTrajectory(2, 0, 0, 0.3, 0, 0, 0, 0, 0, 0, 10 * 240, 10, Run);
    // Each step multiplies by 1 + a dt, which stays within a relative 1e-5 of e^(a t) at this step length.
    const double dt = (10.0 / 2400.0) / 1000;
    // This compares with the exact result of 2.4 million Euler steps, so only rounding is left:
    // about 1e-16 per step, some 1e-10 in all.
    EXPECT_NEAR(Run.N.back() / (2 * std::pow(1 + 0.3 * dt, 2400000.0)), 1.0, 1e-9);
    // Here Euler's own error counts: about a²·t·dt/2 = 0.09·10/480000, or 1.9e-6.
    EXPECT_NEAR(Run.N.back() / (2 * std::exp(0.3 * 10)), 1.0, 1e-5);
}

TEST(SeriesMaximum, TakesTheLargestEntry) {
    EXPECT_EQ(SeriesMaximum({4.5}), 4.5);
    EXPECT_EQ(SeriesMaximum({3, 7, 7, 2}), 7);
    EXPECT_EQ(SeriesMaximum({0, 0, 0}), 0);
    // A NaN behind a finite entry must not displace the maximum found so far.
    EXPECT_EQ(SeriesMaximum({1, std::numeric_limits<double>::quiet_NaN(), 0.5}), 1);
}

TEST(HasNonFiniteValue, FindsOverflow) {
    TTrajectory Run;
    ComputeTrajectory(10, 5, 2, 1, 0.1, 0.5, 0.02, 0.1, 0.3, 0.05, 240, 1, Run);
    EXPECT_FALSE(HasNonFiniteValue(Run));
    Run.Q[17] = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(HasNonFiniteValue(Run));
    // The infinity is taken out again so that the next answer rests on the NaN alone.
    Run.Q[17] = 1;
    Run.N[3] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(HasNonFiniteValue(Run));
}

} // namespace

TEST(SameRunInputs, TellsApartEveryNumberTheRunReadsAndNothingElse) {
    TModelParameters Base;
    Base.Name1 = "mouse";
    Base.N0 = 10, Base.P0 = 5, Base.Q0 = 2, Base.A = 1, Base.B = 0.1, Base.C = 0.5, Base.D = 0.02;
    Base.E = 0.1, Base.F = 0.3, Base.G = 0.05, Base.Years = 20;
    EXPECT_TRUE(SameRunInputs(Base, Base));

    TModelParameters Renamed = Base;
    Renamed.Name1 = "vole";
    Renamed.Name3 = "owl";
    EXPECT_TRUE(SameRunInputs(Base, Renamed));

    double TModelParameters::*const Numbers[] = {
        &TModelParameters::N0, &TModelParameters::P0, &TModelParameters::Q0, &TModelParameters::A,
        &TModelParameters::B,  &TModelParameters::C,  &TModelParameters::D,  &TModelParameters::E,
        &TModelParameters::F,  &TModelParameters::G};
    for (const auto Number : Numbers) {
        TModelParameters Other = Base;
        // The next larger double is the smallest possible change, so a comparison with a tolerance
        // would fail here. Changing one member at a time exposes a number left out of the
        // comparison; a new one must join the list above.
        Other.*Number = std::nextafter(Base.*Number, 1e9);
        EXPECT_FALSE(SameRunInputs(Base, Other));
    }
    TModelParameters Longer = Base;
    Longer.Years = 21;
    EXPECT_FALSE(SameRunInputs(Base, Longer));
    // 0 and -0 compare equal but may give runs whose zeros differ in sign.
    TModelParameters Zero = Base, NegativeZero = Base;
    Zero.E = 0.0;
    NegativeZero.E = -0.0;
    EXPECT_FALSE(SameRunInputs(Zero, NegativeZero));
}
