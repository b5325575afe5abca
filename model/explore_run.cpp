// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore_run.h"

#include <algorithm>
#include <cmath>

bool HasSlider(TInputField Field) {
    return IsNumericInput(Field);
}

bool IsPopulationField(TInputField Field) {
    return IsNumericInput(Field) && NumericInputOf(Field).Population;
}

std::int32_t OpeningPosition(TInputField Field) {
    return IsPopulationField(Field) ? PopulationSliderOpening : RateSliderOpening;
}

double SliderValue(TInputField Field, double Opening, std::int32_t Position) {
    // The opening position gives the value as typed, not a power of ten that rounds near it.
    if (Position == OpeningPosition(Field)) {
        return Opening;
    }
    double Value = 0;
    if (IsPopulationField(Field)) {
        Value = Opening * (10.0 * Position / ExploreSliderSteps);
    } else {
        const double Decades = 2.0 * (Position - RateSliderOpening) / ExploreSliderSteps;
        Value = Opening * std::pow(10.0, Decades);
    }
    return std::min(Value, LargestSliderValue);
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
    if (const TReduction* Reduction = ReductionFor(Result)) {
        ApplyReduction(*Reduction, Result);
    }
    return Result;
}

void AppendSamples(TTrajectory& Target, const TTrajectory& Source, std::size_t From) {
    const auto Append = [From](TSimulationValues& To, const TSimulationValues& Values) {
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
    TTrajectoryInProgress State = BeginTrajectory(p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G,
                                                  p.Years * SamplesPerYear, p.Years, Run);
    Run.T.reserve(static_cast<std::size_t>(State.Points) + 1);
    Run.N.reserve(Run.T.capacity());
    Run.P.reserve(Run.T.capacity());
    Run.Q.reserve(Run.T.capacity());
    std::size_t Reported = 0;
    bool FirstReport = true;
    auto LastReport = std::chrono::steady_clock::now();
    for (;;) {
        if (Cancel.load(std::memory_order_relaxed)) {
            return false;
        }
        const bool Complete = ContinueTrajectory(State, SamplesPerPiece, Run);
        const auto Now = std::chrono::steady_clock::now();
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
