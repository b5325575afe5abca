// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop build's numbers for the test that compares them with the page's: a digest of every
// sample of the runs of the ten samples and of 1000 random valid inputs (drawn from a fixed seed),
// and the animation's first random draws. The page computes the same digests (web/src/run_hash.ts).
//   native_dump SAMPLES_FILE
//   native_dump --time SAMPLES_FILE: the benchmark's figures instead, milliseconds of sample 7's run
//   and of a 1000-year run of sample 7's inputs (the best of three).
//   native_dump --read-lesson FILE: each sample of a lesson file as the desktop reads it, its caption
//   and its fourteen input texts on a line, tab-separated.
//   native_dump --write-lesson SAMPLES_FILE CAPTION COMMENT: a lesson of sample 9 as the desktop
//   writes it.
#include "model/lesson_file.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/population_model.h"
#include "model/random_source.h"
#include "model/sample_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Two 32-bit FNV-1a streams over the 32-bit words of T, N, P and Q, the second taking each series'
// words from its end.
std::string Digest(const TTrajectory& Run) {
    std::uint32_t First = 0x811c9dc5u;
    std::uint32_t Second = 0x050c5d1fu;
    for (const TSimulationValues* Series : {&Run.T, &Run.N, &Run.P, &Run.Q}) {
        std::vector<std::uint32_t> Words(Series->size() * 2);
        static_assert(sizeof(double) == 2 * sizeof(std::uint32_t));
        if (!Series->empty()) {
            std::memcpy(Words.data(), Series->data(), Words.size() * sizeof(std::uint32_t));
        }
        for (std::size_t i = 0; i < Words.size(); ++i) {
            First = (First ^ Words[i]) * 0x01000193u;
            Second = (Second ^ Words[Words.size() - 1 - i]) * 0x01000193u;
        }
    }
    char Text[17];
    std::snprintf(Text, sizeof Text, "%08x%08x", First, Second);
    return Text;
}

std::string ParameterLine(const TModelParameters& p) {
    std::string Line;
    for (double Value : {p.N0, p.P0, p.Q0, p.A, p.B, p.C, p.D, p.E, p.F, p.G}) {
        Line += ExactNumberText(Value) + " ";
    }
    return Line + std::to_string(p.Years);
}

// A random input that the check accepts, reduced as Start reduces it; about one in four leaves a
// species out.
TModelParameters RandomInput(std::mt19937& Generator) {
    const auto Uniform = [&Generator](double Low, double High) {
        return std::uniform_real_distribution<double>(Low, High)(Generator);
    };
    for (;;) {
        TModelParameters p;
        p.Name1 = "prey";
        p.Name2 = "predator";
        p.Name3 = "top";
        p.N0 = Uniform(1, 200);
        p.P0 = Uniform(1, 50);
        p.Q0 = Uniform(1, 20);
        p.A = Uniform(0.1, 1);
        p.B = Uniform(0.001, 0.05);
        p.C = Uniform(0.1, 1);
        p.D = Uniform(0.001, 0.02);
        p.E = Uniform(0.005, 0.05);
        p.F = Uniform(0.1, 1);
        p.G = Uniform(0.005, 0.05);
        p.Years = std::uniform_int_distribution<std::int32_t>(5, 8)(Generator);
        switch (std::uniform_int_distribution<int>(0, 7)(Generator)) {
        case 0:
            p.Q0 = 0;
            break;
        case 1:
            p.P0 = 0;
            break;
        default:
            break;
        }
        if (CheckParameters(p)) {
            continue;
        }
        if (const TReduction* Reduction = ReductionFor(p)) {
            ApplyReduction(*Reduction, p);
        }
        return p;
    }
}

double BestMilliseconds(const TModelParameters& Parameters) {
    double Best = 1e300;
    for (int Round = 0; Round < 3; ++Round) {
        const auto Start = std::chrono::steady_clock::now();
        const TTrajectory Run = ComputeRun(Parameters);
        const std::chrono::duration<double, std::milli> Took = std::chrono::steady_clock::now() - Start;
        if (Run.N.empty()) {
            return 0;
        }
        Best = std::min(Best, Took.count());
    }
    return Best;
}

TModelParameters LoadedSample(const TIniReader& File, std::int32_t n) {
    TParameterTexts Texts;
    TModelParameters Loaded;
    LoadSampleValues(File, n, '.', Loaded,
                     [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
    TModelParameters p;
    ReadParameterTexts(Texts, '.', p);
    return p;
}

} // namespace

int main(int Count, char** Arguments) {
    if (Count == 3 && std::string(Arguments[1]) == "--read-lesson") {
        TLesson Lesson;
        if (const auto Failure = ReadLessonFile(Arguments[2], '.', Lesson)) {
            std::printf("refused\t%s\n", Failure->c_str());
            return 0;
        }
        for (const TLessonSample& Sample : Lesson.Samples) {
            TParameterTexts Texts;
            TModelParameters Loaded;
            LoadSampleValues(
                Lesson.File, Sample.Number, '.', Loaded,
                [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
            std::printf("%s", Sample.Caption.c_str());
            for (const std::string& Text : Texts) {
                std::printf("\t%s", Text.c_str());
            }
            std::printf("\n");
        }
        return 0;
    }
    if (Count == 5 && std::string(Arguments[1]) == "--write-lesson") {
        TParameterTexts Texts;
        TModelParameters Loaded;
        LoadSampleValues(
            TIniReader::FromFile(Arguments[2]), 9, '.', Loaded,
            [&Texts](TInputField Field, const std::string& Text) { TextOf(Texts, Field) = Text; });
        TParameterTexts Stored;
        if (LessonInputTexts(Texts, '.', Stored)) {
            return 1;
        }
        std::printf("%s", LessonFileText(Stored, Arguments[3], Arguments[4], "").c_str());
        return 0;
    }
    if (Count == 3 && std::string(Arguments[1]) == "--time") {
        TModelParameters p = LoadedSample(TIniReader::FromFile(Arguments[2]), 7);
        std::printf("sample7 %.1f\n", BestMilliseconds(p));
        p.Years = 1000;
        std::printf("years1000 %.1f\n", BestMilliseconds(p));
        return 0;
    }
    if (Count != 2) {
        std::fprintf(stderr, "usage: native_dump [--time] SAMPLES_FILE\n");
        return 2;
    }
    const TIniReader File = TIniReader::FromFile(Arguments[1]);
    for (std::int32_t n = 1; n <= 10; ++n) {
        TParameterTexts Texts;
        TModelParameters Loaded;
        LoadSampleValues(File, n, '.', Loaded, [&Texts](TInputField Field, const std::string& Text) {
            TextOf(Texts, Field) = Text;
        });
        TModelParameters p;
        ReadParameterTexts(Texts, '.', p);
        if (const auto Failure = CheckParameters(p)) {
            std::fprintf(stderr, "sample %d refused: %s\n", n, Failure->Message.c_str());
            return 1;
        }
        if (const TReduction* Reduction = ReductionFor(p)) {
            ApplyReduction(*Reduction, p);
        }
        std::printf("sample %d %s\n", n, Digest(ComputeRun(p)).c_str());
    }
    std::mt19937 Generator(20270104u);
    for (int i = 0; i < 1000; ++i) {
        const TModelParameters p = RandomInput(Generator);
        std::printf("run %s %s\n", ParameterLine(p).c_str(), Digest(ComputeRun(p)).c_str());
    }
    // The habitat's placements: the draws of the desktop's cells for each species in turn.
    RestartRandom();
    std::printf("draws");
    const std::int32_t Ranges[] = {1196, 625, 1186, 615, 1156, 620, 1206, 630, 1186, 600, 1156, 610};
    for (int i = 0; i < 600; ++i) {
        std::printf(" %d", Random(Ranges[i % 12]));
    }
    std::printf("\n");
    return 0;
}
