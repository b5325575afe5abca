// SPDX-License-Identifier: GPL-3.0-or-later
// The food chain with whole animals: the seven events of the equations' terms happen at random
// with the terms as their rates, simulated exactly (Gillespie's direct method) and sampled at the
// program's sample times. Many runs go on all cores; run k of a seed is the same on any number of
// threads, because its random numbers come from a counter-based generator keyed by the seed and k.
#pragma once

#include "model/population_model.h"
#include "model/text_translation.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A run that needs more events than this is not computed: an exact run would take seconds, and an
// approximate leap would blur the small counts near 0 where chance decides who dies out.
constexpr std::int64_t ChanceEventLimit = 10'000'000;

constexpr std::int32_t MaximumChanceRuns = 10'000;

// The whole animals a run starts with: each initial population rounded, halves to even.
std::array<double, SpeciesCount> ChanceStart(const TModelParameters& Parameters);

// How a count of events is written: plain digits, unless a window gives its locale's with their
// group separators, as it writes its other counts.
using TCountText = std::function<std::string(std::int64_t Count)>;
std::string PlainCount(std::int64_t Count);

// The refusal before any work, when the events at the start's rates over the whole period already
// pass ChanceEventLimit; the message says so and what to change, in the language of Translate.
std::optional<std::string> CheckChanceInputs(const TModelParameters& Parameters,
                                             const TTranslate& Translate = KeepEnglish,
                                             const TCountText& Count = PlainCount);
// The refusal of a run that passed ChanceEventLimit while it was computed.
std::string TooManyEventsMessage(const TTranslate& Translate = KeepEnglish,
                                 const TCountText& Count = PlainCount);

enum class TChanceOutcome { Complete, Cancelled, TooManyEvents };

// One run, as the window keeps it.
struct TChanceRunSummary {
    // Whole animals at each whole year 0 … Years: Yearly[y][species].
    std::vector<std::array<double, SpeciesCount>> Yearly;
    // Every PictureStride-th sample from sample 0, as the picture draws it.
    std::vector<std::array<float, SpeciesCount>> Picture;
    // The moment of the event that took the species' last animal; empty if it never died out (or
    // never took part).
    std::array<std::optional<double>, SpeciesCount> ExtinctionTime;
    std::int64_t Events = 0;
};

struct TChanceRequest {
    TModelParameters Parameters;
    std::uint64_t Seed = 1;
    std::int32_t Runs = 200;
    std::int32_t PictureStride = 1;
    // The number of the first run: the runs are FirstRun … FirstRun + Runs − 1, so that a share of
    // the runs computed elsewhere (the page's workers) gives the same runs as the whole.
    std::int32_t FirstRun = 0;
};

struct TChanceControl {
    // Called on the calling thread about every 10 ms with the runs done and the total.
    std::function<void(std::int32_t Done, std::int32_t Total)> Progress;
    // Checked by every worker between samples and every few thousand events.
    const std::atomic<bool>* Cancel = nullptr;
    // 0: one per core the process may use (UsableCores).
    unsigned Threads = 0;
};

// A seed is any whole number a run's key can hold, written in decimal digits (blanks around them
// allowed); nothing for any other text.
std::optional<std::uint64_t> ParseChanceSeed(const std::string& Text);

// The samples the chance picture keeps of a run over Years: every this-many-th, about one per pixel
// column of the picture.
std::int32_t ChancePictureStride(std::int32_t Years);

// Runs FirstRun … FirstRun + Runs − 1 of the request's seed into Results (one entry per run when Complete).
// When a worker thread cannot be started the runs go on the threads that did start, or on the calling thread.
// Returns only after every worker has ended.
TChanceOutcome ComputeChanceRuns(const TChanceRequest& Request, std::vector<TChanceRunSummary>& Results,
                                 const TChanceControl& Control = {});

// Run k of a seed with all its samples (Years × SamplesPerYear after the initial one) as a
// trajectory of whole animals, the same numbers ComputeChanceRuns keeps of run k. Empty when the
// run passes ChanceEventLimit.
std::optional<TTrajectory> ComputeChanceRun(const TModelParameters& Parameters, std::uint64_t Seed,
                                            std::int32_t Run, std::int64_t* Events = nullptr);

// What the runs say about dying out, per species that takes part.
struct TExtinctionStatistics {
    bool TakesPart = false;
    // FractionByYear[y]: the fraction of runs in which the species had died out by year y.
    std::vector<double> FractionByYear;
    double FractionAtEnd = 0;
    // Over the runs in which it died out; empty when it died out in none.
    std::optional<double> MeanTime;
};
std::array<TExtinctionStatistics, SpeciesCount>
ExtinctionStatistics(const TModelParameters& Parameters, const std::vector<TChanceRunSummary>& Runs);

// "snake: died out in 34 % of runs, after 17.2 years on average; falcon: …; mouse: never died out".
std::string ExtinctionLine(const TModelParameters& Parameters,
                           const std::array<TExtinctionStatistics, SpeciesCount>& Statistics,
                           char DecimalSeparator, const TTranslate& Translate = KeepEnglish);

// The chance runs as comma-separated text: "#" lines with the inputs, seed and count of runs, the
// fraction died out per year and species; with EveryRun, then each run's whole animals at each year.
std::string ChanceRunsAsCsv(const TChanceRequest& Request, const std::vector<TChanceRunSummary>& Runs,
                            bool EveryRun);
// The same limited to the years from From to To, both included: what a zoomed picture shows.
std::string ChanceRunsAsCsvBetween(const TChanceRequest& Request, const std::vector<TChanceRunSummary>& Runs,
                                   bool EveryRun, double From, double To);
