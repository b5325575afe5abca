// SPDX-License-Identifier: GPL-3.0-or-later
// The sound of a run, measured on the samples it gives: each voice's pitch against the populations,
// the silence after a species dies out, the length and the level.
#include "model/run_sound.h"

#include "common/sample_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Turns population runs into sound and measures the samples against the mapping they should
// follow. Most tests take a sample run, get its pitch mapping from MapRunToSound and its samples
// from RenderRunSound, often with a single voice switched on. The helpers read pitch, amplitude
// and peak back out of the samples, while ExpectedFrequency works out the pitch from the
// population series. The last test drives TRunSoundGenerator block by block and compares the
// result with the sound rendered in one go. The tests share no state but depend on the populations
// in the numbered samples.
constexpr double Pi = 3.14159265358979323846;

// Species counts from 0 and must be below SpeciesCount, since the index is not checked. The braces
// start all voices as false, so exactly one is left on.
std::array<bool, SpeciesCount> OnlyVoice(std::size_t Species) {
    std::array<bool, SpeciesCount> Voices{};
    Voices[Species] = true;
    return Voices;
}

// The mean pitch of a single voice between two seconds, from its upward zero crossings (each voice
// crosses zero upwards once per period), placed between samples by linear interpolation.
double MeasuredFrequency(const std::vector<float>& Samples, std::int32_t Rate, double From, double To) {
    // Samples must not be empty: size() - 1 would wrap around to a huge index. Last stops one
    // short of the end because the loop also reads i + 1.
    const auto First = static_cast<std::size_t>(From * Rate);
    const auto Last = std::min(Samples.size() - 1, static_cast<std::size_t>(To * Rate));
    std::vector<double> Crossings;
    for (std::size_t i = First; i < Last; ++i) {
        if (Samples[i] < 0 && Samples[i + 1] >= 0) {
            // The straight line between the two samples gives the fraction: -0.25 followed by 0.75
            // crosses at -0.25 / -1.0 = 0.25 of a sample after i. Without it, short windows would
            // measure too coarsely.
            Crossings.push_back(static_cast<double>(i) + Samples[i] / (Samples[i] - Samples[i + 1]));
        }
    }
    // A result of 0 stands for no measurable pitch, as in silence, so callers can test for sound
    // with a value above 0.
    if (Crossings.size() < 3) {
        return 0;
    }
    // N crossings enclose N - 1 periods: 11 crossings spread over 1000 samples at 44100 a second
    // give 10 * 44100 / 1000 = 441 Hz.
    return static_cast<double>(Crossings.size() - 1) * Rate / (Crossings.back() - Crossings.front());
}

// The mean of the mapped pitch over the run's samples the same stretch of sound plays.
double ExpectedFrequency(const TRunSoundMapping& Mapping, const TTrajectory& Run, std::size_t Species,
                         double From, double To) {
    const TSimulationValues& Series = SeriesOf(Run, Species);
    // Converts seconds of sound to indices of the population series: the whole run of
    // Mapping.Years is squeezed into Mapping.Seconds.
    const double PerSecond = SamplesPerYear * Mapping.Years / Mapping.Seconds;
    const auto First = static_cast<std::size_t>(std::lround(From * PerSecond));
    const auto Last = static_cast<std::size_t>(std::lround(To * PerSecond));
    double Sum = 0;
    for (std::size_t k = First; k <= Last; ++k) {
        Sum += VoiceFrequency(Mapping, Species, Series[k]);
    }
    // Both ends belong to the sum, hence the + 1; a stretch shorter than one series step still
    // averages one value.
    return Sum / static_cast<double>(Last - First + 1);
}

// The amplitude of one frequency over a stretch of samples (Goertzel's filter).
double Amplitude(const std::vector<float>& Samples, std::int32_t Rate, double Frequency, std::size_t From,
                 std::size_t Count) {
    // The filter resonates at this one frequency, so a single pass with two remembered values
    // replaces a full transform.
    const double Coefficient = 2 * std::cos(2 * Pi * Frequency / Rate);
    double Previous = 0;
    double BeforePrevious = 0;
    for (std::size_t i = From; i < From + Count; ++i) {
        const double Current = Samples[i] + Coefficient * Previous - BeforePrevious;
        BeforePrevious = Previous;
        Previous = Current;
    }
    const double Power =
        Previous * Previous + BeforePrevious * BeforePrevious - Coefficient * Previous * BeforePrevious;
    // A sine of amplitude A gives a root of about A * Count / 2, which the factor 2 / Count
    // undoes: 0.3 over 44100 samples gives 6615, and back to 0.3. The max keeps a Power that
    // rounding pushed just below zero from becoming NaN.
    return 2 * std::sqrt(std::max(0.0, Power)) / static_cast<double>(Count);
}

// Takes the absolute value, so a negative swing counts as much as a positive one. The result is 0
// for pure silence and also for an empty vector.
float Peak(const std::vector<float>& Samples) {
    float Largest = 0;
    for (float Sample : Samples) {
        Largest = std::max(Largest, std::abs(Sample));
    }
    return Largest;
}

} // namespace

TEST(RunSound, PitchRisesOneOctaveLogarithmicallyOverEachVoicesRange) {
    const TSampleRun Sample = RunSample(5);
    const TRunSoundMapping Mapping = MapRunToSound(Sample.Parameters, Sample.Trajectory);
    for (std::size_t s : {std::size_t{0}, std::size_t{1}}) {
        const TSimulationValues& Series = SeriesOf(Sample.Trajectory, s);
        const double Low = *std::min_element(Series.begin(), Series.end());
        const double High = *std::max_element(Series.begin(), Series.end());
        ASSERT_GT(High / Low, 2.0) << "the sample must swing enough to use the whole octave";
        EXPECT_NEAR(VoiceFrequency(Mapping, s, Low), VoiceLowestHz[s], 1e-9);
        EXPECT_NEAR(VoiceFrequency(Mapping, s, High), 2 * VoiceLowestHz[s], 1e-9);
        // Logarithmic: the geometric mean sounds half an octave up (a linear scale would put the
        // arithmetic mean there).
        EXPECT_NEAR(VoiceFrequency(Mapping, s, std::sqrt(Low * High)), std::sqrt(2.0) * VoiceLowestHz[s],
                    1e-9);
        // A population above the run's maximum is held at the top of the octave instead of
        // climbing into the next voice's register.
        EXPECT_DOUBLE_EQ(VoiceFrequency(Mapping, s, High * 10), 2 * VoiceLowestHz[s]);
    }
    // The species left out makes no sound.
    EXPECT_FALSE(Mapping.Voices[2].Sounds);
}

TEST(RunSound, VoicesKeepRegistersApart) {
    // The highest pitch of a voice must stay below the lowest of its neighbour; s + 1 <
    // SpeciesCount keeps the neighbour's index in range.
    for (std::size_t s = 0; s + 1 < SpeciesCount; ++s) {
        EXPECT_LT(VoiceLowestHz[s] * std::exp2(VoiceOctaves), VoiceLowestHz[s + 1]);
    }
}

TEST(RunSound, EachVoiceSoundsAtTheMappedPitch) {
    struct TCase {
        std::int32_t Sample;
        std::size_t Species;
    };
    for (const TCase Case : {TCase{5, 0}, TCase{5, 1}, TCase{7, 0}, TCase{7, 1}, TCase{7, 2}}) {
        const TSampleRun Sample = RunSample(Case.Sample);
        // One voice at a time, because zero crossings of a mix would not give the pitch of any one
        // voice.
        const std::vector<float> Sound = RenderRunSound(Sample.Parameters, Sample.Trajectory, RunSoundSeconds,
                                                        RunSoundSampleRate, OnlyVoice(Case.Species));
        const TRunSoundMapping Mapping = MapRunToSound(Sample.Parameters, Sample.Trajectory);
        // Windows of 0.06 s are short enough to follow a moving pitch, yet must hold at least
        // three crossings of the lowest voice or the measurement returns 0.
        for (double At : {0.5, 3.3, 7.0, 12.25, 19.0}) {
            const double From = At - 0.03;
            const double To = At + 0.03;
            const double Measured = MeasuredFrequency(Sound, RunSoundSampleRate, From, To);
            const double Expected = ExpectedFrequency(Mapping, Sample.Trajectory, Case.Species, From, To);
            // The tolerance is relative, half a percent, so high and low voices are judged alike:
            // 2 Hz at 400 Hz.
            EXPECT_NEAR(Measured, Expected, Expected * 0.005)
                << "sample " << Case.Sample << ", species " << Case.Species + 1 << ", at " << At << " s";
        }
    }
}

TEST(RunSound, EachVoiceHasATimbreOfItsOwn) {
    // Steady populations: every voice holds the middle of its octave.
    TModelParameters Steady;
    Steady.N0 = Steady.P0 = Steady.Q0 = 50;
    Steady.Years = 10;
    const TTrajectory Run = ComputeRun(Steady);
    const TRunSoundMapping Mapping = MapRunToSound(Steady, Run);
    std::array<std::array<double, 2>, SpeciesCount> Overtones{};
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const double Fundamental = VoiceLowestHz[s] * std::sqrt(2.0);
        // Amplitude looks at exactly this frequency and its multiples, so a wrong pitch here would
        // make the overtone figures meaningless.
        ASSERT_NEAR(VoiceFrequency(Mapping, s, 50), Fundamental, 1e-9);
        const std::vector<float> Sound =
            RenderRunSound(Steady, Run, RunSoundSeconds, RunSoundSampleRate, OnlyVoice(s));
        // Measures the second second of the sound, away from the rise out of silence at its start.
        const std::size_t From = RunSoundSampleRate;
        const std::size_t Count = RunSoundSampleRate;
        const double First = Amplitude(Sound, RunSoundSampleRate, Fundamental, From, Count);
        // First is the divisor below; a voice that is nearly silent must stop the test before the
        // ratios blow up.
        ASSERT_GT(First, 0.05);
        for (std::size_t k = 0; k < 2; ++k) {
            // k + 2 picks the second and third harmonics. Dividing by the fundamental leaves the
            // timbre and takes out the loudness.
            Overtones[s][k] =
                Amplitude(Sound, RunSoundSampleRate, Fundamental * (k + 2), From, Count) / First;
        }
    }
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        for (std::size_t t = s + 1; t < SpeciesCount; ++t) {
            // Treats the two overtone ratios as a point in a plane: (0.5, 0.2) and (0.3, 0.1) lie
            // about 0.22 apart, enough for the limit of 0.15.
            const double Apart =
                std::hypot(Overtones[s][0] - Overtones[t][0], Overtones[s][1] - Overtones[t][1]);
            EXPECT_GT(Apart, 0.15) << "species " << s + 1 << " and " << t + 1 << " sound alike";
        }
    }
}

TEST(RunSound, ASpeciesThatDiesOutGlidesDownThenFallsSilent) {
    // Sample 4: the falcons starve, 100·e^(−0.3 t), below one animal after about 15.4 of 26 years.
    const TSampleRun Sample = RunSample(4);
    const TRunSoundMapping Mapping = MapRunToSound(Sample.Parameters, Sample.Trajectory);
    const TSimulationValues& Falcons = Sample.Trajectory.Q;
    const auto Lost = static_cast<std::size_t>(
        std::find_if(Falcons.begin(), Falcons.end(), [](double Q) { return Q < 1; }) - Falcons.begin());
    // find_if gives the end when no value falls below 1, so Lost would equal the size and the
    // checks below would have no moment to compare.
    ASSERT_LT(Lost, Falcons.size());
    EXPECT_NEAR(static_cast<double>(Lost) / SamplesPerYear, std::log(100.0) / 0.3, 0.05);
    ASSERT_TRUE(ExtinctionSecond(Mapping, 2));
    const double Silent = *ExtinctionSecond(Mapping, 2);
    // The 26 is the sample's length in years: a loss at year 15.35 falls at about 0.59 of the
    // sound. A change of that length in sample 4 has to be repeated here.
    EXPECT_NEAR(Silent, static_cast<double>(Lost) / SamplesPerYear / 26 * RunSoundSeconds, 1e-4);
    EXPECT_FALSE(ExtinctionSecond(Mapping, 0));

    const std::vector<float> Falcon = RenderRunSound(Sample.Parameters, Sample.Trajectory, RunSoundSeconds,
                                                     RunSoundSampleRate, OnlyVoice(2));
    const auto CueStart = static_cast<std::size_t>(Silent * RunSoundSampleRate);
    // The cast cuts off the fraction, so + 1 moves the end past the last sample the cue can touch;
    // 100.7 becomes 101.
    const auto CueEnd = static_cast<std::size_t>((Silent + ExtinctionCueSeconds) * RunSoundSampleRate) + 1;
    // Before: the voice at its lowest pitch; the cue below it; after the cue not a sample above 0.
    EXPECT_NEAR(MeasuredFrequency(Falcon, RunSoundSampleRate, Silent - 0.06, Silent), VoiceLowestHz[2],
                VoiceLowestHz[2] * 0.01);
    const double Gliding = MeasuredFrequency(Falcon, RunSoundSampleRate, Silent + 0.05, Silent + 0.15);
    // The two bounds together show a glide: clearly below the voice's lowest pitch, but not yet an
    // octave under it.
    EXPECT_LT(Gliding, VoiceLowestHz[2] * 0.9);
    EXPECT_GT(Gliding, VoiceLowestHz[2] * 0.5);
    const std::vector<float> Cue(Falcon.begin() + static_cast<std::ptrdiff_t>(CueStart),
                                 Falcon.begin() + static_cast<std::ptrdiff_t>(CueEnd));
    EXPECT_GT(Peak(Cue), VoicePeak / 2);
    EXPECT_TRUE(std::all_of(Falcon.begin() + static_cast<std::ptrdiff_t>(CueEnd), Falcon.end(),
                            [](float Sample) { return Sample == 0; }));
    // The mice sing on.
    const std::vector<float> Mice = RenderRunSound(Sample.Parameters, Sample.Trajectory, RunSoundSeconds,
                                                   RunSoundSampleRate, OnlyVoice(0));
    EXPECT_GT(Peak(std::vector<float>(Mice.begin() + static_cast<std::ptrdiff_t>(CueEnd), Mice.end())),
              VoicePeak / 2);
    EXPECT_GT(MeasuredFrequency(Mice, RunSoundSampleRate, Silent + 1, Silent + 1.1), 0);
    // And the snakes, which take no part, are never heard.
    const std::vector<float> Snakes = RenderRunSound(Sample.Parameters, Sample.Trajectory, RunSoundSeconds,
                                                     RunSoundSampleRate, OnlyVoice(1));
    EXPECT_EQ(Peak(Snakes), 0.0F);
}

TEST(RunSound, EveryShippedSampleLastsTwentySecondsBelowFullScaleWithoutClicks) {
    for (std::int32_t Number = 1; Number <= 10; ++Number) {
        const TSampleRun Sample = RunSample(Number);
        const std::vector<float> Sound = RenderRunSound(Sample.Parameters, Sample.Trajectory);
        EXPECT_EQ(Sound.size(), static_cast<std::size_t>(RunSoundSeconds * RunSoundSampleRate)) << Number;
        // Three voices that peak together can add up to three times VoicePeak, so this is the
        // ceiling of the mix.
        EXPECT_LE(Peak(Sound), 3 * VoicePeak) << Number;
        EXPECT_GT(Peak(Sound), VoicePeak / 2) << Number;
        // In from silence and out to it.
        EXPECT_EQ(Sound.front(), 0.0F) << Number;
        EXPECT_EQ(Sound.back(), 0.0F) << Number;
        // No step larger than the steepest slope the voices' highest pitches and harmonics allow:
        // a phase that jumped, or a voice that stopped at once, would make one.
        double Steepest = 0;
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            // A sine of amplitude A and frequency f changes by at most 2 * Pi * f * A / rate per
            // sample. Here f is the top of the octave, 2 * VoiceLowestHz, times 3 for the third
            // harmonic. With A = 0.3, a lowest pitch of 200 Hz and 44100 samples a second, one
            // voice may step by about 0.051.
            Steepest += VoicePeak * 2 * Pi * 2 * VoiceLowestHz[s] * 3 / RunSoundSampleRate;
        }
        float LargestStep = 0;
        for (std::size_t i = 1; i < Sound.size(); ++i) {
            LargestStep = std::max(LargestStep, std::abs(Sound[i] - Sound[i - 1]));
        }
        EXPECT_LT(LargestStep, Steepest) << Number;
    }
    // Another pace and rate: the length follows them.
    const TSampleRun Sample = RunSample(7);
    EXPECT_EQ(RenderRunSound(Sample.Parameters, Sample.Trajectory, 5.0, 8000).size(), 40000U);
}

TEST(RunSound, BlocksOfAnySizeJoinToTheWholeSound) {
    const TSampleRun Sample = RunSample(7);
    const std::vector<float> Whole = RenderRunSound(Sample.Parameters, Sample.Trajectory, 2.0);
    // A block of 1 forces the generator to carry its whole state across every sample; the other
    // sizes put the breaks in different places.
    for (std::size_t Block : {std::size_t{1}, std::size_t{7}, std::size_t{512}, std::size_t{4410}}) {
        TRunSoundGenerator Generator(Sample.Parameters, Sample.Trajectory, 2.0);
        std::vector<float> Joined;
        std::vector<float> Buffer(Block);
        // Generate returns the number of samples written, and 0 ends the loop. The last block may
        // be short, so only Written samples are joined; the rest of Buffer still holds the block
        // before.
        while (std::size_t Written = Generator.Generate(Buffer.data(), Block)) {
            Joined.insert(Joined.end(), Buffer.begin(),
                          Buffer.begin() + static_cast<std::ptrdiff_t>(Written));
        }
        EXPECT_TRUE(Generator.Finished());
        EXPECT_EQ(Generator.Generate(Buffer.data(), Block), 0U);
        // Compares floats for exact equality, so the arithmetic for a sample must not depend on
        // where a block begins.
        EXPECT_EQ(Joined, Whole) << "blocks of " << Block;
    }
}
