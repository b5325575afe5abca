// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation_rules.h"

#include "number_text.h"
#include "text_translation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Turns a computed trajectory into the pictures and field texts of one yearly tick after another.
// PlanRun takes over the trajectory and derives the maxima, then the picture counts from them; the
// TooManyAnimals check on that state comes before the first tick. AdvanceYear then reads one
// sample per species, compares it with the populations and picture counts left by the tick before,
// and stores the new ones in the same TRunState. A maximum of 0 marks an absent species
// throughout.
const char* const InitialBelowOneText =
    ZRV_TRANSLATE_NOOP("Model", "Initial number of all species must be >= 1 for proper graphical simulation");
const char* const TooManyAnimalsText =
    ZRV_TRANSLATE_NOOP("Model", "To many animals for proper graphical simulation");
const char* const AbsentText = "-----";
// The literal is split because a hex escape takes in every hex digit after it: written together,
// \xB10 would be read as a single escape too large for a char.
const char* const NoChangeText = "\xC2\xB1"
                                 "0";

namespace {

// Reads PreviousPopulation and ShownCount as the last tick left them, so it must run before
// AdvanceYear overwrites them. Index may be at most Points.
TSpeciesYear SpeciesYear(const TRunState& Run, std::size_t Species, std::int32_t Index) {
    const double Value = SeriesOf(Run.Trajectory, Species)[static_cast<std::size_t>(Index)];
    const bool IsPresent = Run.Maximum[Species] > 0;
    const std::int64_t Population = WholeAnimals(Value);
    TSpeciesYear Year;
    Year.Population = Population;
    // Presence comes from the whole run's maximum, so a species that has died out shows 0, not
    // dashes.
    Year.PopulationText = IsPresent ? std::to_string(Population) : AbsentText;
    Year.Change = ChangeDisplay(IsPresent, Population, Run.PreviousPopulation[Species], Index == Run.Points);
    Year.ShownBefore = Run.ShownCount[Species];
    Year.Target = PictureTarget(Run.PictureCount[Species], Run.Maximum[Species], Population, Value);
    return Year;
}

} // namespace

TSpeciesReals InitialPopulations(const TModelParameters& Parameters) {
    return {Parameters.N0, Parameters.P0, Parameters.Q0};
}

std::int64_t WholeAnimals(double Value) {
    const std::int64_t Rounded = RoundToInt64(Value);
    return Rounded == 0 && Value > 0.05 ? 1 : Rounded;
}

bool DrawableInitialPopulations(const TSpeciesReals& Initial) {
    return std::all_of(Initial.begin(), Initial.end(), [](double Value) { return Value == 0 || Value >= 1; });
}

TSpeciesReals RunMaxima(const TSpeciesReals& Initial, const TTrajectory& Trajectory) {
    TSpeciesReals Maxima{};
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (TakesPart(Initial[s])) {
            Maxima[s] = SeriesMaximum(SeriesOf(Trajectory, s));
        }
    }
    return Maxima;
}

TSpeciesCounts PictureCounts(const TSpeciesReals& Maxima) {
    // Rounded one by one and added as whole numbers; in doubles so that no sum can overflow.
    double RoundedSum = 0;
    for (double Maximum : Maxima) {
        RoundedSum += RoundHalfEven(Maximum);
    }
    TSpeciesCounts Counts{};
    // Maxima of 1000, 400 and 100 add up to 1500, so the scale is 753 / 1500 = 0.502 and the
    // counts are 502, 201 and 50. A sum of exactly 750 is not scaled.
    if (RoundedSum > PictureLimit) {
        // The quotient first, then times each maximum: the order decides halves such as 376.5. A sum
        // beyond the range of a double gives a scale of 0, and the run is then refused as too many.
        const double Scale = ScaledPictureTotal / (Maxima[0] + Maxima[1] + Maxima[2]);
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Counts[s] = RoundToInt32(Scale * Maxima[s]);
        }
    } else {
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Counts[s] = RoundToInt32(Maxima[s]);
        }
    }
    return Counts;
}

bool TooManyAnimals(const TSpeciesReals& Initial, const TSpeciesReals& Maxima, const TSpeciesCounts& Counts) {
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        // TakesPart is tested first, which keeps an absent species, whose maximum is 0, out of the
        // division. With 400 pictures for a maximum of 1000, an initial population of 1 gives 0.4,
        // rounds to 0 and refuses the run.
        if (TakesPart(Initial[s]) && RoundToInt32(Counts[s] * (Initial[s] / Maxima[s])) < 1) {
            return true;
        }
    }
    return false;
}

std::int32_t PictureTarget(std::int32_t PictureCount, double Maximum, std::int64_t Population, double Value) {
    if (!(Maximum > 0)) {
        return 0;
    }
    std::int32_t Target = RoundToInt32(PictureCount * (static_cast<double>(Population) / Maximum));
    if (Target == 0 && Value > 0.05) {
        Target = 1;
    }
    // A count rounded up from its maximum can ask for one picture more than exists.
    return std::clamp(Target, 0, PictureCount);
}

std::string SignPrefix(double Value) {
    std::string Prefix;
    if (Value > 0) {
        Prefix = "+";
    } else if (Value < 0) {
        Prefix = "-";
    }
    return Prefix;
}

TChangeDisplay ChangeDisplay(bool Present, std::int64_t Population, std::int64_t PreviousPopulation,
                             bool LastSample) {
    if (!Present) {
        return {AbsentText, TChangeColour::Default};
    }
    const std::int64_t Change = LastSample ? 0 : Population - PreviousPopulation;
    if (Change == 0) {
        if (LastSample || Population == 0) {
            return {std::string(), TChangeColour::Default};
        }
        return {NoChangeText, TChangeColour::Unchanged};
    }
    // The sign comes from SignPrefix, so the number goes in without its own: from 12 to 9 gives
    // "-3" in red. Populations of 0 or more keep both the difference and its negation within 64
    // bits.
    const std::int64_t Amount = Change < 0 ? -Change : Change;
    return {SignPrefix(static_cast<double>(Change)) + std::to_string(Amount),
            Change > 0 ? TChangeColour::Lime : TChangeColour::Red};
}

TRunState PlanRun(const TModelParameters& Parameters, std::int32_t Points, TTrajectory Trajectory) {
    TRunState Run;
    Run.Years = Parameters.Years;
    Run.Points = Points;
    Run.Trajectory = std::move(Trajectory);
    // Reads Run.Trajectory, as the parameter has been moved from by now.
    Run.Maximum = RunMaxima(InitialPopulations(Parameters), Run.Trajectory);
    Run.PictureCount = PictureCounts(Run.Maximum);
    return Run;
}

bool TooManyAnimals(const TModelParameters& Parameters, const TRunState& Run) {
    return TooManyAnimals(InitialPopulations(Parameters), Run.Maximum, Run.PictureCount);
}

TYearDisplay AdvanceYear(TRunState& Run) {
    TYearDisplay Display;
    const std::int32_t Index = Run.CurrentIndex;
    if (Run.Years <= 0 || Index > Run.Points) {
        Display.Ended = true;
        return Display;
    }
    // Years is above 0 here, and Points must be at least Years for Step not to be 0. With 5 years
    // and 500 points Step is 100: the ticks show samples 0 to 500 as years 0 to 5, and the seventh
    // call reports the end.
    const std::int32_t Step = Run.Points / Run.Years;
    Display.FirstTick = Index == 0;
    Display.TimeText = std::to_string(Index / Step);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Display.Species[s] = SpeciesYear(Run, s, Index);
        Run.PreviousPopulation[s] = Display.Species[s].Population;
        Run.ShownCount[s] = Display.Species[s].Target;
    }
    Run.CurrentIndex = Index + Step;
    return Display;
}
