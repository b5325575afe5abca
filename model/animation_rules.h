// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the habitat animation that need no window: how many animals a population value
// shows, how many pictures each species gets, what each year of a run shows, and the texts of the
// change fields. Species are indexed 0, 1, 2 for species 1, 2, 3.
#pragma once

#include "population_model.h"

#include <array>
#include <cstdint>
#include <string>

using TSpeciesReals = std::array<double, SpeciesCount>;
using TSpeciesCounts = std::array<std::int32_t, SpeciesCount>;
// Whole animals. 64 bits: a run may reach populations far beyond two thousand million.
using TSpeciesAnimals = std::array<std::int64_t, SpeciesCount>;

// Without scaling a run shows at most this many pictures in all...
constexpr std::int32_t PictureLimit = 750;
// ...and above it the counts are scaled to share this many.
constexpr std::int32_t ScaledPictureTotal = 753;

// The two refusals of the habitat, in English as marked for translation.
extern const char* const InitialBelowOneText;
extern const char* const TooManyAnimalsText;
// The population field of an absent species, and its change field.
extern const char* const AbsentText;
// U+00B1 and the digit 0, in UTF-8.
extern const char* const NoChangeText;

// Round(x), but 1 for anything above 0.05 that would round to 0. Saturates at the 64-bit range.
std::int64_t WholeAnimals(double Value);

// Each initial population must be 0 (absent) or at least 1 to be drawn as animals.
bool DrawableInitialPopulations(const TSpeciesReals& Initial);
// N0, P0 and Q0 of the parameter set.
TSpeciesReals InitialPopulations(const TModelParameters& Parameters);

// The maxima of the run's series; 0 for a species whose initial population is not above 0.
TSpeciesReals RunMaxima(const TSpeciesReals& Initial, const TTrajectory& Trajectory);

// Round(maximum) per species, or the shares of ScaledPictureTotal when the rounded maxima add up
// to more than PictureLimit.
TSpeciesCounts PictureCounts(const TSpeciesReals& Maxima);

// True when some present species' initial population would get less than one picture.
bool TooManyAnimals(const TSpeciesReals& Initial, const TSpeciesReals& Maxima, const TSpeciesCounts& Counts);

// The number of pictures that a year shows for a species: its share of PictureCount, at least one
// while the population value is above 0.05, and never more than the PictureCount pictures that exist.
std::int32_t PictureTarget(std::int32_t PictureCount, double Maximum, std::int64_t Population, double Value);

// "+" above 0, "-" below 0, "" otherwise.
std::string SignPrefix(double Value);

// Unchanged: the field keeps the background of its last change.
enum class TChangeColour { Default, Lime, Red, Unchanged };

struct TChangeDisplay {
    std::string Text;
    TChangeColour Colour = TChangeColour::Default;
};

// What a change field shows on a tick after the first. Present: the species has a maximum above 0.
// LastSample: the tick shows the run's last sample, where every change counts as 0. Populations are
// 0 or more.
TChangeDisplay ChangeDisplay(bool Present, std::int64_t Population, std::int64_t PreviousPopulation,
                             bool LastSample);

// Everything a run reads once it is prepared: its own copy, so that a later Graph command, which
// rewrites the window's parameters, cannot disturb a run in progress.
struct TRunState {
    std::int32_t Years = 0;
    std::int32_t Points = 0;
    TTrajectory Trajectory;
    TSpeciesReals Maximum{};
    TSpeciesCounts PictureCount{};
    // Where the run stands: the index the next tick shows, the visible pictures, the last populations.
    std::int32_t CurrentIndex = 0;
    TSpeciesCounts ShownCount{};
    TSpeciesAnimals PreviousPopulation{};
};

// A new run of the accepted Parameters over Trajectory (Points + 1 samples), standing at its start.
TRunState PlanRun(const TModelParameters& Parameters, std::int32_t Points, TTrajectory Trajectory);

// True when the run's picture counts cannot show some species' initial population.
bool TooManyAnimals(const TModelParameters& Parameters, const TRunState& Run);

struct TSpeciesYear {
    std::int64_t Population = 0;
    std::string PopulationText;
    // Not written on the first tick.
    TChangeDisplay Change;
    // The visible pictures before and after this tick; pictures ShownBefore .. Target - 1 are shown,
    // or Target .. ShownBefore - 1 hidden.
    std::int32_t ShownBefore = 0;
    std::int32_t Target = 0;
};

struct TYearDisplay {
    // The run has shown its last sample: nothing else in here is meant.
    bool Ended = false;
    // Sample 0: the time and change fields stay as they are, and the timer takes its period.
    bool FirstTick = false;
    std::string TimeText;
    std::array<TSpeciesYear, SpeciesCount> Species;
};

// The next tick of Run: what it shows, with Run moved on to the following year. A run without years
// (never prepared) has nothing to show and counts as ended.
TYearDisplay AdvanceYear(TRunState& Run);
