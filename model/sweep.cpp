// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep.h"

#include "model/elementary.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Carries a sweep from the texts in its boxes to the judgement of its finished runs.
// ReadSweepRange parses the texts and hands the result to CheckSweep; SweepValues then relies on
// what that check guarantees (finite ends, From below To, at least two values, From above 0 for
// logarithmic steps) without testing it again. SweepMembers makes one ensemble member per value,
// in the same order. The remaining functions find where the top predator's fate turns and count
// the runs that grew too large. No state is kept between calls.
std::optional<std::string> CheckSweep(const TModelParameters& Parameters, TInputField Input,
                                      const TSweepRange& Range, const TTranslate& Translate) {
    const std::string Name = InputName(Input);
    // Tested first because an infinite To would pass the comparison below, and SweepValues would
    // then multiply infinity by a fraction of 0, which gives a NaN.
    if (!std::isfinite(Range.From) || !std::isfinite(Range.To)) {
        return FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "The range of %1 must have finite ends.")),
                      {Name});
    }
    if (!(Range.From < Range.To)) {
        return Translate(ZRV_TRANSLATE_NOOP("Model", "\"From\" must be smaller than \"To\"."));
    }
    // SweepValues divides by Count - 1, so a single value cannot be stepped.
    if (Range.Count < MinimumSweepCount || Range.Count > MaximumSweepCount) {
        return FillIn(
            Translate(ZRV_TRANSLATE_NOOP("Model", "The number of values must be between %1 and %2.")),
            {std::to_string(MinimumSweepCount), std::to_string(MaximumSweepCount)});
    }
    // From < To is known by now, so testing From covers the whole range. With both ends finite and
    // not negative, To - From cannot overflow either.
    if (Range.From < 0) {
        return FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "The values of %1 must not be negative.")),
                      {Name});
    }
    // A From of 0 passed the test above but has no logarithm: 0 to 10 is accepted in linear steps
    // and refused here.
    if (Range.Logarithmic && !(Range.From > 0)) {
        return Translate(ZRV_TRANSLATE_NOOP("Model", "Logarithmic steps need a range above 0."));
    }
    if (NumericInputOf(Input).Population) {
        // The model of an absent species was reduced: its rates are gone, so its population cannot return.
        if (!TakesPart(ValueOf(Parameters, Input))) {
            return FillIn(
                Translate(ZRV_TRANSLATE_NOOP(
                    "Model",
                    "The species of %1 takes no part in the run; give it an initial population first.")),
                {Name});
        }
        // Stricter than for a rate, which may start at 0 in linear steps. The low end is enough to
        // test, as the other values lie above it.
        if (!(Range.From > 0)) {
            return Translate(ZRV_TRANSLATE_NOOP("Model", "An initial population swept must stay above 0."));
        }
    }
    return std::nullopt;
}

// The box is named as its label names it, so an empty box is found as well as a wrong one.
std::string NotANumberText(TSweepBox Box, const std::string& Text, const TTranslate& Translate) {
    // Indexed by the numeric value of TSweepBox, so the order must follow that enumeration: From,
    // To, Count, Percent.
    static const char* const Names[] = {
        ZRV_TRANSLATE_NOOP("Model", "From"), ZRV_TRANSLATE_NOOP("Model", "To"),
        ZRV_TRANSLATE_NOOP("Model", "Values"), ZRV_TRANSLATE_NOOP("Model", "± %")};
    return FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "\"%1\": \"%2\" is not a valid number.")),
                  {Translate(Names[static_cast<std::size_t>(Box)]), Text});
}

// Range is written box by box. If To cannot be parsed, Range.From already holds the new number
// while Range.To and Range.Count keep their old ones, so a caller may use Range only when no fault
// comes back.
std::optional<TSweepFault> ReadSweepRange(const TModelParameters& Parameters, TInputField Input,
                                          const TSweepTexts& Texts, char DecimalSeparator, TSweepRange& Range,
                                          const TTranslate& Translate) {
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
            return TSweepFault{NotANumberText(Box, *Text, Translate), Box};
        }
    }
    // Must be stored before CheckSweep runs, which reads it to decide whether From may be 0.
    Range.Logarithmic = Texts.Logarithmic;
    if (const std::optional<std::string> Fault = CheckSweep(Parameters, Input, Range, Translate)) {
        // CheckSweep returns only a text, so the bounds of the count are compared once more to
        // choose the box.
        const bool CountOutOfBounds = Range.Count < MinimumSweepCount || Range.Count > MaximumSweepCount;
        return TSweepFault{*Fault, CountOutOfBounds ? TSweepBox::Count : TSweepBox::From};
    }
    return std::nullopt;
}

// Each value is computed from its index rather than from the one before it, so rounding errors do
// not add up. From 1 to 100 with Count 3 gives 1, 50.5, 100 in linear steps and 1, 10, 100 in
// logarithmic ones.
std::vector<double> SweepValues(const TSweepRange& Range) {
    std::vector<double> Values;
    const std::int32_t Last = Range.Count - 1;
    // Stepped between the logarithms: To / From overflows for wide ranges such as 1e-300 to 1e300,
    // while each logarithm stays within ±745.
    const double LogFrom = Range.Logarithmic ? zrv_math::Log(Range.From) : 0;
    const double LogTo = Range.Logarithmic ? zrv_math::Log(Range.To) : 0;
    for (std::int32_t i = 0; i <= Last; ++i) {
        // Both operands are converted first: a division of whole numbers would give 0 for every i
        // below Last.
        const double Fraction = static_cast<double>(i) / static_cast<double>(Last);
        const double Value = Range.Logarithmic ? zrv_math::Exp(LogFrom + (LogTo - LogFrom) * Fraction)
                                               : Range.From + (Range.To - Range.From) * Fraction;
        // Rounding, of the logarithms above all, can step a hair outside the range.
        Values.push_back(std::clamp(Value, Range.From, Range.To));
    }
    // The ends exactly as typed.
    Values.front() = Range.From;
    // Exp of a logarithm need not give back the number it came from, and SweepScale takes the
    // first and last value as the ends of its axis.
    Values.back() = Range.To;
    return Values;
}

std::vector<TEnsembleMember> SweepMembers(const TModelParameters& Parameters, TInputField Input,
                                          const std::vector<double>& Values) {
    std::vector<TEnsembleMember> Members;
    Members.reserve(Values.size());
    // One working copy serves all members. Only the swept field is overwritten, so the other
    // inputs keep the values of Parameters, which itself stays unchanged.
    TModelParameters p = Parameters;
    for (double Value : Values) {
        ValueOf(p, Input) = Value;
        Members.push_back(MemberOf(p));
    }
    return Members;
}

std::optional<double> CoexistenceThreshold(const TModelParameters& p, TInputField Input) {
    if (!(TakesPart(p.N0) && TakesPart(p.P0) && TakesPart(p.Q0))) {
        return std::nullopt;
    }
    // a·g = b·f solved for the swept rate, the others as they are.
    double Numerator = 0, Denominator = 0;
    // The product on the other side of the equation is divided by the swept rate's partner. With B
    // = 0.5, F = 0.4 and G = 0.1, a sweep of A turns at 0.2 / 0.1 = 2.
    switch (Input) {
    case TInputField::A:
        Numerator = p.B * p.F, Denominator = p.G;
        break;
    case TInputField::B:
        Numerator = p.A * p.G, Denominator = p.F;
        break;
    case TInputField::F:
        Numerator = p.A * p.G, Denominator = p.B;
        break;
    case TInputField::G:
        Numerator = p.B * p.F, Denominator = p.A;
        break;
    default:
        return std::nullopt;
    }
    // Dividing a double by 0 yields an infinity or a NaN, so the quotient may be formed before the
    // test that discards it. The test for a finite value also catches an overflow, as in 1 /
    // 1e-310.
    const double Value = Numerator / Denominator;
    if (!(Denominator > 0) || !std::isfinite(Value)) {
        return std::nullopt;
    }
    return Value;
}

// A and G form the product a·g, so raising either lifts it above b·f. Inputs without a threshold
// give false as well, so the answer means something only where CoexistenceThreshold returned a
// value.
bool TopPredatorSurvivesAbove(TInputField Input) {
    return Input == TInputField::A || Input == TInputField::G;
}

// A run counts once however many of its species are too large, since the test returns at the first
// one found. A population of exactly RealisticPopulationLimit does not count.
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
