// SPDX-License-Identifier: GPL-3.0-or-later
// The fit's choices and checks, apart from the fit itself: they need no solver, so the browser's
// page, which fits in a worker of its own, has them without Ceres.
#include "model/fit.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Observation times are kept relative to the first row, so FirstTime is added back to show the
// time the user knows: with a first row at 1900, a Time of 2.5 reads 1902.5.
std::string TimeText(const TObservations& o, double Time) {
    return ExactNumberText(o.FirstTime + Time);
}

} // namespace

bool Chooses(const TFitChoice& Choice, TInputField Field) {
    return std::find(Choice.begin(), Choice.end(), Field) != Choice.end();
}

// Walks the input table rather than Choice, which both sorts the fields and drops repeats: {B, A,
// B} becomes {A, B}. CheckFit relies on this when it counts the inputs.
std::vector<TInputField> InTableOrder(const TFitChoice& Choice) {
    std::vector<TInputField> Fields;
    for (const TNumericInput& Input : NumericInputs) {
        if (Chooses(Choice, Input.Field)) {
            Fields.push_back(Input.Field);
        }
    }
    return Fields;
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
    // The groups above put each initial population before its rates, so the joined list still has
    // to be brought into table order.
    return InTableOrder(Choice);
}

std::int32_t FitYears(const TObservations& o) {
    // Takes the last row as the latest, so Times must be in ascending order.
    const double Last = o.Times.empty() ? 0 : o.Times.back();
    // A last time of 9.2 gives 10 years and 9 gives 9; a lone row at 0, or no rows, still gives a
    // run of one year.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(Last)));
}

std::int32_t SampleIndexAt(double Time) {
    // Rounds to the nearest sample instead of truncating, so a product that falls just below a
    // whole number keeps its sample.
    return static_cast<std::int32_t>(std::nearbyint(Time * SamplesPerYear));
}

std::optional<std::string> CheckFit(const TObservations& o, const TModelParameters& Start,
                                    const TFitChoice& Fitted, TMisfitMeasure Measure,
                                    const TTranslate& Translate) {
    // The text is translated with its %1 and %2 still in place and filled in afterwards, so the
    // lookup does not depend on the values.
    const auto Say = [&Translate](const char* English, const std::vector<std::string>& Values = {}) {
        return FillIn(Translate(English), Values);
    };
    if (o.Times.size() < 2) {
        return Say(ZRV_TRANSLATE_NOOP(
            "Model", "A fit needs observations at two times at least; the file has one row."));
    }
    bool AnyAboveZero = false;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        // Testing HasCounts in the loop condition keeps Counts[s] from being read for a species
        // without counts.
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
        // A species whose initial population is itself fitted passes here; if that population
        // starts at 0, the check of the starting values below refuses it.
        if (o.HasCounts[s] && !TakesPart(Start, s) && !Chooses(Fitted, PopulationInputs[s])) {
            return Say(ZRV_TRANSLATE_NOOP("Model",
                                          "The observations have counts of %1, but species %2 takes no "
                                          "part in the run: give it an initial population above 0."),
                       {o.ColumnNames[s], std::to_string(s + 1)});
        }
    }
    if (Measure == TMisfitMeasure::LogCounts) {
        // Rows are the outer loop, so the message names the earliest offending time.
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
        // Written as a negation so that NaN is refused too.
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
    // Equality is refused as well: 3 inputs need at least 4 counts, since 3 would leave none over
    // to judge the scatter by.
    if (Counts <= Chosen) {
        return Say(
            ZRV_TRANSLATE_NOOP("Model", "%1 inputs cannot be fitted to %2 counts: choose fewer inputs."),
            {std::to_string(Chosen), std::to_string(Counts)});
    }
    return std::nullopt;
}
