// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_comparison.h"

#include "input_table.h"
#include "number_text.h"

#include <algorithm>
#include <limits>

namespace {

// Compares a run's inputs with those of the kept runs and puts the differences into words. One
// walk over names, populations, rates and years builds the list of differences; the test for equal
// inputs and the sentence shown both rest on it, so they cannot disagree. Keeping a run uses that
// test to turn away a duplicate before it numbers, appends and trims. The last two functions bound
// how much of a run's series is drawn or scaled.
std::string Quoted(const std::string& Name) {
    return "\"" + Name + "\"";
}

// The general format hides differences beyond 15 digits; the shortest exact text never does.
void AddNumberDifference(std::vector<TInputDifference>& Differences, const char* Input, double Kept,
                         double Current, char DecimalSeparator) {
    if (Kept == Current) {
        return;
    }
    std::string KeptText = FormatGeneral(Kept, DecimalSeparator);
    std::string CurrentText = FormatGeneral(Current, DecimalSeparator);
    // Two unequal doubles can share one general text. Both sides then change to the exact form
    // together, so the pair reads in one style.
    if (KeptText == CurrentText) {
        KeptText = ExactNumberText(Kept);
        CurrentText = ExactNumberText(Current);
        std::replace(KeptText.begin(), KeptText.end(), '.', DecimalSeparator);
        std::replace(CurrentText.begin(), CurrentText.end(), '.', DecimalSeparator);
    }
    Differences.push_back({Input, KeptText, CurrentText});
}

} // namespace

bool SameInputs(const TModelParameters& First, const TModelParameters& Second) {
    // No difference in words means no difference at all: one rule for both.
    return InputDifferences(First, Second, '.').empty();
}

bool KeepRun(TRunComparison& Comparison, const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    const auto Same = [&Parameters](const TKeptRun& Kept) { return SameInputs(Kept.Parameters, Parameters); };
    if (std::any_of(Comparison.Runs.begin(), Comparison.Runs.end(), Same)) {
        return false;
    }
    // The number is taken only after the duplicate test, so a refused run leaves no gap in the
    // numbering.
    Comparison.Runs.push_back({Comparison.NextNumber++, Parameters, Trajectory});
    if (Comparison.Runs.size() > MaximumKeptRuns) {
        // Runs are appended at the back, so the first is the oldest. With runs 1 to 5 kept, adding
        // run 6 drops run 1 and leaves 2 to 6.
        Comparison.Runs.erase(Comparison.Runs.begin());
    }
    return true;
}

void ClearComparison(TRunComparison& Comparison) {
    // Assigning a fresh value resets NextNumber together with the list.
    Comparison = TRunComparison();
}

std::vector<TInputDifference> InputDifferences(const TModelParameters& Kept, const TModelParameters& Current,
                                               char DecimalSeparator) {
    std::vector<TInputDifference> Differences;
    // Each species' name and initial population stand side by side in the inputs.
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const std::string& KeptName = NameOf(Kept, s);
        const std::string& CurrentName = NameOf(Current, s);
        if (KeptName != CurrentName) {
            Differences.push_back({"name " + std::to_string(s + 1), Quoted(KeptName), Quoted(CurrentName)});
        }
        // Relies on the first SpeciesCount entries of NumericInputs being the populations in
        // species order; another order in the table would put a name beside a different species'
        // number.
        const TNumericInput& Population = NumericInputs[s];
        AddNumberDifference(Differences, Population.Name, Kept.*Population.Parameter,
                            Current.*Population.Parameter, DecimalSeparator);
    }
    // The rates follow the populations in the table, in the order of their fields.
    for (std::size_t i = SpeciesCount; i < NumericInputCount; ++i) {
        const TNumericInput& Rate = NumericInputs[i];
        AddNumberDifference(Differences, Rate.Name, Kept.*Rate.Parameter, Current.*Rate.Parameter,
                            DecimalSeparator);
    }
    if (Kept.Years != Current.Years) {
        Differences.push_back({"years", std::to_string(Kept.Years), std::to_string(Current.Years)});
    }
    return Differences;
}

std::string DifferenceText(std::int32_t Number, const TModelParameters& Kept, const TModelParameters& Current,
                           char DecimalSeparator, const TTranslate& Translate) {
    std::string Text = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "run %1: ")), {std::to_string(Number)});
    const std::vector<TInputDifference> Differences = InputDifferences(Kept, Current, DecimalSeparator);
    if (Differences.empty()) {
        return Text + Translate(ZRV_TRANSLATE_NOOP("Model", "same inputs"));
    }
    const std::string Now = Translate(ZRV_TRANSLATE_NOOP("Model", "%1 = %2 (now %3)"));
    for (std::size_t i = 0; i < Differences.size(); ++i) {
        const TInputDifference& Difference = Differences[i];
        Text += (i > 0 ? ", " : "") +
                FillIn(Now, {Difference.Input, Difference.KeptValue, Difference.CurrentValue});
    }
    return Text;
}

double LargestValueUpTo(const TSimulationValues& Series, std::size_t End) {
    double Largest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < End && i < Series.size(); ++i) {
        // A comparison with NaN is false, so a NaN is passed over without a test of its own.
        if (Series[i] > Largest) {
            Largest = Series[i];
        }
    }
    return Largest;
}

std::size_t LastShownSample(const TTrajectory& Run, std::int32_t Years) {
    if (Run.T.empty()) {
        return 0;
    }
    // Every run has SamplesPerYear samples a year, so sample k lies at the same time in each.
    const std::size_t PeriodEnd = Years > 0 ? static_cast<std::size_t>(RunPoints(Years)) : 0;
    // The smaller index wins: a run of 101 samples gives 100 for a period end of 200, and 60 for a
    // period end of 60. The size is unsigned, so the subtraction needs the early return for an
    // empty run.
    return std::min(Run.T.size() - 1, PeriodEnd);
}
