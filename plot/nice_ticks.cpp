// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/nice_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A range with an end beyond a double (a run that overflowed, a view of one) has no round ticks.
// A finite one has, even where its width is beyond a double (-1.7e308 to 1.7e308): the ticks are
// placed by the halves of the values, which never overflow.
bool IsFiniteRange(double Low, double High) {
    return std::isfinite(Low) && std::isfinite(High);
}

QString Superscript(int Exponent) {
    static const char16_t Digits[] = {u'\u2070', u'\u00b9', u'\u00b2', u'\u00b3', u'\u2074',
                                      u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    QString Text;
    for (const QChar Digit : QString::number(std::abs(Exponent))) {
        Text += QChar(Digits[Digit.digitValue()]);
    }
    return Exponent < 0 ? QChar(u'\u207b') + Text : Text;
}

// Fixed decimals without the zeros at the end a round number does not need.
QString Fixed(double Value, int Decimals, char DecimalSeparator) {
    char Buffer[400];
    std::snprintf(Buffer, sizeof Buffer, "%.*f", Decimals, Value);
    QString Text = QString::fromLatin1(Buffer);
    if (Text.contains(QLatin1Char('.'))) {
        while (Text.endsWith(QLatin1Char('0'))) {
            Text.chop(1);
        }
        if (Text.endsWith(QLatin1Char('.'))) {
            Text.chop(1);
        }
    }
    if (Text == QStringLiteral("-0")) {
        Text = QStringLiteral("0");
    }
    Text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator));
    return Text;
}

// m·10ⁿ with the decimals of m that a step of StepDecade's power needs.
QString Scientific(double Value, int StepDecade, char DecimalSeparator) {
    int Exponent = DecadeOf(Value);
    const int Decimals = std::max(0, Exponent - StepDecade);
    QString Mantissa = Fixed(Value / PowerOfTen(Exponent), Decimals, DecimalSeparator);
    // 9.99… rounded up to 10 belongs to the next decade.
    if (Mantissa.startsWith(QStringLiteral("10")) || Mantissa.startsWith(QStringLiteral("-10"))) {
        ++Exponent;
        Mantissa = Fixed(Value / PowerOfTen(Exponent), std::max(0, Decimals - 1), DecimalSeparator);
    }
    if (Mantissa == QStringLiteral("1")) {
        return QStringLiteral("10") + Superscript(Exponent);
    }
    if (Mantissa == QStringLiteral("-1")) {
        return QStringLiteral("-10") + Superscript(Exponent);
    }
    return Mantissa + QChar(u'\u00b7') + QStringLiteral("10") + Superscript(Exponent);
}

// Whether the numbers keep TickLabelGap apart at their places along the axis.
bool LabelsFit(const std::vector<double>& Places, const std::vector<QString>& Labels,
               const TLabelExtent& Extent) {
    for (std::size_t i = 1; i < Places.size(); ++i) {
        const double Needed = (Extent(Labels[i - 1]) + Extent(Labels[i])) / 2.0 + TickLabelGap;
        if (Places[i] - Places[i - 1] < Needed) {
            return false;
        }
    }
    return true;
}

using TPlace = std::function<double(double)>;

TAxisTicks Candidate(double Step, std::vector<double> Values, const std::function<QString(double)>& Label) {
    TAxisTicks Ticks;
    Ticks.Step = Step;
    Ticks.Values = std::move(Values);
    for (double Value : Ticks.Values) {
        Ticks.Labels.push_back(Label(Value));
    }
    return Ticks;
}

bool Fits(const TAxisTicks& Ticks, const TPlace& Place, const TLabelExtent& Extent) {
    std::vector<double> Places;
    for (double Value : Ticks.Values) {
        Places.push_back(Place(Value));
    }
    return LabelsFit(Places, Ticks.Labels, Extent);
}

// Multiples of a round step inside [Low, High], the finest whose numbers fit.
TAxisTicks RoundMultiples(double Low, double High, const TPlace& Place, const TLabelExtent& Extent,
                          char DecimalSeparator) {
    const double Width = High - Low;
    double Step =
        RoundStepAtLeast(std::isfinite(Width) ? Width / (MaximumTickCount - 1)
                                              : High / (MaximumTickCount - 1) - Low / (MaximumTickCount - 1));
    for (;;) {
        // Near the end of a double's range the next round step is no number.
        if (!std::isfinite(Step)) {
            return {};
        }
        const double First = std::ceil(Low / Step - StepTolerance),
                     Last = std::floor(High / Step + StepTolerance);
        // Counted in whole numbers: in a range narrower than a double resolves, First + 1 may be
        // First, and a step whose ticks are too many to draw is passed over without listing them.
        if (!(Last - First < 4 * MaximumTickCount)) {
            Step = RoundStepAtLeast(Step * (1 + 1e-6));
            continue;
        }
        std::vector<double> Values;
        for (int k = 0; k <= static_cast<int>(Last - First); ++k) {
            Values.push_back((First + k) * Step);
        }
        const TAxisTicks Ticks =
            Candidate(Step, Values, [&](double Value) { return TickLabel(Value, Step, DecimalSeparator); });
        if (Ticks.Values.size() <= 1 || Fits(Ticks, Place, Extent)) {
            return Ticks;
        }
        Step = RoundStepAtLeast(Step * (1 + 1e-6));
    }
}

} // namespace

TAxisTicks LinearTicks(double Low, double High, int Length, const TLabelExtent& Extent,
                       char DecimalSeparator) {
    if (!IsFiniteRange(Low, High)) {
        return {};
    }
    if (!(High > Low)) {
        return Candidate(0, {Low}, [&](double Value) { return TickLabel(Value, 1, DecimalSeparator); });
    }
    const bool Wide = !std::isfinite(High - Low);
    const TPlace Place = [=](double Value) {
        return Wide ? (Value / 2 - Low / 2) / (High / 2 - Low / 2) * Length
                    : (Value - Low) / (High - Low) * Length;
    };
    return RoundMultiples(Low, High, Place, Extent, DecimalSeparator);
}

TAxisTicks LogarithmicTicks(double Low, double High, int Length, const TLabelExtent& Extent,
                            char DecimalSeparator) {
    if (!IsFiniteRange(Low, High)) {
        return {};
    }
    if (!(Low > 0) || !(High > Low)) {
        return Candidate(0, {Low},
                         [&](double Value) { return LogarithmicTickLabel(Value, DecimalSeparator); });
    }
    const double LogLow = std::log10(Low), LogHigh = std::log10(High);
    const TPlace Place = [=](double Value) {
        return (std::log10(Value) - LogLow) / (LogHigh - LogLow) * Length;
    };
    const auto Inside = [&](double Value) {
        return Value >= Low * (1 - StepTolerance) && Value <= High * (1 + StepTolerance);
    };
    const auto Label = [&](double Value) { return LogarithmicTickLabel(Value, DecimalSeparator); };
    const int FirstDecade = static_cast<int>(std::floor(LogLow)),
              LastDecade = static_cast<int>(std::ceil(LogHigh));

    // Where the decades are few, 1, 2 and 5 of each; within less than about one decade, round
    // linear steps, as a linear axis of so short a range would have.
    if (LastDecade - FirstDecade <= 3) {
        std::vector<double> Values;
        for (int Decade = FirstDecade; Decade <= LastDecade; ++Decade) {
            for (double Factor : {1.0, 2.0, 5.0}) {
                const double Value = Decade >= 0 ? Factor * PowerOfTen(Decade) : Factor / PowerOfTen(-Decade);
                if (Inside(Value)) {
                    Values.push_back(Value);
                }
            }
        }
        if (Values.size() < 3) {
            TAxisTicks Ticks = RoundMultiples(Low, High, Place, Extent, DecimalSeparator);
            if (Ticks.Values.size() >= 2) {
                return Ticks;
            }
        } else {
            const TAxisTicks Ticks = Candidate(0, Values, Label);
            if (Fits(Ticks, Place, Extent)) {
                return Ticks;
            }
        }
    }
    // Powers of ten, every Step decades.
    const int FirstPower = static_cast<int>(std::ceil(LogLow - StepTolerance)),
              LastPower = static_cast<int>(std::floor(LogHigh + StepTolerance));
    double Step = RoundStepAtLeast(std::max(1.0, (LastPower - FirstPower) / double(MaximumTickCount - 1)));
    for (;;) {
        const int Decades = static_cast<int>(Step);
        std::vector<double> Values;
        for (int Power = FirstPower; Power <= LastPower; ++Power) {
            // Multiples of the step, also for negative powers.
            if (Power % Decades == 0) {
                Values.push_back(PowerOfTen(Power));
            }
        }
        const TAxisTicks Ticks = Candidate(Step, Values, Label);
        if (Ticks.Values.size() <= 1 || Fits(Ticks, Place, Extent)) {
            return Ticks;
        }
        Step = RoundStepAtLeast(Step + 0.5);
    }
}

QString TickLabel(double Value, double Step, char DecimalSeparator) {
    if (std::abs(Value) < Step * StepTolerance) {
        return QStringLiteral("0");
    }
    const int StepDecade = DecadeOf(Step);
    if (std::abs(Value) >= 1e6 || StepDecade < -4) {
        return Scientific(Value, StepDecade, DecimalSeparator);
    }
    return Fixed(Value, std::max(0, -StepDecade), DecimalSeparator);
}

QString LogarithmicTickLabel(double Value, char DecimalSeparator) {
    const int Decade = DecadeOf(Value);
    if (Decade >= -3 && Decade <= 3) {
        // The digits of the value's own first figure and one more where it is not round.
        const double Power = PowerOfTen(Decade);
        const bool Round = std::abs(Value / Power - std::round(Value / Power)) < 1e-6;
        return Fixed(Value, std::max(0, -Decade + (Round ? 0 : 1)), DecimalSeparator);
    }
    const double Mantissa = Value / PowerOfTen(Decade);
    const bool Round = std::abs(Mantissa - std::round(Mantissa)) < 1e-6;
    return Scientific(Value, Decade - (Round ? 0 : 1), DecimalSeparator);
}
