// SPDX-License-Identifier: GPL-3.0-or-later
#include "population_model.h"
#include "text_translation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The written order of the products and sums is part of the result: the library is built
// with -ffp-contract=off, so nothing here becomes a fused multiply-add.
inline void Step(double& N, double& P, double& Q, double a, double b, double c, double d, double e, double f,
                 double g, double dt) {
    // All three increments must be computed before N, P or Q changes; with N updated first, dP
    // would use the new N and every later sample would differ. For N = 100, P = 10, a = 0.5, b =
    // 0.02 and dt = 0.01, dN is (50 − 20) · 0.01 = 0.3.
    const double dN = (a * N - b * N * P) * dt;
    const double dP = (d * N * P - c * P - e * P * Q) * dt;
    const double dQ = (g * P * Q - f * Q) * dt;
    N = N + dN;
    // A large loss can carry an explicit step below 0, where the product terms would change sign.
    // Each population is a factor in its own increment, so once at 0 it stays there as long as
    // nothing overflows. A NaN fails the comparison and passes on, which lets HasNonFiniteValue
    // find it.
    if (N < 0) {
        N = 0;
    }
    P = P + dP;
    if (P < 0) {
        P = 0;
    }
    Q = Q + dQ;
    if (Q < 0) {
        Q = 0;
    }
}

// The steps between two samples, kept out of line: inlined into the caller, whose state lives across
// the series' reallocations, the compiler keeps N, P, Q in memory and every step waits on a store.
[[gnu::noinline]] void StepsBetweenSamples(double& N, double& P, double& Q, double a, double b, double c,
                                           double d, double e, double f, double g, double dt) {
    double n = N, p = P, q = Q;
    for (std::int32_t k = 0; k < SubStepsPerSample; ++k) {
        Step(n, p, q, a, b, c, d, e, f, g, dt);
    }
    N = n;
    P = p;
    Q = q;
}

// True for an empty series. Infinities and NaN both count as not finite.
bool AllFinite(const TSimulationValues& Values) {
    for (double Value : Values) {
        if (!std::isfinite(Value)) {
            return false;
        }
    }
    return true;
}

} // namespace

// Goes through the same Step as the trajectories, so a single step taken from outside has the same
// order of operations and the same floor at 0.
void EulerStep(double& N, double& P, double& Q, double a, double b, double c, double d, double e, double f,
               double g, double dt) {
    Step(N, P, Q, a, b, c, d, e, f, g, dt);
}

void ComputeTrajectory(double N0, double P0, double Q0, double a, double b, double c, double d, double e,
                       double f, double g, std::int32_t Points, std::int32_t Years, TTrajectory& Trajectory) {
    // The run is built aside and moved over at the end, so Trajectory keeps its old contents if an
    // allocation throws.
    TTrajectory Result;
    // One more than Points, for the initial sample. The conversion comes before the addition, so
    // the largest Points cannot overflow.
    const std::size_t Length = Points > 0 ? static_cast<std::size_t>(Points) + 1 : 1;
    for (TSimulationValues* Series : {&Result.T, &Result.N, &Result.P, &Result.Q}) {
        Series->reserve(Length);
    }
    Result.T.push_back(0);
    Result.N.push_back(N0);
    Result.P.push_back(P0);
    Result.Q.push_back(Q0);

    double n = N0, p = P0, q = Q0;
    // Both are converted first, as the integer division 20 / 4800 would give 0. With Points of 0
    // the quotient is not finite, but the loop does not run and h goes unused.
    const double h = static_cast<double>(Years) / static_cast<double>(Points);
    const double dt = h / SubStepsPerSample;
    for (std::int32_t i = 1; i <= Points; ++i) {
        // Computed from i, never accumulated, so every whole year lands exactly on its integer.
        const double t = static_cast<double>(i) * h;
        StepsBetweenSamples(n, p, q, a, b, c, d, e, f, g, dt);
        Result.T.push_back(t);
        Result.N.push_back(n);
        Result.P.push_back(p);
        Result.Q.push_back(q);
    }
    Trajectory = std::move(Result);
}

TTrajectoryInProgress BeginTrajectory(double N0, double P0, double Q0, double a, double b, double c, double d,
                                      double e, double f, double g, std::int32_t Points, std::int32_t Years,
                                      TTrajectory& Trajectory) {
    Trajectory = TTrajectory();
    Trajectory.T.push_back(0);
    Trajectory.N.push_back(N0);
    Trajectory.P.push_back(P0);
    Trajectory.Q.push_back(Q0);
    // NextSample keeps its default of 1, because sample 0 has just been appended.
    TTrajectoryInProgress State;
    State.N = N0;
    State.P = P0;
    State.Q = Q0;
    State.a = a;
    State.b = b;
    State.c = c;
    State.d = d;
    State.e = e;
    State.f = f;
    State.g = g;
    // The same expressions as ComputeTrajectory, so the step length is the same double.
    State.h = static_cast<double>(Years) / static_cast<double>(Points);
    State.dt = State.h / SubStepsPerSample;
    State.Points = Points;
    return State;
}

// Trajectory must be the one BeginTrajectory filled, with all earlier pieces in it, since samples
// are only appended. From NextSample 1, a piece of 100 adds samples 1 to 100 and leaves NextSample
// at 101. A negative Samples adds nothing.
bool ContinueTrajectory(TTrajectoryInProgress& s, std::int32_t Samples, TTrajectory& Trajectory) {
    // In 64 bits, so a piece "as large as it gets" cannot overflow.
    const auto Last = static_cast<std::int32_t>(std::min<std::int64_t>(
        s.Points, static_cast<std::int64_t>(s.NextSample) - 1 + std::max<std::int32_t>(Samples, 0)));
    for (; s.NextSample <= Last; ++s.NextSample) {
        const double t = static_cast<double>(s.NextSample) * s.h;
        StepsBetweenSamples(s.N, s.P, s.Q, s.a, s.b, s.c, s.d, s.e, s.f, s.g, s.dt);
        Trajectory.T.push_back(t);
        Trajectory.N.push_back(s.N);
        Trajectory.P.push_back(s.P);
        Trajectory.Q.push_back(s.Q);
    }
    // NextSample is already past the end when Points is 0 or less, so such a run is complete at
    // once.
    return s.NextSample > s.Points;
}

// Twenty years give 4800 points and 4801 samples, and the sample distance is 1/240 year for any
// positive Years. The product must fit in 32 bits.
TTrajectory ComputeRun(const TModelParameters& p) {
    TTrajectory Run;
    ComputeTrajectory(p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G, p.Years * SamplesPerYear, p.Years,
                      Run);
    return Run;
}

bool SameRunInputs(const TModelParameters& First, const TModelParameters& Second) {
    // A further number that the run comes to read must be added here, or two different runs would
    // pass as the same.
    const double TModelParameters::*Numbers[] = {
        &TModelParameters::N0, &TModelParameters::P0, &TModelParameters::Q0, &TModelParameters::A,
        &TModelParameters::B,  &TModelParameters::C,  &TModelParameters::D,  &TModelParameters::E,
        &TModelParameters::F,  &TModelParameters::G};
    for (const auto Number : Numbers) {
        // Compares bits rather than using ==, for which a NaN would differ even from itself.
        if (std::memcmp(&(First.*Number), &(Second.*Number), sizeof(double)) != 0) {
            return false;
        }
    }
    return First.Years == Second.Years;
}

double InitialPopulation(const TModelParameters& Parameters, std::size_t Species) {
    const double Initial[SpeciesCount] = {Parameters.N0, Parameters.P0, Parameters.Q0};
    // Species must be below SpeciesCount; here and in the two functions below the index is not
    // checked.
    return Initial[Species];
}

const std::string& NameOf(const TModelParameters& Parameters, std::size_t Species) {
    const std::string* const Names[SpeciesCount] = {&Parameters.Name1, &Parameters.Name2, &Parameters.Name3};
    // The reference points into Parameters, so it must not outlive them; the same holds for
    // SeriesOf and its Trajectory.
    return *Names[Species];
}

const TSimulationValues& SeriesOf(const TTrajectory& Trajectory, std::size_t Species) {
    const TSimulationValues* const Series[SpeciesCount] = {&Trajectory.N, &Trajectory.P, &Trajectory.Q};
    return *Series[Species];
}

bool TakesPart(const TModelParameters& Parameters, std::size_t Species) {
    // Only the starting value decides, so a species that dies out during the run still takes part.
    return TakesPart(InitialPopulation(Parameters, Species));
}

double SeriesMaximum(const TSimulationValues& Values) {
    double Result = Values.front();
    for (std::size_t i = 1; i < Values.size(); ++i) {
        if (Values[i] > Result) {
            Result = Values[i];
        }
    }
    return Result;
}

const char* const NonFiniteRunMessage =
    ZRV_TRANSLATE_NOOP("Model", "The populations grow beyond what the program can compute. "
                                "Choose a shorter time period or smaller rates.");

bool HasNonFiniteValue(const TTrajectory& Trajectory) {
    // T is not examined: its entries come from the sample index and step length, not from the
    // populations.
    return !(AllFinite(Trajectory.N) && AllFinite(Trajectory.P) && AllFinite(Trajectory.Q));
}
