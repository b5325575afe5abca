// SPDX-License-Identifier: GPL-3.0-or-later
// The SIMD core of the ensemble engine, compiled once per instruction set by Highway and chosen at
// run time. Each lane holds one run and does exactly the scalar step of population_model.cpp: the
// same products and sums in the same order (the library is built with -ffp-contract=off, so none
// becomes a fused multiply-add) and the clamp "below 0 becomes 0" as a compare and select, which
// keeps NaN and -0.0 as they are, where a vector maximum would not.
//
// On SVE and RISC-V V a vector has no size known to the compiler: it may be a local variable or a
// parameter, never a member of a struct or an element of an array. So the four chains are four sets
// of named locals, and everything kept per lane (rates, summaries) lives in plain doubles.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/ensemble_lanes.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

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
using TMask = hn::Mask<TTag>;

std::size_t Lanes() {
    const TTag d;
    return hn::Lanes(d);
}

const char* TargetName() {
    return hwy::TargetName(HWY_TARGET);
}

namespace {

// Rows of the workspace, each one double per lane of the batch.
enum TLaneRow : std::size_t {
    RowA, // then b to g, in order
    RowDt = RowA + 7,
    RowPoints,
    RowFirstLate,
    RowN,                               // then P and Q
    RowSummaries = RowN + SpeciesCount, // then per species: late minimum, late maximum, sum, final
    RowCount = RowSummaries + 4 * SpeciesCount
};

// One Euler step of the lanes whose rates begin at Rates, rows Width apart.
HWY_INLINE void Step(TTag d, TVec& N, TVec& P, TVec& Q, const double* Rates, std::size_t Width, TVec Zero) {
    const TVec a = hn::LoadU(d, Rates + 0 * Width);
    const TVec b = hn::LoadU(d, Rates + 1 * Width);
    const TVec c = hn::LoadU(d, Rates + 2 * Width);
    const TVec dd = hn::LoadU(d, Rates + 3 * Width);
    const TVec e = hn::LoadU(d, Rates + 4 * Width);
    const TVec f = hn::LoadU(d, Rates + 5 * Width);
    const TVec g = hn::LoadU(d, Rates + 6 * Width);
    const TVec dt = hn::LoadU(d, Rates + 7 * Width);
    const TVec dN = hn::Mul(hn::Sub(hn::Mul(a, N), hn::Mul(hn::Mul(b, N), P)), dt);
    const TVec dP =
        hn::Mul(hn::Sub(hn::Sub(hn::Mul(hn::Mul(dd, N), P), hn::Mul(c, P)), hn::Mul(hn::Mul(e, P), Q)), dt);
    const TVec dQ = hn::Mul(hn::Sub(hn::Mul(hn::Mul(g, P), Q), hn::Mul(f, Q)), dt);
    N = hn::Add(N, dN);
    N = hn::IfThenZeroElse(hn::Lt(N, Zero), N);
    P = hn::Add(P, dP);
    P = hn::IfThenZeroElse(hn::Lt(P, Zero), P);
    Q = hn::Add(Q, dQ);
    Q = hn::IfThenZeroElse(hn::Lt(Q, Zero), Q);
}

// One species' running summaries at s (rows Width apart), in the order SummarizeTrajectory takes them.
HWY_INLINE void RecordSpecies(TTag d, TVec v, TMask Active, TMask Late, TMask First, TMask Last, double* s,
                              std::size_t Width) {
    const TVec Minimum = hn::LoadU(d, s);
    const TVec Maximum = hn::LoadU(d, s + Width);
    const TVec Sum = hn::LoadU(d, s + 2 * Width);
    const TVec Final = hn::LoadU(d, s + 3 * Width);
    const TMask Nan = hn::IsNaN(v);
    const TMask Below = hn::Or(First, hn::Or(Nan, hn::Lt(v, Minimum)));
    const TMask Above = hn::Or(First, hn::Or(Nan, hn::Gt(v, Maximum)));
    hn::StoreU(hn::IfThenElse(hn::And(Late, Below), v, Minimum), d, s);
    hn::StoreU(hn::IfThenElse(hn::And(Late, Above), v, Maximum), d, s + Width);
    // Selected rather than adding 0 to finished lanes: -0.0 + 0 would change the sum's bits.
    hn::StoreU(hn::IfThenElse(Active, hn::Add(Sum, v), Sum), d, s + 2 * Width);
    hn::StoreU(hn::IfThenElse(Last, v, Final), d, s + 3 * Width);
}

// Takes sample Index of every lane from Lane on whose run has one.
HWY_INLINE void Record(TTag d, TVec N, TVec P, TVec Q, TVec Index, double* Rows, std::size_t Width,
                       std::size_t Lane) {
    const TVec Points = hn::LoadU(d, Rows + RowPoints * Width + Lane);
    const TVec FirstLate = hn::LoadU(d, Rows + RowFirstLate * Width + Lane);
    const TMask Active = hn::Le(Index, Points);
    const TMask Late = hn::And(Active, hn::Ge(Index, FirstLate));
    const TMask First = hn::Eq(Index, FirstLate);
    const TMask Last = hn::Eq(Index, Points);
    double* s = Rows + RowSummaries * Width + Lane;
    RecordSpecies(d, N, Active, Late, First, Last, s, Width);
    RecordSpecies(d, P, Active, Late, First, Last, s + 4 * Width, Width);
    RecordSpecies(d, Q, Active, Late, First, Last, s + 8 * Width, Width);
}

HWY_INLINE void Keep(TTag d, TVec N, TVec P, TVec Q, double* Out, std::size_t Width, std::size_t Lane) {
    hn::StoreU(N, d, Out + 0 * Width + Lane);
    hn::StoreU(P, d, Out + 1 * Width + Lane);
    hn::StoreU(Q, d, Out + 2 * Width + Lane);
}

// Takes sample Sample of the four chains, whose lanes begin at 0, L, 2 L and 3 L: into the summaries,
// and into the samples kept when it is the next one wanted. (A lambda would capture the vectors, which
// sizeless types forbid.)
template <std::size_t Chains>
HWY_INLINE void Take(TTag d, const TBatch& Batch, double* Rows, std::size_t Width, std::size_t L,
                     std::int32_t Sample, std::size_t& Next, TVec N0, TVec P0, TVec Q0, TVec N1, TVec P1,
                     TVec Q1, TVec N2, TVec P2, TVec Q2, TVec N3, TVec P3, TVec Q3) {
    if (Batch.Summaries != nullptr) {
        const TVec Index = hn::Set(d, static_cast<double>(Sample));
        Record(d, N0, P0, Q0, Index, Rows, Width, 0);
        if constexpr (Chains > 1) {
            Record(d, N1, P1, Q1, Index, Rows, Width, L);
        }
        if constexpr (Chains > 2) {
            Record(d, N2, P2, Q2, Index, Rows, Width, 2 * L);
            Record(d, N3, P3, Q3, Index, Rows, Width, 3 * L);
        }
    }
    if (Next < Batch.WantedCount && Batch.Wanted[Next] == Sample) {
        double* const Out = Batch.WantedSamples + Next * SpeciesCount * Width;
        Keep(d, N0, P0, Q0, Out, Width, 0);
        if constexpr (Chains > 1) {
            Keep(d, N1, P1, Q1, Out, Width, L);
        }
        if constexpr (Chains > 2) {
            Keep(d, N2, P2, Q2, Out, Width, 2 * L);
            Keep(d, N3, P3, Q3, Out, Width, 3 * L);
        }
        ++Next;
    }
}

// The populations of chain Chain, or zeros for a chain the batch does not have.
HWY_INLINE TVec Initial(TTag d, const double* Rows, std::size_t Width, std::size_t L, std::size_t Chain,
                        std::size_t Chains, std::size_t Species) {
    return Chain < Chains ? hn::LoadU(d, Rows + (RowN + Species) * Width + Chain * L) : hn::Zero(d);
}

} // namespace

// Chains independent vectors advanced together: one step is a chain of about twenty dependent
// operations, and four chains side by side keep the multipliers busy; fewer serve a batch of few runs.
// Each chain is spelled out, since its vectors may not be elements of an array.
template <std::size_t Chains> bool AdvanceChains(const TBatch& Batch) {
    const TTag d;
    const std::size_t L = hn::Lanes(d);
    const std::size_t Width = L * Chains;
    std::vector<double>& Workspace = *Batch.Workspace;
    Workspace.assign(Width * RowCount, 0.0);
    double* const Rows = Workspace.data();
    const auto At = [&](std::size_t Row, std::size_t Lane) -> double& { return Rows[Row * Width + Lane]; };

    // Where each lane's run ends: its last sample for summaries, else the last sample wanted.
    const std::int32_t LastWanted = Batch.WantedCount > 0 ? Batch.Wanted[Batch.WantedCount - 1] : 0;
    const auto EndOf = [&](const TEnsembleMember& m) {
        return Batch.Summaries != nullptr ? std::max(std::max<std::int32_t>(m.Points, 0), LastWanted)
                                          : LastWanted;
    };
    std::int32_t End = 0;
    for (std::size_t j = 0; j < Batch.Count; ++j) {
        const TEnsembleMember& m = Batch.Members[j];
        const std::int32_t Points = std::max<std::int32_t>(m.Points, 0);
        const double Rates[] = {m.A, m.B, m.C, m.D, m.E, m.F, m.G};
        for (std::size_t r = 0; r < 7; ++r) {
            At(RowA + r, j) = Rates[r];
        }
        // As ComputeTrajectory derives it.
        const double h = static_cast<double>(m.Years) / static_cast<double>(m.Points);
        At(RowDt, j) = Points > 0 ? h / SubStepsPerSample : 0.0;
        At(RowPoints, j) = Points;
        At(RowFirstLate, j) = FirstLateSample(Points);
        At(RowN, j) = m.N0;
        At(RowN + 1, j) = m.P0;
        At(RowN + 2, j) = m.Q0;
        End = std::max(End, EndOf(m));
    }
    // Unused lanes never take a sample.
    for (std::size_t j = Batch.Count; j < Width; ++j) {
        At(RowPoints, j) = -1;
        At(RowFirstLate, j) = -1;
    }

    const TVec Zero = hn::Zero(d);
    TVec N0 = Initial(d, Rows, Width, L, 0, Chains, 0), P0 = Initial(d, Rows, Width, L, 0, Chains, 1),
         Q0 = Initial(d, Rows, Width, L, 0, Chains, 2);
    TVec N1 = Initial(d, Rows, Width, L, 1, Chains, 0), P1 = Initial(d, Rows, Width, L, 1, Chains, 1),
         Q1 = Initial(d, Rows, Width, L, 1, Chains, 2);
    TVec N2 = Initial(d, Rows, Width, L, 2, Chains, 0), P2 = Initial(d, Rows, Width, L, 2, Chains, 1),
         Q2 = Initial(d, Rows, Width, L, 2, Chains, 2);
    TVec N3 = Initial(d, Rows, Width, L, 3, Chains, 0), P3 = Initial(d, Rows, Width, L, 3, Chains, 1),
         Q3 = Initial(d, Rows, Width, L, 3, Chains, 2);
    const double* const Rates = &At(RowA, 0);

    std::int64_t Reported = 0;
    const auto Report = [&](std::int32_t Sample) {
        std::int64_t Steps = 0;
        for (std::size_t j = 0; j < Batch.Count; ++j) {
            Steps += static_cast<std::int64_t>(std::min(Sample, EndOf(Batch.Members[j]))) * SubStepsPerSample;
        }
        if (Batch.StepsDone != nullptr) {
            Batch.StepsDone->fetch_add(Steps - Reported, std::memory_order_relaxed);
        }
        Reported = Steps;
    };

    std::size_t Next = 0;
    Take<Chains>(d, Batch, Rows, Width, L, 0, Next, N0, P0, Q0, N1, P1, Q1, N2, P2, Q2, N3, P3, Q3);
    for (std::int32_t i = 1; i <= End; ++i) {
        if ((Batch.Cancel != nullptr && Batch.Cancel->load(std::memory_order_relaxed)) ||
            (Batch.Stop != nullptr && Batch.Stop->load(std::memory_order_relaxed))) {
            return false;
        }
        for (std::int32_t k = 0; k < SubStepsPerSample; ++k) {
            Step(d, N0, P0, Q0, Rates, Width, Zero);
            if constexpr (Chains > 1) {
                Step(d, N1, P1, Q1, Rates + L, Width, Zero);
            }
            if constexpr (Chains > 2) {
                Step(d, N2, P2, Q2, Rates + 2 * L, Width, Zero);
                Step(d, N3, P3, Q3, Rates + 3 * L, Width, Zero);
            }
        }
        Take<Chains>(d, Batch, Rows, Width, L, i, Next, N0, P0, Q0, N1, P1, Q1, N2, P2, Q2, N3, P3, Q3);
        if (i % 16 == 0) {
            Report(i);
        }
    }
    Report(End);

    if (Batch.Summaries != nullptr) {
        for (std::size_t j = 0; j < Batch.Count; ++j) {
            const double Samples =
                static_cast<double>(std::max<std::int32_t>(Batch.Members[j].Points, 0)) + 1;
            for (std::size_t k = 0; k < SpeciesCount; ++k) {
                const std::size_t Base = RowSummaries + 4 * k;
                TSpeciesSummary& s = Batch.Summaries[j].Species[k];
                s.LateMinimum = At(Base + 0, j);
                s.LateMaximum = At(Base + 1, j);
                s.Mean = At(Base + 2, j) / Samples;
                s.Final = At(Base + 3, j);
            }
        }
    }
    return true;
}

bool AdvanceBatch(const TBatch& Batch) {
    switch (Batch.Chains) {
    case 1:
        return AdvanceChains<1>(Batch);
    case 2:
        return AdvanceChains<2>(Batch);
    default:
        return AdvanceChains<4>(Batch);
    }
}

} // namespace HWY_NAMESPACE
} // namespace zrv_ensemble
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace zrv_ensemble {
HWY_EXPORT(Lanes);
HWY_EXPORT(TargetName);
HWY_EXPORT(AdvanceBatch);

std::size_t DispatchedLanes() {
    return HWY_DYNAMIC_DISPATCH(Lanes)();
}
const char* DispatchedTargetName() {
    return HWY_DYNAMIC_DISPATCH(TargetName)();
}
bool DispatchedAdvanceBatch(const TBatch& Batch) {
    return HWY_DYNAMIC_DISPATCH(AdvanceBatch)(Batch);
}
} // namespace zrv_ensemble
#endif
