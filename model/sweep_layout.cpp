// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_layout.h"

#include "model/elementary.h"
#include "model/round_steps.h"

#include <algorithm>
#include <cmath>

namespace {

// A logarithmic scale reaches this far below its largest population; smaller ones, a species that
// has as good as died out, sit on its bottom line.
constexpr double LogarithmicDepth = 1e-10;

// Brings a value onto a scale of even distances, so one linear formula serves both kinds of axis:
// 1 to 100 becomes 0 to 2 when logarithmic, and 10 lies halfway.
double Scaled(double Value, bool Logarithmic) {
    return Logarithmic ? zrv_math::Log10(Value) : Value;
}

// The populations the picture shows: finite ones, and with a logarithmic axis only those above 0.
void ExtendRange(double Value, bool Logarithmic, double& Low, double& High) {
    if (!std::isfinite(Value) || (Logarithmic && !(Value > 0))) {
        return;
    }
    Low = std::min(Low, Value);
    High = std::max(High, Value);
}

} // namespace

TSweepScale SweepScale(int Width, int Height, const std::vector<double>& Values,
                       const std::vector<TRunSummary>& Summaries,
                       const std::array<bool, SpeciesCount>& Present, bool LogarithmicValues,
                       bool LogarithmicPopulations) {
    TSweepScale Scale;
    Scale.Left = SweepMarginLeft;
    Scale.Right = Width - SweepMarginRight;
    Scale.Top = SweepMarginTop;
    Scale.Bottom = Height - SweepMarginBottom;
    Scale.LogarithmicX = LogarithmicValues;
    Scale.LogarithmicY = LogarithmicPopulations;
    if (!Values.empty()) {
        Scale.XMinimum = Values.front();
        Scale.XMaximum = Values.back();
    }
    // The limits start the wrong way round, so Low <= High holds below only once a population has
    // been taken in. With none, the scale falls back to 1 to 10, or to 0 to 1 when linear.
    double Low = HUGE_VAL, High = -HUGE_VAL;
    for (const TRunSummary& Run : Summaries) {
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            if (!Present[k]) {
                continue;
            }
            const TSpeciesSummary& s = Run.Species[k];
            for (double Value : {s.LateMinimum, s.LateMaximum, s.Final}) {
                ExtendRange(Value, Scale.LogarithmicY, Low, High);
            }
        }
    }
    // The scales end on round values: whole decades, or a whole number of round steps.
    if (Scale.LogarithmicY) {
        // With a largest population of 1e6 the scale starts no lower than 1e-4, before it is
        // widened to whole decades.
        Scale.YMinimum = Low <= High ? std::max(Low, High * LogarithmicDepth) : 1;
        Scale.YMaximum = Low <= High ? High : 10;
        WidenToDecades(Scale.YMinimum, Scale.YMaximum);
    } else {
        Scale.YMinimum = 0;
        Scale.YMaximum = Low <= High && High > 0 ? High : 1;
        WidenToRoundStep(Scale.YMinimum, Scale.YMaximum);
    }
    return Scale;
}

double SweepXFraction(const TSweepScale& Scale, double Value) {
    const double Low = Scaled(Scale.XMinimum, Scale.LogarithmicX),
                 High = Scaled(Scale.XMaximum, Scale.LogarithmicX);
    // Equal ends leave no width to divide by, so the value goes to the middle. The result is not
    // clamped, unlike that of SweepYFraction: a value outside the ends gives a fraction below 0 or
    // above 1.
    return High > Low ? (Scaled(Value, Scale.LogarithmicX) - Low) / (High - Low) : 0.5;
}

double SweepYFraction(const TSweepScale& Scale, double Population) {
    const double Low = Scaled(Scale.YMinimum, Scale.LogarithmicY),
                 High = Scaled(Scale.YMaximum, Scale.LogarithmicY);
    // Has to come before Scaled, since 0 has no logarithm; a NaN ends up on the bottom line here
    // too.
    if (Scale.LogarithmicY && !(Population > 0)) {
        return 0;
    }
    return std::clamp((Scaled(Population, Scale.LogarithmicY) - Low) / (High - Low), 0.0, 1.0);
}

int SweepWholeX(const TSweepScale& Scale, double Value) {
    return Scale.Left +
           static_cast<int>(std::lround(SweepXFraction(Scale, Value) * (Scale.Right - Scale.Left)));
}

int SweepWholeY(const TSweepScale& Scale, double Population) {
    // Pixel rows count downwards, so a larger population is subtracted from Bottom.
    return Scale.Bottom -
           static_cast<int>(std::lround(SweepYFraction(Scale, Population) * (Scale.Bottom - Scale.Top)));
}

int SweepWholeColumn(const TSweepScale& Scale, double Value, std::size_t Species) {
    // Species 0 lies three pixels left of the value's column, species 1 on it and species 2 three
    // pixels right.
    return SweepWholeX(Scale, Value) + SweepSpeciesSpacing * (static_cast<int>(Species) - 1);
}
