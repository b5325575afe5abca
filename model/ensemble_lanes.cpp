// SPDX-License-Identifier: GPL-3.0-or-later
// The SIMD core of the ensemble engine, compiled once per instruction set by Highway and chosen at
// run time. Each lane holds one run and does exactly the scalar step of population_model.cpp: the
// same products and sums in the same order (the library is built with -ffp-contract=off, so none
// becomes a fused multiply-add) and the clamp "below 0 becomes 0" as a compare and select, which
// keeps NaN and -0.0 as they are, where a vector maximum would not.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/ensemble_lanes.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/aligned_allocator.h>
#include <hwy/highway.h>

#include "model/ensemble.h"
#include "model/ensemble_lanes.h"

#include <algorithm>

HWY_BEFORE_NAMESPACE();
namespace zrv_ensemble {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using TTag = hn::ScalableTag<double>;
using TVec = hn::Vec<TTag>;

// Independent vectors advanced together: one step is a chain of about twenty dependent operations,
// and four chains side by side keep the multipliers busy.
constexpr std::size_t Interleave = 4;

std::size_t RunsPerBatch() {
    const TTag d;
    return hn::Lanes(d) * Interleave;
}

const char* TargetName() {
    return hwy::TargetName(HWY_TARGET);
}

namespace {

// Per-lane inputs and running summaries, one aligned array of Width entries each.
enum TLaneArray : std::size_t {
    LaneA,
    LaneB,
    LaneC,
    LaneD,
    LaneE,
    LaneF,
    LaneG,
    LaneDt,
    LanePoints,
    LaneFirstLate,
    LaneN,
    LaneP,
    LaneQ,
    LaneSummaries, // then 4 summaries × 3 species: late minimum, late maximum, sum, final
    LaneArrayCount = LaneSummaries + 4 * SpeciesCount
};

struct TLaneState {
    TVec Population[SpeciesCount];
    TVec Minimum[SpeciesCount], Maximum[SpeciesCount], Sum[SpeciesCount], Final[SpeciesCount];
};

HWY_INLINE void Step(TVec& N, TVec& P, TVec& Q, TVec a, TVec b, TVec c, TVec d, TVec e, TVec f, TVec g,
                     TVec dt, TVec Zero) {
    const TVec dN = hn::Mul(hn::Sub(hn::Mul(a, N), hn::Mul(hn::Mul(b, N), P)), dt);
    const TVec dP =
        hn::Mul(hn::Sub(hn::Sub(hn::Mul(hn::Mul(d, N), P), hn::Mul(c, P)), hn::Mul(hn::Mul(e, P), Q)), dt);
    const TVec dQ = hn::Mul(hn::Sub(hn::Mul(hn::Mul(g, P), Q), hn::Mul(f, Q)), dt);
    N = hn::Add(N, dN);
    N = hn::IfThenZeroElse(hn::Lt(N, Zero), N);
    P = hn::Add(P, dP);
    P = hn::IfThenZeroElse(hn::Lt(P, Zero), P);
    Q = hn::Add(Q, dQ);
    Q = hn::IfThenZeroElse(hn::Lt(Q, Zero), Q);
}

// Takes sample Index of every lane whose run has one, in the order SummarizeTrajectory takes them.
HWY_INLINE void Record(TLaneState& s, TVec Index, TVec Points, TVec FirstLate) {
    const TTag d;
    const auto Active = hn::Le(Index, Points);
    const auto Late = hn::And(Active, hn::Ge(Index, FirstLate));
    const auto First = hn::Eq(Index, FirstLate);
    const auto Last = hn::Eq(Index, Points);
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TVec v = s.Population[k];
        const auto Nan = hn::IsNaN(v);
        const auto Below = hn::Or(First, hn::Or(Nan, hn::Lt(v, s.Minimum[k])));
        const auto Above = hn::Or(First, hn::Or(Nan, hn::Gt(v, s.Maximum[k])));
        s.Minimum[k] = hn::IfThenElse(hn::And(Late, Below), v, s.Minimum[k]);
        s.Maximum[k] = hn::IfThenElse(hn::And(Late, Above), v, s.Maximum[k]);
        // Selected rather than adding 0 to finished lanes: -0.0 + 0 would change the sum's bits.
        s.Sum[k] = hn::IfThenElse(Active, hn::Add(s.Sum[k], v), s.Sum[k]);
        s.Final[k] = hn::IfThenElse(Last, v, s.Final[k]);
    }
    (void)d;
}

} // namespace

bool AdvanceBatch(const TEnsembleMember* Members, std::size_t Count, TRunSummary* Summaries,
                  const std::atomic<bool>* Cancel, std::atomic<std::int64_t>* StepsDone) {
    const TTag d;
    const std::size_t L = hn::Lanes(d);
    const std::size_t Width = L * Interleave;
    auto Lanes = hwy::AllocateAligned<double>(Width * LaneArrayCount);
    std::fill(Lanes.get(), Lanes.get() + Width * LaneArrayCount, 0.0);
    const auto At = [&](std::size_t Array, std::size_t Lane) -> double& {
        return Lanes[Array * Width + Lane];
    };
    std::int32_t MostPoints = 0;
    for (std::size_t j = 0; j < Count; ++j) {
        const TEnsembleMember& m = Members[j];
        const std::int32_t Points = std::max<std::int32_t>(m.Points, 0);
        const double Rates[] = {m.A, m.B, m.C, m.D, m.E, m.F, m.G};
        for (std::size_t r = 0; r < 7; ++r) {
            At(LaneA + r, j) = Rates[r];
        }
        // As ComputeTrajectory derives it.
        const double h = static_cast<double>(m.Years) / static_cast<double>(m.Points);
        At(LaneDt, j) = Points > 0 ? h / SubStepsPerSample : 0.0;
        At(LanePoints, j) = Points;
        At(LaneFirstLate, j) = FirstLateSample(Points);
        At(LaneN, j) = m.N0;
        At(LaneP, j) = m.P0;
        At(LaneQ, j) = m.Q0;
        MostPoints = std::max(MostPoints, Points);
    }
    // Unused lanes never take a sample.
    for (std::size_t j = Count; j < Width; ++j) {
        At(LanePoints, j) = -1;
        At(LaneFirstLate, j) = -1;
    }

    const TVec Zero = hn::Zero(d);
    TLaneState State[Interleave];
    TVec Rate[Interleave][7], Dt[Interleave], Points[Interleave], FirstLate[Interleave];
    for (std::size_t v = 0; v < Interleave; ++v) {
        const std::size_t Lane = v * L;
        for (std::size_t r = 0; r < 7; ++r) {
            Rate[v][r] = hn::Load(d, &At(LaneA + r, Lane));
        }
        Dt[v] = hn::Load(d, &At(LaneDt, Lane));
        Points[v] = hn::Load(d, &At(LanePoints, Lane));
        FirstLate[v] = hn::Load(d, &At(LaneFirstLate, Lane));
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            State[v].Population[k] = hn::Load(d, &At(LaneN + k, Lane));
            State[v].Minimum[k] = State[v].Maximum[k] = State[v].Sum[k] = State[v].Final[k] = Zero;
        }
        Record(State[v], Zero, Points[v], FirstLate[v]);
    }

    std::int64_t Reported = 0;
    const auto Report = [&](std::int32_t Sample) {
        std::int64_t Steps = 0;
        for (std::size_t j = 0; j < Count; ++j) {
            Steps +=
                static_cast<std::int64_t>(std::min(Sample, std::max<std::int32_t>(Members[j].Points, 0))) *
                SubStepsPerSample;
        }
        if (StepsDone != nullptr) {
            StepsDone->fetch_add(Steps - Reported, std::memory_order_relaxed);
        }
        Reported = Steps;
    };
    for (std::int32_t i = 1; i <= MostPoints; ++i) {
        if (Cancel != nullptr && Cancel->load(std::memory_order_relaxed)) {
            return false;
        }
        for (std::int32_t k = 0; k < SubStepsPerSample; ++k) {
            for (std::size_t v = 0; v < Interleave; ++v) {
                const TVec* r = Rate[v];
                Step(State[v].Population[0], State[v].Population[1], State[v].Population[2], r[0], r[1], r[2],
                     r[3], r[4], r[5], r[6], Dt[v], Zero);
            }
        }
        const TVec Index = hn::Set(d, static_cast<double>(i));
        for (std::size_t v = 0; v < Interleave; ++v) {
            Record(State[v], Index, Points[v], FirstLate[v]);
        }
        if (i % 16 == 0) {
            Report(i);
        }
    }
    Report(MostPoints);

    for (std::size_t v = 0; v < Interleave; ++v) {
        const std::size_t Lane = v * L;
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const std::size_t Base = LaneSummaries + 4 * k;
            hn::Store(State[v].Minimum[k], d, &At(Base + 0, Lane));
            hn::Store(State[v].Maximum[k], d, &At(Base + 1, Lane));
            hn::Store(State[v].Sum[k], d, &At(Base + 2, Lane));
            hn::Store(State[v].Final[k], d, &At(Base + 3, Lane));
        }
    }
    for (std::size_t j = 0; j < Count; ++j) {
        const double Samples = static_cast<double>(std::max<std::int32_t>(Members[j].Points, 0)) + 1;
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const std::size_t Base = LaneSummaries + 4 * k;
            TSpeciesSummary& s = Summaries[j].Species[k];
            s.LateMinimum = At(Base + 0, j);
            s.LateMaximum = At(Base + 1, j);
            s.Mean = At(Base + 2, j) / Samples;
            s.Final = At(Base + 3, j);
        }
    }
    return true;
}

} // namespace HWY_NAMESPACE
} // namespace zrv_ensemble
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace zrv_ensemble {
HWY_EXPORT(RunsPerBatch);
HWY_EXPORT(TargetName);
HWY_EXPORT(AdvanceBatch);

std::size_t DispatchedRunsPerBatch() {
    return HWY_DYNAMIC_DISPATCH(RunsPerBatch)();
}
const char* DispatchedTargetName() {
    return HWY_DYNAMIC_DISPATCH(TargetName)();
}
bool DispatchedAdvanceBatch(const TEnsembleMember* Members, std::size_t Count, TRunSummary* Summaries,
                            const std::atomic<bool>* Cancel, std::atomic<std::int64_t>* StepsDone) {
    return HWY_DYNAMIC_DISPATCH(AdvanceBatch)(Members, Count, Summaries, Cancel, StepsDone);
}
} // namespace zrv_ensemble
#endif
