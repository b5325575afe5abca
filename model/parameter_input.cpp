// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameter_input.h"

#include "input_table.h"
#include "number_text.h"
#include "text_translation.h"

// Turns the input texts into a parameter set ready for a run. CheckInputTexts leads the way:
// ReadFieldByField converts the texts, CheckParameters walks two tables of checks, and
// ReductionFor picks the row whose rates and names ApplyReduction then wipes. The order matters,
// since the rate checks and the reduction rows both depend on which populations are zero, and
// those must already be read and known not to be negative. Each table is searched from the top and
// the first match wins, so the order of its rows is part of the behaviour.
const char* const DefaultName1 = ZRV_TRANSLATE_NOOP("Model", "lowest-level species");
const char* const DefaultName2 = ZRV_TRANSLATE_NOOP("Model", "mid-level species");
const char* const DefaultName3 = ZRV_TRANSLATE_NOOP("Model", "top-level species");

// Species is used as an index only when Name is empty, and must then be 0, 1 or 2. Names emptied
// by ApplyReduction get their level's name back here.
std::string PictureName(const std::string& Name, std::size_t Species, const TTranslate& Translate) {
    const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
    return Name.empty() ? Translate(Levels[Species]) : Name;
}

namespace {

using F = TInputField;

// Gives write access to a numeric field, or nullptr for the others. ReadFieldByField and
// ApplyReduction dereference the result without a test, so their field lists may hold numeric
// fields only.
double* RealField(TModelParameters& Parameters, TInputField Field) {
    return IsNumericInput(Field) ? &ValueOf(Parameters, Field) : nullptr;
}

// The counterpart of RealField for names. ApplyReduction dereferences the result unchecked, so
// EmptiedNames may list only Name1, Name2 and Name3.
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

// One row of a check table. Fails returns true for a bad set, and Focus is the field reported
// along with the message.
struct TCheck {
    bool (*Fails)(const TModelParameters&);
    // Marked English; %1 is the check's limit where it has one.
    const char* Message;
    TInputField Focus;
    // Stays 0 in rows whose message has no %1; FirstFailure passes it to FillIn in either case.
    std::int32_t Limit = 0;
};

// The rows count species from 1 as the messages do, while TakesPart counts from 0.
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
     ZRV_TRANSLATE_NOOP("Model", "Species 1 initial population must be greater than 0"), F::N0},
    {[](const TModelParameters& p) { return p.P0 < 0; },
     ZRV_TRANSLATE_NOOP("Model", "Species 2 initial population must be greater than 0"), F::P0},
    {[](const TModelParameters& p) { return p.Q0 < 0; },
     ZRV_TRANSLATE_NOOP("Model", "Species 3 initial population must be greater than 0"), F::Q0},
    {[](const TModelParameters& p) { return p.N0 == 0 && p.P0 == 0 && p.Q0 == 0; },
     ZRV_TRANSLATE_NOOP("Model", "At least one species population must be greater than 0"), F::N0},
};

// A rate is checked only when every species it concerns takes part, which mirrors the ZeroedRates
// lists below: without species 2 only A and F are checked, and B, C, D, E and G are the ones set
// to 0. Keep the two tables in step when changing either. Writing !(x > 0) instead of x <= 0 makes
// a NaN fail too. Both period limits are inclusive: 5 and 1000 pass, 4 and 1001 fail.
const TCheck RateAndPeriodChecks[] = {
    {[](const TModelParameters& p) { return Has1(p) && !(p.A > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 1 natural growth rate must be greater than 0"), F::A},
    {[](const TModelParameters& p) { return Has1(p) && Has2(p) && !(p.B > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 1 predation death rate must be greater than 0"), F::B},
    {[](const TModelParameters& p) { return Has2(p) && !(p.C > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 2 natural death rate must be greater than 0"), F::C},
    {[](const TModelParameters& p) { return Has1(p) && Has2(p) && !(p.D > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 2 predation growth rate must be greater than 0"), F::D},
    {[](const TModelParameters& p) { return Has2(p) && Has3(p) && !(p.E > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 2 predation death rate must be greater than 0"), F::E},
    {[](const TModelParameters& p) { return Has3(p) && !(p.F > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 3 natural death rate must be greater than 0"), F::F},
    {[](const TModelParameters& p) { return Has2(p) && Has3(p) && !(p.G > 0); },
     ZRV_TRANSLATE_NOOP("Model", "Species 3 predation growth rate must be greater than 0"), F::G},
    {[](const TModelParameters& p) { return p.Years < MinimumYears; },
     ZRV_TRANSLATE_NOOP("Model", "Time period must be greater than or equal to %1 years"), F::EndTime,
     MinimumYears},
    {[](const TModelParameters& p) { return p.Years > MaximumYears; },
     ZRV_TRANSLATE_NOOP("Model", "Time period must be less than or equal to %1 years"), F::EndTime,
     MaximumYears},
};

// Count is deduced from the array, so tables of different lengths share this loop. Only the first
// failing row is reported, and its message is translated before the limit is filled in.
template <std::size_t Count>
std::optional<TCheckFailure> FirstFailure(const TCheck (&Checks)[Count], const TModelParameters& Parameters,
                                          const TTranslate& Translate) {
    for (const TCheck& Check : Checks) {
        if (Check.Fails(Parameters)) {
            return TCheckFailure{FillIn(Translate(Check.Message), {std::to_string(Check.Limit)}),
                                 Check.Focus};
        }
    }
    return std::nullopt;
}

// Pairs a condition on the starting populations with the reduction it calls for.
struct TReductionRow {
    bool (*Applies)(const TModelParameters&);
    TReduction Reduction;
};

// Rows with two absent species must stay ahead of those with one, because their sets match both.
// With N0 = 0, P0 = 0 and Q0 = 5 the first row applies; were the N0 == 0 row ahead of it, the set
// would be called a two species model and C and E would keep their values.
const TReductionRow ReductionRows[] = {
    {[](const TModelParameters& p) { return p.N0 == 0 && p.P0 == 0; },
     {ZRV_TRANSLATE_NOOP("Model", "Single species model"),
      ZRV_TRANSLATE_NOOP("Model", "Parameters A, B, C, D, E, G set to 0!"),
      {F::A, F::B, F::C, F::D, F::E, F::G},
      {F::Name1, F::Name2},
      {F::Name1, F::Name2, F::A, F::B, F::C, F::D, F::E, F::G}}},
    {[](const TModelParameters& p) { return p.N0 == 0 && p.Q0 == 0; },
     {ZRV_TRANSLATE_NOOP("Model", "Single species model"),
      ZRV_TRANSLATE_NOOP("Model", "Parameters A, B, D, E, F, G set to 0!"),
      {F::A, F::B, F::D, F::E, F::F, F::G},
      {F::Name1, F::Name3},
      {F::Name1, F::Name3, F::A, F::B, F::D, F::E, F::F, F::G}}},
    {[](const TModelParameters& p) { return p.P0 == 0 && p.Q0 == 0; },
     {ZRV_TRANSLATE_NOOP("Model", "Single species model"),
      ZRV_TRANSLATE_NOOP("Model", "Parameters B, C, D, E, F, G set to 0!"),
      {F::B, F::C, F::D, F::E, F::F, F::G},
      {F::Name2, F::Name3},
      {F::Name2, F::Name3, F::B, F::C, F::D, F::E, F::F, F::G}}},
    {[](const TModelParameters& p) { return p.N0 == 0; },
     {ZRV_TRANSLATE_NOOP("Model", "Two species model"),
      ZRV_TRANSLATE_NOOP("Model", "Parameters A, B, D set to 0!"),
      {F::A, F::B, F::D},
      {F::Name1},
      {F::Name1, F::A, F::B, F::D}}},
    {[](const TModelParameters& p) { return p.P0 == 0; },
     {ZRV_TRANSLATE_NOOP("Model", "Two species model"),
      ZRV_TRANSLATE_NOOP("Model", "Parameters B, C, D, E, G set to 0!"),
      {F::B, F::C, F::D, F::E, F::G},
      {F::Name2},
      {F::Name2, F::B, F::C, F::D, F::E, F::G}}},
    {[](const TModelParameters& p) { return p.Q0 == 0; },
     {ZRV_TRANSLATE_NOOP("Model", "Two species model"),
      ZRV_TRANSLATE_NOOP("Model", "Parameters E, F, G set to 0!"),
      {F::E, F::F, F::G},
      {F::Name3},
      {F::Name3, F::E, F::F, F::G}}},
};

} // namespace

namespace {

// ReadParameterTexts, with Reading left on the field being read when a text does not convert.
void ReadFieldByField(const TParameterTexts& Texts, char DecimalSeparator, TModelParameters& Parameters,
                      const TTranslate& Translate, TInputField& Reading) {
    // Starting afresh means a blank field gets the reset value, not one left from an earlier read.
    Parameters = TModelParameters();
    Parameters.Name1 = NameOrDefault(TextOf(Texts, F::Name1), Translate(DefaultName1));
    Parameters.Name2 = NameOrDefault(TextOf(Texts, F::Name2), Translate(DefaultName2));
    Parameters.Name3 = NameOrDefault(TextOf(Texts, F::Name3), Translate(DefaultName3));
    for (TInputField Field : {F::N0, F::P0, F::Q0, F::A, F::B, F::C, F::D, F::E, F::F, F::G}) {
        // Set before the conversion, so that when ParseReal throws, the caller's variable already
        // names the offending field.
        Reading = Field;
        const std::string& Text = TextOf(Texts, Field);
        if (!Text.empty()) {
            *RealField(Parameters, Field) = ParseReal(Text, DecimalSeparator);
        }
    }
    // The period is a whole number held in Years, so it is parsed apart from the real-valued
    // fields and takes no decimal separator.
    Reading = F::EndTime;
    const std::string& Period = TextOf(Texts, F::EndTime);
    if (!Period.empty()) {
        Parameters.Years = ParseInteger32(Period);
    }
}

} // namespace

void ReadParameterTexts(const TParameterTexts& Texts, char DecimalSeparator, TModelParameters& Parameters,
                        const TTranslate& Translate) {
    // Needed only to satisfy the shared reader; here a conversion error goes straight on to the
    // caller.
    TInputField Reading = F::Name1;
    ReadFieldByField(Texts, DecimalSeparator, Parameters, Translate, Reading);
}

std::optional<TCheckFailure> CheckParameters(const TModelParameters& Parameters,
                                             const TTranslate& Translate) {
    // Populations come first because the rate checks ask which species take part, which means
    // little while a population may be negative.
    if (auto Failure = FirstFailure(PopulationChecks, Parameters, Translate)) {
        return Failure;
    }
    return FirstFailure(RateAndPeriodChecks, Parameters, Translate);
}

// The pointer leads into the static table, so callers must not free it and may keep it. It expects
// a checked set: with all three populations 0 the first row would match.
const TReduction* ReductionFor(const TModelParameters& Parameters) {
    for (const TReductionRow& Row : ReductionRows) {
        if (Row.Applies(Parameters)) {
            return &Row.Reduction;
        }
    }
    return nullptr;
}

// Populations stay as they are, so ReductionFor gives the same row for the reduced set.
// ClearedFields is not acted on here.
void ApplyReduction(const TReduction& Reduction, TModelParameters& Parameters) {
    for (TInputField Field : Reduction.ZeroedRates) {
        *RealField(Parameters, Field) = 0;
    }
    for (TInputField Field : Reduction.EmptiedNames) {
        NameField(Parameters, Field)->clear();
    }
}

TInputCheck CheckInputTexts(const TParameterTexts& Texts, char DecimalSeparator,
                            const TTranslate& Translate) {
    TInputCheck Check;
    // Declared outside the try block so that the handler can still see which field was being read.
    TInputField Reading = F::Name1;
    try {
        // Reads straight into the result, which is how the fields converted before a failure reach
        // the caller.
        ReadFieldByField(Texts, DecimalSeparator, Check.Parameters, Translate, Reading);
    } catch (const TConversionError& Failure) {
        Check.Refusal = TInputRefusal{TRefusalKind::NotANumber, Failure.Text(Translate), Reading};
        return Check;
    }
    if (auto Failure = CheckParameters(Check.Parameters, Translate)) {
        Check.Refusal = TInputRefusal{TRefusalKind::FailedCheck, std::move(Failure->Message), Failure->Focus};
        return Check;
    }
    // Chosen before any rate is zeroed and only after the checks have passed, since the zeroed
    // rates belong to species that are absent.
    Check.Reduction = ReductionFor(Check.Parameters);
    if (Check.Reduction) {
        ApplyReduction(*Check.Reduction, Check.Parameters);
    }
    return Check;
}
