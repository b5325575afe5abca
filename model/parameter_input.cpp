// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameter_input.h"

#include "input_table.h"
#include "number_text.h"

const char* const DefaultName1 = "lowest-level species";
const char* const DefaultName2 = "mid-level species";
const char* const DefaultName3 = "top-level species";

std::string PictureName(const std::string& Name, std::size_t Species) {
    const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
    return NameOrDefault(Name, Levels[Species]);
}

namespace {

using F = TInputField;

double* RealField(TModelParameters& Parameters, TInputField Field) {
    return IsNumericInput(Field) ? &ValueOf(Parameters, Field) : nullptr;
}

std::string* NameField(TModelParameters& Parameters, TInputField Field) {
    switch (Field) {
    case F::Name1:
        return &Parameters.Name1;
    case F::Name2:
        return &Parameters.Name2;
    case F::Name3:
        return &Parameters.Name3;
    default:
        return nullptr;
    }
}

} // namespace

std::string NameOrDefault(const std::string& Name, const std::string& Default) {
    return Name.empty() ? Default : Name;
}

namespace {

struct TCheck {
    bool (*Fails)(const TModelParameters&);
    std::string Message;
    TInputField Focus;
};

bool Has1(const TModelParameters& p) {
    return TakesPart(p, 0);
}
bool Has2(const TModelParameters& p) {
    return TakesPart(p, 1);
}
bool Has3(const TModelParameters& p) {
    return TakesPart(p, 2);
}

// A rate fails when it is not greater than 0: the messages say so, and a negative rate has no
// meaning in the food chain.
const TCheck PopulationChecks[] = {
    {[](const TModelParameters& p) { return p.N0 < 0; },
     "Species 1 initial population must be greater than 0", F::N0},
    {[](const TModelParameters& p) { return p.P0 < 0; },
     "Species 2 initial population must be greater than 0", F::P0},
    {[](const TModelParameters& p) { return p.Q0 < 0; },
     "Species 3 initial population must be greater than 0", F::Q0},
    {[](const TModelParameters& p) { return p.N0 == 0 && p.P0 == 0 && p.Q0 == 0; },
     "At least one species population must be greater than 0", F::N0},
};

const TCheck RateAndPeriodChecks[] = {
    {[](const TModelParameters& p) { return Has1(p) && !(p.A > 0); },
     "Species 1 natural growth rate must be greater than 0", F::A},
    {[](const TModelParameters& p) { return Has1(p) && Has2(p) && !(p.B > 0); },
     "Species 1 predation death rate must be greater than 0", F::B},
    {[](const TModelParameters& p) { return Has2(p) && !(p.C > 0); },
     "Species 2 natural death rate must be greater than 0", F::C},
    {[](const TModelParameters& p) { return Has1(p) && Has2(p) && !(p.D > 0); },
     "Species 2 predation growth rate must be greater than 0", F::D},
    {[](const TModelParameters& p) { return Has2(p) && Has3(p) && !(p.E > 0); },
     "Species 2 predation death rate must be greater than 0", F::E},
    {[](const TModelParameters& p) { return Has3(p) && !(p.F > 0); },
     "Species 3 natural death rate must be greater than 0", F::F},
    {[](const TModelParameters& p) { return Has2(p) && Has3(p) && !(p.G > 0); },
     "Species 3 predation growth rate must be greater than 0", F::G},
    {[](const TModelParameters& p) { return p.Years < MinimumYears; },
     "Time period must be greater than or equal to " + std::to_string(MinimumYears) + " years", F::EndTime},
    {[](const TModelParameters& p) { return p.Years > MaximumYears; },
     "Time period must be less than or equal to " + std::to_string(MaximumYears) + " years", F::EndTime},
};

template <std::size_t Count>
std::optional<TCheckFailure> FirstFailure(const TCheck (&Checks)[Count], const TModelParameters& Parameters) {
    for (const TCheck& Check : Checks) {
        if (Check.Fails(Parameters)) {
            return TCheckFailure{Check.Message, Check.Focus};
        }
    }
    return std::nullopt;
}

struct TReductionRow {
    bool (*Applies)(const TModelParameters&);
    TReduction Reduction;
};

const TReductionRow ReductionRows[] = {
    {[](const TModelParameters& p) { return p.N0 == 0 && p.P0 == 0; },
     {"Single species model",
      "Parameters A, B, C, D, E, G set to 0!",
      {F::A, F::B, F::C, F::D, F::E, F::G},
      {F::Name1, F::Name2},
      {F::Name1, F::Name2, F::A, F::B, F::C, F::D, F::E, F::G}}},
    {[](const TModelParameters& p) { return p.N0 == 0 && p.Q0 == 0; },
     {"Single species model",
      "Parameters A, B, D, E, F, G set to 0!",
      {F::A, F::B, F::D, F::E, F::F, F::G},
      {F::Name1, F::Name3},
      {F::Name1, F::Name3, F::A, F::B, F::D, F::E, F::F, F::G}}},
    {[](const TModelParameters& p) { return p.P0 == 0 && p.Q0 == 0; },
     {"Single species model",
      "Parameters B, C, D, E, F, G set to 0!",
      {F::B, F::C, F::D, F::E, F::F, F::G},
      {F::Name2, F::Name3},
      {F::Name2, F::Name3, F::B, F::C, F::D, F::E, F::F, F::G}}},
    {[](const TModelParameters& p) { return p.N0 == 0; },
     {"Two species model",
      "Parameters A, B, D set to 0!",
      {F::A, F::B, F::D},
      {F::Name1},
      {F::Name1, F::A, F::B, F::D}}},
    {[](const TModelParameters& p) { return p.P0 == 0; },
     {"Two species model",
      "Parameters B, C, D, E, G set to 0!",
      {F::B, F::C, F::D, F::E, F::G},
      {F::Name2},
      {F::Name2, F::B, F::C, F::D, F::E, F::G}}},
    {[](const TModelParameters& p) { return p.Q0 == 0; },
     {"Two species model",
      "Parameters E, F, G set to 0!",
      {F::E, F::F, F::G},
      {F::Name3},
      {F::Name3, F::E, F::F, F::G}}},
};

} // namespace

void ReadParameterTexts(const TParameterTexts& Texts, char DecimalSeparator, TModelParameters& Parameters) {
    Parameters = TModelParameters();
    Parameters.Name1 = NameOrDefault(TextOf(Texts, F::Name1), DefaultName1);
    Parameters.Name2 = NameOrDefault(TextOf(Texts, F::Name2), DefaultName2);
    Parameters.Name3 = NameOrDefault(TextOf(Texts, F::Name3), DefaultName3);
    for (TInputField Field : {F::N0, F::P0, F::Q0, F::A, F::B, F::C, F::D, F::E, F::F, F::G}) {
        const std::string& Text = TextOf(Texts, Field);
        if (!Text.empty()) {
            *RealField(Parameters, Field) = ParseReal(Text, DecimalSeparator);
        }
    }
    const std::string& Period = TextOf(Texts, F::EndTime);
    if (!Period.empty()) {
        Parameters.Years = ParseInteger32(Period);
    }
}

std::optional<TCheckFailure> CheckParameters(const TModelParameters& Parameters) {
    if (auto Failure = FirstFailure(PopulationChecks, Parameters)) {
        return Failure;
    }
    return FirstFailure(RateAndPeriodChecks, Parameters);
}

const TReduction* ReductionFor(const TModelParameters& Parameters) {
    for (const TReductionRow& Row : ReductionRows) {
        if (Row.Applies(Parameters)) {
            return &Row.Reduction;
        }
    }
    return nullptr;
}

void ApplyReduction(const TReduction& Reduction, TModelParameters& Parameters) {
    for (TInputField Field : Reduction.ZeroedRates) {
        *RealField(Parameters, Field) = 0;
    }
    for (TInputField Field : Reduction.EmptiedNames) {
        NameField(Parameters, Field)->clear();
    }
}
