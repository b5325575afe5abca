// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_sound.h"

#include "model/elementary.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Ln2 = 0.69314718055994530942;
constexpr std::size_t MaxHarmonics = 5;

// Each voice's mix of harmonics, the fundamental first. All three keep every partial sum of sines
// positive over half a period, so a voice crosses zero upwards once per period: its pitch is what a
// listener hears and what a count of crossings measures.
//   prey: bright, every harmonic falling as 1/k (a soft sawtooth)
//   mid-level: hollow, the odd harmonics alone (a soft square, like a clarinet)
//   top: nearly pure, with a faint octave (like a flute)
constexpr std::array<std::array<double, MaxHarmonics>, SpeciesCount> Harmonics = {{
    {1.0, 1.0 / 2, 1.0 / 3, 1.0 / 4, 0.0},
    {1.0, 0.0, 1.0 / 3, 0.0, 1.0 / 5},
    {1.0, 0.2, 0.0, 0.0, 0.0},
}};

// The model's own functions, so that the page's sound is the desktop's.
double Sine(double Phase) {
    return zrv_math::Cos(Pi / 2 - Phase);
}

double HarmonicSum(std::size_t Species, double SinPhase, double CosPhase) {
    // sin(k·φ) by the recurrence sin((k+1)φ) = 2 cos φ sin kφ − sin((k−1)φ): one sine and cosine a sample.
    double Previous = 0;
    double Current = SinPhase;
    double Sum = 0;
    for (std::size_t k = 0; k < MaxHarmonics; ++k) {
        Sum += Harmonics[Species][k] * Current;
        const double Next = 2 * CosPhase * Current - Previous;
        Previous = Current;
        Current = Next;
    }
    return Sum;
}

// The largest value of a voice's mix over one period, to scale it to VoicePeak.
double HarmonicPeak(std::size_t Species) {
    constexpr int Steps = 8192;
    double Peak = 0;
    for (int i = 0; i < Steps; ++i) {
        const double Phase = 2 * Pi * i / Steps;
        Peak = std::max(Peak, std::abs(HarmonicSum(Species, Sine(Phase), zrv_math::Cos(Phase))));
    }
    // The sampled peak can miss the true one by a hair; keep that hair below the peak promised.
    return Peak * 1.001;
}

const std::array<double, SpeciesCount>& HarmonicPeaks() {
    static const std::array<double, SpeciesCount> Peaks = {HarmonicPeak(0), HarmonicPeak(1), HarmonicPeak(2)};
    return Peaks;
}

std::size_t SoundSampleOf(const TRunSoundMapping& Mapping, std::size_t RunSample) {
    const double Runs = static_cast<double>(RunPoints(Mapping.Years));
    return static_cast<std::size_t>(
        std::llround(static_cast<double>(RunSample) / Runs * static_cast<double>(Mapping.TotalSamples)));
}

} // namespace

TRunSoundMapping MapRunToSound(const TModelParameters& Parameters, const TTrajectory& Run, double Seconds,
                               std::int32_t SampleRate) {
    TRunSoundMapping Mapping;
    Mapping.SampleRate = SampleRate;
    Mapping.Seconds = Seconds;
    Mapping.Years = Parameters.Years;
    if (Parameters.Years <= 0 || Run.T.empty() || Seconds <= 0 || SampleRate <= 0) {
        return Mapping;
    }
    Mapping.TotalSamples = static_cast<std::size_t>(std::llround(Seconds * SampleRate));
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        TVoiceMapping& Voice = Mapping.Voices[s];
        const TSimulationValues& Series = SeriesOf(Run, s);
        if (!TakesPart(Parameters, s) || Series.empty()) {
            continue;
        }
        Voice.Sounds = true;
        double Low = 0;
        double High = 0;
        bool Lived = false;
        for (std::size_t k = 0; k < Series.size(); ++k) {
            const double Population = Series[k];
            // Below one animal the habitat has lost the species; NaN counts as lost too.
            if (!(Population >= 1)) {
                Voice.ExtinctionSample = k;
                break;
            }
            Low = Lived ? std::min(Low, Population) : Population;
            High = Lived ? std::max(High, Population) : Population;
            Lived = true;
        }
        Voice.LogLow = Lived ? zrv_math::Log(Low) : 0;
        Voice.LogHigh = Lived ? zrv_math::Log(High) : 0;
        // A population that hardly changes keeps near the middle of its octave instead of sweeping
        // the whole of it over a change nobody could see in the graph.
        const double LeastSpan = Ln2;
        if (Voice.LogHigh - Voice.LogLow < LeastSpan) {
            const double Centre = (Voice.LogHigh + Voice.LogLow) / 2;
            Voice.LogLow = Centre - LeastSpan / 2;
            Voice.LogHigh = Centre + LeastSpan / 2;
        }
    }
    return Mapping;
}

double VoiceFrequency(const TRunSoundMapping& Mapping, std::size_t Species, double Population) {
    const TVoiceMapping& Voice = Mapping.Voices[Species];
    double Fraction = 0;
    if (Population > 0 && Voice.LogHigh > Voice.LogLow) {
        Fraction =
            std::clamp((zrv_math::Log(Population) - Voice.LogLow) / (Voice.LogHigh - Voice.LogLow), 0.0, 1.0);
    }
    return VoiceLowestHz[Species] * zrv_math::Exp(VoiceOctaves * Fraction * Ln2);
}

double YearAtSoundSample(const TRunSoundMapping& Mapping, std::size_t SoundSample) {
    if (Mapping.TotalSamples == 0) {
        return 0;
    }
    return static_cast<double>(SoundSample) / static_cast<double>(Mapping.TotalSamples) * Mapping.Years;
}

std::optional<double> ExtinctionSecond(const TRunSoundMapping& Mapping, std::size_t Species) {
    const TVoiceMapping& Voice = Mapping.Voices[Species];
    if (!Voice.Sounds || !Voice.ExtinctionSample) {
        return std::nullopt;
    }
    return static_cast<double>(SoundSampleOf(Mapping, *Voice.ExtinctionSample)) / Mapping.SampleRate;
}

TRunSoundGenerator::TRunSoundGenerator(const TModelParameters& Parameters, const TTrajectory& Run,
                                       double Seconds, std::int32_t SampleRate,
                                       std::array<bool, SpeciesCount> Voices)
    : Mapping(MapRunToSound(Parameters, Run, Seconds, SampleRate)) {
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Enabled[s] = Voices[s] && Mapping.Voices[s].Sounds;
        if (Enabled[s]) {
            Series[s] = SeriesOf(Run, s);
        }
    }
}

double TRunSoundGenerator::PopulationAt(std::size_t Species, double Year) const {
    const TSimulationValues& Values = Series[Species];
    const double Index = Year * SamplesPerYear;
    const std::size_t Last = Values.size() - 1;
    if (!(Index > 0)) {
        return Values.front();
    }
    const std::size_t Below = std::min(static_cast<std::size_t>(Index), Last);
    if (Below >= Last) {
        return Values[Last];
    }
    const double Fraction = Index - static_cast<double>(Below);
    return Values[Below] + (Values[Below + 1] - Values[Below]) * Fraction;
}

double TRunSoundGenerator::VoiceSample(std::size_t Species, double Year, std::size_t SoundSample) {
    const TVoiceMapping& Voice = Mapping.Voices[Species];
    const double Rate = Mapping.SampleRate;
    double Frequency = 0;
    double Gain = 1;
    if (Voice.ExtinctionSample) {
        const std::size_t End = SoundSampleOf(Mapping, *Voice.ExtinctionSample);
        if (SoundSample >= End) {
            // The cue: from the voice's lowest pitch an octave down, fading to nothing; then silence.
            const double Into = static_cast<double>(SoundSample - End) / Rate / ExtinctionCueSeconds;
            if (Into >= 1) {
                return 0;
            }
            Frequency = VoiceLowestHz[Species] * zrv_math::Exp(-Into * Ln2);
            Gain = (1 - Into) * (1 - Into);
        }
    }
    if (Frequency == 0) {
        Frequency = VoiceFrequency(Mapping, Species, PopulationAt(Species, Year));
    }
    const double Value = Gain * VoicePeak / HarmonicPeaks()[Species] *
                         HarmonicSum(Species, Sine(Phase[Species]), zrv_math::Cos(Phase[Species]));
    // The phase runs on from sample to sample, whatever the pitch does: no step in the wave.
    Phase[Species] += 2 * Pi * Frequency / Rate;
    if (Phase[Species] >= 2 * Pi) {
        Phase[Species] -= 2 * Pi;
    }
    return Value;
}

std::size_t TRunSoundGenerator::Generate(float* Samples, std::size_t Count) {
    const std::size_t Total = Mapping.TotalSamples;
    const std::size_t Written = std::min(Count, Total - std::min(Position, Total));
    const double Fade = VoiceFadeSeconds * Mapping.SampleRate;
    for (std::size_t i = 0; i < Written; ++i, ++Position) {
        const double Year = YearAtSoundSample(Mapping, Position);
        double Sum = 0;
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (Enabled[s]) {
                Sum += VoiceSample(s, Year, Position);
            }
        }
        // In at the start and out at the end, so the first and the last sample are silent.
        const double Envelope = std::min(
            {1.0, static_cast<double>(Position) / Fade, static_cast<double>(Total - 1 - Position) / Fade});
        Samples[i] = static_cast<float>(Sum * Envelope);
    }
    return Written;
}

std::vector<float> RenderRunSound(const TModelParameters& Parameters, const TTrajectory& Run, double Seconds,
                                  std::int32_t SampleRate, std::array<bool, SpeciesCount> Voices) {
    TRunSoundGenerator Generator(Parameters, Run, Seconds, SampleRate, Voices);
    std::vector<float> Samples(Generator.SoundMapping().TotalSamples);
    Generator.Generate(Samples.data(), Samples.size());
    return Samples;
}
