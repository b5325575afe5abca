// SPDX-License-Identifier: GPL-3.0-or-later
// The round ticks on a table of ranges: every number a round multiple of its step (or a power of
// ten), no two numbers touching at the plot's font, the range covered, and never an "e" exponent.
#include "plot/nice_ticks.h"

#include "plot/run_plot.h"

#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace {

// One row of the table that drives the parameterised tests. Low must lie below High, and a row
// with Logarithmic set needs Low above 0, because Place takes the logarithm of both ends. Name
// becomes part of the test's name, so two rows must still differ once their spaces and punctuation
// have turned into underscores.
struct TRangeCase {
    const char* Name;
    double Low, High;
    bool Logarithmic;
    int Length;      // pixels
    bool Horizontal; // numbers side by side, else one above the other
};

const TRangeCase RangeCases[] = {
    {"tiny", 0, 3e-7, false, 400, true},
    {"tiny vertical", 0, 3e-7, false, 400, false},
    {"huge", 0, 2.581e8, false, 400, false},
    {"huge horizontal", 0, 2.581e8, false, 700, true},
    {"negative", -37.5, -2.25, false, 500, true},
    {"across zero", -0.8, 1.3, false, 300, false},
    {"rates", 0.005, 0.05, false, 790, true},
    {"period of 5 years", 0, 5, false, 1000, true},
    {"period of 1000 years", 0, 1000, false, 1000, true},
    {"period of 1000 years on a narrow axis", 0, 1000, false, 200, true},
    {"one decade", 0.01, 0.1, true, 790, true},
    {"a part of a decade", 0.005, 0.05, true, 790, true},
    {"less than a decade", 0.012, 0.031, true, 790, true},
    {"two decades", 1, 100, true, 400, false},
    {"five decades", 0.02581, 2581, true, 400, false},
    {"twelve decades", 1e-4, 1e8, true, 400, false},
    {"twelve decades, short axis", 1e-4, 1e8, true, 120, false},
    {"ten decades up to 10^262", 1e252, 1e262, true, 400, false},
    // Numbers that would touch if the gap between them were left out.
    {"0 to 5 on 140 pixels", 0, 5, false, 140, true},
    {"0 to 5 on 160 pixels", 0, 5, false, 160, true},
    {"0 to 0.35 on 200 pixels", 0, 0.35, false, 200, true},
    {"0 to 25 on 60 pixels, vertical", 0, 25, false, 60, false},
    {"0.5 to 50", 0.5, 50, true, 400, true},
    {"0.5 to 50, vertical", 0.5, 50, true, 300, false},
    // Every finite range, up to the largest double.
    {"falcons of 1.3e17", 0, 1.3e17, false, 500, false},
    {"a scale of 1e308", 0, 1e308, false, 500, false},
    {"a scale of 1.5e308", 0, 1.5e308, false, 500, false},
    {"up to the largest double", 0, std::numeric_limits<double>::max(), false, 500, false},
    {"across the whole range of a double", -1.7e308, 1.7e308, false, 700, true},
    {"decades up to 1e308", 1, 1e308, true, 500, false},
    {"tiny numbers", 0, 3e-30, false, 400, false},
};

// The room a number takes along the axis: its own width where numbers stand side by side, and the
// same line height for any text where they stand one above the other.
int Extent(const TRangeCase& Case, const QString& Text) {
    const QFontMetrics Metrics(PlotFont());
    return Case.Horizontal ? Metrics.horizontalAdvance(Text) : Metrics.height();
}

// Builds the ticks with the same Extent that the tests measure with afterwards, so the spacing
// asked for and the spacing checked rest on one font and one direction.
TAxisTicks TicksOf(const TRangeCase& Case) {
    const TLabelExtent Measure = [&](const QString& Text) { return Extent(Case, Text); };
    return Case.Logarithmic ? LogarithmicTicks(Case.Low, Case.High, Case.Length, Measure, '.')
                            : LinearTicks(Case.Low, Case.High, Case.Length, Measure, '.');
}

// Pixels from the Low end to Value. On 1 to 100 over 400 pixels, logarithmic, 10 lies at 200. The
// linear branch halves every term first: from -1.7e308 to 1.7e308 the plain difference would be
// 3.4e308, beyond a double, while the halves differ by 1.7e308 and put 0 at pixel 350 of 700.
double Place(const TRangeCase& Case, double Value) {
    return Case.Logarithmic ? (std::log10(Value) - std::log10(Case.Low)) /
                                  (std::log10(Case.High) - std::log10(Case.Low)) * Case.Length
                            : (Value / 2 - Case.Low / 2) / (Case.High / 2 - Case.Low / 2) * Case.Length;
}

// Brings Step down to a mantissa and accepts 1, 2 or 5: 0.05 has the power -2 and the mantissa 5,
// while 2.5 is refused. The 1e-9 lifts a logarithm that rounding left just under a whole number,
// and 10 is accepted for a step that still lands one power too low. A step of 0 gives NaN, which
// matches no factor.
bool IsRoundStep(double Step) {
    const double Mantissa = Step / std::pow(10.0, std::floor(std::log10(Step) + 1e-9));
    for (double Factor : {1.0, 2.0, 5.0, 10.0}) {
        if (std::abs(Mantissa - Factor) < 1e-9) {
            return true;
        }
    }
    return false;
}

// Empty fixture that only carries the parameter: each TEST_P below runs once for every row of
// RangeCases. The plain TESTs of the same suite word do not use it and get no row.
class RoundTicks : public ::testing::TestWithParam<TRangeCase> {};

TEST_P(RoundTicks, AreRoundAndInsideTheRange) {
    const TRangeCase& Case = GetParam();
    const TAxisTicks Ticks = TicksOf(Case);
    // These stop the test on failure, so the loop below can index Labels with the position of a
    // value.
    ASSERT_GE(Ticks.Values.size(), 2u);
    ASSERT_LE(Ticks.Values.size(), static_cast<std::size_t>(MaximumTickCount));
    ASSERT_EQ(Ticks.Labels.size(), Ticks.Values.size());
    for (std::size_t i = 0; i < Ticks.Values.size(); ++i) {
        const double Value = Ticks.Values[i];
        // The slack grows with the end of the range, so it suits 1e-7 as well as 1e17. At an end
        // of exactly 0 it vanishes: a tick even slightly below 0 fails.
        EXPECT_GE(Value, Case.Low - std::abs(Case.Low) * 1e-9) << Ticks.Labels[i].toStdString();
        EXPECT_LE(Value, Case.High + std::abs(Case.High) * 1e-9) << Ticks.Labels[i].toStdString();
        if (i > 0) {
            EXPECT_GT(Value, Ticks.Values[i - 1]);
        }
        // Step tells which kind of logarithmic ticks came back: 1 or more is the number of decades
        // between ticks, 0 marks the 1, 2, 5 series, and anything else is checked as an ordinary
        // linear step.
        if (Case.Logarithmic && Ticks.Step >= 1) {
            // Powers of ten a whole number of steps apart.
            const double Power = std::log10(Value);
            EXPECT_NEAR(Power, std::round(Power), 1e-9) << Ticks.Labels[i].toStdString();
            // Rounded before the remainder is taken, since a power computed as 2.9999999999 would
            // leave nearly a whole step of 3 over. With a step of 3 the powers -3, 0 and 3 pass.
            EXPECT_EQ(std::fmod(std::round(Power), Ticks.Step), 0) << Ticks.Labels[i].toStdString();
        } else if (Case.Logarithmic && Ticks.Step == 0) {
            const double Mantissa = Value / std::pow(10.0, std::floor(std::log10(Value) + 1e-9));
            EXPECT_TRUE(std::abs(Mantissa - 1) < 1e-9 || std::abs(Mantissa - 2) < 1e-9 ||
                        std::abs(Mantissa - 5) < 1e-9)
                << Ticks.Labels[i].toStdString();
        } else {
            EXPECT_TRUE(IsRoundStep(Ticks.Step)) << Ticks.Step;
            const double Multiple = Value / Ticks.Step;
            // A quotient of round decimals is seldom exact, 0.3 / 0.1 falling just short of 3, so
            // the multiple is compared with its nearest whole number.
            EXPECT_NEAR(Multiple, std::round(Multiple), 1e-6) << Ticks.Labels[i].toStdString();
        }
    }
}

TEST_P(RoundTicks, NumbersKeepApartAndCoverTheRange) {
    const TRangeCase& Case = GetParam();
    const TAxisTicks Ticks = TicksOf(Case);
    ASSERT_GE(Ticks.Values.size(), 2u);
    double LargestGap = 0;
    for (std::size_t i = 1; i < Ticks.Values.size(); ++i) {
        const double Distance = Place(Case, Ticks.Values[i]) - Place(Case, Ticks.Values[i - 1]);
        // Numbers are centred on their ticks, so half of each reaches into the space between.
        // Numbers 20 and 30 pixels wide need 25 pixels, and TickLabelGap on top.
        const double Needed = (Extent(Case, Ticks.Labels[i]) + Extent(Case, Ticks.Labels[i - 1])) / 2.0;
        EXPECT_GE(Distance, Needed + TickLabelGap)
            << Ticks.Labels[i - 1].toStdString() << " and " << Ticks.Labels[i].toStdString();
        LargestGap = std::max(LargestGap, Distance);
    }
    // No end of the range lies further from the nearest tick than two ticks lie apart.
    EXPECT_LE(Place(Case, Ticks.Values.front()), LargestGap + 1e-6);
    // With ticks at 50, 150 and 250 on 400 pixels this fails: 150 pixels are left at the end where
    // the widest gap is 100, so another tick was due.
    EXPECT_LE(Case.Length - Place(Case, Ticks.Values.back()), LargestGap + 1e-6);
}

TEST_P(RoundTicks, NumbersCarryNoExponentOfE) {
    for (const QString& Label : TicksOf(GetParam()).Labels) {
        EXPECT_FALSE(Label.contains(QLatin1Char('e'))) << Label.toStdString();
        // The minus sign is not counted. Each superscript digit and the raised dot is a single
        // QChar, so 1.2·10¹⁷ counts as 8.
        EXPECT_LE(Label.size() - Label.startsWith(QLatin1Char('-')), 9) << Label.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RoundTicks, ::testing::ValuesIn(RangeCases),
                         [](const ::testing::TestParamInfo<TRangeCase>& Info) {
                             std::string Name;
                             for (const char* c = Info.param.Name; *c; ++c) {
                                 // Test names may hold only letters, digits and underscores: "0.5
                                 // to 50" becomes 0_5_to_50. The cast matters because isalnum is
                                 // undefined for a negative char.
                                 Name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return Name;
                         });

TEST(RoundTicks, ReadAsAPlotterWritesThem) {
    const QFontMetrics Metrics(PlotFont());
    const TLabelExtent Height = [&](const QString&) { return Metrics.height(); };
    // The sweep's logarithmic populations of sample 7: powers of ten, not the maximum and its
    // divisions.
    const TAxisTicks Populations = LogarithmicTicks(0.01, 1e9, 400, Height, '.');
    EXPECT_EQ(Populations.Labels.front(), QStringLiteral("0.01"));
    const QStringList Labels(Populations.Labels.begin(), Populations.Labels.end());
    EXPECT_TRUE(Labels.contains(QStringLiteral("1"))) << Labels.join(' ').toStdString();
    EXPECT_TRUE(Labels.contains(QStringLiteral("100"))) << Labels.join(' ').toStdString();
    EXPECT_TRUE(Labels.contains(QString::fromUtf8("10\u2074"))) << Labels.join(' ').toStdString();
    // The second argument is the step between ticks. It does not pad the number: 0.03 on a step of
    // 0.005 stays 0.03, not 0.030.
    EXPECT_EQ(TickLabel(0.0275, 0.0005, ','), QStringLiteral("0,0275"));
    EXPECT_EQ(TickLabel(0.03, 0.005, '.'), QStringLiteral("0.03"));
    EXPECT_EQ(TickLabel(250000000, 50000000, '.'), QString::fromUtf8("2.5\u00b710\u2078"));
    EXPECT_EQ(TickLabel(-40, 20, '.'), QStringLiteral("-40"));
    // A mantissa of 1 is left out, so this is a bare power of ten, while 2e4 below keeps its 2. In
    // between, 5000 is still written in full.
    EXPECT_EQ(LogarithmicTickLabel(1e-5, '.'), QString::fromUtf8("10\u207b\u2075"));
    EXPECT_EQ(LogarithmicTickLabel(5000, '.'), QStringLiteral("5000"));
    EXPECT_EQ(LogarithmicTickLabel(2e4, '.'), QString::fromUtf8("2\u00b710\u2074"));
}

// A run that overflowed gives ranges with an end beyond a double: no ticks, and no conversion that
// overflows (the sanitizer build catches one).
TEST(RoundTicks, RangesBeyondADoubleHaveNone) {
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // A fixed 8 pixels a character keeps this test independent of the font.
    const TLabelExtent Width = [](const QString& Text) { return 8 * static_cast<int>(Text.size()); };
    const std::pair<double, double> Ranges[] = {{0, Infinite}, {-Infinite, 1}, {NaN, 1}, {0, NaN}};
    for (const auto& [Low, High] : Ranges) {
        EXPECT_TRUE(LinearTicks(Low, High, 400, Width, '.').Values.empty()) << Low << " .. " << High;
        EXPECT_TRUE(LogarithmicTicks(Low, High, 400, Width, '.').Values.empty()) << Low << " .. " << High;
    }
    // Starts at 1, a valid logarithmic end, so here only the infinite High can be the reason for
    // having no ticks; the first range above also starts at 0.
    EXPECT_EQ(LogarithmicTicks(1, Infinite, 400, Width, '.').Values.size(), 0u);
    EXPECT_TRUE(std::isinf(RoundStepAtLeast(Infinite)));
    // So close to the largest double, one step past the end can overflow to infinity, which must
    // not come back as a tick.
    for (const double Value : LinearTicks(0, 1.7e308, 40, Width, '.').Values) {
        EXPECT_TRUE(std::isfinite(Value));
    }
}

// A view zoomed in further than a double resolves still ends: a tick or two, never the same twice.
TEST(RoundTicks, ARangeNarrowerThanADoubleResolvesHasFewTicks) {
    const TLabelExtent Height = [](const QString&) { return 16; };
    // Doubles near 1e17 lie 16 apart, so these ranges are 2, 1 and 62 representable steps wide.
    // Adding a finer tick step to 1e17 would give the same number again.
    for (const double High : {1e17 + 32, std::nextafter(1e17, 2e17), 1e17 + 1e3}) {
        const TAxisTicks Ticks = LinearTicks(1e17, High, 400, Height, '.');
        ASSERT_FALSE(Ticks.Values.empty()) << High;
        EXPECT_TRUE(std::is_sorted(Ticks.Values.begin(), Ticks.Values.end(), std::less_equal<>()) &&
                    std::adjacent_find(Ticks.Values.begin(), Ticks.Values.end()) == Ticks.Values.end())
            << High;
    }
}

// Large numbers as powers of ten, the populations of N0 = 10^12 and of observations of 10^308.
TEST(RoundTicks, LargeNumbersAreWrittenAsPowersOfTen) {
    const QFontMetrics Metrics(PlotFont());
    const TLabelExtent Height = [&](const QString&) { return Metrics.height(); };
    // The ticks are 2·10¹⁶ apart, so the last is 1.2·10¹⁷, below the end of the range. The fifth
    // step reads 10¹⁷ rather than 10·10¹⁶, and 0 stays a plain 0.
    const TAxisTicks Falcons = LinearTicks(0, 1.3e17, 500, Height, '.');
    const QStringList Labels(Falcons.Labels.begin(), Falcons.Labels.end());
    EXPECT_EQ(Labels.join(' ').toStdString(),
              "0 2\u00b710\u00b9\u2076 4\u00b710\u00b9\u2076 6\u00b710\u00b9\u2076 "
              "8\u00b710\u00b9\u2076 10\u00b9\u2077 1.2\u00b710\u00b9\u2077");
    EXPECT_EQ(LinearTicks(0, 1e308, 500, Height, '.').Labels.back(),
              QString::fromUtf8("10\u00b3\u2070\u2078"));
    EXPECT_EQ(LinearTicks(0, 1e308, 500, Height, ',').Labels[1], QString::fromUtf8("10\u00b3\u2070\u2077"));
}

// Below three decades a logarithmic axis carries 1, 2 and 5 of each, not only the powers of ten.
TEST(RoundTicks, ALogarithmicAxisOfTwoDecadesCarriesOneTwoAndFive) {
    const QFontMetrics Metrics(PlotFont());
    const TLabelExtent Width = [&](const QString& Text) { return Metrics.horizontalAdvance(Text); };
    // Both ends belong to the 1, 2, 5 series and so carry numbers themselves. A decade takes 200
    // pixels here, which leaves about 60 from 1 to 2 and 80 from 2 to 5.
    const TAxisTicks Ticks = LogarithmicTicks(0.5, 50, 400, Width, '.');
    const QStringList Labels(Ticks.Labels.begin(), Ticks.Labels.end());
    EXPECT_EQ(Labels.join(' ').toStdString(), "0.5 1 2 5 10 20 50");
}

TEST(RoundTicks, WideningReachesRoundEnds) {
    struct TCase {
        double Low, High, WideLow, WideHigh;
    };
    // Each end moves outwards, to a round value: -3.3 goes down to -4 and 7.1 up to 8. A range of
    // no width is opened instead, 5 by 0.6 to either side, but 0 only upwards to 1.
    const TCase Cases[] = {
        {0, 2581, 0, 3000}, {0, 0.37, 0, 0.4}, {-3.3, 7.1, -4, 8}, {0, 0, 0, 1}, {5, 5, 4.4, 5.6},
    };
    for (const TCase& Case : Cases) {
        // Copies, because the widening changes its arguments in place and the messages still need
        // the original ends.
        double Low = Case.Low, High = Case.High;
        WidenToRoundStep(Low, High);
        EXPECT_NEAR(Low, Case.WideLow, 1e-9) << Case.Low << " .. " << Case.High;
        EXPECT_NEAR(High, Case.WideHigh, 1e-9) << Case.Low << " .. " << Case.High;
    }
    double Low = 0.02581, High = 2.581e8;
    WidenToDecades(Low, High);
    EXPECT_DOUBLE_EQ(Low, 0.01);
    EXPECT_DOUBLE_EQ(High, 1e9);
    Low = High = 3;
    WidenToDecades(Low, High);
    EXPECT_DOUBLE_EQ(Low, 1);
    EXPECT_DOUBLE_EQ(High, 10);
    // Values all one power of ten: an axis of a decade, not one of no width.
    for (const double Value : {100.0, 1.0, 1e-3}) {
        Low = High = Value;
        WidenToDecades(Low, High);
        EXPECT_DOUBLE_EQ(Low, Value);
        EXPECT_DOUBLE_EQ(High, 10 * Value);
        // Set again because WidenToDecades has already moved High. The linear widening opens the
        // range on both sides of the value, where the decades keep the value as their lower end.
        Low = High = Value;
        WidenToRoundStep(Low, High);
        EXPECT_LT(Low, Value);
        EXPECT_GT(High, Value);
    }
}

} // namespace
