// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_axis.h"

#include "locale_number_text.h"
#include "nice_ticks.h"
#include "plot_colours.h"

#include "model/number_text.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A number of the time axis starts this far left of its tick: a little more for wider numbers.
int TimeLabelOffset(std::int32_t Value) {
    return Value < 10 ? 3 : 6;
}

int TimeTickX(const TPlotRect& Rect, std::int32_t Value, std::int32_t Years) {
    // The product is whole; only the division is real.
    const qint64 Width = Rect.Right - Rect.Left;
    return Rect.Left + RoundToInt32(static_cast<double>(Width * Value) / Years);
}

// The step after Step in 1, 2, 5, 10, 20, 50, ...
std::int32_t NextTimeStep(std::int32_t Step) {
    std::int32_t Decade = 1;
    while (Decade * 10 <= Step) {
        Decade *= 10;
    }
    return Step == 2 * Decade ? 5 * Decade : 2 * Step;
}

// Whether the numbers of a time axis of Step years stay TimeLabelClearance apart, and as far from
// "[Years]", however the ticks' columns round. Judged on bounds rather than on the columns of this
// one period: the bounds only tighten as the period grows, so the step changes once at a switch
// point instead of going back and forth from one period to the next.
bool TimeNumbersKeepClear(std::int32_t Years, std::int32_t Step, const TPlotRect& Rect,
                          const QFontMetrics& Metrics) {
    if (2 * Step > Years) {
        return true; // no number to crowd
    }
    const qint64 Width = Rect.Right - Rect.Left;
    // Rounding brings two neighbouring ticks at most one pixel closer than their exact distance.
    const int Spacing = static_cast<int>(std::ceil(static_cast<double>(Width * Step) / Years)) - 1;
    // The last tick lies at most one step before the end of the period.
    const int LastTickX = TimeTickX(Rect, Years - Step, Years);
    const int CaptionLeft = Rect.Right - YearsCaptionInset;
    for (std::int32_t i = Step; i <= Years - Step; i += Step) {
        // Where the number ends, from its own tick.
        const int End = Metrics.horizontalAdvance(QString::number(i)) - TimeLabelOffset(i);
        const bool Last = i + Step > Years - Step;
        const int Gap = Last ? CaptionLeft - (LastTickX + End) : Spacing - TimeLabelOffset(i + Step) - End;
        if (Gap < TimeLabelClearance) {
            return false;
        }
    }
    return true;
}

// Beyond this the vertical axis carries no ticks.
constexpr double LargestTickedMaximum = 10000;

} // namespace

std::int32_t TimeTickStep(std::int32_t Years) {
    const std::int32_t Step = Years / 25 + 1;
    if (Step == 3) {
        return 2;
    }
    if (Step == 4) {
        return 5;
    }
    if (Step >= 6 && Step <= 10) {
        return 10;
    }
    if (Step > 10) {
        return 20;
    }
    return Step;
}

std::int32_t TimeAxisStep(std::int32_t Years, const TPlotRect& Rect, const QFontMetrics& Metrics) {
    std::int32_t Step = TimeTickStep(Years);
    // The table's shorter steps are drawn as they always were; only its last one, which it gives to
    // every period from 250 years on however long, gives way to longer steps.
    if (Step < TimeTickStep(std::numeric_limits<std::int32_t>::max())) {
        return Step;
    }
    while (!TimeNumbersKeepClear(Years, Step, Rect, Metrics) && 2 * NextTimeStep(Step) <= Years) {
        Step = NextTimeStep(Step);
    }
    return Step;
}

void DrawTimeTicks(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years) {
    const std::int32_t Step = TimeAxisStep(Years, Rect, QFontMetrics(PlotFont(), Painter.device()));
    for (std::int32_t i = Step; i <= Years - Step; i += Step) {
        const int x = TimeTickX(Rect, i, Years);
        Line(Painter, x, Rect.Bottom - 5, x, Rect.Bottom + 5, Ink(), AxisPenWidth);
        TextOut(Painter, x - TimeLabelOffset(i), Rect.Bottom + 7, QString::number(i), Ink());
    }
}

double ValueTickStep(double ScaleMaximum) {
    double Step = 10;
    bool NextIsFive = true;
    while (20 * Step < ScaleMaximum) {
        Step *= NextIsFive ? 5 : 2;
        NextIsFive = !NextIsFive;
    }
    return Step;
}

void DrawValueTicks(QPainter& Painter, const TPlotRect& Rect, double ScaleMaximum, int LabelLeft,
                    int HighestRow) {
    // At 0.5 or less the rounded maximum is 0 and no tick has a place.
    if (!(ScaleMaximum > 0.5)) {
        return;
    }
    if (ScaleMaximum > LargestTickedMaximum) {
        DrawRoundValueTicks(Painter, Rect, ScaleMaximum);
        return;
    }
    const auto Step = static_cast<std::int32_t>(ValueTickStep(ScaleMaximum));
    const std::int32_t Count = RoundToInt32(Step + ScaleMaximum);
    // The ticks divide by the rounded maximum, the curves by the exact one.
    const double RoundedMaximum = RoundHalfEven(ScaleMaximum);
    const qint64 Height = Rect.Bottom - Rect.Top;
    for (std::int32_t i = Step; i <= Count; i += Step) {
        const int y = Rect.Bottom - RoundToInt32(static_cast<double>(Height * i) / RoundedMaximum);
        if (y > HighestRow) {
            Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, Ink(), AxisPenWidth);
            TextOut(Painter, LabelLeft, y - 8, AxisLabel(i), Ink());
        }
    }
}

void DrawRoundValueTicks(QPainter& Painter, const TPlotRect& Rect, double ScaleMaximum) {
    if (!(ScaleMaximum > 0) || !std::isfinite(ScaleMaximum)) {
        return;
    }
    Painter.save();
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    const TAxisTicks Ticks = LinearTicks(
        0, ScaleMaximum, Rect.Bottom - Rect.Top, [&](const QString&) { return Metrics.height(); },
        LocaleDecimalSeparator());
    for (std::size_t i = 0; i < Ticks.Values.size(); ++i) {
        // 0 sits on the time axis, which says it well enough.
        if (Ticks.Values[i] == 0) {
            continue;
        }
        const int y = PlotY(Rect, Ticks.Values[i], ScaleMaximum);
        Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, Ink(), AxisPenWidth);
        const QString& Text = Ticks.Labels[i];
        TextOut(Painter, Rect.Left - 8 - Metrics.horizontalAdvance(Text), y - Metrics.height() / 2, Text,
                Ink());
    }
    Painter.restore();
}

QString AxisLabel(double Value) {
    const QString Digits = QString::number(RoundToInt32(Value));
    const qsizetype Missing = std::max<qsizetype>(0, 6 - Digits.size());
    return QString(2 * Missing, QLatin1Char(' ')) + Digits;
}

void DrawAxes(QPainter& Painter, const TPlotRect& Rect) {
    Line(Painter, Rect.Left - 20, Rect.Bottom, Rect.Right + 20, Rect.Bottom, Ink(), AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Top - 40, Rect.Left, Rect.Bottom + 20, Ink(), AxisPenWidth);
}
