// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded arguments for the elementary functions of model/elementary.h over the ranges the model
// uses them in, and the special values, the same sequence in every build: std::mt19937_64 is
// defined bit for bit by the standard, and no distribution of a standard library is used.
#pragma once

#include "model/elementary.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace elementary_arguments {

struct TRange {
    double From = 0, To = 0;
    // Every double between From and To (both > 0) equally likely, so that each binade gets its share;
    // otherwise uniform in value.
    bool OverBits = false;
    bool Negative = false; // the drawn value negated
    bool Whole = false;    // rounded to a whole number
};

inline std::uint64_t Bits(double x) {
    std::uint64_t i;
    std::memcpy(&i, &x, sizeof i);
    return i;
}

inline double FromBits(std::uint64_t i) {
    double x;
    std::memcpy(&x, &i, sizeof x);
    return x;
}

inline double Draw(std::mt19937_64& Generator, const TRange& r) {
    double x;
    if (r.OverBits) {
        const std::uint64_t Low = Bits(r.From);
        x = FromBits(Low + Generator() % (Bits(r.To) - Low + 1));
    } else {
        const double u = static_cast<double>(Generator() >> 11) * 0x1p-53;
        x = r.From + (r.To - r.From) * u;
    }
    if (r.Whole) {
        x = std::nearbyint(x);
    }
    return r.Negative ? -x : x;
}

struct TUnary {
    const char* Name;
    double (*Ours)(double);
    std::vector<TRange> Ranges;
};

constexpr double Tiny = std::numeric_limits<double>::denorm_min();
constexpr double Huge = std::numeric_limits<double>::max();

// The model's uses: Exp of a sweep's logarithmic steps and of minus a Poisson mean, Expm1 and Exp of a
// pure-birth growth, Log of uniform draws in (0, 1), of counts and of populations, Log1p of a
// relative excess, Log10 of a ratio near 1, Cos of 2π times a uniform draw; beyond them the whole
// range of each function.
inline std::vector<TUnary> UnaryFunctions() {
    return {
        {"Exp",
         zrv_math::Exp,
         {{-745.2, 709.8}, {-1, 1}, {1e-300, 709.8, true}, {1e-300, 745.2, true, true}}},
        {"Expm1", zrv_math::Expm1, {{-40, 40}, {-1, 1}, {1e-300, 709.8, true}, {1e-300, 40, true, true}}},
        {"Log", zrv_math::Log, {{0, 1}, {0.9, 1.1}, {Tiny, Huge, true}, {1, 1e6}}},
        {"Log1p", zrv_math::Log1p, {{-1, 1}, {-1e-3, 1e-3}, {1e-300, 1e300, true}, {1e-300, 1, true, true}}},
        {"Log10", zrv_math::Log10, {{0.5, 2}, {0.999, 1.001}, {Tiny, Huge, true}, {1, 1e6}}},
        {"Cos",
         zrv_math::Cos,
         {{0, 6.283185307179586}, {-1e6, 1e6}, {1e-300, Huge, true}, {1e-300, Huge, true, true}}},
    };
}

struct TPowRange {
    TRange X, Y;
};

// Pow: ten to a number of decades, a spread to a power in [-1, 1], the step adjuster's error to
// -1/4 and -1/5, and the whole range, negative bases with whole exponents included.
inline std::vector<TPowRange> PowRanges() {
    return {
        {{10, 10}, {-20, 20}},
        {{1, 10}, {-1, 1}},
        {{1e-12, 1e12, true}, {-0.5, -0.1}},
        {{1e-300, 1e300, true}, {-1, 1}},
        {{0, 100}, {-10, 10}},
        {{0.1, 10, false, true}, {-30, 30, false, false, true}},
    };
}

inline std::vector<double> SpecialValues() {
    const double Infinity = std::numeric_limits<double>::infinity();
    return {0.0,
            -0.0,
            Tiny,
            -Tiny,
            FromBits(0x000fffffffffffff), // the largest subnormal
            std::numeric_limits<double>::min(),
            -std::numeric_limits<double>::min(),
            Huge,
            -Huge,
            Infinity,
            -Infinity,
            std::numeric_limits<double>::quiet_NaN(),
            1.0,
            -1.0,
            0.5,
            2.0,
            3.0,
            -3.0,
            0x1p-54,
            0x1p-1022 * 3,
            1e-300,
            1e300,
            -1e300,
            709.782712893384,
            710.0,
            -708.4,
            -745.1332191019412,
            -746.0,
            1e22,
            0x1p52,
            0x1p63,
            -0x1p63,
            3.141592653589793,
            1.5707963267948966,
            6.283185307179586};
}

} // namespace elementary_arguments
