// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore_run.h"

#include "model/elementary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Turns slider positions into parameter values and computes the resulting run piece by piece.
// SliderValue is the single mapping from position to value: KeyPosition probes it for the next
// round value and ExploredParameters applies it to each field with a slider, so keys and runs
// agree. Values are scaled from the opening set, so repeated moves do not accumulate.
// ComputeRunInPieces works on the calling thread and passes on each stretch of new samples through
// AppendSamples. Nothing here keeps state between calls.
bool HasSlider(TInputField Field) {
    return IsNumericInput(Field);
}

bool IsPopulationField(TInputField Field) {
    return IsNumericInput(Field) && NumericInputOf(Field).Population;
}

std::int32_t OpeningPosition(TInputField Field) {
    return IsPopulationField(Field) ? PopulationSliderOpening : RateSliderOpening;
}

namespace {

// Decades from one position of a rate's slider to the next: two decades over the whole range.
constexpr double PositionDecades = 2.0 / ExploreSliderSteps;

// Value to Digits significant digits, as the decimal text of that many digits reads back.
double RoundToSignificant(double Value, int Digits) {
    // Zero has no leading significant digit, and infinities and NaN have no digits to round, so
    // they pass through unchanged.
    if (!std::isfinite(Value) || Value == 0) {
        return Value;
    }
    char Buffer[64];
    // The format puts one digit before the point, hence Digits - 1 after it: 0.012345 to 2 digits
    // becomes 1.2e-02.
    std::snprintf(Buffer, sizeof Buffer, "%.*e", Digits - 1, Value);
    return std::strtod(Buffer, nullptr);
}

// Exact equality works because a value already rounded this way reads back as the same double;
// zero and negative values do not qualify.
bool HasDigits(double Value, int Digits) {
    return Value > 0 && std::isfinite(Value) && RoundToSignificant(Value, Digits) == Value;
}

// 1, 2 or 5 times a power of ten.
bool IsOneTwoFive(double Value) {
    if (!HasDigits(Value, 1)) {
        return false;
    }
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.0e", Value);
    return Buffer[0] == '1' || Buffer[0] == '2' || Buffer[0] == '5';
}

} // namespace

double SliderValue(TInputField Field, double Opening, std::int32_t Position) {
    // The opening position gives the value as typed, not a power of ten that rounds near it.
    if (Position == OpeningPosition(Field)) {
        return Opening;
    }
    double Value = 0;
    if (IsPopulationField(Field)) {
        // Linear: position 250 gives 2.5 times Opening, and position 0 gives a population of 0.
        Value = Opening * (10.0 * Position / ExploreSliderSteps);
    } else {
        const double Decades = PositionDecades * (Position - RateSliderOpening);
        const double Exact = Opening * zrv_math::Pow(10.0, Decades);
        const double Round = RoundToSignificant(Exact, 2);
        // With Opening 0.4, position 756 gives about 1.30035, close enough to become 1.3; position
        // 750 gives about 1.2649, too far from 1.3, so it becomes 1.265. An Opening of 0 yields 0
        // on either branch.
        Value = std::abs(zrv_math::Log10(Round / Exact)) <= PositionDecades / 2
                    ? Round
                    : RoundToSignificant(Exact, 4);
    }
    // Rounding up near the largest double can reach infinity as well.
    return std::min(Value, LargestSliderValue);
}

std::int32_t KeyPosition(TInputField Field, double Opening, std::int32_t Position, TSliderKey Key) {
    const bool Up = Key == TSliderKey::StepUp || Key == TSliderKey::PageUp;
    const bool Page = Key == TSliderKey::PageDown || Key == TSliderKey::PageUp;
    const std::int32_t Direction = Up ? 1 : -1;
    const auto Clamped = [](std::int32_t p) { return std::clamp(p, 0, ExploreSliderSteps); };
    // A rate of 0 stays 0 at every position, so a search for round values would run to the end; it
    // moves by 10 or 100 positions instead.
    if (IsPopulationField(Field) || !(Opening > 0)) {
        return Clamped(Position + Direction * (Page ? ExploreSliderSteps / 10 : ExploreSliderSteps / 100));
    }
    // The search starts one position away, so a key cannot stop where it began. From a rate of 0.4
    // at position 500, StepUp reaches 505 (0.41) and PageUp reaches 548 (0.5).
    for (std::int32_t p = Position + Direction; p >= 0 && p <= ExploreSliderSteps; p += Direction) {
        const double Value = SliderValue(Field, Opening, p);
        if (p == RateSliderOpening || (Page ? IsOneTwoFive(Value) : HasDigits(Value, 2))) {
            return p;
        }
    }
    // No matching value remains in this direction, so the slider goes to its end, or stays there.
    return Up ? ExploreSliderSteps : 0;
}

TSliderPositions OpeningPositions() {
    TSliderPositions Positions{};
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        Positions[i] = HasSlider(Field) ? OpeningPosition(Field) : 0;
    }
    return Positions;
}

TModelParameters ExploredParameters(const TModelParameters& Opening, const TSliderPositions& Positions,
                                    std::int32_t Years) {
    TModelParameters Result = Opening;
    TModelParameters Source = Opening;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        if (HasSlider(Field)) {
            ValueOf(Result, Field) = SliderValue(Field, ValueOf(Source, Field), Positions[i]);
        }
    }
    Result.Years = Years;
    // This must follow the loop, since a population slider at 0 puts its zero into Result only
    // there.
    if (const TReduction* Reduction = ReductionFor(Result)) {
        ApplyReduction(*Reduction, Result);
    }
    return Result;
}

void AppendSamples(TTrajectory& Target, const TTrajectory& Source, std::size_t From) {
    const auto Append = [From](TSimulationValues& To, const TSimulationValues& Values) {
        // The check also keeps the iterator arithmetic within the series when From lies past its
        // end.
        if (From < Values.size()) {
            To.insert(To.end(), Values.begin() + static_cast<std::ptrdiff_t>(From), Values.end());
        }
    };
    Append(Target.T, Source.T);
    Append(Target.N, Source.N);
    Append(Target.P, Source.P);
    Append(Target.Q, Source.Q);
}

bool ComputeRunInPieces(const TModelParameters& p, std::int32_t SamplesPerPiece,
                        std::chrono::steady_clock::duration ReportInterval, const TRunProgress& Progress,
                        const std::atomic<bool>& Cancel) {
    TTrajectory Run;
    TTrajectoryInProgress State = BeginTrajectory(MemberOf(p), Run);
    Run.T.reserve(static_cast<std::size_t>(State.Points) + 1);
    Run.N.reserve(Run.T.capacity());
    Run.P.reserve(Run.T.capacity());
    Run.Q.reserve(Run.T.capacity());
    std::size_t Reported = 0;
    bool FirstReport = true;
    auto LastReport = std::chrono::steady_clock::now();
    for (;;) {
        // Relaxed order suffices because the flag publishes no other data. A cancel set during the
        // last piece goes unnoticed, and the run still ends as complete.
        if (Cancel.load(std::memory_order_relaxed)) {
            return false;
        }
        const bool Complete = ContinueTrajectory(State, SamplesPerPiece, Run);
        const auto Now = std::chrono::steady_clock::now();
        // Pieces finished before the interval has passed are not lost: their samples stay in Run
        // beyond Reported and go out with the next report.
        if (Complete || FirstReport || Now - LastReport >= ReportInterval) {
            TTrajectory NewSamples;
            AppendSamples(NewSamples, Run, Reported);
            Reported = Run.T.size();
            FirstReport = false;
            LastReport = Now;
            Progress(std::move(NewSamples), Complete);
        }
        if (Complete) {
            return true;
        }
    }
}
