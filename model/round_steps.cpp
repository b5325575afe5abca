// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/round_steps.h"

#include "model/elementary.h"

#include <algorithm>
#include <cmath>

// Takes steps and decades from a floored base-ten logarithm, with StepTolerance added or
// subtracted before rounding so that a value on a step isn't pushed to the next one by rounding
// error.
double PowerOfTen(int Exponent) {
    return Exponent >= 0 ? zrv_math::Pow(10.0, Exponent) : 1 / zrv_math::Pow(10.0, -Exponent);
}

int DecadeOf(double Value) {
    const double Decade = std::floor(zrv_math::Log10(std::abs(Value)) + StepTolerance);
    return std::isnan(Decade) ? 0 : static_cast<int>(std::clamp(Decade, -400.0, 400.0));
}

double RoundStepAtLeast(double Rough) {
    const int Decade = DecadeOf(Rough);
    const double Power = PowerOfTen(Decade);
    for (double Factor : {1.0, 2.0, 5.0}) {
        if (Factor * Power >= Rough * (1 - StepTolerance)) {
            return Factor * Power;
        }
    }
    // Reached when Rough lies above five times the power: 7 has decade 0, fails 1, 2 and 5, and
    // gives 10.
    return PowerOfTen(Decade + 1);
}

void WidenToRoundStep(double& Low, double& High, int Count) {
    if (!(High > Low)) {
        const double Reach = Low == 0 ? 1 : std::abs(Low) / 10;
        Low -= Low == 0 ? 0 : Reach;
        High += Reach;
    }
    const double Step = RoundStepAtLeast((High - Low) / Count);
    // Low 3, High 47 and Count 6 give a step of 10 and the range 0 to 50.
    Low = std::floor(Low / Step + StepTolerance) * Step;
    High = std::ceil(High / Step - StepTolerance) * Step;
}

void WidenToDecades(double& Low, double& High) {
    Low = PowerOfTen(static_cast<int>(std::floor(zrv_math::Log10(Low) + StepTolerance)));
    const int Top = static_cast<int>(std::ceil(zrv_math::Log10(High) - StepTolerance));
    // Low is already a power of ten here, so equal ends still span a decade: 100 and 100 become
    // 100 and 1000.
    High = PowerOfTen(std::max(Top, static_cast<int>(std::round(zrv_math::Log10(Low))) + 1));
}
