// SPDX-License-Identifier: GPL-3.0-or-later
// The model's elementary functions on millions of arguments over the ranges the model uses them in:
// within one unit in the last place of the C library's (glibc here), and within 0.9 of one of the
// true value (taken from the library's long double functions, eleven bits finer); on the special
// values exactly the library's where the answer is exact (zeros with their sign, infinities, NaN).
#include "common/elementary_arguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace elementary_arguments;

constexpr int ArgumentsPerRange = 500000;

// Distance in units of the last place: the doubles in order, counted between a and b; +0 and -0 are
// the same place here, NaN is no place at all.
std::uint64_t UlpDistance(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) ? 0 : UINT64_MAX;
    }
    const auto Ordered = [](double x) {
        const std::uint64_t i = Bits(x);
        return (i >> 63) != 0 ? static_cast<std::int64_t>(0x8000000000000000ULL - i)
                              : static_cast<std::int64_t>(i);
    };
    const std::int64_t A = Ordered(a), B = Ordered(b);
    return A > B ? static_cast<std::uint64_t>(A) - static_cast<std::uint64_t>(B)
                 : static_cast<std::uint64_t>(B) - static_cast<std::uint64_t>(A);
}

// glibc's log10 is log(x)/ln 10 rounded twice, up to 1.6 places from the true value where ours stays
// within 0.7: there the two may lie two places apart.
std::uint64_t PlacesFromLibrary(const std::string& Name) {
    return Name == "Log10" ? 2 : 1;
}

// |v - Exact| in units of the last place of a double at Exact.
long double PlacesFromExact(double v, long double Exact) {
    if (std::isnan(v) || std::isinf(v) || std::isinf(Exact) || Exact == 0) {
        return 0;
    }
    int e;
    std::frexp(static_cast<double>(Exact), &e);
    const long double Place = std::ldexp(1.0L, std::max(e - 53, -1074));
    return std::fabs(static_cast<long double>(v) - Exact) / Place;
}

long double ExactOf(const std::string& Name, double x) {
    if (Name == "Exp") {
        return std::exp(static_cast<long double>(x));
    }
    if (Name == "Expm1") {
        return std::expm1(static_cast<long double>(x));
    }
    if (Name == "Log") {
        return std::log(static_cast<long double>(x));
    }
    if (Name == "Log1p") {
        return std::log1p(static_cast<long double>(x));
    }
    if (Name == "Log10") {
        return std::log10(static_cast<long double>(x));
    }
    return std::cos(static_cast<long double>(x));
}

double LibraryOf(const std::string& Name, double x) {
    if (Name == "Exp") {
        return std::exp(x);
    }
    if (Name == "Expm1") {
        return std::expm1(x);
    }
    if (Name == "Log") {
        return std::log(x);
    }
    if (Name == "Log1p") {
        return std::log1p(x);
    }
    if (Name == "Log10") {
        return std::log10(x);
    }
    return std::cos(x);
}

// Exact answers (zero, infinity, NaN) must be the same; any other within one place.
void ExpectSpecialAgrees(double Ours, double Library, const std::string& What) {
    if (std::isnan(Library) || std::isinf(Library) || Library == 0) {
        if (std::isnan(Library)) {
            EXPECT_TRUE(std::isnan(Ours)) << What << " gave " << Ours;
        } else {
            EXPECT_EQ(Bits(Ours), Bits(Library)) << What << " gave " << Ours << ", the library " << Library;
        }
    } else {
        EXPECT_LE(UlpDistance(Ours, Library), 1u) << What << " gave " << Ours << ", the library " << Library;
    }
}

TEST(Elementary, WithinOnePlaceOfTheLibraryAndOfTheTrueValueOverTheModelsRanges) {
    for (const TUnary& f : UnaryFunctions()) {
        std::mt19937_64 Generator(20270104);
        for (const TRange& r : f.Ranges) {
            std::uint64_t Worst = 0;
            long double WorstExact = 0;
            double WorstAt = 0, WorstExactAt = 0;
            for (int i = 0; i < ArgumentsPerRange; ++i) {
                const double x = Draw(Generator, r);
                const double Ours = f.Ours(x);
                const std::uint64_t d = UlpDistance(Ours, LibraryOf(f.Name, x));
                if (d > Worst) {
                    Worst = d;
                    WorstAt = x;
                }
                const long double e = PlacesFromExact(Ours, ExactOf(f.Name, x));
                if (e > WorstExact) {
                    WorstExact = e;
                    WorstExactAt = x;
                }
            }
            EXPECT_LE(Worst, PlacesFromLibrary(f.Name))
                << f.Name << " on [" << r.From << ", " << r.To << "] at " << WorstAt;
            EXPECT_LT(WorstExact, 0.9L)
                << f.Name << " on [" << r.From << ", " << r.To << "] at " << WorstExactAt;
        }
    }
}

TEST(Elementary, PowWithinOnePlaceOfTheLibraryAndOfTheTrueValueOverTheModelsRanges) {
    std::mt19937_64 Generator(20270104);
    for (const TPowRange& r : PowRanges()) {
        std::uint64_t Worst = 0;
        long double WorstExact = 0;
        double WorstX = 0, WorstY = 0;
        for (int i = 0; i < ArgumentsPerRange; ++i) {
            const double x = Draw(Generator, r.X);
            const double y = Draw(Generator, r.Y);
            const double Ours = zrv_math::Pow(x, y);
            const std::uint64_t d = UlpDistance(Ours, std::pow(x, y));
            if (d > Worst) {
                Worst = d;
                WorstX = x;
                WorstY = y;
            }
            WorstExact = std::max(WorstExact, PlacesFromExact(Ours, std::pow(static_cast<long double>(x),
                                                                             static_cast<long double>(y))));
        }
        EXPECT_LE(Worst, 1u) << "Pow(" << WorstX << ", " << WorstY << ")";
        EXPECT_LT(WorstExact, 0.9L) << "Pow over x in [" << r.X.From << ", " << r.X.To << "]";
    }
}

TEST(Elementary, SpecialValuesAsTheLibraryGivesThem) {
    for (const TUnary& f : UnaryFunctions()) {
        for (const double x : SpecialValues()) {
            ExpectSpecialAgrees(f.Ours(x), LibraryOf(f.Name, x),
                                std::string(f.Name) + "(" + std::to_string(x) + ")");
        }
    }
    for (const double x : SpecialValues()) {
        for (const double y : SpecialValues()) {
            ExpectSpecialAgrees(zrv_math::Pow(x, y), std::pow(x, y),
                                "Pow(" + std::to_string(x) + ", " + std::to_string(y) + ")");
        }
    }
}

// Values known in closed form, so that a fault shared with the library would still show.
TEST(Elementary, ExactValues) {
    EXPECT_EQ(zrv_math::Exp(0), 1.0);
    EXPECT_EQ(zrv_math::Log(1), 0.0);
    EXPECT_EQ(zrv_math::Log10(1000), 3.0);
    EXPECT_EQ(zrv_math::Log10(1e-5), -5.0);
    EXPECT_EQ(zrv_math::Pow(2, 10), 1024.0);
    EXPECT_EQ(zrv_math::Pow(10, 3), 1000.0);
    EXPECT_EQ(zrv_math::Pow(-2, 3), -8.0);
    EXPECT_EQ(zrv_math::Pow(4, 0.5), 2.0);
    EXPECT_EQ(zrv_math::Pow(2, -1074), 0x1p-1074);
    EXPECT_EQ(zrv_math::Cos(0), 1.0);
    EXPECT_EQ(zrv_math::Expm1(0x1p-60), 0x1p-60);
    EXPECT_EQ(zrv_math::Log1p(-0x1p-60), -0x1p-60);
    EXPECT_EQ(zrv_math::Exp(-746), 0.0);
    EXPECT_EQ(zrv_math::Exp(710), std::numeric_limits<double>::infinity());
    EXPECT_EQ(zrv_math::Log(0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(zrv_math::Log1p(-1), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(zrv_math::Log(-1)));
    EXPECT_TRUE(std::isnan(zrv_math::Pow(-2, 0.5)));
    EXPECT_TRUE(std::isnan(zrv_math::Cos(std::numeric_limits<double>::infinity())));
}

} // namespace
