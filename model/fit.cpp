// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fit.h"

#include "model/elementary.h"
#include "model/ensemble.h"
#include "model/number_text.h"

#include <ceres/ceres.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The local fits first take a few steps each from their starting points; the best of them go on to
// the end. A start far from the answer spends its steps walking into another valley, so the time of
// the fit is that of the few good starts.
constexpr int FirstIterations = 6;
// A start whose steps keep leaving the range of a double asks for many batches per step; every fit
// waits for it, so the first round also ends at this many batches.
constexpr std::int64_t FirstBatches = 8;
constexpr int MaximumIterations = 100;
constexpr std::size_t ContinuedFits = 1;
// A fitted input stays at least this share of its starting value: above 0, as the model needs.
constexpr double LowestScaledValue = 1e-9;
// The forward-difference step, relative: about the square root of the runs' own rounding noise,
// which 4800 samples of 1000 Euler steps each put near 1e-12 of a population.
constexpr double RelativeStep = 1e-6;
// Starting points tried at once before the local fits, besides the given one and the estimate.
constexpr std::size_t SpreadStarts = 30;
// The spread starts lie between a fifth and five times a value (evenly on a logarithmic scale).
constexpr double StartSpread = 5;

// The counts a fit compares with the model, each tied to a sample of the run.
struct TCount {
    std::size_t Slot;    // the entry of the sample indices it is compared at
    std::size_t Species; // 0, 1, 2
    double Observed;     // the count, or its logarithm for the misfit of logarithms
    double Time;         // years since the first row
};

struct TPrepared {
    std::int32_t Years = 0;
    std::vector<std::int32_t> SampleIndices;
    std::vector<TCount> Counts;
    TMisfitMeasure Measure = TMisfitMeasure::LogCounts;
};

TPrepared Prepare(const TObservations& o, TMisfitMeasure Measure) {
    TPrepared p;
    p.Years = FitYears(o);
    p.Measure = Measure;
    for (std::size_t r = 0; r < o.Times.size(); ++r) {
        p.SampleIndices.push_back(SampleIndexAt(o.Times[r]));
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (o.HasCounts[s] && !IsMissing(o.Counts[s][r])) {
                const double y = o.Counts[s][r];
                p.Counts.push_back(
                    {r, s, Measure == TMisfitMeasure::LogCounts ? zrv_math::Log(y) : y, o.Times[r]});
            }
        }
    }
    return p;
}

TEnsembleMember MemberFor(const TModelParameters& Parameters, std::int32_t Years) {
    TModelParameters p = Parameters;
    p.Years = Years;
    return MemberOf(p);
}

using TSamples = std::vector<std::array<double, SpeciesCount>>;

// The one place where the fit computes the model: each member's samples at the given indices, as
// ComputeTrajectory gives them. False when cancelled.
bool SampleRuns(const std::vector<TEnsembleMember>& Members, const std::vector<std::int32_t>& Indices,
                TSamples& Samples, TFitEvaluation Evaluation, const std::atomic<bool>* Cancel) {
    if (Evaluation == TFitEvaluation::Batched) {
        TEnsembleControl Control;
        Control.Cancel = Cancel;
        const TEnsembleOutcome Outcome = ComputeEnsembleSamples(Members, Indices, Samples, Control);
        // Without a thread of its own the engine cannot run; the same samples one at a time can.
        if (Outcome != TEnsembleOutcome::ThreadStartFailed) {
            return Outcome == TEnsembleOutcome::Complete;
        }
    }
    Samples.assign(Members.size() * Indices.size(), {});
    TTrajectory Run;
    for (std::size_t m = 0; m < Members.size(); ++m) {
        if (Cancel != nullptr && Cancel->load()) {
            return false;
        }
        const TEnsembleMember& e = Members[m];
        ComputeTrajectory(e, Run);
        for (std::size_t k = 0; k < Indices.size(); ++k) {
            const auto i = static_cast<std::size_t>(Indices[k]);
            Samples[m * Indices.size() + k] = {Run.N[i], Run.P[i], Run.Q[i]};
        }
    }
    return true;
}

// The residuals of member m of Samples; false when its run left the range of a double.
bool ResidualsOf(const TPrepared& p, const TSamples& Samples, std::size_t m, double* Residuals) {
    const std::size_t K = p.SampleIndices.size();
    for (std::size_t j = 0; j < p.Counts.size(); ++j) {
        const TCount& c = p.Counts[j];
        const double Model = Samples[m * K + c.Slot][c.Species];
        if (!std::isfinite(Model)) {
            return false;
        }
        // A population the model has driven to 0 is far off, not undefined: the smallest positive
        // double keeps its logarithm finite.
        Residuals[j] = p.Measure == TMisfitMeasure::LogCounts
                           ? zrv_math::Log(std::max(Model, std::numeric_limits<double>::min())) - c.Observed
                           : Model - c.Observed;
    }
    return true;
}

double SumOfSquares(const std::vector<double>& r) {
    double Sum = 0;
    for (double v : r) {
        Sum = Sum + v * v;
    }
    return Sum;
}

// What the fitting threads share: the problem, the fitted inputs and how they are scaled, and the
// counts of the work done.
struct TFitContext {
    const TPrepared* Prepared = nullptr;
    TModelParameters Start;
    std::vector<TInputField> Inputs; // the fitted inputs, in the order of the input table
    std::vector<double> Scales;      // fitted value = scaled value × scale
    TFitEvaluation Evaluation = TFitEvaluation::Batched;
    const std::atomic<bool>* Cancel = nullptr;
    std::atomic<std::int64_t> Runs{0}, Batches{0};

    TModelParameters ParametersAt(const double* x) const {
        TModelParameters p = Start;
        for (std::size_t i = 0; i < Inputs.size(); ++i) {
            ValueOf(p, Inputs[i]) = x[i] * Scales[i];
        }
        return p;
    }

    bool Sample(const std::vector<TEnsembleMember>& Members, TSamples& Samples) {
        Runs += static_cast<std::int64_t>(Members.size());
        ++Batches;
        return SampleRuns(Members, Prepared->SampleIndices, Samples, Evaluation, Cancel);
    }
};

// The local fits run side by side, each on a thread of its own, and compute their runs together: a
// fit's request waits until every fit still running has made one, and the last to arrive computes
// them all in one batch. The engine's lanes then fill with the runs of all the fits, and one at a
// time the same runs are computed one after another.
class TSharedBatches {
public:
    TSharedBatches(TFitContext& FitContext, std::size_t Participants)
        : Context(FitContext), Active(Participants) {}

    bool Sample(const std::vector<TEnsembleMember>& Members, TSamples& Samples) {
        std::unique_lock<std::mutex> Lock(Mutex);
        TRequest Request{&Members, &Samples};
        Pending.push_back(&Request);
        if (Pending.size() == Active) {
            RunRound(Lock);
        }
        Wake.wait(Lock, [&] { return Request.Done; });
        return Request.Complete;
    }

    // A fit that has ended makes no more requests; those waiting need not wait for it.
    void Leave() {
        std::unique_lock<std::mutex> Lock(Mutex);
        --Active;
        if (!Pending.empty() && Pending.size() == Active) {
            RunRound(Lock);
        }
    }

private:
    struct TRequest {
        const std::vector<TEnsembleMember>* Members;
        TSamples* Samples;
        bool Done = false;
        bool Complete = false;
    };

    // Every fit still running waits in Pending meanwhile, so nothing else touches it.
    void RunRound(std::unique_lock<std::mutex>& Lock) {
        std::vector<TRequest*> Round;
        Round.swap(Pending);
        std::vector<TEnsembleMember> Members;
        for (const TRequest* r : Round) {
            Members.insert(Members.end(), r->Members->begin(), r->Members->end());
        }
        Lock.unlock();
        TSamples All;
        const bool Complete = Context.Sample(Members, All);
        Lock.lock();
        const std::size_t K = Context.Prepared->SampleIndices.size();
        std::size_t First = 0;
        for (TRequest* r : Round) {
            if (Complete) {
                const auto Begin = All.begin() + static_cast<std::ptrdiff_t>(First * K);
                r->Samples->assign(Begin, Begin + static_cast<std::ptrdiff_t>(r->Members->size() * K));
            }
            First += r->Members->size();
            r->Complete = Complete;
            r->Done = true;
        }
        Wake.notify_all();
    }

    TFitContext& Context;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::size_t Active;
    std::vector<TRequest*> Pending;
};

// The misfit's residuals with a forward-difference Jacobian. Batched, every evaluation computes the
// point and its steps in one batch of runs side by side: when the solver accepts the point and asks
// for its Jacobian, it is already there. One at a time, the steps are run only when asked for.
class TObservationCost : public ceres::CostFunction {
public:
    TObservationCost(TFitContext& FitContext, TSharedBatches& Round) : Context(FitContext), Batches(&Round) {
        set_num_residuals(static_cast<int>(Context.Prepared->Counts.size()));
        mutable_parameter_block_sizes()->push_back(static_cast<std::int32_t>(Context.Inputs.size()));
    }

    // A local fit that goes on in another round of fits shares that round's batches.
    void ShareBatches(TSharedBatches& Round) { Batches = &Round; }
    // The batches this function has asked for so far.
    std::int64_t Requests() const { return RequestCount; }

    bool Evaluate(double const* const* Parameters, double* Residuals, double** Jacobians) const override {
        const double* x = Parameters[0];
        const std::size_t n = Context.Inputs.size();
        const std::size_t m = Context.Prepared->Counts.size();
        const bool Known = CachedPoint.size() == n && std::equal(x, x + n, CachedPoint.begin());
        const bool WantJacobian = Jacobians != nullptr && Jacobians[0] != nullptr;
        if (!Known || (WantJacobian && !CachedJacobianValid)) {
            const bool WithSteps = WantJacobian || Context.Evaluation == TFitEvaluation::Batched;
            if (!Compute(x, Known && WithSteps && Context.Evaluation == TFitEvaluation::OneAtATime,
                         WithSteps)) {
                CachedPoint.clear();
                return false;
            }
        }
        if (!CachedValid) {
            return false;
        }
        std::copy(CachedResiduals.begin(), CachedResiduals.end(), Residuals);
        if (WantJacobian) {
            if (!CachedJacobianValid) {
                return false;
            }
            std::copy(CachedJacobian.begin(), CachedJacobian.begin() + static_cast<std::ptrdiff_t>(m * n),
                      Jacobians[0]);
        }
        return true;
    }

private:
    // Computes the point (unless only its steps are missing) and, WithSteps, its Jacobian.
    bool Compute(const double* x, bool StepsOnly, bool WithSteps) const {
        const std::size_t n = Context.Inputs.size();
        const std::size_t m = Context.Prepared->Counts.size();
        std::vector<TEnsembleMember> Members;
        std::vector<double> Steps(n);
        if (!StepsOnly) {
            Members.push_back(MemberFor(Context.ParametersAt(x), Context.Prepared->Years));
        }
        if (WithSteps) {
            for (std::size_t j = 0; j < n; ++j) {
                std::vector<double> Stepped(x, x + n);
                const double Step = RelativeStep * std::max(std::abs(x[j]), 1e-3);
                Stepped[j] = x[j] + Step;
                // The step actually taken, so the difference quotient divides by what was added.
                Steps[j] = Stepped[j] - x[j];
                Members.push_back(MemberFor(Context.ParametersAt(Stepped.data()), Context.Prepared->Years));
            }
        }
        TSamples Samples;
        ++RequestCount;
        if (!Batches->Sample(Members, Samples)) {
            return false;
        }
        if (!StepsOnly) {
            CachedPoint.assign(x, x + n);
            CachedResiduals.resize(m);
            CachedValid = ResidualsOf(*Context.Prepared, Samples, 0, CachedResiduals.data());
            CachedJacobianValid = false;
        }
        if (WithSteps && CachedValid) {
            const std::size_t First = StepsOnly ? 0 : 1;
            std::vector<double> r(m);
            CachedJacobian.assign(m * n, 0);
            CachedJacobianValid = true;
            for (std::size_t j = 0; j < n && CachedJacobianValid; ++j) {
                CachedJacobianValid = ResidualsOf(*Context.Prepared, Samples, First + j, r.data());
                for (std::size_t i = 0; i < m; ++i) {
                    CachedJacobian[i * n + j] = (r[i] - CachedResiduals[i]) / Steps[j];
                }
            }
        }
        return true;
    }

    TFitContext& Context;
    TSharedBatches* Batches;
    mutable std::vector<double> CachedPoint, CachedResiduals, CachedJacobian;
    mutable bool CachedValid = false, CachedJacobianValid = false;
    mutable std::int64_t RequestCount = 0;
};

// Stops a local fit when the fit is cancelled, and counts its iterations for the progress report.
class TFitIterations : public ceres::IterationCallback {
public:
    // GoOn says whether the fit goes on in this round.
    TFitIterations(const std::atomic<bool>* CancelFlag,
                   std::function<bool(const ceres::IterationSummary&)> GoOn)
        : Cancel(CancelFlag), Step(std::move(GoOn)) {}
    ceres::CallbackReturnType operator()(const ceres::IterationSummary& Summary) override {
        if (Cancel != nullptr && Cancel->load()) {
            return ceres::SOLVER_ABORT;
        }
        return Step(Summary) ? ceres::SOLVER_CONTINUE : ceres::SOLVER_TERMINATE_SUCCESSFULLY;
    }

private:
    const std::atomic<bool>* Cancel;
    std::function<bool(const ceres::IterationSummary&)> Step;
};

struct TLocalFit {
    std::vector<double> x;
    // Kept from one round to the next with the trust region's radius, so that going on continues the
    // same minimisation and reuses the last Jacobian.
    std::unique_ptr<TObservationCost> Function;
    double Radius = 0;
    double Cost = std::numeric_limits<double>::infinity();
    bool Usable = false;
    bool Converged = false;
    bool Failed = false;
};

ceres::Solver::Options SolverOptions() {
    ceres::Solver::Options Options;
    Options.linear_solver_type = ceres::DENSE_QR;
    Options.max_num_iterations = MaximumIterations;
    Options.function_tolerance = 1e-12;
    Options.gradient_tolerance = 1e-14;
    Options.parameter_tolerance = 1e-10;
    Options.logging_type = ceres::SILENT;
    Options.minimizer_progress_to_stdout = false;
    Options.num_threads = 1;
    return Options;
}

void AddProblem(ceres::Problem& Problem, ceres::CostFunction* Function, std::vector<double>& x) {
    Problem.AddResidualBlock(Function, nullptr, x.data());
    for (std::size_t i = 0; i < x.size(); ++i) {
        Problem.SetParameterLowerBound(x.data(), static_cast<int>(i), LowestScaledValue);
    }
}

// Whether row r holds a count of species s above 0.
bool Counted(const TObservations& o, std::size_t s, std::size_t r) {
    return o.HasCounts[s] && !IsMissing(o.Counts[s][r]) && o.Counts[s][r] > 0;
}

// How the per-capita rate of change of one species is linear in the rates: a constant term and one
// term for each other species named, whose count multiplies its rate; the signs turn the regression's
// coefficients into rates.
struct TRateTerm {
    std::size_t Other; // the species whose midpoint count multiplies the rate
    TInputField Input;
    double Sign;
};
struct TGrowthModel {
    std::size_t Species;
    TInputField Constant;
    double ConstantSign;
    std::vector<TRateTerm> Terms;
};

// The regression of a species' rate of change on the counts of the others: for each pair of
// neighbouring rows where every species named is counted, the rate ln(yᵣ₊₁ / yᵣ) / (tᵣ₊₁ − tᵣ) and the
// row of regressors, 1 and the midpoint count of each other species.
struct TRegression {
    std::vector<std::vector<double>> Rows;
    std::vector<double> Rates;
};

TRegression RatesOfChange(const TObservations& o, std::size_t Species, const std::vector<TRateTerm>& Terms) {
    TRegression Regression;
    for (std::size_t r = 0; r + 1 < o.Times.size(); ++r) {
        bool Usable = Counted(o, Species, r) && Counted(o, Species, r + 1);
        std::vector<double> Row = {1};
        for (const TRateTerm& t : Terms) {
            Usable = Usable && Counted(o, t.Other, r) && Counted(o, t.Other, r + 1);
            if (Usable) {
                Row.push_back((o.Counts[t.Other][r] + o.Counts[t.Other][r + 1]) / 2);
            }
        }
        if (Usable) {
            Regression.Rows.push_back(Row);
            Regression.Rates.push_back(zrv_math::Log(o.Counts[Species][r + 1] / o.Counts[Species][r]) /
                                       (o.Times[r + 1] - o.Times[r]));
        }
    }
    return Regression;
}

// The coefficients β of Unknowns regressors that minimise |X·β − y|², by a QR decomposition with
// column pivoting.
Eigen::VectorXd LeastSquares(const TRegression& Regression, std::size_t Unknowns) {
    const std::vector<std::vector<double>>& Rows = Regression.Rows;
    Eigen::MatrixXd X(static_cast<Eigen::Index>(Rows.size()), static_cast<Eigen::Index>(Unknowns));
    Eigen::VectorXd y(static_cast<Eigen::Index>(Rows.size()));
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        for (std::size_t u = 0; u < Unknowns; ++u) {
            X(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(u)) = Rows[r][u];
        }
        y(static_cast<Eigen::Index>(r)) = Regression.Rates[r];
    }
    return X.colPivHouseholderQr().solve(y);
}

// A fixed sequence of numbers in [0, 1): the same starting points on every machine and every run.
class TStartSequence {
public:
    double Next() { return static_cast<double>(Generator() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 Generator{20260101};
};

std::string TimeText(const TObservations& o, double Time) {
    return ExactNumberText(o.FirstTime + Time);
}

// The numeric inputs of Choice, once each, in the order of the input table: the order of the fit's
// unknowns, on which its arithmetic depends.
std::vector<TInputField> InTableOrder(const TFitChoice& Choice) {
    std::vector<TInputField> Fields;
    for (const TNumericInput& Input : NumericInputs) {
        if (Chooses(Choice, Input.Field)) {
            Fields.push_back(Input.Field);
        }
    }
    return Fields;
}

} // namespace

// Between two rows the logarithm of a population changes by its per-capita rate, which the equations
// make linear in the rates (for the prey a − b·P, for the mid-level predator d·N − c − e·Q, for the top
// predator g·P − f): a linear least squares fit of those gives a start near the answer.
TModelParameters GradientEstimate(const TObservations& o, const TModelParameters& Start,
                                  const TFitChoice& Fitted) {
    const TGrowthModel Models[] = {
        {0, TInputField::A, 1, {{1, TInputField::B, -1}}},
        {1, TInputField::C, -1, {{0, TInputField::D, 1}, {2, TInputField::E, -1}}},
        {2, TInputField::F, -1, {{1, TInputField::G, 1}}},
    };
    TModelParameters Estimate = Start;
    const auto Apply = [&](TInputField Input, double Value) {
        if (Chooses(Fitted, Input) && std::isfinite(Value) && Value > 0) {
            ValueOf(Estimate, Input) = Value;
        }
    };
    for (const TGrowthModel& Model : Models) {
        if (!TakesPart(Start, Model.Species)) {
            continue;
        }
        std::vector<TRateTerm> Terms;
        for (const TRateTerm& t : Model.Terms) {
            if (TakesPart(Start, t.Other)) {
                Terms.push_back(t);
            }
        }
        const TRegression Regression = RatesOfChange(o, Model.Species, Terms);
        const std::size_t Unknowns = Terms.size() + 1;
        if (Regression.Rows.size() < Unknowns + 1) {
            continue;
        }
        const Eigen::VectorXd Coefficients = LeastSquares(Regression, Unknowns);
        Apply(Model.Constant, Model.ConstantSign * Coefficients(0));
        for (std::size_t t = 0; t < Terms.size(); ++t) {
            Apply(Terms[t].Input, Terms[t].Sign * Coefficients(static_cast<Eigen::Index>(t + 1)));
        }
    }
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (Chooses(Fitted, PopulationInputs[s]) && Counted(o, s, 0)) {
            ValueOf(Estimate, PopulationInputs[s]) = o.Counts[s][0];
        }
    }
    return Estimate;
}

bool Chooses(const TFitChoice& Choice, TInputField Field) {
    return std::find(Choice.begin(), Choice.end(), Field) != Choice.end();
}

const TFittedInput* FittedInputOf(const TFitResult& Result, TInputField Field) {
    for (const TFittedInput& Input : Result.FittedInputs) {
        if (Input.Field == Field) {
            return &Input;
        }
    }
    return nullptr;
}

TFitChoice DefaultFitChoice(const TObservations& o) {
    const std::vector<TInputField> OfSpecies[SpeciesCount] = {
        {TInputField::N0, TInputField::A, TInputField::B},
        {TInputField::P0, TInputField::C, TInputField::D},
        {TInputField::Q0, TInputField::E, TInputField::F, TInputField::G}};
    TFitChoice Choice;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (o.HasCounts[s]) {
            Choice.insert(Choice.end(), OfSpecies[s].begin(), OfSpecies[s].end());
        }
    }
    return InTableOrder(Choice);
}

std::int32_t FitYears(const TObservations& o) {
    const double Last = o.Times.empty() ? 0 : o.Times.back();
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(Last)));
}

std::int32_t SampleIndexAt(double Time) {
    return static_cast<std::int32_t>(std::nearbyint(Time * SamplesPerYear));
}

std::optional<std::string> CheckFit(const TObservations& o, const TModelParameters& Start,
                                    const TFitChoice& Fitted, TMisfitMeasure Measure,
                                    const TTranslate& Translate) {
    const auto Say = [&Translate](const char* English, const std::vector<std::string>& Values = {}) {
        return FillIn(Translate(English), Values);
    };
    if (o.Times.size() < 2) {
        return Say(ZRV_TRANSLATE_NOOP(
            "Model", "A fit needs observations at two times at least; the file has one row."));
    }
    bool AnyAboveZero = false;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        for (std::size_t r = 0; o.HasCounts[s] && r < o.Times.size(); ++r) {
            const double y = o.Counts[s][r];
            AnyAboveZero = AnyAboveZero || (!IsMissing(y) && y > 0);
        }
    }
    if (!AnyAboveZero) {
        return Say(ZRV_TRANSLATE_NOOP("Model",
                                      "All the observed counts are 0 or missing: there is nothing to fit."));
    }
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (o.HasCounts[s] && !TakesPart(Start, s) && !Chooses(Fitted, PopulationInputs[s])) {
            return Say(ZRV_TRANSLATE_NOOP("Model",
                                          "The observations have counts of %1, but species %2 takes no "
                                          "part in the run: give it an initial population above 0."),
                       {o.ColumnNames[s], std::to_string(s + 1)});
        }
    }
    if (Measure == TMisfitMeasure::LogCounts) {
        for (std::size_t r = 0; r < o.Times.size(); ++r) {
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                if (o.HasCounts[s] && !IsMissing(o.Counts[s][r]) && o.Counts[s][r] <= 0) {
                    return Say(ZRV_TRANSLATE_NOOP("Model",
                                                  "The count of %1 at %2 is 0, which has no logarithm: fit "
                                                  "the counts themselves, or leave that cell empty."),
                               {o.ColumnNames[s], TimeText(o, o.Times[r])});
                }
            }
        }
    }
    const std::vector<TInputField> Inputs = InTableOrder(Fitted);
    for (const TInputField Input : Inputs) {
        if (!(ValueOf(Start, Input) > 0)) {
            return Say(ZRV_TRANSLATE_NOOP("Model",
                                          "The fit starts from the main window's values, and %1 is 0 "
                                          "there: give it a value above 0, or leave it out of the fit."),
                       {InputName(Input)});
        }
    }
    const std::size_t Chosen = Inputs.size();
    if (Chosen == 0) {
        return Say(ZRV_TRANSLATE_NOOP("Model", "Choose at least one input to fit."));
    }
    const std::size_t Counts = PresentCounts(o);
    if (Counts <= Chosen) {
        return Say(
            ZRV_TRANSLATE_NOOP("Model", "%1 inputs cannot be fitted to %2 counts: choose fewer inputs."),
            {std::to_string(Chosen), std::to_string(Counts)});
    }
    return std::nullopt;
}

double Misfit(const TObservations& o, const TModelParameters& Parameters, TMisfitMeasure Measure) {
    const TPrepared p = Prepare(o, Measure);
    TSamples Samples;
    SampleRuns({MemberFor(Parameters, p.Years)}, p.SampleIndices, Samples, TFitEvaluation::OneAtATime,
               nullptr);
    std::vector<double> r(p.Counts.size());
    return ResidualsOf(p, Samples, 0, r.data()) ? SumOfSquares(r) : NaN;
}

namespace {

// The progress of a fit towards a total that counts every step its rounds may take, reported from the
// threads of the local fits one at a time.
class TFitProgress {
public:
    TFitProgress(const TFitControl& FitControl, std::size_t LocalFitCount)
        : Control(FitControl),
          Total(static_cast<std::int64_t>(LocalFitCount) * FirstIterations +
                static_cast<std::int64_t>(ContinuedFits) * (MaximumIterations - FirstIterations) + 1) {}

    void Report(std::int64_t Steps) {
        std::lock_guard<std::mutex> Lock(Mutex);
        Add(Steps);
    }
    // The steps of the rounds a fit did not need are done as well.
    void Finish() {
        std::lock_guard<std::mutex> Lock(Mutex);
        Add(Total - Done);
    }

private:
    void Add(std::int64_t Steps) {
        if (Steps <= 0) {
            return;
        }
        Done += Steps;
        if (Control.Progress) {
            Control.Progress(Done, Total);
        }
    }

    const TFitControl& Control;
    const std::int64_t Total;
    std::mutex Mutex;
    std::int64_t Done = 0;
};

// The starting points, scaled: the given values (all 1), the estimate from the counts' rates of
// change, and SpreadStarts more spread around each of the two in turn.
std::vector<std::vector<double>> StartingPoints(const TObservations& o, const TFitChoice& Fitted,
                                                const TFitContext& Context) {
    const std::size_t n = Context.Inputs.size();
    std::vector<std::vector<double>> Starts;
    Starts.push_back(std::vector<double>(n, 1.0));
    const TModelParameters Estimate = GradientEstimate(o, Context.Start, Fitted);
    std::vector<double> EstimateScaled(n);
    for (std::size_t i = 0; i < n; ++i) {
        EstimateScaled[i] = ValueOf(Estimate, Context.Inputs[i]) / Context.Scales[i];
    }
    Starts.push_back(EstimateScaled);
    TStartSequence Sequence;
    for (std::size_t k = 0; k < SpreadStarts; ++k) {
        std::vector<double> x = Starts[k % 2];
        for (double& v : x) {
            v = v * zrv_math::Pow(StartSpread, 2 * Sequence.Next() - 1);
        }
        Starts.push_back(x);
    }
    return Starts;
}

// The misfit, the sum of squared residuals, at each of Points, their runs computed in one batch;
// infinite where a run left the range of a double. False when the fit was cancelled.
bool MisfitsAt(TFitContext& Context, const std::vector<std::vector<double>>& Points,
               std::vector<double>& Misfits) {
    std::vector<TEnsembleMember> Members;
    for (const std::vector<double>& x : Points) {
        Members.push_back(MemberFor(Context.ParametersAt(x.data()), Context.Prepared->Years));
    }
    TSamples Samples;
    if (!Context.Sample(Members, Samples)) {
        return false;
    }
    Misfits.assign(Points.size(), std::numeric_limits<double>::infinity());
    std::vector<double> Residuals(Context.Prepared->Counts.size());
    for (std::size_t k = 0; k < Points.size(); ++k) {
        if (ResidualsOf(*Context.Prepared, Samples, k, Residuals.data())) {
            Misfits[k] = SumOfSquares(Residuals);
        }
    }
    return true;
}

// The Count points of least misfit among those with a finite one, the least first; of equal misfits
// the earlier point.
std::vector<std::size_t> BestStarts(const std::vector<double>& Misfits, std::size_t Count) {
    std::vector<std::size_t> Order(Misfits.size());
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    std::stable_sort(Order.begin(), Order.end(),
                     [&](std::size_t Left, std::size_t Right) { return Misfits[Left] < Misfits[Right]; });
    std::vector<std::size_t> Chosen;
    for (std::size_t k : Order) {
        if (Chosen.size() < Count && std::isfinite(Misfits[k])) {
            Chosen.push_back(k);
        }
    }
    return Chosen;
}

// One round of a local fit: at most Iterations steps of the trust region method from Fit.x, fewer when
// its function has asked for Budget batches of runs, which it shares with the other fits of the round.
void RunLocalFit(TFitContext& Context, TLocalFit& Fit, int Iterations, std::int64_t Budget,
                 TSharedBatches& Batches, TFitProgress& Progress) {
    if (!Fit.Function) {
        Fit.Function = std::make_unique<TObservationCost>(Context, Batches);
    }
    Fit.Function->ShareBatches(Batches);
    // The starting point and its Jacobian first, so that the solver finds them computed: a first
    // evaluation that fails (a cancelled fit) ends the fit here, and the solver, which reports such a
    // failure on standard error from every thread at once, is not asked.
    {
        const std::size_t m = Context.Prepared->Counts.size();
        std::vector<double> Residuals(m), Jacobian(m * Context.Inputs.size());
        const double* Point[] = {Fit.x.data()};
        double* Jacobians[] = {Jacobian.data()};
        if (!Fit.Function->Evaluate(Point, Residuals.data(), Jacobians)) {
            Fit.Usable = false;
            Fit.Failed = true;
            Progress.Report(Iterations);
            Batches.Leave();
            return;
        }
    }
    ceres::Problem::Options ProblemOptions;
    ProblemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    ceres::Problem Problem(ProblemOptions);
    AddProblem(Problem, Fit.Function.get(), Fit.x);
    int StepsTaken = 0;
    TFitIterations Callback(Context.Cancel, [&](const ceres::IterationSummary& Step) {
        // Ceres calls once for the starting point (iteration 0) before its iterations: only these are
        // steps, so that the progress never passes its total.
        if (Step.iteration > 0) {
            ++StepsTaken;
            Progress.Report(1);
        }
        Fit.Radius = Step.trust_region_radius;
        return Fit.Function->Requests() < Budget;
    });
    ceres::Solver::Options Options = SolverOptions();
    Options.max_num_iterations = Iterations;
    if (Fit.Radius > 0) {
        Options.initial_trust_region_radius = Fit.Radius;
    }
    Options.callbacks.push_back(&Callback);
    ceres::Solver::Summary Summary;
    ceres::Solve(Options, &Problem, &Summary);
    Progress.Report(Iterations - std::min(StepsTaken, Iterations));
    Fit.Usable = Summary.IsSolutionUsable() && std::isfinite(Summary.final_cost);
    Fit.Converged = Summary.termination_type == ceres::CONVERGENCE;
    Fit.Failed = Summary.termination_type == ceres::FAILURE;
    Fit.Cost = Summary.final_cost;
    Batches.Leave();
}

// A round of the local fits Which side by side, each on a thread of its own (the first on this one),
// their runs computed in shared batches.
void RunSideBySide(TFitContext& Context, std::vector<TLocalFit>& Fits, const std::vector<std::size_t>& Which,
                   int Iterations, std::int64_t Budget, TFitProgress& Progress) {
    TSharedBatches Batches(Context, Which.size());
    std::vector<std::thread> Threads;
    for (std::size_t w = 1; w < Which.size(); ++w) {
        Threads.emplace_back(RunLocalFit, std::ref(Context), std::ref(Fits[Which[w]]), Iterations, Budget,
                             std::ref(Batches), std::ref(Progress));
    }
    if (!Which.empty()) {
        RunLocalFit(Context, Fits[Which.front()], Iterations, Budget, Batches, Progress);
    }
    for (std::thread& t : Threads) {
        t.join();
    }
}

// The local fits from the chosen starting points, each with its own problem and cost function: first a
// few steps from every one, then the best of them to the end, unless it has converged or failed.
std::vector<TLocalFit> LocalFits(TFitContext& Context, const std::vector<std::vector<double>>& Starts,
                                 const std::vector<std::size_t>& Chosen, TFitProgress& Progress) {
    std::vector<TLocalFit> Fits(Chosen.size());
    for (std::size_t f = 0; f < Fits.size(); ++f) {
        Fits[f].x = Starts[Chosen[f]];
    }
    std::vector<std::size_t> All(Fits.size());
    std::iota(All.begin(), All.end(), std::size_t{0});
    RunSideBySide(Context, Fits, All, FirstIterations, FirstBatches, Progress);
    const auto CostOf = [&](std::size_t f) {
        return Fits[f].Usable ? Fits[f].Cost : std::numeric_limits<double>::infinity();
    };
    std::stable_sort(All.begin(), All.end(),
                     [&](std::size_t Left, std::size_t Right) { return CostOf(Left) < CostOf(Right); });
    std::vector<std::size_t> Continued;
    for (std::size_t w = 0; w < std::min(ContinuedFits, All.size()); ++w) {
        const TLocalFit& Fit = Fits[All[w]];
        if (Fit.Usable && !Fit.Converged && !Fit.Failed) {
            Continued.push_back(All[w]);
        }
    }
    RunSideBySide(Context, Fits, Continued, MaximumIterations - FirstIterations,
                  std::numeric_limits<std::int64_t>::max(), Progress);
    return Fits;
}

// The usable local fit of least cost; of equal costs the one from the better start. Fits.size() when
// none is usable.
std::size_t BestFit(const std::vector<TLocalFit>& Fits) {
    std::size_t Best = Fits.size();
    for (std::size_t f = 0; f < Fits.size(); ++f) {
        if (Fits[f].Usable && (Best == Fits.size() || Fits[f].Cost < Fits[Best].Cost)) {
            Best = f;
        }
    }
    return Best;
}

// The residuals and the Jacobian (one row per count) at the optimum.
struct TAtOptimum {
    std::vector<double> Residuals, Jacobian;
    bool Complete = false; // false when a run left the range of a double or the fit was cancelled
};

// At x, through Function, the best fit's own, which has usually computed both already; through a
// function of its own when there is none.
TAtOptimum EvaluateAt(TFitContext& Context, TObservationCost* Function, const std::vector<double>& x) {
    TSharedBatches Batches(Context, 1);
    std::unique_ptr<TObservationCost> Fresh;
    if (Function == nullptr) {
        Fresh = std::make_unique<TObservationCost>(Context, Batches);
        Function = Fresh.get();
    }
    Function->ShareBatches(Batches);
    const std::size_t m = Context.Prepared->Counts.size();
    TAtOptimum At;
    At.Residuals.resize(m);
    At.Jacobian.resize(m * Context.Inputs.size());
    const double* Point[] = {x.data()};
    double* Jacobians[] = {At.Jacobian.data()};
    At.Complete = Function->Evaluate(Point, At.Residuals.data(), Jacobians);
    return At;
}

// (JᵀJ)⁻¹ for the Jacobian J of Rows residuals by Columns inputs (row-major): the covariance of the
// scaled inputs up to the variance of the residuals; nothing when a column's length is not finite. The
// columns are brought to one length first and the inverse taken through the singular values: an input
// the counts hardly tell then gets a large error of its own instead of making every error unknown, as a
// rank test of JᵀJ as it stands (Ceres' covariance estimator) would.
std::optional<std::vector<double>> InverseNormalMatrix(const std::vector<double>& Jacobian, std::size_t Rows,
                                                       std::size_t Columns) {
    const auto n = static_cast<Eigen::Index>(Columns);
    const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> J(
        Jacobian.data(), static_cast<Eigen::Index>(Rows), n);
    const Eigen::VectorXd Lengths = J.colwise().norm().transpose();
    if (!Lengths.allFinite()) {
        return std::nullopt;
    }
    Eigen::MatrixXd Scaled = J;
    for (Eigen::Index Column = 0; Column < n; ++Column) {
        Scaled.col(Column) /= Lengths(Column) > 0 ? Lengths(Column) : 1.0;
    }
    // Scaled = U·S·Vᵀ, so (ScaledᵀScaled)⁻¹ = V·S⁻²·Vᵀ, and the lengths undo the scaling.
    const Eigen::JacobiSVD<Eigen::MatrixXd> Svd(Scaled, Eigen::ComputeThinV);
    const Eigen::VectorXd& Singular = Svd.singularValues();
    const Eigen::MatrixXd& V = Svd.matrixV();
    std::vector<double> Inverse(Columns * Columns);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < n; ++j) {
            double Sum = 0;
            for (Eigen::Index k = 0; k < n; ++k) {
                const double Product = V(i, k) * V(j, k);
                // A direction the counts do not tell at all: no error in it is finite.
                Sum += Singular(k) > 0 ? Product / (Singular(k) * Singular(k))
                                       : (Product == 0 ? 0 : std::numeric_limits<double>::infinity());
            }
            Inverse[static_cast<std::size_t>(i) * Columns + static_cast<std::size_t>(j)] =
                Sum / (Lengths(i) * Lengths(j));
        }
    }
    return Inverse;
}

// The standard error of each fitted input, √(σ² · (JᵀJ)⁻¹ᵢᵢ) in its own units, with σ² the misfit over
// the degrees of freedom; infinite where there is no inverse or it gives no finite number.
std::vector<TFittedInput> StandardErrors(const TFitContext& Context,
                                         const std::optional<std::vector<double>>& Inverse,
                                         double MisfitAfter, const TModelParameters& Fitted) {
    const std::size_t n = Context.Inputs.size();
    const double Variance = MisfitAfter / static_cast<double>(Context.Prepared->Counts.size() - n);
    std::vector<TFittedInput> Inputs;
    for (std::size_t i = 0; i < n; ++i) {
        const double Diagonal = Inverse ? (*Inverse)[i * n + i] : std::numeric_limits<double>::infinity();
        const double Error = Inverse && Diagonal >= 0 ? Context.Scales[i] * std::sqrt(Variance * Diagonal)
                                                      : std::numeric_limits<double>::infinity();
        TFittedInput Entry;
        Entry.Field = Context.Inputs[i];
        Entry.StandardError = std::isfinite(Error) ? Error : std::numeric_limits<double>::infinity();
        Entry.PoorlyDetermined = !(Entry.StandardError <= ValueOf(Fitted, Entry.Field));
        Inputs.push_back(Entry);
    }
    return Inputs;
}

// N* = c/d and P* = a/b, where species 3 takes no part.
void SetEquilibria(TFitResult& Result) {
    const TModelParameters& p = Result.Fitted;
    if (!TakesPart(p, 2)) {
        if (p.D > 0) {
            Result.PreyEquilibrium = p.C / p.D;
        }
        if (p.B > 0) {
            Result.PredatorEquilibrium = p.A / p.B;
        }
    }
}

} // namespace

TFitOutcome FitObservations(const TObservations& o, const TModelParameters& Start, const TFitChoice& Fitted,
                            TMisfitMeasure Measure, TFitResult& Result, const TFitControl& Control) {
    const TPrepared Prepared = Prepare(o, Measure);
    TFitContext Context;
    Context.Prepared = &Prepared;
    Context.Start = Start;
    Context.Evaluation = Control.Evaluation;
    Context.Cancel = Control.Cancel;
    Context.Inputs = InTableOrder(Fitted);
    for (const TInputField Input : Context.Inputs) {
        Context.Scales.push_back(ValueOf(Start, Input));
    }
    const auto CancelSet = [&Control] { return Control.Cancel != nullptr && Control.Cancel->load(); };
    const std::size_t LocalFitCount = std::max<std::size_t>(1, Control.LocalFits);
    TFitProgress Progress(Control, LocalFitCount);

    const std::vector<std::vector<double>> Starts = StartingPoints(o, Fitted, Context);
    std::vector<double> StartMisfits;
    if (!MisfitsAt(Context, Starts, StartMisfits)) {
        return TFitOutcome::Cancelled;
    }
    Progress.Report(1);
    const std::vector<TLocalFit> Fits =
        LocalFits(Context, Starts, BestStarts(StartMisfits, LocalFitCount), Progress);
    if (CancelSet()) {
        return TFitOutcome::Cancelled;
    }
    const std::size_t Best = BestFit(Fits);
    const bool Found = Best < Fits.size();
    const std::vector<double> x = Found ? Fits[Best].x : std::vector<double>(Context.Inputs.size(), 1.0);
    const TAtOptimum At = EvaluateAt(Context, Found ? Fits[Best].Function.get() : nullptr, x);
    if (CancelSet()) {
        return TFitOutcome::Cancelled;
    }

    TFitResult Out;
    Out.Fitted = Context.ParametersAt(x.data());
    Out.Residuals = Prepared.Counts.size();
    Out.StartingPoints = Starts.size();
    Out.LocalFitsRun = Fits.size();
    Out.Converged = Found && Fits[Best].Converged;
    Out.MisfitBefore = std::isfinite(StartMisfits[0]) ? StartMisfits[0] : NaN;
    Out.MisfitAfter = At.Complete ? SumOfSquares(At.Residuals) : NaN;
    for (std::size_t j = 0; j < Prepared.Counts.size(); ++j) {
        Out.ResidualValues.push_back({Prepared.Counts[j].Time, Prepared.Counts[j].Species, At.Residuals[j]});
    }
    const std::optional<std::vector<double>> Inverse =
        std::isfinite(Out.MisfitAfter)
            ? InverseNormalMatrix(At.Jacobian, Prepared.Counts.size(), Context.Inputs.size())
            : std::nullopt;
    Out.FittedInputs = StandardErrors(Context, Inverse, Out.MisfitAfter, Out.Fitted);
    SetEquilibria(Out);
    Out.ModelRuns = Context.Runs.load();
    Out.ModelBatches = Context.Batches.load();
    Result = std::move(Out);
    Progress.Finish();
    return TFitOutcome::Complete;
}
