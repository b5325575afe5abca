// SPDX-License-Identifier: GPL-3.0-or-later
// The chance runs on arbitrary inputs, as the window hands them over once the input check and the
// refusal of too many events have passed: counts are whole, never negative, never back from 0, and
// never above the start plus the events of the run (the prey's count once it is alone excepted,
// which grows without events); a species dies out exactly when its count reaches 0; the same seed
// gives the same runs on any number of threads and computed alone; a run past the limit of events
// is refused instead of going on. Input: a byte for threads and runs, a byte for the years, two
// bytes saying which of the ten inputs are raw doubles (the others are two bytes scaled to a small
// range), the ten inputs (N0, P0, Q0, a to g), then up to eight bytes of the seed.
#include "model/chance_model.h"
#include "model/parameter_input.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

class TReader {
public:
    TReader(const unsigned char* Data, std::size_t Size) : At(Data), Left(Size) {}
    unsigned char Byte() {
        if (Left == 0) {
            return 0;
        }
        --Left;
        return *At++;
    }
    double Raw() {
        unsigned char Bytes[sizeof(double)] = {};
        for (unsigned char& b : Bytes) {
            b = Byte();
        }
        double Value;
        std::memcpy(&Value, Bytes, sizeof Value);
        return Value;
    }
    std::uint64_t Rest() {
        std::uint64_t Value = 0;
        while (Left > 0) {
            Value = Value * 256 + Byte();
        }
        return Value;
    }

private:
    const unsigned char* At;
    std::size_t Left;
};

void Check(bool Holds) {
    if (!Holds) {
        std::abort();
    }
}

bool SameBits(double l, double r) {
    return std::memcmp(&l, &r, sizeof l) == 0;
}

// Every invariant of one run that its inputs alone decide.
void CheckRun(const TModelParameters& p, std::int32_t Stride, const TChanceRunSummary& Run) {
    const std::array<double, SpeciesCount> Start = ChanceStart(p);
    const std::int32_t Points = RunPoints(p.Years);
    Check(Run.Yearly.size() == static_cast<std::size_t>(p.Years) + 1);
    Check(Run.Picture.size() == static_cast<std::size_t>(Points / Stride) + 1);
    Check(Run.Events >= 0 && Run.Events <= ChanceEventLimit);
    const auto Events = static_cast<double>(Run.Events);
    const bool PreyAlone = Start[1] == 0 || Run.ExtinctionTime[1].has_value();
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        Check(SameBits(Run.Yearly[0][s], Start[s]));
        bool Gone = false;
        for (const std::array<double, SpeciesCount>& Year : Run.Yearly) {
            const double Count = Year[s];
            Check(!std::isnan(Count) && Count >= 0);
            Check(!(Count < 0x1p53) || Count == std::floor(Count));
            Check(!Gone || Count == 0);
            if (s != 0 || !PreyAlone) {
                Check(Count <= Start[s] + Events);
            }
            Gone = Gone || Count == 0;
        }
        for (const std::array<float, SpeciesCount>& Sample : Run.Picture) {
            Check(!std::isnan(Sample[s]) && Sample[s] >= 0);
        }
        // The last animal's death is the extinction, and nothing else is.
        const double Final = Run.Yearly.back()[s];
        if (const std::optional<double>& Time = Run.ExtinctionTime[s]) {
            Check(Start[s] > 0 && Final == 0 && *Time > 0 && *Time <= p.Years);
        } else {
            Check(Start[s] == 0 || Final > 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    TReader In(Data, Size);
    const unsigned char Shape = In.Byte();
    const unsigned Threads = 1 + (Shape & 3);
    const std::int32_t Runs = 1 + (Shape >> 2) % 6;
    TModelParameters p;
    p.Years = 5 + In.Byte() % 26;
    const unsigned RawFields = In.Byte() | In.Byte() << 8;
    double* Fields[] = {&p.N0, &p.P0, &p.Q0, &p.A, &p.B, &p.C, &p.D, &p.E, &p.F, &p.G};
    for (std::size_t i = 0; i < 10; ++i) {
        if ((RawFields >> i) & 1) {
            *Fields[i] = In.Raw();
        } else {
            const unsigned Scaled = In.Byte() | In.Byte() << 8;
            // Populations up to 655, rates up to 16.
            *Fields[i] = i < 3 ? Scaled / 100.0 : Scaled / 4096.0;
        }
    }
    const std::uint64_t Seed = In.Rest();

    // What the window refuses never reaches the runs.
    if (CheckParameters(p)) {
        return 0;
    }
    if (CheckChanceInputs(p)) {
        return 0;
    }
    TChanceRequest Request;
    Request.Parameters = p;
    Request.Seed = Seed;
    Request.Runs = Runs;
    Request.PictureStride = 1 + static_cast<std::int32_t>(Seed % 97);
    TChanceControl Control;
    Control.Threads = Threads;
    std::int32_t LastDone = -1;
    Control.Progress = [&](std::int32_t Done, std::int32_t Total) {
        Check(Total == Runs && Done >= 0 && Done <= Total);
        LastDone = Done;
    };
    std::vector<TChanceRunSummary> Results;
    const TChanceOutcome Outcome = ComputeChanceRuns(Request, Results, Control);
    if (Outcome == TChanceOutcome::TooManyEvents) {
        return 0;
    }
    Check(Outcome == TChanceOutcome::Complete && LastDone == Runs);
    Check(Results.size() == static_cast<std::size_t>(Runs));
    std::int64_t AllEvents = 0;
    for (const TChanceRunSummary& Run : Results) {
        CheckRun(p, Request.PictureStride, Run);
        AllEvents += Run.Events;
    }

    // The same runs again, one at a time with every sample, when that stays quick.
    if (AllEvents > 2'000'000) {
        return 0;
    }
    for (std::int32_t k = 0; k < Runs; ++k) {
        const TChanceRunSummary& Kept = Results[static_cast<std::size_t>(k)];
        std::int64_t Events = -1;
        const std::optional<TTrajectory> Alone = ComputeChanceRun(p, Seed, k, &Events);
        Check(Alone.has_value() && Events == Kept.Events);
        Check(Alone->N.size() == static_cast<std::size_t>(RunPoints(p.Years)) + 1);
        for (std::size_t y = 0; y < Kept.Yearly.size(); ++y) {
            const std::size_t i = y * SamplesPerYear;
            Check(SameBits(Alone->N[i], Kept.Yearly[y][0]) && SameBits(Alone->P[i], Kept.Yearly[y][1]) &&
                  SameBits(Alone->Q[i], Kept.Yearly[y][2]));
        }
        for (std::size_t j = 0; j < Kept.Picture.size(); ++j) {
            const std::size_t i = j * static_cast<std::size_t>(Request.PictureStride);
            Check(static_cast<float>(Alone->N[i]) == Kept.Picture[j][0] &&
                  static_cast<float>(Alone->P[i]) == Kept.Picture[j][1] &&
                  static_cast<float>(Alone->Q[i]) == Kept.Picture[j][2]);
        }
    }

    // What the window reads of them.
    const std::array<TExtinctionStatistics, SpeciesCount> Statistics = ExtinctionStatistics(p, Results);
    for (const TExtinctionStatistics& Species : Statistics) {
        double Before = 0;
        for (double Fraction : Species.FractionByYear) {
            Check(Fraction >= Before && Fraction <= 1);
            Before = Fraction;
        }
        Check(!Species.MeanTime || (*Species.MeanTime > 0 && *Species.MeanTime <= p.Years));
    }
    const std::array<double, SpeciesCount> Start = ChanceStart(p);
    Check(ExtinctionLine(p, Statistics, ',').empty() == (Start[0] == 0 && Start[1] == 0 && Start[2] == 0));
    const std::string Csv = ChanceRunsAsCsv(Request, Results, Seed % 2 == 0);
    std::size_t Lines = 0;
    for (char Character : Csv) {
        Lines += Character == '\n';
    }
    Check(Lines == static_cast<std::size_t>(p.Years) + 6);
    return 0;
}
