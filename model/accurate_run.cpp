// SPDX-License-Identifier: GPL-3.0-or-later
#include "accurate_run.h"

#include "model/elementary.h"

#include <boost/numeric/odeint.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

namespace odeint = boost::numeric::odeint;

using TState = std::array<double, SpeciesCount>;

// Far more steps between two samples than any run of the model needs (a few at most): the step has
// shrunk to nothing because the solution is leaving the range of a double.
constexpr std::int64_t MostStepsPerSample = 100000;

// Odeint's default step adjuster (with no largest step) with the model's Pow in place of the C
// library's, whose last bits differ between the desktop and the page: the steps, and with them every
// value of the accurate solution, are then the same in both. The arithmetic is Odeint's, in its order.
class TStepAdjuster {
public:
    // Error is measured against the tolerance, so a rejected step has one above 1. With ErrorOrder
    // 4, an Error of 8 gives 0.9 · 8^(-1/3) = 0.45 of the old step; a huge Error stops at the
    // floor of a fifth.
    double decrease_step(double dt, double Error, int ErrorOrder) const {
        dt *= std::max(9.0 / 10.0 * zrv_math::Pow(Error, -1.0 / (ErrorOrder - 1)), 1.0 / 5.0);
        return dt;
    }

    double increase_step(double dt, double Error, int StepperOrder) const {
        // From 0.5 up an accepted step keeps its length. Just below it the factor is about 1.03
        // for StepperOrder 5, so this branch does not shrink a step.
        if (Error < 0.5) {
            // A step at most five times the last.
            Error = std::max(zrv_math::Pow(5.0, -static_cast<double>(StepperOrder)), Error);
            // The floor on Error keeps an Error of 0 from giving an infinite factor: at
            // StepperOrder 5 it is 5^-5, and the factor ends at 0.9 · 5 = 4.5.
            dt *= 9.0 / 10.0 * zrv_math::Pow(Error, -1.0 / StepperOrder);
        }
        return dt;
    }

    // No step is refused for its length, so the 0 of get_max_dt stands for no limit.
    bool check_step_size_limit(double /*dt*/) const { return true; }
    double get_max_dt() const { return 0; }
};

using TDormandPrince = odeint::runge_kutta_dopri5<TState>;
using TController = odeint::controlled_runge_kutta<
    TDormandPrince,
    odeint::default_error_checker<TDormandPrince::value_type, TDormandPrince::algebra_type,
                                  TDormandPrince::operations_type>,
    TStepAdjuster>;

// The right-hand side that Odeint evaluates at each stage of a step. It is filled by position, so
// the fields must stay in the order a to g.
struct TFoodChain {
    double a, b, c, d, e, f, g;

    // A population below 0 is 0, where each equation keeps it: every rate of change is a multiple
    // of its own population.
    void operator()(const TState& x, TState& dxdt, double /*t*/) const {
        // The clamp works on copies: x itself may hold a tiny negative value from a stage, and
        // that species then has a rate of exactly 0.
        const double N = std::max(x[0], 0.0), P = std::max(x[1], 0.0), Q = std::max(x[2], 0.0);
        dxdt[0] = a * N - b * N * P;
        dxdt[1] = d * N * P - c * P - e * P * Q;
        dxdt[2] = g * P * Q - f * Q;
    }
};

// The sample times exactly as ComputeTrajectory computes them.
double SampleSpacing(const TModelParameters& p) {
    return static_cast<double>(p.Years) / static_cast<double>(RunPoints(p.Years));
}

void Append(TTrajectory& Run, double t, double N, double P, double Q) {
    Run.T.push_back(t);
    Run.N.push_back(N);
    Run.P.push_back(P);
    Run.Q.push_back(Q);
}

// A run holding sample 0 alone, with room for the rest. The lower bound of 0 keeps a negative
// count from turning into an enormous size_t.
TTrajectory Started(const TModelParameters& p) {
    TTrajectory Run;
    const std::size_t Length = static_cast<std::size_t>(std::max(RunPoints(p.Years), 0)) + 1;
    for (TSimulationValues* Series : {&Run.T, &Run.N, &Run.P, &Run.Q}) {
        Series->reserve(Length);
    }
    Append(Run, 0, p.N0, p.P0, p.Q0);
    return Run;
}

// A null Cancel means the run cannot be cancelled. Relaxed order is enough because the flag
// announces no other data.
bool Cancelled(const TAccuracyControl& Control) {
    return Control.Cancel && Control.Cancel->load(std::memory_order_relaxed);
}

// Progress is optional, and calling an empty std::function would throw.
void Report(const TAccuracyControl& Control, std::int64_t Done, std::int64_t Total) {
    if (Control.Progress) {
        Control.Progress(Done, Total);
    }
}

// Control with its progress moved on by Offset samples and counted out of Total.
TAccuracyControl Shifted(const TAccuracyControl& Control, std::int64_t Offset, std::int64_t Total) {
    TAccuracyControl Result;
    Result.Cancel = Control.Cancel;
    if (Control.Progress) {
        // Control is held by reference, so the result must not outlive it. The inner run's own
        // total is ignored: with Offset 500 and Total 1000, its 100 of 500 is passed on as 600 of
        // 1000.
        Result.Progress = [&Control, Offset, Total](std::int64_t Done, std::int64_t) {
            Control.Progress(Offset + Done, Total);
        };
    }
    return Result;
}

// The program's own step through the pieces of ComputeTrajectory, which give its samples bit for bit.
TAccuracyOutcome ProgramRun(const TModelParameters& p, TTrajectory& Result, const TAccuracyControl& Control) {
    // Built apart from Result, which is written only on completion, so a cancelled run leaves the
    // caller's trajectory as it was.
    TTrajectory Run;
    TTrajectoryInProgress State = BeginTrajectory(MemberOf(p), Run);
    for (TSimulationValues* Series : {&Run.T, &Run.N, &Run.P, &Run.Q}) {
        Series->reserve(static_cast<std::size_t>(std::max(RunPoints(p.Years), 0)) + 1);
    }
    // Each call carries the run on by a piece of SamplesPerYear, so Cancel is looked at between
    // pieces and not within one.
    while (!ContinueTrajectory(State, SamplesPerYear, Run)) {
        if (Cancelled(Control)) {
            return TAccuracyOutcome::Cancelled;
        }
        Report(Control, State.NextSample - 1, RunPoints(p.Years));
    }
    Report(Control, RunPoints(p.Years), RunPoints(p.Years));
    Result = std::move(Run);
    return TAccuracyOutcome::Complete;
}

} // namespace

std::int32_t StepsPerYear(TEulerStep Step) {
    switch (Step) {
    case TEulerStep::Program:
        return SamplesPerYear * SubStepsPerSample;
    case TEulerStep::Coarser100:
        return SamplesPerYear * SubStepsPerSample / 100;
    case TEulerStep::Coarser1000:
        return SamplesPerYear * SubStepsPerSample / 1000;
    case TEulerStep::Coarser10000:
        return SamplesPerYear * SubStepsPerSample / 10000;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    throw std::invalid_argument("unknown Euler step");
}

// Steps the adaptive solver past each sample time and interpolates back to it, so the samples do
// not dictate the step lengths. Cancelling leaves Result untouched; leaving the range still
// delivers the samples reached.
TAccuracyOutcome ComputeAccurateRun(const TModelParameters& p, TTrajectory& Result,
                                    const TAccuracyControl& Control) {
    const std::int32_t Points = RunPoints(p.Years);
    const double h = SampleSpacing(p);
    TTrajectory Run = Started(p);
    const TFoodChain System{p.A, p.B, p.C, p.D, p.E, p.F, p.G};
    odeint::dense_output_runge_kutta<TController> Stepper(
        TController(TController::error_checker_type(AccurateTolerance, AccurateTolerance), TStepAdjuster(),
                    TDormandPrince()));
    TState x = {p.N0, p.P0, p.Q0};
    // The sample spacing is only the first trial step; the controller changes it from there.
    Stepper.initialize(x, 0.0, h);
    TAccuracyOutcome Outcome = TAccuracyOutcome::Complete;
    for (std::int32_t i = 1; i <= Points; ++i) {
        if (Cancelled(Control)) {
            return TAccuracyOutcome::Cancelled;
        }
        // Multiplied afresh rather than summed up, so rounding does not build up over the run.
        const double t = static_cast<double>(i) * h;
        std::int64_t Steps = 0;
        bool InRange = true;
        // One long step can cover several samples; the loop then does nothing for the later ones.
        while (InRange && Stepper.current_time() < t) {
            Stepper.do_step(System);
            const TState& Now = Stepper.current_state();
            InRange = ++Steps <= MostStepsPerSample &&
                      std::all_of(Now.begin(), Now.end(), [](double Value) { return std::isfinite(Value); });
        }
        // The sample being worked towards is not appended, so the trajectory ends with the one
        // before it.
        if (!InRange) {
            Outcome = TAccuracyOutcome::OutOfRange;
            break;
        }
        // Interpolation holds only within the last step. The loop above stopped at the first step
        // ending at or after t, and the sample times rise, so t lies there.
        Stepper.calc_state(t, x);
        // Only the stored sample is clamped; the solver goes on from its own state.
        Append(Run, t, std::max(x[0], 0.0), std::max(x[1], 0.0), std::max(x[2], 0.0));
        if (i % SamplesPerYear == 0) {
            Report(Control, i, Points);
        }
    }
    Report(Control, Points, Points);
    Result = std::move(Run);
    return Outcome;
}

TAccuracyOutcome ComputeEulerRun(const TModelParameters& p, std::int32_t Steps, TTrajectory& Result,
                                 const TAccuracyControl& Control) {
    // The test for Steps above 0 comes first because a remainder by 0 is undefined. When Steps
    // equals SamplesPerYear both flags hold, and the first branch below runs with one step per
    // sample.
    const bool StepsPerSample = Steps > 0 && Steps % SamplesPerYear == 0;
    const bool SamplesPerStep = Steps > 0 && SamplesPerYear % Steps == 0;
    if (!StepsPerSample && !SamplesPerStep) {
        throw std::invalid_argument("Euler's steps must fall on the samples or the samples on the steps");
    }
    if (Steps == SamplesPerYear * SubStepsPerSample) {
        return ProgramRun(p, Result, Control);
    }
    const std::int32_t Points = RunPoints(p.Years);
    const double h = SampleSpacing(p);
    TTrajectory Run = Started(p);
    double N = p.N0, P = p.P0, Q = p.Q0;
    if (StepsPerSample) {
        const std::int32_t PerSample = Steps / SamplesPerYear;
        // As ComputeTrajectory derives its step from the sample spacing.
        const double dt = h / PerSample;
        for (std::int32_t i = 1; i <= Points; ++i) {
            if (Cancelled(Control)) {
                return TAccuracyOutcome::Cancelled;
            }
            for (std::int32_t k = 0; k < PerSample; ++k) {
                EulerStep(N, P, Q, p, dt);
            }
            Append(Run, static_cast<double>(i) * h, N, P, Q);
            if (i % SamplesPerYear == 0) {
                Report(Control, i, Points);
            }
        }
    } else {
        const std::int32_t PerStep = SamplesPerYear / Steps;
        const double dt = h * PerStep;
        // N, P, Q are the start of the current step and NextN, NextP, NextQ its end. They begin
        // equal, so the first sample's shift changes nothing.
        double NextN = N, NextP = P, NextQ = Q;
        for (std::int32_t i = 1; i <= Points; ++i) {
            if (Cancelled(Control)) {
                return TAccuracyOutcome::Cancelled;
            }
            // The sample's place in its step, from 1 to PerStep: with PerStep 4, sample 5 gives 1
            // and opens a step, sample 8 gives 4 and closes it.
            const std::int32_t Within = (i - 1) % PerStep + 1;
            if (Within == 1) {
                // The old end must become the new start before EulerStep overwrites the end in
                // place.
                N = NextN;
                P = NextP;
                Q = NextQ;
                EulerStep(NextN, NextP, NextQ, p, dt);
            }
            // The step's end is stored as computed, since the interpolation formula could round it
            // differently.
            if (Within == PerStep) {
                Append(Run, static_cast<double>(i) * h, NextN, NextP, NextQ);
            } else {
                // With PerStep 4, the first sample of a step from 100 to 140 has Share 0.25 and
                // shows 110.
                const double Share = static_cast<double>(Within) / PerStep;
                Append(Run, static_cast<double>(i) * h, N + (NextN - N) * Share, P + (NextP - P) * Share,
                       Q + (NextQ - Q) * Share);
            }
            if (i % SamplesPerYear == 0) {
                Report(Control, i, Points);
            }
        }
    }
    Report(Control, Points, Points);
    Result = std::move(Run);
    return TAccuracyOutcome::Complete;
}

TRunDifference CompareRuns(const TTrajectory& Euler, const TTrajectory& Accurate) {
    TRunDifference Result;
    // The runs differ in length when the accurate one ended early; sample k has the same time in
    // both.
    const std::size_t Samples = std::min(Euler.T.size(), Accurate.T.size());
    Result.T.assign(Accurate.T.begin(), Accurate.T.begin() + static_cast<std::ptrdiff_t>(Samples));
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        TSpeciesDifference& Difference = Result.Species[s];
        const TSimulationValues& Exact = SeriesOf(Accurate, s);
        const TSimulationValues& Run = SeriesOf(Euler, s);
        if (Samples == 0) {
            continue;
        }
        // Taken over the compared samples only, not over the rest of a longer accurate run.
        Difference.Maximum = SeriesMaximum(TSimulationValues(Exact.begin(), Exact.begin() + Samples));
        // This also guards the divisions by Maximum below.
        Difference.Present = Difference.Maximum > 0;
        if (!Difference.Present) {
            continue;
        }
        Difference.Relative.reserve(Samples);
        for (std::size_t k = 0; k < Samples; ++k) {
            const double Signed = Run[k] - Exact[k];
            Difference.Relative.push_back(Signed / Difference.Maximum);
            // A NaN or infinite population is as far off as it gets.
            const double Size = std::isfinite(Signed) ? std::fabs(Signed) : INFINITY;
            // Strictly greater, so a tie keeps the earlier time, and once Largest is infinite Time
            // stays at the first sample out of range.
            if (Size > Difference.Largest) {
                Difference.Largest = Size;
                Difference.Time = Result.T[k];
            }
        }
        // A Largest of 5 against a Maximum of 200 gives 2.5.
        Difference.Percent = 100 * Difference.Largest / Difference.Maximum;
    }
    return Result;
}

// Gets each run by copying or computing it, then compares them. Everything is gathered in Computed
// and moved to Result last, so cancelling changes nothing there, and Accurate or Euler may point
// into Result itself.
TAccuracyOutcome ComputeAccuracy(const TModelParameters& p, TEulerStep Step, TAccuracyResult& Result,
                                 const TAccuracyControl& Control, const TTrajectory* Accurate,
                                 const TTrajectory* Euler) {
    const std::int64_t Points = RunPoints(p.Years);
    // At the program's step Euler's run is ComputeTrajectory's, bit for bit: one already computed serves.
    const bool EulerGiven = Euler != nullptr && Step == TEulerStep::Program;
    const std::int64_t Total = Accurate ? Points : 2 * Points;
    TAccuracyResult Computed;
    Computed.Step = Step;
    if (Accurate) {
        Computed.Accurate = *Accurate;
    } else {
        Computed.Outcome = ComputeAccurateRun(p, Computed.Accurate, Shifted(Control, 0, Total));
        // Only cancelling ends the work here: a run that left the range is still compared over the
        // samples it has, and its outcome is returned at the end.
        if (Computed.Outcome == TAccuracyOutcome::Cancelled) {
            return Computed.Outcome;
        }
    }
    if (EulerGiven) {
        Computed.Euler = *Euler;
        Computed.EulerGiven = true;
    } else if (ComputeEulerRun(p, StepsPerYear(Step), Computed.Euler,
                               Shifted(Control, Total - Points, Total)) == TAccuracyOutcome::Cancelled) {
        return TAccuracyOutcome::Cancelled;
    }
    Computed.Difference = CompareRuns(Computed.Euler, Computed.Accurate);
    Result = std::move(Computed);
    return Result.Outcome;
}
