// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window's reading and checking of a range and a sensitivity change, and the members they
// give, over arbitrary texts, through the functions the window calls: ReadSweepRange, then
// SweepValues and SweepMembers; ReadSensitivityPercent, then SensitivityMembers. Nothing may escape
// the reading, a fault names one of the boxes read; an accepted range gives Count finite values from
// From to To exactly, in order, inside the range (above 0 on a logarithmic scale); each member
// differs from the set only in the swept input; a threshold is finite and not negative; each
// sensitivity member changes at most its own rate, in its direction and by at most the percent.
// The runs themselves are left to the ensemble fuzzer.
//
// Input: a byte of flags (bit 0: "," as the decimal separator, bit 1: logarithmic steps), a byte
// for the swept input, a byte for a fixed parameter set; then lines: From, To, count, percent and,
// when all fourteen follow, the texts of the input fields, which replace the fixed set when they
// are read and pass the check.
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/sensitivity.h"
#include "model/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

void Require(bool Holds) {
    if (!Holds) {
        std::abort();
    }
}

// Checked and reduced as the main window does before a sweep; the fixed sets must pass.
bool Checked(TModelParameters& p) {
    if (CheckParameters(p)) {
        return false;
    }
    if (const TReduction* Reduction = ReductionFor(p)) {
        ApplyReduction(*Reduction, p);
    }
    return true;
}

TModelParameters FixedSet(unsigned char Choice) {
    TModelParameters p;
    p.Name1 = "mouse", p.Name2 = "snake", p.Name3 = "falcon";
    p.N0 = 150, p.P0 = 20, p.Q0 = 10;
    p.A = 0.6, p.B = 0.015, p.C = 0.4, p.D = 0.004, p.E = 0.02, p.F = 0.8, p.G = 0.02;
    p.Years = 50;
    switch (Choice % 4) {
    case 1: // two species: the falcon's rates are reduced away
        p.Q0 = 0;
        break;
    case 2: // the falcon alone
        p.N0 = 0, p.P0 = 0;
        break;
    case 3: // rates at the ends of the doubles
        p.A = std::numeric_limits<double>::max(), p.B = std::numeric_limits<double>::denorm_min();
        p.F = 1e300, p.G = 1e-300;
        p.Years = MaximumYears;
        break;
    default:
        break;
    }
    Require(Checked(p));
    return p;
}

// Members are equal field by field but Changed; the inputs are finite, so no NaN stands in the way.
// With EndTime as Changed, every numeric input must be equal.
bool SameExcept(const TEnsembleMember& Member, const TEnsembleMember& Base, TInputField Changed) {
    for (const TNumericInput& Input : NumericInputs) {
        if (Input.Field != Changed && !(Member.*Input.Member == Base.*Input.Member)) {
            return false;
        }
    }
    return Member.Points == Base.Points && Member.Years == Base.Years;
}

void CheckRange(const TModelParameters& p, TInputField Input, const TSweepTexts& Texts, char Separator) {
    TSweepRange Range;
    if (const std::optional<TSweepFault> Fault = ReadSweepRange(p, Input, Texts, Separator, Range)) {
        Require(Fault->Focus == TSweepBox::From || Fault->Focus == TSweepBox::To ||
                Fault->Focus == TSweepBox::Count);
        Require(!Fault->Message.empty());
        return;
    }
    const std::vector<double> Values = SweepValues(Range);
    Require(Values.size() == static_cast<std::size_t>(Range.Count));
    Require(Values.front() == Range.From && Values.back() == Range.To);
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const double v = Values[i];
        Require(std::isfinite(v) && v >= Range.From && v <= Range.To);
        Require(!Range.Logarithmic || v > 0);
        Require(i == 0 || Values[i - 1] <= v);
    }
    const TEnsembleMember Base = MemberOf(p);
    const std::vector<TEnsembleMember> Members = SweepMembers(p, Input, Values);
    Require(Members.size() == Values.size());
    for (std::size_t i = 0; i < Members.size(); ++i) {
        Require(ValueOf(Members[i], Input) == Values[i]);
        Require(SameExcept(Members[i], Base, Input));
    }
}

void CheckSensitivityMembers(const TModelParameters& p, const std::string& Text, char Separator) {
    double Percent = 0;
    if (const std::optional<TSweepFault> Fault = ReadSensitivityPercent(Text, Separator, Percent)) {
        Require(Fault->Focus == TSweepBox::Percent && !Fault->Message.empty());
        return;
    }
    const TEnsembleMember Base = MemberOf(p);
    const std::vector<TEnsembleMember> Members = SensitivityMembers(p, Percent);
    Require(Members.size() == 15);
    Require(SameExcept(Members[0], Base, TInputField::EndTime));
    for (std::size_t r = 0; r < 7; ++r) {
        const TInputField Field = RateInputs[r];
        const double Rate = ValueOf(Base, Field);
        const double Lowered = ValueOf(Members[1 + 2 * r], Field);
        const double Raised = ValueOf(Members[2 + 2 * r], Field);
        Require(SameExcept(Members[1 + 2 * r], Base, Field) && SameExcept(Members[2 + 2 * r], Base, Field));
        // Checked rates are not negative: lowering cannot raise them, raising cannot lower them.
        Require(Lowered >= 0 && Lowered <= Rate && Raised >= Rate);
        // By the percent at most, give or take the rounding of the factor and of the product (one
        // step more near the subnormals); a rate near the largest double may overflow when raised,
        // which the runs then report.
        const double Most = Rate * (Percent / 100 + 1e-15) + std::numeric_limits<double>::denorm_min();
        Require(Rate - Lowered <= Most);
        Require(std::isinf(Raised) || Raised - Rate <= Most);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    if (Size < 3) {
        return 0;
    }
    const char Separator = (Data[0] & 1) != 0 ? ',' : '.';
    const bool Logarithmic = (Data[0] & 2) != 0;
    const TInputField Input = SweptInputs[Data[1] % SweptInputs.size()];
    std::vector<std::string> Lines(1);
    for (std::size_t i = 3; i < Size; ++i) {
        if (Data[i] == '\n') {
            Lines.emplace_back();
        } else {
            Lines.back() += static_cast<char>(Data[i]);
        }
    }
    Lines.resize(std::max<std::size_t>(Lines.size(), 4));

    TModelParameters p = FixedSet(Data[2]);
    if (Lines.size() >= 4 + InputFieldCount) {
        TParameterTexts Texts;
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            Texts[i] = Lines[4 + i];
        }
        TModelParameters FromTexts;
        try {
            ReadParameterTexts(Texts, Separator, FromTexts);
            if (Checked(FromTexts)) {
                p = FromTexts;
            }
        } catch (const TConversionError&) {
        }
    }

    if (const auto Threshold = CoexistenceThreshold(p, Input)) {
        Require(std::isfinite(*Threshold) && *Threshold >= 0);
    }

    CheckRange(p, Input, {Lines[0], Lines[1], Lines[2], Logarithmic}, Separator);
    CheckSensitivityMembers(p, Lines[3], Separator);
    return 0;
}
