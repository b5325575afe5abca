// SPDX-License-Identifier: GPL-3.0-or-later
// A run as sound: each species a voice of its own timbre and register whose pitch follows its
// population on a logarithmic scale, the whole period played in a given number of seconds. A species
// that falls below one animal (lost to the habitat) glides down an octave and falls silent.
#pragma once

#include "model/population_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// How long a whole run plays unless the caller says otherwise: long enough to hear each cycle of a
// 50-year run, short enough to listen to a run more than once in a lesson.
constexpr double RunSoundSeconds = 20.0;
constexpr std::int32_t RunSoundSampleRate = 44100;

// Each voice's one octave, in Hz: the prey lowest, the top predator highest, a whole tone apart so
// that no two voices share a pitch.
constexpr std::array<double, SpeciesCount> VoiceLowestHz = {110.0, 246.94, 554.37};
constexpr double VoiceOctaves = 1.0;
// The peak of one voice; three together stay below full scale (0.75).
constexpr double VoicePeak = 0.25;
// Fade in and out at the start, the end and an extinction, so that no step reaches the speaker.
constexpr double VoiceFadeSeconds = 0.02;
// The glide of a species that dies out: down one octave while fading to nothing.
constexpr double ExtinctionCueSeconds = 0.3;

// What one species' voice follows: the logarithm of its population between the run's lowest and
// highest value while it lives (at least a factor of two apart, centred on its geometric mean).
struct TVoiceMapping {
    bool Sounds = false;
    double LogLow = 0;
    double LogHigh = 0;
    // The sample of the trajectory where the population first fell below one animal; none while it
    // lives through the run.
    std::optional<std::size_t> ExtinctionSample;
};

struct TRunSoundMapping {
    std::array<TVoiceMapping, SpeciesCount> Voices;
    std::int32_t SampleRate = RunSoundSampleRate;
    double Seconds = RunSoundSeconds;
    std::int32_t Years = 0;
    // How many samples of sound the whole run takes.
    std::size_t TotalSamples = 0;
};

// The mapping of a run played in Seconds at SampleRate samples a second.
TRunSoundMapping MapRunToSound(const TModelParameters& Parameters, const TTrajectory& Run,
                               double Seconds = RunSoundSeconds,
                               std::int32_t SampleRate = RunSoundSampleRate);

// The pitch of Species' voice at Population (clamped to the voice's octave).
double VoiceFrequency(const TRunSoundMapping& Mapping, std::size_t Species, double Population);
// The simulated year at a sample of sound.
double YearAtSoundSample(const TRunSoundMapping& Mapping, std::size_t SoundSample);
// The second of sound at which Species dies out; none while it lives through the run.
std::optional<double> ExtinctionSecond(const TRunSoundMapping& Mapping, std::size_t Species);

// The run's sound made block by block, as a sound device asks for it: each call continues the
// oscillators of the last, so the blocks join without a step whatever their sizes. Voices chooses
// which species sound (all that take part unless told).
class TRunSoundGenerator {
public:
    TRunSoundGenerator(const TModelParameters& Parameters, const TTrajectory& Run,
                       double Seconds = RunSoundSeconds, std::int32_t SampleRate = RunSoundSampleRate,
                       std::array<bool, SpeciesCount> Voices = {true, true, true});

    // Writes up to Count samples (mono, -1 to 1) and returns how many; 0 once the run has played.
    std::size_t Generate(float* Samples, std::size_t Count);
    bool Finished() const { return Position >= Mapping.TotalSamples; }
    std::size_t PlayedSamples() const { return Position; }
    const TRunSoundMapping& SoundMapping() const { return Mapping; }

private:
    double PopulationAt(std::size_t Species, double Year) const;
    double VoiceSample(std::size_t Species, double Year, std::size_t SoundSample);

    TRunSoundMapping Mapping;
    std::array<TSimulationValues, SpeciesCount> Series;
    std::array<bool, SpeciesCount> Enabled{};
    std::array<double, SpeciesCount> Phase{};
    std::size_t Position = 0;
};

// The whole sound of a run at once.
std::vector<float> RenderRunSound(const TModelParameters& Parameters, const TTrajectory& Run,
                                  double Seconds = RunSoundSeconds,
                                  std::int32_t SampleRate = RunSoundSampleRate,
                                  std::array<bool, SpeciesCount> Voices = {true, true, true});
