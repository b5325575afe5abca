// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sensitivity.h"

#include "model/number_text.h"
#include "model/text_translation.h"

#include <algorithm>
#include <cmath>

// Measures how strongly each rate affects the mean populations by comparing runs that differ in
// one rate. The percent is read and checked first, SensitivityMembers then lays out the parameter
// sets to run, and SensitivityOf turns the summaries of those runs into sorted bars. The last two
// share no data structure for the order of the runs: it is a convention both must keep.
std::optional<std::string> CheckSensitivity(double Percent, const TTranslate& Translate) {
    if (!(Percent > 0 && Percent < 100)) {
        return Translate(
            ZRV_TRANSLATE_NOOP("Model", "The change of the rates must be more than 0 and less than 100 %."));
    }
    return std::nullopt;
}

// Text that does not convert leaves Percent untouched, but a number out of range has already been
// stored in it when the fault is returned.
std::optional<TSweepFault> ReadSensitivityPercent(const std::string& Text, char DecimalSeparator,
                                                  double& Percent, const TTranslate& Translate) {
    try {
        Percent = ParseReal(Text, DecimalSeparator);
    } catch (const TConversionError&) {
        return TSweepFault{NotANumberText(TSweepBox::Percent, Text, Translate), TSweepBox::Percent};
    }
    if (const std::optional<std::string> Fault = CheckSensitivity(Percent, Translate)) {
        return TSweepFault{*Fault, TSweepBox::Percent};
    }
    return std::nullopt;
}

std::vector<TEnsembleMember> SensitivityMembers(const TModelParameters& Parameters, double Percent) {
    std::vector<TEnsembleMember> Members{MemberOf(Parameters)};
    for (const TInputField Rate : RateInputs) {
        // At 10 percent the factors are 0.9 and 1.1, so a rate of 0.5 runs as 0.45 and 0.55. Each
        // copy starts from the unchanged Parameters, so changes never add up.
        for (double Factor : {1 - Percent / 100, 1 + Percent / 100}) {
            TModelParameters p = Parameters;
            ValueOf(p, Rate) = ValueOf(Parameters, Rate) * Factor;
            Members.push_back(MemberOf(p));
        }
    }
    return Members;
}

TSensitivity SensitivityOf(double Percent, const std::vector<TRunSummary>& Summaries) {
    TSensitivity Result;
    Result.Percent = Percent;
    // One unchanged run plus two for each of seven rates makes 15. With fewer, the result carries
    // the percent but no bars.
    if (Summaries.size() < 15) {
        return Result;
    }
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const double Base = Summaries[0].Species[k].Mean;
        Result.BaseMean[k] = Base;
        for (std::size_t r = 0; r < RateInputs.size(); ++r) {
            TSensitivityBar Bar;
            Bar.Rate = RateInputs[r];
            // Summary 0 is the unchanged run, so rate r has its lowered run at 1 + 2r and its
            // raised one at 2 + 2r: the third rate (r = 2) uses 5 and 6.
            Bar.Lowered = Summaries[1 + 2 * r].Species[k].Mean - Base;
            Bar.Raised = Summaries[2 + 2 * r].Species[k].Mean - Base;
            Result.Bars[k].push_back(Bar);
        }
        // A bar with a change that is not a number (an overflowed run, lowered or raised) goes last.
        // Asked of both changes: std::max passes a NaN on only when it comes first.
        const auto Size = [](const TSensitivityBar& Bar) {
            if (std::isnan(Bar.Lowered) || std::isnan(Bar.Raised)) {
                return -1.0;
            }
            return std::max(std::abs(Bar.Lowered), std::abs(Bar.Raised));
        };
        // The -1 for NaN also keeps the comparison a valid ordering, which sorting requires. Equal
        // sizes stay in the order of RateInputs.
        std::stable_sort(
            Result.Bars[k].begin(), Result.Bars[k].end(),
            [&](const TSensitivityBar& l, const TSensitivityBar& r) { return Size(l) > Size(r); });
    }
    return Result;
}
