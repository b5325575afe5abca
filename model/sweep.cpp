// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep.h"

#include "model/csv_text.h"
#include "model/number_text.h"
#include "model/run_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// The choices in their order: the rates first, then the initial populations.
constexpr TInputField SweptFields[SweptInputCount] = {
    TInputField::A, TInputField::B, TInputField::C,  TInputField::D,  TInputField::E,
    TInputField::F, TInputField::G, TInputField::N0, TInputField::P0, TInputField::Q0,
};

bool IsPopulation(TSweptInput Input) {
    return NumericInputOf(FieldOf(Input)).Population;
}

} // namespace

const char* SweptInputName(TSweptInput Input) {
    return NumericInputOf(FieldOf(Input)).Name;
}

TInputField FieldOf(TSweptInput Input) {
    return SweptFields[static_cast<std::size_t>(Input)];
}

std::optional<std::string> CheckSweep(const TModelParameters& Parameters, TSweptInput Input,
                                      const TSweepRange& Range) {
    const std::string Name = SweptInputName(Input);
    if (!std::isfinite(Range.From) || !std::isfinite(Range.To)) {
        return "The range of " + Name + " must have finite ends.";
    }
    if (!(Range.From < Range.To)) {
        return "\"From\" must be smaller than \"To\".";
    }
    if (Range.Count < MinimumSweepCount || Range.Count > MaximumSweepCount) {
        return "The number of values must be between " + std::to_string(MinimumSweepCount) + " and " +
               std::to_string(MaximumSweepCount) + ".";
    }
    if (Range.From < 0) {
        return "The values of " + Name + " must not be negative.";
    }
    if (Range.Logarithmic && !(Range.From > 0)) {
        return "Logarithmic steps need a range above 0.";
    }
    if (IsPopulation(Input)) {
        // The model of an absent species was reduced: its rates are gone, so its population cannot return.
        if (!TakesPart(ValueOf(Parameters, FieldOf(Input)))) {
            return "The species of " + Name +
                   " takes no part in the run; give it an initial population first.";
        }
        if (!(Range.From > 0)) {
            return "An initial population swept must stay above 0.";
        }
    }
    return std::nullopt;
}

namespace {

// The box is named as its label names it, so an empty box is found as well as a wrong one.
std::string NotANumberText(TSweepBox Box, const std::string& Text) {
    static const char* const Names[] = {"From", "To", "Values", "\u00b1 %"};
    return std::string("\"") + Names[static_cast<std::size_t>(Box)] + "\": \"" + Text +
           "\" is not a valid number.";
}

} // namespace

std::optional<TSweepFault> ReadSweepRange(const TModelParameters& Parameters, TSweptInput Input,
                                          const TSweepTexts& Texts, char DecimalSeparator,
                                          TSweepRange& Range) {
    const std::pair<const std::string*, TSweepBox> Boxes[] = {
        {&Texts.From, TSweepBox::From}, {&Texts.To, TSweepBox::To}, {&Texts.Count, TSweepBox::Count}};
    for (const auto& [Text, Box] : Boxes) {
        try {
            if (Box == TSweepBox::Count) {
                Range.Count = ParseInteger32(*Text);
            } else {
                (Box == TSweepBox::From ? Range.From : Range.To) = ParseReal(*Text, DecimalSeparator);
            }
        } catch (const TConversionError&) {
            return TSweepFault{NotANumberText(Box, *Text), Box};
        }
    }
    Range.Logarithmic = Texts.Logarithmic;
    if (const std::optional<std::string> Fault = CheckSweep(Parameters, Input, Range)) {
        const bool CountOutOfBounds = Range.Count < MinimumSweepCount || Range.Count > MaximumSweepCount;
        return TSweepFault{*Fault, CountOutOfBounds ? TSweepBox::Count : TSweepBox::From};
    }
    return std::nullopt;
}

std::vector<double> SweepValues(const TSweepRange& Range) {
    std::vector<double> Values;
    const std::int32_t Last = Range.Count - 1;
    // Stepped between the logarithms: To / From overflows for wide ranges such as 1e-300 to 1e300,
    // while each logarithm stays within ±745.
    const double LogFrom = Range.Logarithmic ? std::log(Range.From) : 0;
    const double LogTo = Range.Logarithmic ? std::log(Range.To) : 0;
    for (std::int32_t i = 0; i <= Last; ++i) {
        const double Fraction = static_cast<double>(i) / static_cast<double>(Last);
        const double Value = Range.Logarithmic ? std::exp(LogFrom + (LogTo - LogFrom) * Fraction)
                                               : Range.From + (Range.To - Range.From) * Fraction;
        // Rounding, of the logarithms above all, can step a hair outside the range.
        Values.push_back(std::clamp(Value, Range.From, Range.To));
    }
    // The ends exactly as typed.
    Values.front() = Range.From;
    Values.back() = Range.To;
    return Values;
}

std::vector<TEnsembleMember> SweepMembers(const TModelParameters& Parameters, TSweptInput Input,
                                          const std::vector<double>& Values) {
    std::vector<TEnsembleMember> Members;
    Members.reserve(Values.size());
    TModelParameters p = Parameters;
    for (double Value : Values) {
        ValueOf(p, FieldOf(Input)) = Value;
        Members.push_back(MemberOf(p));
    }
    return Members;
}

std::optional<double> CoexistenceThreshold(const TModelParameters& p, TSweptInput Input) {
    if (!(TakesPart(p.N0) && TakesPart(p.P0) && TakesPart(p.Q0))) {
        return std::nullopt;
    }
    // a·g = b·f solved for the swept rate, the others as they are.
    double Numerator = 0, Denominator = 0;
    switch (Input) {
    case TSweptInput::A:
        Numerator = p.B * p.F, Denominator = p.G;
        break;
    case TSweptInput::B:
        Numerator = p.A * p.G, Denominator = p.F;
        break;
    case TSweptInput::F:
        Numerator = p.A * p.G, Denominator = p.B;
        break;
    case TSweptInput::G:
        Numerator = p.B * p.F, Denominator = p.A;
        break;
    default:
        return std::nullopt;
    }
    const double Value = Numerator / Denominator;
    if (!(Denominator > 0) || !std::isfinite(Value)) {
        return std::nullopt;
    }
    return Value;
}

bool TopPredatorSurvivesAbove(TSweptInput Input) {
    return Input == TSweptInput::A || Input == TSweptInput::G;
}

namespace {

std::string FullPrecision(double Value) {
    // A run that left the range of a double has no mean or range to give: an empty cell, which
    // spreadsheets and data tools read as a missing value. As "%g" writes it, "-nan" would begin like
    // a formula.
    if (std::isnan(Value)) {
        return "";
    }
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.17g", Value);
    return Text;
}

} // namespace

std::string SweepAsCsv(const std::string& InputName, const std::vector<double>& Values,
                       const std::vector<TRunSummary>& Summaries,
                       const std::array<std::string, SpeciesCount>& Names,
                       const std::array<bool, SpeciesCount>& Present) {
    static const char* const Columns[] = {"late minimum", "late maximum", "mean", "final"};
    std::string Text = CsvTextField(InputName);
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        if (Present[k]) {
            for (const char* Column : Columns) {
                Text += "," + CsvTextField(Names[k] + " " + Column);
            }
        }
    }
    Text += "\n";
    for (std::size_t i = 0; i < Values.size() && i < Summaries.size(); ++i) {
        Text += FullPrecision(Values[i]);
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            if (Present[k]) {
                const TSpeciesSummary& s = Summaries[i].Species[k];
                for (double Value : {s.LateMinimum, s.LateMaximum, s.Mean, s.Final}) {
                    Text += "," + FullPrecision(Value);
                }
            }
        }
        Text += "\n";
    }
    return Text;
}

std::string SweepAsCsv(const TModelParameters& Fixed, const std::string& InputName,
                       const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                       const std::array<std::string, SpeciesCount>& Names,
                       const std::array<bool, SpeciesCount>& Present) {
    std::string Text = "# Zorvane sweep of " + InputName;
    if (!Values.empty()) {
        Text += " from " + ExactNumberText(Values.front()) + " to " + ExactNumberText(Values.back()) +
                " in " + std::to_string(Values.size()) + " values";
    }
    Text += "; the other inputs held at\n" + InputLines(Fixed, "# ");
    return Text + SweepAsCsv(InputName, Values, Summaries, Names, Present);
}

std::optional<std::string> CheckSensitivity(double Percent) {
    if (!(Percent > 0 && Percent < 100)) {
        return "The change of the rates must be more than 0 and less than 100 %.";
    }
    return std::nullopt;
}

std::optional<TSweepFault> ReadSensitivityPercent(const std::string& Text, char DecimalSeparator,
                                                  double& Percent) {
    try {
        Percent = ParseReal(Text, DecimalSeparator);
    } catch (const TConversionError&) {
        return TSweepFault{NotANumberText(TSweepBox::Percent, Text), TSweepBox::Percent};
    }
    if (const std::optional<std::string> Fault = CheckSensitivity(Percent)) {
        return TSweepFault{*Fault, TSweepBox::Percent};
    }
    return std::nullopt;
}

std::vector<TEnsembleMember> SensitivityMembers(const TModelParameters& Parameters, double Percent) {
    std::vector<TEnsembleMember> Members{MemberOf(Parameters)};
    for (std::size_t r = 0; r < 7; ++r) {
        const auto Rate = static_cast<TSweptInput>(r);
        for (double Factor : {1 - Percent / 100, 1 + Percent / 100}) {
            TModelParameters p = Parameters;
            ValueOf(p, FieldOf(Rate)) = ValueOf(Parameters, FieldOf(Rate)) * Factor;
            Members.push_back(MemberOf(p));
        }
    }
    return Members;
}

TSensitivity SensitivityOf(double Percent, const std::vector<TRunSummary>& Summaries) {
    TSensitivity Result;
    Result.Percent = Percent;
    if (Summaries.size() < 15) {
        return Result;
    }
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const double Base = Summaries[0].Species[k].Mean;
        Result.BaseMean[k] = Base;
        for (std::size_t r = 0; r < 7; ++r) {
            TSensitivityBar Bar;
            Bar.Rate = static_cast<TSweptInput>(r);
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
        std::stable_sort(
            Result.Bars[k].begin(), Result.Bars[k].end(),
            [&](const TSensitivityBar& l, const TSensitivityBar& r) { return Size(l) > Size(r); });
    }
    return Result;
}

std::size_t RunsBeyondRealisticSize(const std::vector<TRunSummary>& Summaries,
                                    const std::array<bool, SpeciesCount>& Present) {
    return static_cast<std::size_t>(
        std::count_if(Summaries.begin(), Summaries.end(), [&](const TRunSummary& Run) {
            for (std::size_t k = 0; k < SpeciesCount; ++k) {
                const TSpeciesSummary& s = Run.Species[k];
                // A NaN compares false: a run that overflowed counts as well.
                if (Present[k] &&
                    !(s.LateMaximum <= RealisticPopulationLimit && s.Final <= RealisticPopulationLimit)) {
                    return true;
                }
            }
            return false;
        }));
}
