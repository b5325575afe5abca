// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring a run with sliders: where a slider's position puts a rate or an initial population,
// the parameter set the sliders make, and the run computed in pieces off the window's thread.
#pragma once

#include "input_table.h"
#include "parameter_input.h"
#include "population_model.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

// Every slider has the positions 0 .. ExploreSliderSteps.
constexpr std::int32_t ExploreSliderSteps = 1000;
// A rate's slider is logarithmic over two decades, from a tenth to ten times the rate at opening,
// which sits in the middle.
constexpr std::int32_t RateSliderOpening = ExploreSliderSteps / 2;
// An initial population's slider is linear from 0 to ten times the population at opening.
constexpr std::int32_t PopulationSliderOpening = ExploreSliderSteps / 10;

// The fields that have a slider: the three initial populations and the seven rates.
bool HasSlider(TInputField Field);
bool IsPopulationField(TInputField Field);
// The position a field's slider takes at opening.
std::int32_t OpeningPosition(TInputField Field);
// The value at Position of a slider whose field held Opening at opening; at the opening position
// exactly Opening. Never above LargestSliderValue. A rate is given to the precision its slider
// has, four significant digits (neighbouring positions lie 0.46 % apart), and where a value of two
// significant digits lies within half a position of Position, that round value: the keys can
// reach it, and what is shown is what the run uses.
double SliderValue(TInputField Field, double Opening, std::int32_t Position);

// The keys that move a slider.
enum class TSliderKey { StepDown, StepUp, PageDown, PageUp };
// The position a key moves a slider at Position to. A population's slider moves by a hundredth or
// a tenth of its range; a rate's arrow keys go to the next position of two significant digits or
// the opening, its page keys to the next of 1, 2 or 5 times a power of ten or the opening.
std::int32_t KeyPosition(TInputField Field, double Opening, std::int32_t Position, TSliderKey Key);
// Ten times a rate or population near the largest double would be infinity, which no input field
// can hold. This is the largest number of 15 significant digits below the largest double: its text,
// as the window shows it and "Use these values" writes it, reads back as a number.
constexpr double LargestSliderValue = 1.79769313486231e308;

// The slider positions, indexed by TInputField.
using TSliderPositions = std::array<std::int32_t, InputFieldCount>;
TSliderPositions OpeningPositions();

// Opening with every slider's value and the period Years, reduced where a population is 0 as the
// input check reduces it (without telling: while dragging, nobody wants a box).
TModelParameters ExploredParameters(const TModelParameters& Opening, const TSliderPositions& Positions,
                                    std::int32_t Years);

// The run of Parameters in pieces of SamplesPerPiece samples, with Cancel looked at between the
// pieces. Progress gets the samples computed since its last call, the first call from sample 0 on,
// at most every ReportInterval after the first piece and once more with Complete set at the end.
// Returns false when cancelled; Progress is then not called again.
using TRunProgress = std::function<void(TTrajectory&& NewSamples, bool Complete)>;
bool ComputeRunInPieces(const TModelParameters& Parameters, std::int32_t SamplesPerPiece,
                        std::chrono::steady_clock::duration ReportInterval, const TRunProgress& Progress,
                        const std::atomic<bool>& Cancel);

// Samples From .. end of Source appended to Target.
void AppendSamples(TTrajectory& Target, const TTrajectory& Source, std::size_t From = 0);
