// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson the windows share: the inputs it reads become the inputs as last checked only when the
// check accepts them, and each change of the observations or the kept runs is told once.
#include "frame/lesson_state.h"

#include <gtest/gtest.h>

namespace {

// Sets three fields and leaves the others at the defaults of TModelParameters. Two results differ
// only in A, so the tests tell one set of inputs from another by A alone.
TModelParameters Inputs(double A) {
    TModelParameters Parameters;
    Parameters.N0 = 10;
    Parameters.A = A;
    Parameters.Years = 5;
    return Parameters;
}

// Two samples, at times 0 and 1, with N flat at Value. All four vectors have the same length, and
// the first N is enough to recognise the run.
TTrajectory RunOf(double Value) {
    TTrajectory Run;
    Run.T = {0, 1};
    Run.N = {Value, Value};
    Run.P = {0, 0};
    Run.Q = {0, 0};
    return Run;
}

} // namespace

TEST(LessonState, ItReadsTheInputsThroughTheReadersItIsGiven) {
    TLessonState Lesson;
    EXPECT_FALSE(Lesson.ReadInputs()) << "no reader given yet";
    EXPECT_FALSE(Lesson.ReadInputsWithRun());
    std::optional<TModelParameters> Answer = Inputs(0.5);
    // Both readers hold Answer by reference, so the reset further down changes what they return
    // without setting them again.
    Lesson.SetInputsReaders([&Answer] { return Answer; },
                            [&Answer]() -> std::optional<TCheckedRun> {
                                if (!Answer) {
                                    return std::nullopt;
                                }
                                // A goes into the run's N as well, so 0.5 must come back in both
                                // halves of the pair.
                                return TCheckedRun{*Answer, RunOf(Answer->A)};
                            });
    ASSERT_TRUE(Lesson.ReadInputs());
    EXPECT_EQ(Lesson.ReadInputs()->A, 0.5);
    const std::optional<TCheckedRun> Checked = Lesson.ReadInputsWithRun();
    ASSERT_TRUE(Checked);
    EXPECT_EQ(Checked->Parameters.A, 0.5);
    EXPECT_EQ(Checked->Run.N.front(), 0.5);
    Answer.reset();
    EXPECT_FALSE(Lesson.ReadInputs());
    EXPECT_FALSE(Lesson.ReadInputsWithRun());
}

TEST(LessonState, TheInputsAsLastCheckedAreTheLastOnesNoted) {
    TLessonState Lesson;
    int Checks = 0;
    // A lambda connected without a context object runs inside the emit, so the count can be read
    // right after each call with no event loop.
    QObject::connect(&Lesson, &TLessonState::InputsChecked, [&Checks] { ++Checks; });
    EXPECT_FALSE(Lesson.CheckedInputs());
    Lesson.NoteCheckedInputs(Inputs(0.5));
    // An assertion that ends the test, since the next line dereferences the optional.
    ASSERT_TRUE(Lesson.CheckedInputs());
    EXPECT_EQ(Lesson.CheckedInputs()->A, 0.5);
    Lesson.NoteCheckedInputs(Inputs(0.25));
    EXPECT_EQ(Lesson.CheckedInputs()->A, 0.25);
    EXPECT_EQ(Checks, 2);
}

TEST(LessonState, ObservationsOpenAndCloseWithTheirFile) {
    TLessonState Lesson;
    int Changes = 0;
    QObject::connect(&Lesson, &TLessonState::ObservationsChanged, [&Changes] { ++Changes; });
    Lesson.CloseObservations();
    EXPECT_EQ(Changes, 0) << "nothing open, nothing changes";
    TObservations Observed;
    Observed.Times = {0, 1, 2};
    Lesson.OpenObservations(Observed, QStringLiteral("data/counts.csv"));
    EXPECT_EQ(Changes, 1);
    ASSERT_TRUE(Lesson.Observations());
    EXPECT_EQ(Lesson.Observations()->Times.size(), 3u);
    EXPECT_EQ(Lesson.ObservationsName(), QStringLiteral("counts.csv"));
    // The path given has no leading slash, so this holds only if the stored path has a directory
    // put in front of it.
    EXPECT_TRUE(Lesson.ObservationsPath().endsWith(QStringLiteral("/data/counts.csv")));
    Lesson.CloseObservations();
    // One for the opening and one for this close; the close with nothing open added none.
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Lesson.Observations());
    EXPECT_TRUE(Lesson.ObservationsName().isEmpty());
    EXPECT_TRUE(Lesson.ObservationsPath().isEmpty());
}

TEST(LessonState, ARunIsKeptOnceAndClearingStartsTheNumbersAgain) {
    TLessonState Lesson;
    int Changes = 0;
    QObject::connect(&Lesson, &TLessonState::KeptRunsChanged, [&Changes] { ++Changes; });
    EXPECT_FALSE(Lesson.ClearKeptRuns());
    EXPECT_TRUE(Lesson.KeepRun(Inputs(0.5), RunOf(1)));
    EXPECT_FALSE(Lesson.KeepRun(Inputs(0.5), RunOf(1))) << "the same inputs give the same run";
    EXPECT_TRUE(Lesson.KeepRun(Inputs(0.75), RunOf(2)));
    ASSERT_EQ(Lesson.KeptRuns().size(), 2u);
    EXPECT_EQ(Lesson.KeptRuns()[0].Number, 1);
    // Number 2 directly follows 1, so the refused duplicate used up no number.
    EXPECT_EQ(Lesson.KeptRuns()[1].Number, 2);
    // Only the two accepted runs count: neither the clearing of an empty list nor the duplicate
    // was told.
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(Lesson.ClearKeptRuns());
    EXPECT_TRUE(Lesson.KeptRuns().empty());
    // These inputs were kept before the clearing, and are accepted again because clearing forgets
    // them.
    EXPECT_TRUE(Lesson.KeepRun(Inputs(0.75), RunOf(2)));
    EXPECT_EQ(Lesson.KeptRuns()[0].Number, 1);
    // The two from before, one for the clearing and one for the run kept after it.
    EXPECT_EQ(Changes, 4);
}
