// SPDX-License-Identifier: GPL-3.0-or-later
// Sixteen independent chains of x = x × m + c, each multiply and add a separate instruction as in the
// engine's steps (built with -ffp-contract=off). Sixteen chains of two dependent operations cover the
// latency of the multiply and add units several times over, so every unit stays busy. The values
// tend to c / (1 - m) = 1 and never leave the normal range, so no slow path is taken.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "bench/fp_ceiling.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "bench/fp_ceiling.h"

HWY_BEFORE_NAMESPACE();
namespace zrv_ceiling {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using TTag = hn::ScalableTag<double>;
using TVec = hn::Vec<TTag>;

constexpr std::int64_t Chains = 16;

// One chain's round, kept as a function of named vectors: vectors may not be array elements on
// every target.
HWY_INLINE void Round(TVec& x, TVec m, TVec c) {
    x = hn::Add(hn::Mul(x, m), c);
}

double Run(std::int64_t Iterations) {
    const TTag d;
    const TVec m = hn::Set(d, 0.999999);
    const TVec c = hn::Set(d, 0.000001);
    TVec x0 = hn::Set(d, 0.50), x1 = hn::Set(d, 0.51), x2 = hn::Set(d, 0.52), x3 = hn::Set(d, 0.53);
    TVec x4 = hn::Set(d, 0.54), x5 = hn::Set(d, 0.55), x6 = hn::Set(d, 0.56), x7 = hn::Set(d, 0.57);
    TVec x8 = hn::Set(d, 0.58), x9 = hn::Set(d, 0.59), x10 = hn::Set(d, 0.60), x11 = hn::Set(d, 0.61);
    TVec x12 = hn::Set(d, 0.62), x13 = hn::Set(d, 0.63), x14 = hn::Set(d, 0.64), x15 = hn::Set(d, 0.65);
    for (std::int64_t i = 0; i < Iterations; ++i) {
        Round(x0, m, c);
        Round(x1, m, c);
        Round(x2, m, c);
        Round(x3, m, c);
        Round(x4, m, c);
        Round(x5, m, c);
        Round(x6, m, c);
        Round(x7, m, c);
        Round(x8, m, c);
        Round(x9, m, c);
        Round(x10, m, c);
        Round(x11, m, c);
        Round(x12, m, c);
        Round(x13, m, c);
        Round(x14, m, c);
        Round(x15, m, c);
    }
    const TVec Sum = hn::Add(
        hn::Add(hn::Add(hn::Add(x0, x1), hn::Add(x2, x3)), hn::Add(hn::Add(x4, x5), hn::Add(x6, x7))),
        hn::Add(hn::Add(hn::Add(x8, x9), hn::Add(x10, x11)), hn::Add(hn::Add(x12, x13), hn::Add(x14, x15))));
    return hn::GetLane(hn::SumOfLanes(d, Sum));
}

std::int64_t OperationsPerIteration() {
    const TTag d;
    return static_cast<std::int64_t>(hn::Lanes(d)) * Chains * 2;
}

const char* TargetName() {
    return hwy::TargetName(HWY_TARGET);
}

} // namespace HWY_NAMESPACE
} // namespace zrv_ceiling
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace zrv_ceiling {
HWY_EXPORT(Run);
HWY_EXPORT(OperationsPerIteration);
HWY_EXPORT(TargetName);

double DispatchedRun(std::int64_t Iterations) {
    return HWY_DYNAMIC_DISPATCH(Run)(Iterations);
}
std::int64_t DispatchedOperationsPerIteration() {
    return HWY_DYNAMIC_DISPATCH(OperationsPerIteration)();
}
const char* DispatchedTargetName() {
    return HWY_DYNAMIC_DISPATCH(TargetName)();
}
} // namespace zrv_ceiling

double RunFpCeiling(std::int64_t Iterations) {
    return zrv_ceiling::DispatchedRun(Iterations);
}
std::int64_t FpCeilingOperationsPerIteration() {
    return zrv_ceiling::DispatchedOperationsPerIteration();
}
const char* FpCeilingTargetName() {
    return zrv_ceiling::DispatchedTargetName();
}
#endif
