// SPDX-License-Identifier: GPL-3.0-or-later
// Each picture told in words for those who cannot see it: what a screen reader reads as the
// picture's description and the "Describe" command shows. Every function takes what its picture
// shows and writes in the language of Translate, numbers with the given decimal separator.
#pragma once

#include "model/chance_model.h"
#include "model/ensemble.h"
#include "model/fit.h"
#include "model/population_model.h"
#include "model/run_reading.h"
#include "model/text_translation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sample from which a series shows no whole animal (WholeAnimals of 0) to the end of the run:
// where the habitat loses the species for good. Nothing for a series that starts at none or keeps
// an animal to its last sample.
std::optional<std::size_t> ExtinctionSample(const TSimulationValues& Series);

// A time in years to a tenth, as a description says it: "12.3", "7".
std::string YearsText(double Years, char DecimalSeparator);

// What a description says of the whole run, whatever part of it is shown: whether it cycles, and the
// phase plane's readout line (what the equations predict, the equilibrium, the period). Measuring
// the period may continue the orbit for hundreds of years, so a zoomed picture reads it once per
// run and language, not once per step of the wheel.
struct TWholeRunReading {
    bool Cycles = false;
    std::string ReadoutLine;
};
TWholeRunReading ReadWholeRun(const TModelParameters& Parameters, const TTrajectory& Run,
                              char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// The run between the times From and To (the whole run: 0 and Parameters.Years): for each species
// that takes part its value at the first sample shown, its lowest and highest values there and
// when, and whether and when it dies out; then whether the run cycles, its period (MeasurePeriod)
// and what the equations predict for the chain (AnalyseRun), as Whole read them.
std::string RunDescription(const TModelParameters& Parameters, const TTrajectory& Run, double From, double To,
                           const TWholeRunReading& Whole, char DecimalSeparator,
                           const TTranslate& Translate = KeepEnglish);
// The same, reading the whole run first.
std::string RunDescription(const TModelParameters& Parameters, const TTrajectory& Run, double From, double To,
                           char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// The habitat at one year: the year, and for each species that takes part its animals and the
// pictures that show them.
struct THabitatSpecies {
    bool TakesPart = false;
    std::string Name;
    std::int64_t Animals = 0;
    std::int32_t Pictures = 0;
};
std::string HabitatDescription(const std::string& YearText, std::int32_t Years,
                               const std::array<THabitatSpecies, SpeciesCount>& Species,
                               const TTranslate& Translate = KeepEnglish);

// The phase plane of species X against species Y: the ranges the orbit covers and, for species 1
// and 2, whether it goes around the equilibrium N*, P*. Zoomed, the values Shown and the ranges of
// the orbit's points inside them.
std::string PhaseDescription(const TModelParameters& Parameters, const TTrajectory& Run, std::size_t X,
                             std::size_t Y, char DecimalSeparator, const TTranslate& Translate = KeepEnglish,
                             const TValueBox* Shown = nullptr);

// A sweep of the input named InputName over Values: for each species present, the values at which
// it has no whole animal left at the end of the run, as ranges of consecutive values.
std::string SweepDescription(const std::vector<double>& Values, const std::vector<TRunSummary>& Summaries,
                             const std::string& InputName, const std::array<bool, SpeciesCount>& Present,
                             const std::array<std::string, SpeciesCount>& Names, char DecimalSeparator,
                             const TTranslate& Translate = KeepEnglish);

// Runs chance runs over Years years, and the shares that die out as ExtinctionLine gives them.
std::string ChanceDescription(std::int32_t Runs, std::int32_t Years, const std::string& ExtinctionText,
                              const TTranslate& Translate = KeepEnglish);

// The chance runs zoomed on the years From to To: for each species that takes part, the share of
// runs in which it had died out by the last whole year shown.
std::string ChanceShownDescription(const TModelParameters& Parameters,
                                   const std::array<TExtinctionStatistics, SpeciesCount>& Statistics,
                                   double From, double To, char DecimalSeparator,
                                   const TTranslate& Translate = KeepEnglish);

// A fit: each fitted input with its value, and the misfit before and after.
std::string FitDescription(const TFitResult& Result, char DecimalSeparator,
                           const TTranslate& Translate = KeepEnglish);
