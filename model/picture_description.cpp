// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_description.h"

#include "animation_rules.h"
#include "graph_texts.h"
#include "input_table.h"
#include "number_text.h"
#include "parameter_input.h"
#include "phase_analysis.h"
#include "run_reading.h"

#include <algorithm>
#include <cmath>

namespace {

// The descriptions that receive the model's parameters take their names here, so one species is
// called the same in each. HabitatDescription and SweepDescription are handed finished names
// instead.
std::string SpeciesName(const TModelParameters& Parameters, std::size_t Species,
                        const TTranslate& Translate) {
    return PictureName(NameOf(Parameters, Species), Species, Translate);
}

// The samples whose times lie from From to To; the one nearest to the middle when none does, as a
// view zoomed between two samples still shows the curve passing there.
struct TSampleSpan {
    // Both ends are inclusive, so First and Last can each be used as an index, and a span holds at
    // least one sample.
    std::size_t First = 0, Last = 0;
};

// Times must ascend, as both searches are binary. A sample exactly at From or To belongs to the
// span: with 240 samples a year, From 1 and To 2 give samples 240 to 480.
TSampleSpan ShownSamples(const TSimulationValues& Times, double From, double To) {
    const auto Begin = std::lower_bound(Times.begin(), Times.end(), From);
    const auto End = std::upper_bound(Times.begin(), Times.end(), To);
    // A view from 1.001 to 1.002 lies between samples 240 and 241, so both searches stop at 241.
    // Taking one off End would then put Last before First, or wrap below zero when End is the very
    // first sample.
    if (Begin >= End) {
        const std::size_t Middle = NearestSample(Times, (From + To) / 2);
        return {Middle, Middle};
    }
    return {static_cast<std::size_t>(Begin - Times.begin()),
            static_cast<std::size_t>(End - Times.begin()) - 1};
}

// Three significant digits; a value too small for them without an exponent as m·10ⁿ, never "e-08".
std::string DescribedNumber(double Value, char DecimalSeparator) {
    // Zero is kept out of the first branch because it is below the limit yet needs no exponent. So
    // 0.0005 goes to SignificantText, while 0 and 0.001 go to ReadableNumber.
    return std::fabs(Value) < 0.001 && Value != 0 ? SignificantText(Value, 3, DecimalSeparator)
                                                  : ReadableNumber(Value, DecimalSeparator);
}

} // namespace

// Searches backwards from the last sample, so a dip below one whole animal from which the
// population recovers is not an extinction. For whole animals of 5, 0, 3, 0, 0 the result is 3,
// not 1.
std::optional<std::size_t> ExtinctionSample(const TSimulationValues& Series) {
    // The empty test must come first, as front() needs an element. A species that starts at 0 was
    // never there, so it cannot die out.
    if (Series.empty() || !TakesPart(Series.front())) {
        return std::nullopt;
    }
    std::size_t From = Series.size();
    // From stays one past the sample being tested, so the test against 0 also stops the unsigned
    // index from wrapping when every sample is without a whole animal.
    while (From > 0 && WholeAnimals(Series[From - 1]) == 0) {
        --From;
    }
    if (From == Series.size()) {
        return std::nullopt;
    }
    return From;
}

std::string YearsText(double Years, char DecimalSeparator) {
    // Rounding comes before formatting, so 12.34 becomes 123 tenths and then 12.3, and 7.04
    // becomes 70 tenths and then 7.
    return FormatGeneral(std::nearbyint(Years * 10) / 10, DecimalSeparator);
}

TWholeRunReading ReadWholeRun(const TModelParameters& Parameters, const TTrajectory& Run,
                              char DecimalSeparator, const TTranslate& Translate) {
    // An empty run gives no cycle and an empty line. RunDescription returns early for the same
    // run, so neither value reaches a text.
    if (Run.T.empty()) {
        return {};
    }
    // Only whether a period was found is kept as a flag; the wording comes from PhaseReadoutLine.
    // The order of the two values must follow the order of the fields in TWholeRunReading.
    return {MeasurePeriod(Parameters, Run).has_value(),
            PhaseReadoutLine(Parameters, Run, DecimalSeparator, Translate)};
}

std::string RunDescription(const TModelParameters& Parameters, const TTrajectory& Run, double From, double To,
                           char DecimalSeparator, const TTranslate& Translate) {
    return RunDescription(Parameters, Run, From, To,
                          ReadWholeRun(Parameters, Run, DecimalSeparator, Translate), DecimalSeparator,
                          Translate);
}

// WholeRun must have been read from the same parameters and run, with the same separator and
// language: its line is finished text and is appended unchanged, with no check that it fits.
std::string RunDescription(const TModelParameters& Parameters, const TTrajectory& Run, double From, double To,
                           const TWholeRunReading& WholeRun, char DecimalSeparator,
                           const TTranslate& Translate) {
    if (Run.T.empty()) {
        return {};
    }
    const bool Whole = From <= Run.T.front() && To >= Run.T.back();
    // The years told are held within the run. For 20 years, a view from -1 to 25 counts as the
    // whole run, and one from -1 to 5 is told as year 0 to year 5.
    std::string Text =
        Whole ? FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "Population curves over %1 years.")),
                       {std::to_string(Parameters.Years)})
              : FillIn(Translate(
                           ZRV_TRANSLATE_NOOP("Model", "Population curves from year %1 to year %2 of %3.")),
                       {YearsText(std::max(From, 0.0), DecimalSeparator),
                        YearsText(std::min(To, Run.T.back()), DecimalSeparator),
                        std::to_string(Parameters.Years)});
    const TSampleSpan Span = ShownSamples(Run.T, From, To);
    const auto Number = [DecimalSeparator](double Value) { return DescribedNumber(Value, DecimalSeparator); };
    const auto Year = [&](std::size_t Sample) { return YearsText(Run.T[Sample], DecimalSeparator); };
    std::size_t Present = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSimulationValues& Series = SeriesOf(Run, s);
        const std::string Name = SpeciesName(Parameters, s, Translate);
        // The size test protects the iterators below: Span was found in the times, so a series
        // shorter than that must not be read up to Span.Last.
        if (!TakesPart(Parameters, s) || Series.size() <= Span.Last) {
            Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 takes no part.")), {Name});
            continue;
        }
        ++Present;
        const auto Begin = Series.begin() + static_cast<std::ptrdiff_t>(Span.First);
        // One is added because Last is inclusive, while the range given to the algorithms ends
        // before End.
        const auto End = Series.begin() + static_cast<std::ptrdiff_t>(Span.Last) + 1;
        // The first of equal extremes: when the population first reaches it.
        const auto Lowest = std::min_element(Begin, End);
        const auto Highest = std::max_element(Begin, End);
        Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP(
                                 "Model", "%1: from %2, lowest %3 in year %4, highest %5 in year %6.")),
                             {Name, Number(*Begin), Number(*Lowest),
                              Year(static_cast<std::size_t>(Lowest - Series.begin())), Number(*Highest),
                              Year(static_cast<std::size_t>(Highest - Series.begin()))});
        // Extinction is sought in the whole series, not in the span, so a species that merely
        // falls below one animal in the view and returns later is not called extinct. The time
        // test then drops what happens after the view: for years 2 to 5, a loss in year 3.4 is
        // told and one in year 8 is not. A loss before year 2 is told as well.
        const std::optional<std::size_t> Extinction = ExtinctionSample(Series);
        if (Extinction && Run.T[*Extinction] <= Run.T[Span.Last]) {
            Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 dies out in year %2.")),
                                 {Name, Year(*Extinction)});
        }
    }
    // A single species has no partner to cycle with, so the sentence is added only when at least
    // two take part.
    if (Present >= 2 && !WholeRun.Cycles) {
        Text += " " + Translate(ZRV_TRANSLATE_NOOP("Model", "The run shows no cycle that repeats."));
    }
    // What the equations predict, with the equilibrium and the period the phase plane states.
    return Text + " " + WholeRun.ReadoutLine;
}

std::string HabitatDescription(const std::string& YearText, std::int32_t Years,
                               const std::array<THabitatSpecies, SpeciesCount>& Species,
                               const TTranslate& Translate) {
    std::string Text = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "The habitat in year %1 of %2.")),
                              {YearText, std::to_string(Years)});
    for (const THabitatSpecies& One : Species) {
        // An absent species is passed over silently here, whereas RunDescription says that it
        // takes no part.
        if (!One.TakesPart) {
            continue;
        }
        Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1: %2 animals, shown by %3 pictures.")),
                             {One.Name, std::to_string(One.Animals), std::to_string(One.Pictures)});
    }
    return Text;
}

std::string PhaseDescription(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t X,
                             std::size_t Y, char DecimalSeparator, const TTranslate& Translate,
                             const TValueBox* Shown) {
    const TSimulationValues& Across = SeriesOf(Run, X);
    const TSimulationValues& Up = SeriesOf(Run, Y);
    // Past this test there is at least one point to look at, so without a zoom Any is certain to
    // become true and the ranges below are real values.
    if (Across.empty() || Up.empty()) {
        return {};
    }
    const std::string AcrossName = SpeciesName(Parameters, X, Translate);
    const std::string UpName = SpeciesName(Parameters, Y, Translate);
    const auto Number = [DecimalSeparator](double Value) { return DescribedNumber(Value, DecimalSeparator); };
    // The ranges of the orbit's points the panel shows: all of them, or those inside the zoom.
    bool Any = false;
    // These zeros are placeholders. The first accepted point replaces all four, so a range is not
    // stretched down to 0; while Any is false they must not be told.
    double AcrossLow = 0, AcrossHigh = 0, UpLow = 0, UpHigh = 0;
    for (std::size_t k = 0; k < Across.size() && k < Up.size(); ++k) {
        // The edges of the box count as inside. The condition is negated as a whole so that a NaN,
        // which fails every comparison, is skipped; testing for outside with < and > would let it
        // through.
        if (Shown && !(Across[k] >= Shown->XLow && Across[k] <= Shown->XHigh && Up[k] >= Shown->YLow &&
                       Up[k] <= Shown->YHigh)) {
            continue;
        }
        AcrossLow = Any ? std::min(AcrossLow, Across[k]) : Across[k];
        AcrossHigh = Any ? std::max(AcrossHigh, Across[k]) : Across[k];
        UpLow = Any ? std::min(UpLow, Up[k]) : Up[k];
        UpHigh = Any ? std::max(UpHigh, Up[k]) : Up[k];
        Any = true;
    }
    std::string Text;
    if (!Shown) {
        Text = FillIn(
            Translate(ZRV_TRANSLATE_NOOP("Model",
                                         "Phase plane of %1 across and %2 up: the orbit runs from %3 to %4 "
                                         "%1 and from %5 to %6 %2.")),
            {AcrossName, UpName, Number(AcrossLow), Number(AcrossHigh), Number(UpLow), Number(UpHigh)});
    } else {
        Text = FillIn(
            Translate(ZRV_TRANSLATE_NOOP(
                "Model", "Phase plane of %1 across and %2 up, zoomed to %3 to %4 %1 and %5 to %6 %2.")),
            {AcrossName, UpName, Number(Shown->XLow), Number(Shown->XHigh), Number(Shown->YLow),
             Number(Shown->YHigh)});
        // The view's limits were told first because the orbit may fill only part of them. Its own
        // ranges follow, or a sentence that no point lies there.
        Text +=
            " " + (Any ? FillIn(Translate(ZRV_TRANSLATE_NOOP(
                                    "Model", "The orbit there runs from %1 to %2 %3 and from %4 to %5 %6.")),
                                {Number(AcrossLow), Number(AcrossHigh), AcrossName, Number(UpLow),
                                 Number(UpHigh), UpName})
                       : Translate(ZRV_TRANSLATE_NOOP("Model", "No part of the orbit lies there.")));
    }
    const TPhaseReadout Readout = AnalyseRun(Parameters);
    // The equilibrium is given as N* and P*, so it can be compared only with species 1 across and
    // species 2 up. Requiring both values also leaves out a balanced chain, which has a P* alone.
    if (Any && X == 0 && Y == 1 && Readout.NStar && Readout.PStar && std::isfinite(*Readout.NStar) &&
        std::isfinite(*Readout.PStar)) {
        // The equilibrium must lie strictly between the extremes in both directions. With ranges
        // of 20 to 80 and 5 to 15, the point 50, 10 is inside, while 50, 15 is on the edge and
        // counts as outside.
        const bool Around = AcrossLow < *Readout.NStar && *Readout.NStar < AcrossHigh &&
                            UpLow < *Readout.PStar && *Readout.PStar < UpHigh;
        // N* = c/d comes first, then P* = a/b, in the order of the axes. The predator stands still
        // where d·N = c and the prey where a = b·P.
        const std::string Where = EquilibriumText(Parameters.C, Parameters.D, DecimalSeparator) + ", " +
                                  EquilibriumText(Parameters.A, Parameters.B, DecimalSeparator);
        Text +=
            " " +
            FillIn(Translate(Around ? ZRV_TRANSLATE_NOOP("Model", "It goes around the equilibrium (%1).")
                                    : ZRV_TRANSLATE_NOOP("Model", "The equilibrium (%1) lies outside it.")),
                   {Where});
    }
    return Text;
}

std::string SweepDescription(const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                             const std::string& InputName, const std::array<bool, SpeciesCount>& Present,
                             const std::array<std::string, SpeciesCount>& Names, char DecimalSeparator,
                             const TTranslate& Translate) {
    // Summaries[i] belongs to Values[i], so only values that have a summary are told. With 10
    // values and 6 summaries the text speaks of 6 runs and ends at the sixth value.
    const std::size_t Count = std::min(Values.size(), Summaries.size());
    if (Count == 0) {
        return {};
    }
    std::string Text = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "Sweep of %1 from %2 to %3 in %4 runs.")),
                              {InputName, PlainNumber(Values.front(), DecimalSeparator),
                               PlainNumber(Values[Count - 1], DecimalSeparator), std::to_string(Count)});
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (!Present[s]) {
            continue;
        }
        // Final is the population at the end of the run. The finite test comes first, so an
        // infinite or NaN result is not taken for an extinction and does not reach WholeAnimals.
        const auto DiesOut = [&](std::size_t i) {
            const double Final = Summaries[i].Species[s].Final;
            return std::isfinite(Final) && WholeAnimals(Final) == 0;
        };
        // Consecutive values at which it dies out, as ranges.
        std::string Ranges;
        // Counts values, not ranges, so that comparing it with Count tells whether the species
        // dies out at every value.
        std::size_t Dying = 0;
        // If a species dies out at the first, second and fifth of the values 1, 2, 3, 4, 5, Ranges
        // becomes "1 to 2, 5" and Dying 3.
        for (std::size_t i = 0; i < Count; ++i) {
            if (!DiesOut(i)) {
                continue;
            }
            std::size_t Last = i;
            while (Last + 1 < Count && DiesOut(Last + 1)) {
                ++Last;
            }
            Dying += Last - i + 1;
            if (!Ranges.empty()) {
                Ranges += ", ";
            }
            Ranges += Last == i ? PlainNumber(Values[i], DecimalSeparator)
                                : FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 to %2")),
                                         {PlainNumber(Values[i], DecimalSeparator),
                                          PlainNumber(Values[Last], DecimalSeparator)});
            // The loop goes on after the range just written; otherwise each of its later values
            // would start a range of its own.
            i = Last;
        }
        if (Dying == 0) {
            Text += " " +
                    FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 survives at every value.")), {Names[s]});
        } else if (Dying == Count) {
            Text += " " +
                    FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 dies out at every value.")), {Names[s]});
        } else {
            Text += " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 dies out at %2 = %3.")),
                                 {Names[s], InputName, Ranges});
        }
    }
    return Text;
}

std::string ChanceDescription(std::int32_t Runs, std::int32_t Years, const std::string& ExtinctionText,
                              const TTranslate& Translate) {
    // Only the frame of the sentence is translated here; ExtinctionText goes in as it comes, so
    // the caller must supply it in the same language.
    return FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1 chance runs over %2 years: %3.")),
                  {std::to_string(Runs), std::to_string(Years), ExtinctionText});
}

std::string ChanceShownDescription(const TModelParameters& Parameters,
                                   const std::array<TExtinctionStatistics, SpeciesCount>& Statistics,
                                   double From, double To, char DecimalSeparator,
                                   const TTranslate& Translate) {
    std::string Text = FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "Years %1 to %2 shown.")),
                              {YearsText(From, DecimalSeparator), YearsText(To, DecimalSeparator)});
    // The shares below depend on To alone; From appears only in the opening sentence.
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TExtinctionStatistics& Species = Statistics[s];
        if (!Species.TakesPart || Species.FractionByYear.empty()) {
            continue;
        }
        // FractionByYear is indexed by whole year. A To of 12.7 reads entry 12, a negative one is
        // raised to 0 before the unsigned conversion, and with entries 0 to 20 a To of 25 reads
        // entry 20. The empty test above keeps size() - 1 from wrapping.
        const std::size_t Year = std::min(Species.FractionByYear.size() - 1,
                                          static_cast<std::size_t>(std::max(0.0, std::floor(To))));
        Text +=
            " " + FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "%1: died out by year %2 in %3 % of runs.")),
                         {SpeciesName(Parameters, s, Translate), std::to_string(Year),
                          std::to_string(RoundToInt32(100 * Species.FractionByYear[Year]))});
    }
    return Text;
}

std::string FitDescription(const TFitResult& Result, char DecimalSeparator, const TTranslate& Translate) {
    std::string Values;
    for (const TFittedInput& Input : Result.FittedInputs) {
        if (!Values.empty()) {
            Values += ", ";
        }
        // The value is rounded together with its standard error, so its digits suit the accuracy
        // of the fit. When the error text comes back empty, the value stands alone without ±.
        const TValueWithError Rounded =
            RoundToError(ValueOf(Result.Fitted, Input.Field), Input.StandardError, DecimalSeparator);
        Values += std::string(InputName(Input.Field)) + " = " + Rounded.Value;
        if (!Rounded.Error.empty()) {
            Values += " ± " + Rounded.Error;
        }
    }
    return FillIn(Translate(ZRV_TRANSLATE_NOOP(
                      "Model", "Fitted values: %1. The misfit was %2 before the fit and is %3 after it.")),
                  {Values, SignificantText(Result.MisfitBefore, 4, DecimalSeparator),
                   SignificantText(Result.MisfitAfter, 4, DecimalSeparator)});
}
