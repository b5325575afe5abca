// SPDX-License-Identifier: GPL-3.0-or-later
// The observation file reader and the fit's check, misfit and fit on arbitrary files. Only
// TObservationsError may escape the reader; what it reads has times strictly increasing from 0 within
// the longest span, one count or a missing value per row and column, and no negative or non-finite
// count. The check refuses a single row, counts that are all 0, and a count of 0 under the
// logarithmic measure; what it lets through has a finite misfit, and a fit of it reports no NaN,
// keeps every fitted input above 0 and leaves the others as they were. Input: a byte choosing the
// measure and whether to fit, then the file's text.
#include "model/fit.h"
#include "model/observations.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

void Check(bool Holds) {
    if (!Holds) {
        std::abort();
    }
}

// The balanced chain of the shipped samples, the main window's inputs of a typical fit.
TModelParameters Chain() {
    TModelParameters p;
    p.Name1 = "mouse";
    p.Name2 = "snake";
    p.Name3 = "falcon";
    p.N0 = 150;
    p.P0 = 20;
    p.Q0 = 10;
    p.A = 0.6;
    p.B = 0.015;
    p.C = 0.4;
    p.D = 0.004;
    p.E = 0.02;
    p.F = 0.8;
    p.G = 0.02;
    p.Years = 10;
    return p;
}

void CheckRead(const TObservations& o) {
    Check(!o.Times.empty() && o.Times[0] == 0);
    for (std::size_t r = 1; r < o.Times.size(); ++r) {
        Check(o.Times[r] > o.Times[r - 1]);
    }
    Check(o.Times.back() <= LongestObservedSpan && std::isfinite(o.FirstTime));
    std::size_t Present = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (!o.HasCounts[s]) {
            continue;
        }
        Check(o.Counts[s].size() == o.Times.size());
        for (double y : o.Counts[s]) {
            Check(IsMissing(y) || (std::isfinite(y) && y >= 0));
            Present += !IsMissing(y);
        }
    }
    Check(Present == PresentCounts(o));
    Check(FitYears(o) >= o.Times.back() && FitYears(o) >= 1);
    Check(SampleIndexAt(o.Times.back()) <= RunPoints(FitYears(o)));
}

// What the check lets through can be fitted: two rows, a count above 0, and under the logarithmic
// measure no count of 0.
void CheckAccepted(const TObservations& o, TMisfitMeasure Measure) {
    Check(o.Times.size() >= 2);
    bool AboveZero = false;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        for (std::size_t r = 0; o.HasCounts[s] && r < o.Times.size(); ++r) {
            const double y = o.Counts[s][r];
            AboveZero = AboveZero || (!IsMissing(y) && y > 0);
            Check(Measure != TMisfitMeasure::LogCounts || IsMissing(y) || y > 0);
        }
    }
    Check(AboveZero);
}

void CheckFitResult(const TModelParameters& Start, const TFitChoice& Fitted, const TFitResult& Result) {
    Check(std::isfinite(Result.MisfitBefore) && std::isfinite(Result.MisfitAfter));
    Check(Result.MisfitAfter <= Result.MisfitBefore * (1 + 1e-12));
    for (const TNumericInput& Input : NumericInputs) {
        const double Value = ValueOf(Result.Fitted, Input.Field);
        const TFittedInput* const Entry = FittedInputOf(Result, Input.Field);
        Check((Entry != nullptr) == Chooses(Fitted, Input.Field));
        if (Entry != nullptr) {
            Check(Value > 0 && std::isfinite(Value) && !std::isnan(Entry->StandardError));
        } else {
            Check(Value == ValueOf(Start, Input.Field));
        }
    }
    for (const TFitResult::TResidual& Residual : Result.ResidualValues) {
        Check(std::isfinite(Residual.Value));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    if (Size < 1) {
        return 0;
    }
    const unsigned char Choice = Data[0];
    const std::string Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    TObservations o;
    try {
        o = ReadObservations(Text, {"mouse", "snake", "falcon"});
    } catch (const TObservationsError& Refusal) {
        Check(Refusal.what()[0] != '\0');
        return 0;
    }
    CheckRead(o);

    const TMisfitMeasure Measure = Choice & 1 ? TMisfitMeasure::Counts : TMisfitMeasure::LogCounts;
    TModelParameters Start = Chain();
    Start.Years = FitYears(o);
    TFitChoice Fitted = DefaultFitChoice(o);
    if (Choice & 2) {
        Fitted = {TInputField::A};
    }
    if (const std::optional<std::string> Refusal = CheckFit(o, Start, Fitted, Measure)) {
        Check(!Refusal->empty());
        return 0;
    }
    CheckAccepted(o, Measure);
    // The runs cost years; long spans are left to the reader's checks.
    if (FitYears(o) > 12) {
        return 0;
    }
    const double Before = Misfit(o, Start, Measure);
    Check(std::isfinite(Before) && Before >= 0);

    // A fit of one input over a few years, stopped if it takes many steps.
    if (!(Choice & 4) || !(Choice & 2) || FitYears(o) > 6) {
        return 0;
    }
    std::atomic<bool> Cancel{false};
    TFitControl Control;
    Control.Cancel = &Cancel;
    Control.LocalFits = 1;
    Control.Progress = [&Cancel](std::int64_t Done, std::int64_t Total) {
        Check(Done >= 0 && Done <= Total);
        if (Done > 200) {
            Cancel = true;
        }
    };
    TFitResult Result;
    if (FitObservations(o, Start, Fitted, Measure, Result, Control) == TFitOutcome::Complete) {
        CheckFitResult(Start, Fitted, Result);
    }
    return 0;
}
