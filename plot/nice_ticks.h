// SPDX-License-Identifier: GPL-3.0-or-later
// Round tick values for the axes of every picture beyond the run's own graph: steps of 1, 2 or 5
// times a power of ten on a linear axis, powers of ten (with 2 and 5 between them where the
// decades are few) on a logarithmic one, as many as the axis can carry without two numbers
// touching, up to about ten.
#pragma once

#include "model/round_steps.h"

#include <QString>

#include <functional>
#include <vector>

// The ticks of one axis: their values, low to high, and their numbers as the picture writes them.
struct TAxisTicks {
    // The distance of neighbouring ticks: a value on a linear axis, decades on a logarithmic one
    // ticked at powers of ten, 0 on a logarithmic one ticked at 1, 2 and 5 of each decade.
    double Step = 0;
    std::vector<double> Values;
    std::vector<QString> Labels;
};

// The extent of a number along the axis in pixels: its width on a horizontal axis, its height on a
// vertical one.
using TLabelExtent = std::function<int(const QString&)>;

// The least room, in pixels, between two numbers of an axis.
constexpr int TickLabelGap = 6;

// No more ticks than this on an axis, however long.
constexpr int MaximumTickCount = 11;

// Ticks on a linear axis of Length pixels from Low to High (Low < High), every one inside: the
// finest round step whose numbers keep TickLabelGap apart, at most MaximumTickCount of them.
TAxisTicks LinearTicks(double Low, double High, int Length, const TLabelExtent& Extent,
                       char DecimalSeparator);

// Ticks on a logarithmic axis from Low to High (0 < Low < High).
TAxisTicks LogarithmicTicks(double Low, double High, int Length, const TLabelExtent& Extent,
                            char DecimalSeparator);

// A tick's number with the decimals Step needs, in plain digits below 10^6 and as m·10ⁿ above it
// (or for steps below 10^-4), never with an "e" exponent.
QString TickLabel(double Value, double Step, char DecimalSeparator);

// A logarithmic tick: plain from 0.001 to 1000, as 10ⁿ or m·10ⁿ beyond.
QString LogarithmicTickLabel(double Value, char DecimalSeparator);
