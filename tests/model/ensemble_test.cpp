// SPDX-License-Identifier: GPL-3.0-or-later
// The ensemble engine against ComputeTrajectory run by run, bit for bit, for summaries and for samples
// at given indices, and its threads: the same result on any number of them, progress that ends at the
// total, and a cancel that leaves none behind.
#include "common/live_threads.h"
#include "model/ensemble.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>
#include <sched.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

// Every bit, except that all NaNs read alike: which operand's payload a NaN result carries depends
// on the order the compiler gives the operands of a commutative * or +, even within one run.
std::uint64_t Bits(double Value) {
    if (std::isnan(Value)) {
        return 0x7ff8000000000000u;
    }
    std::uint64_t Result;
    std::memcpy(&Result, &Value, sizeof Result);
    return Result;
}

double InitialPopulationOf(const TEnsembleMember& m, std::size_t Species) {
    const double Initial[SpeciesCount] = {m.N0, m.P0, m.Q0};
    return Initial[Species];
}

TRunSummary ReferenceSummary(const TEnsembleMember& m) {
    TTrajectory Run;
    ComputeTrajectory(m, Run);
    return SummarizeTrajectory(Run);
}

void ExpectSameBits(const TRunSummary& Expected, const TRunSummary& Actual, std::size_t Run) {
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TSpeciesSummary& e = Expected.Species[k];
        const TSpeciesSummary& a = Actual.Species[k];
        EXPECT_EQ(Bits(e.LateMinimum), Bits(a.LateMinimum)) << "run " << Run << " species " << k;
        EXPECT_EQ(Bits(e.LateMaximum), Bits(a.LateMaximum)) << "run " << Run << " species " << k;
        EXPECT_EQ(Bits(e.Mean), Bits(a.Mean)) << "run " << Run << " species " << k;
        EXPECT_EQ(Bits(e.Final), Bits(a.Final)) << "run " << Run << " species " << k;
    }
}

// Runs of every kind side by side: ordinary cycles, extinctions, steps so large that a population
// is clamped at 0, overflow to infinity and on to NaN, -0.0 and absent species, periods of many lengths.
std::vector<TEnsembleMember> MixedMembers(std::size_t Count, std::uint32_t Seed) {
    std::mt19937 Random(Seed);
    const auto Uniform = [&](double Low, double High) {
        return std::uniform_real_distribution<double>(Low, High)(Random);
    };
    std::vector<TEnsembleMember> Members;
    for (std::size_t i = 0; i < Count; ++i) {
        TEnsembleMember m;
        m.N0 = Uniform(0, 100);
        m.P0 = Uniform(0, 20);
        m.Q0 = Uniform(0, 10);
        m.A = Uniform(0, 1.5);
        m.B = Uniform(0, 0.2);
        m.C = Uniform(0, 1);
        m.D = Uniform(0, 0.05);
        m.E = Uniform(0, 0.2);
        m.F = Uniform(0, 1);
        m.G = Uniform(0, 0.1);
        m.Years = std::uniform_int_distribution<std::int32_t>(1, 8)(Random);
        m.Points = std::uniform_int_distribution<std::int32_t>(0, 120)(Random);
        switch (i % 6) {
        case 1: // the top predator starves
            m.F = Uniform(2, 5);
            break;
        case 2: // few samples per year: large steps overshoot below 0
            m.B = Uniform(5, 50);
            m.E = Uniform(5, 50);
            m.Points = std::uniform_int_distribution<std::int32_t>(1, 6)(Random);
            m.Years = 50;
            break;
        case 3:
            if (i % 12 == 3) { // growth past the range of a double, then inf - inf
                m.N0 = 1e300;
                m.P0 = 1e300;
                m.A = 1e10;
                m.D = 1e10;
            } else { // finite samples whose sum overflows
                m.N0 = 1.7e308;
                m.A = m.B = m.D = 0;
                m.Points = std::max(m.Points, 2);
            }
            break;
        case 4: // absent species and a negative zero
            m.P0 = (i % 12 == 4) ? -0.0 : 0.0;
            m.Q0 = -0.0;
            break;
        case 5: // a NaN from the start in one lane
            if (i % 30 == 5)
                m.A = std::numeric_limits<double>::quiet_NaN();
            break;
        default:
            break;
        }
        Members.push_back(m);
    }
    return Members;
}

// The samples ComputeTrajectory gives member m at Indices, in their order.
std::vector<std::array<double, SpeciesCount>> ReferenceSamples(const TEnsembleMember& m,
                                                               const std::vector<std::int32_t>& Indices) {
    TTrajectory Run;
    ComputeTrajectory(m, Run);
    std::vector<std::array<double, SpeciesCount>> Result;
    for (const std::int32_t i : Indices) {
        const auto At = static_cast<std::size_t>(i);
        Result.push_back({Run.N.at(At), Run.P.at(At), Run.Q.at(At)});
    }
    return Result;
}

void ExpectSameSamples(const std::vector<TEnsembleMember>& Members, const std::vector<std::int32_t>& Indices,
                       const std::vector<std::array<double, SpeciesCount>>& Samples) {
    ASSERT_EQ(Samples.size(), Members.size() * Indices.size());
    for (std::size_t m = 0; m < Members.size(); ++m) {
        const auto Expected = ReferenceSamples(Members[m], Indices);
        for (std::size_t k = 0; k < Indices.size(); ++k) {
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                ASSERT_EQ(Bits(Expected[k][s]), Bits(Samples[m * Indices.size() + k][s]))
                    << "run " << m << " index " << Indices[k] << " species " << s;
            }
        }
    }
}

// The mixed runs with at least Shortest samples, so that every index up to it lies in each of them;
// the runs that had fewer end exactly there.
std::vector<TEnsembleMember> MembersOfAtLeast(std::int32_t Shortest, std::size_t Count, std::uint32_t Seed) {
    std::vector<TEnsembleMember> Members = MixedMembers(Count, Seed);
    for (TEnsembleMember& m : Members) {
        m.Points = std::max(m.Points, Shortest);
    }
    return Members;
}

struct TSampleCase {
    const char* What;
    std::vector<std::int32_t> Indices;
};

TEST(Ensemble, SummariesEqualThoseOfSingleRunsBitForBit) {
    const std::vector<TEnsembleMember> Members = MixedMembers(600, 20261222);
    std::vector<TRunSummary> Summaries;
    ASSERT_EQ(ComputeEnsemble(Members, Summaries), TEnsembleOutcome::Complete);
    ASSERT_EQ(Summaries.size(), Members.size());
    bool SawNaN = false, SawInfinity = false, SawZero = false, SawFinite = false;
    for (std::size_t i = 0; i < Members.size(); ++i) {
        ExpectSameBits(ReferenceSummary(Members[i]), Summaries[i], i);
        for (const TSpeciesSummary& s : Summaries[i].Species) {
            SawNaN = SawNaN || std::isnan(s.Final);
            SawInfinity = SawInfinity || std::isinf(s.Mean);
            SawZero = SawZero || (s.Final == 0 && s.LateMaximum > 0);
            SawFinite = SawFinite || (std::isfinite(s.Final) && s.Final > 0);
        }
    }
    // The mix really holds the hard cases.
    EXPECT_TRUE(SawNaN);
    EXPECT_TRUE(SawInfinity);
    EXPECT_TRUE(SawZero);
    EXPECT_TRUE(SawFinite);
}

// Every instruction set the machine offers, not only the best one, since another machine picks another.
TEST(Ensemble, EveryInstructionSetGivesTheSameBits) {
    const std::vector<TEnsembleMember> Members = MixedMembers(120, 99);
    std::vector<TRunSummary> Expected(Members.size());
    for (std::size_t i = 0; i < Members.size(); ++i) {
        Expected[i] = ReferenceSummary(Members[i]);
    }
    const std::vector<TEnsembleMember> SampledMembers = MembersOfAtLeast(9, 70, 98);
    const std::vector<std::int32_t> SampleIndices = {9, 0, 4, 4};
    std::vector<std::string> Names;
    for (const std::int64_t Target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(Target);
        Names.emplace_back(EnsembleTargetName());
        EXPECT_EQ(Names.back(), hwy::TargetName(Target));
        std::vector<TRunSummary> Summaries;
        ASSERT_EQ(ComputeEnsemble(Members, Summaries), TEnsembleOutcome::Complete);
        for (std::size_t i = 0; i < Members.size(); ++i) {
            ExpectSameBits(Expected[i], Summaries[i], i);
        }
        std::vector<std::array<double, SpeciesCount>> Samples;
        ASSERT_EQ(ComputeEnsembleSamples(SampledMembers, SampleIndices, Samples), TEnsembleOutcome::Complete);
        ExpectSameSamples(SampledMembers, SampleIndices, Samples);
    }
    hwy::SetSupportedTargetsForTest(0);
    EXPECT_GE(Names.size(), 2u); // at least SSE2 and the emulated 128-bit lanes on x86-64
}

TEST(Ensemble, WholeRunsOfASampleMatchComputeRun) {
    TModelParameters p;
    p.N0 = 100;
    p.P0 = 10;
    p.Q0 = 2;
    p.A = 1;
    p.B = 0.1;
    p.C = 0.5;
    p.D = 0.02;
    p.E = 0.1;
    p.F = 0.3;
    p.Years = 6;
    std::vector<TEnsembleMember> Members;
    for (int i = 0; i < 11; ++i) {
        p.G = 0.01 + 0.004 * i;
        Members.push_back(MemberOf(p));
    }
    std::vector<TRunSummary> Summaries;
    ASSERT_EQ(ComputeEnsemble(Members, Summaries), TEnsembleOutcome::Complete);
    for (std::size_t i = 0; i < Members.size(); ++i) {
        p.G = Members[i].G;
        ExpectSameBits(SummarizeTrajectory(ComputeRun(p)), Summaries[i], i);
    }
}

TEST(EnsembleSamples, EqualThoseOfSingleRunsBitForBit) {
    const std::int32_t Shortest = 7;
    const std::vector<TEnsembleMember> Members = MembersOfAtLeast(Shortest, 300, 424242);
    const TSampleCase Cases[] = {
        {"none", {}},
        {"the initial sample", {0}},
        {"the last sample of the shortest runs", {Shortest}},
        {"ascending", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"descending", {7, 6, 5, 4, 3, 2, 1, 0}},
        {"unsorted with repeats", {5, 0, 5, 7, 1, 3, 3, 0}},
        {"one repeated", {2, 2, 2}},
    };
    for (const TSampleCase& c : Cases) {
        SCOPED_TRACE(c.What);
        std::vector<std::array<double, SpeciesCount>> Samples;
        ASSERT_EQ(ComputeEnsembleSamples(Members, c.Indices, Samples), TEnsembleOutcome::Complete);
        ExpectSameSamples(Members, c.Indices, Samples);
    }
    // The mix still holds the hard cases at the samples asked for.
    std::vector<std::array<double, SpeciesCount>> Samples;
    ASSERT_EQ(ComputeEnsembleSamples(Members, {Shortest}, Samples), TEnsembleOutcome::Complete);
    bool SawNaN = false, SawClampedZero = false, SawFinite = false;
    for (std::size_t m = 0; m < Members.size(); ++m) {
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            const double v = Samples[m][s];
            SawNaN = SawNaN || std::isnan(v);
            SawClampedZero = SawClampedZero || (v == 0 && InitialPopulationOf(Members[m], s) > 0);
            SawFinite = SawFinite || (std::isfinite(v) && v > 0);
        }
    }
    EXPECT_TRUE(SawNaN);
    EXPECT_TRUE(SawClampedZero);
    EXPECT_TRUE(SawFinite);
}

// A sample's whole run, with each member's last sample and the samples of whole years.
TEST(EnsembleSamples, WholeRunsOfEqualLengthToTheirLastSample) {
    TModelParameters p;
    p.N0 = 100;
    p.P0 = 10;
    p.Q0 = 2;
    p.A = 1;
    p.B = 0.1;
    p.C = 0.5;
    p.D = 0.02;
    p.E = 0.1;
    p.F = 0.3;
    p.Years = 3;
    std::vector<TEnsembleMember> Members;
    for (int i = 0; i < 37; ++i) {
        p.G = 0.01 + 0.001 * i;
        Members.push_back(MemberOf(p));
    }
    const std::vector<std::int32_t> Indices = {3 * SamplesPerYear, SamplesPerYear, 0, 2 * SamplesPerYear,
                                               3 * SamplesPerYear - 1};
    std::vector<std::array<double, SpeciesCount>> Samples;
    ASSERT_EQ(ComputeEnsembleSamples(Members, Indices, Samples), TEnsembleOutcome::Complete);
    ExpectSameSamples(Members, Indices, Samples);
}

TEST(EnsembleSamples, AnIndexOutsideAnyRunIsRefusedBeforeAnyWork) {
    std::vector<TEnsembleMember> Members = MembersOfAtLeast(30, 40, 5);
    Members[17].Points = 12; // the shortest run bounds the indices of all
    TEnsembleMember Empty = Members[3];
    Empty.Points = 0;
    TEnsembleMember Negative = Members[4];
    Negative.Points = -5;
    const struct {
        const char* What;
        std::vector<TEnsembleMember> Members;
        std::vector<std::int32_t> Indices;
    } Cases[] = {
        {"negative", Members, {0, -1}},
        {"one past the shortest run", Members, {13}},
        {"past the shortest among valid ones", Members, {0, 12, 13, 5}},
        {"far past", Members, {std::numeric_limits<std::int32_t>::max()}},
        {"a run of no samples after its initial one", {Members[0], Empty}, {1}},
        {"a run of negative length", {Negative, Members[0]}, {0, 1}},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.What);
        std::vector<std::array<double, SpeciesCount>> Samples(2, {1, 2, 3});
        bool Reported = false;
        TEnsembleControl Control;
        Control.Progress = [&](std::int64_t, std::int64_t) { Reported = true; };
        EXPECT_THROW(ComputeEnsembleSamples(c.Members, c.Indices, Samples, Control), std::invalid_argument);
        EXPECT_FALSE(Reported);
        ASSERT_EQ(Samples.size(), 2u);
        EXPECT_EQ(Samples[0][2], 3);
    }
    // The bounds themselves are inside.
    std::vector<std::array<double, SpeciesCount>> Samples;
    EXPECT_EQ(ComputeEnsembleSamples(Members, {12, 0}, Samples), TEnsembleOutcome::Complete);
    EXPECT_EQ(ComputeEnsembleSamples({Empty, Negative}, {0, 0}, Samples), TEnsembleOutcome::Complete);
    ExpectSameSamples({Empty, Negative}, {0, 0}, Samples);
}

// Runs far too long to hold as trajectories: the engine keeps only the samples asked for and stops
// at the last of them, so this is quick and small; a whole trajectory would need gigabytes.
TEST(EnsembleSamples, RunsStopAtTheLastSampleAskedFor) {
    std::vector<TEnsembleMember> Members = MixedMembers(50, 77);
    for (TEnsembleMember& m : Members) {
        m.Years = 8000000;
        m.Points = RunPoints(m.Years);
    }
    const std::vector<std::int32_t> Indices = {4, 1};
    std::vector<std::array<double, SpeciesCount>> Samples;
    ASSERT_EQ(ComputeEnsembleSamples(Members, Indices, Samples), TEnsembleOutcome::Complete);
    for (std::size_t i = 0; i < Members.size(); ++i) {
        const TEnsembleMember& m = Members[i];
        TTrajectory Run;
        TTrajectoryInProgress State = BeginTrajectory(m, Run);
        ContinueTrajectory(State, 4, Run);
        for (std::size_t k = 0; k < Indices.size(); ++k) {
            const auto At = static_cast<std::size_t>(Indices[k]);
            const double Expected[] = {Run.N.at(At), Run.P.at(At), Run.Q.at(At)};
            for (std::size_t s = 0; s < SpeciesCount; ++s) {
                EXPECT_EQ(Bits(Expected[s]), Bits(Samples[i * Indices.size() + k][s])) << "run " << i;
            }
        }
    }
}

TEST(Ensemble, ReferenceSummaryOfAShortSeries) {
    TTrajectory Run;
    Run.T = {0, 1, 2, 3, 4};
    Run.N = {4, 1, 3, 2, 5};
    Run.P = {0, 0, std::nan(""), 1, 1};
    Run.Q = {1, 1, 1, 1, -0.0};
    const TRunSummary s = SummarizeTrajectory(Run);
    EXPECT_EQ(s.Species[0].LateMinimum, 2); // samples 2, 3, 4
    EXPECT_EQ(s.Species[0].LateMaximum, 5);
    EXPECT_EQ(s.Species[0].Mean, 3);
    EXPECT_EQ(s.Species[0].Final, 5);
    EXPECT_TRUE(std::isnan(s.Species[1].LateMinimum));
    EXPECT_TRUE(std::isnan(s.Species[1].LateMaximum));
    EXPECT_TRUE(std::signbit(s.Species[2].Final));
    EXPECT_TRUE(std::signbit(s.Species[2].LateMinimum)); // -0.0 is below 1
    EXPECT_EQ(s.Species[2].LateMaximum, 1);
}

// The thread counts from 1 to 24 also give every width of batch: a set of few runs per thread goes in
// narrower batches, whatever the lanes of the machine.
std::vector<unsigned> ManyThreadCounts() {
    std::vector<unsigned> Counts = {0u, 64u};
    for (unsigned t = 1; t <= 24; ++t) {
        Counts.push_back(t);
    }
    return Counts;
}

TEST(EnsembleThreads, AnyNumberOfThreadsGivesTheSameBits) {
    const std::vector<TEnsembleMember> Members = MixedMembers(150, 7);
    std::vector<TRunSummary> Expected, Summaries;
    for (const TEnsembleMember& m : Members) {
        Expected.push_back(ReferenceSummary(m));
    }
    TEnsembleControl Control;
    for (unsigned Threads : ManyThreadCounts()) {
        SCOPED_TRACE(Threads);
        Control.Threads = Threads;
        ASSERT_EQ(ComputeEnsemble(Members, Summaries, Control), TEnsembleOutcome::Complete);
        for (std::size_t i = 0; i < Members.size(); ++i) {
            ExpectSameBits(Expected[i], Summaries[i], i);
        }
    }
    std::vector<TRunSummary> None;
    EXPECT_EQ(ComputeEnsemble({}, None), TEnsembleOutcome::Complete);
    EXPECT_TRUE(None.empty());

    const std::vector<TEnsembleMember> Sampled = MembersOfAtLeast(20, 150, 8);
    const std::vector<std::int32_t> Indices = {20, 3, 11, 3};
    std::vector<std::array<double, SpeciesCount>> Samples;
    for (unsigned Threads : ManyThreadCounts()) {
        SCOPED_TRACE(Threads);
        Control.Threads = Threads;
        ASSERT_EQ(ComputeEnsembleSamples(Sampled, Indices, Samples, Control), TEnsembleOutcome::Complete);
        ExpectSameSamples(Sampled, Indices, Samples);
    }
    std::vector<std::array<double, SpeciesCount>> NoSamples(3);
    EXPECT_EQ(ComputeEnsembleSamples({}, {0, 5}, NoSamples), TEnsembleOutcome::Complete);
    EXPECT_TRUE(NoSamples.empty());
}

TEST(EnsembleThreads, ProgressRisesToTheTotal) {
    std::vector<TEnsembleMember> Members = MixedMembers(64, 3);
    for (TEnsembleMember& m : Members) {
        m.Points = 2000;
    }
    std::vector<std::int64_t> Seen;
    std::int64_t Total = -1;
    TEnsembleControl Control;
    Control.Progress = [&](std::int64_t Done, std::int64_t All) {
        Seen.push_back(Done);
        Total = All;
    };
    std::vector<TRunSummary> Summaries;
    ASSERT_EQ(ComputeEnsemble(Members, Summaries, Control), TEnsembleOutcome::Complete);
    EXPECT_EQ(Total, 64 * 2000 * std::int64_t{SubStepsPerSample});
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back(), Total);
    EXPECT_TRUE(std::is_sorted(Seen.begin(), Seen.end()));

    // Samples count the steps up to the last one asked for, where the runs stop.
    Seen.clear();
    std::vector<std::array<double, SpeciesCount>> Samples;
    ASSERT_EQ(ComputeEnsembleSamples(Members, {1500, 20}, Samples, Control), TEnsembleOutcome::Complete);
    EXPECT_EQ(Total, 64 * 1500 * std::int64_t{SubStepsPerSample});
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back(), Total);
    EXPECT_TRUE(std::is_sorted(Seen.begin(), Seen.end()));
}

TEST(EnsembleThreads, CancelAtRandomMomentsStopsSoonAndLeavesNoThread) {
    std::vector<TEnsembleMember> Members = MixedMembers(400, 11);
    for (TEnsembleMember& m : Members) {
        m.Points = 24000;
        m.Years = 100;
    }
    const std::size_t ThreadsBefore = SettledLiveThreads();
    std::mt19937 Random(5);
    for (int Round = 0; Round < 12; ++Round) {
        std::atomic<bool> Cancel{false};
        const auto Delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(Random));
        std::thread Canceller([&] {
            std::this_thread::sleep_for(Delay);
            Cancel = true;
        });
        TEnsembleControl Control;
        Control.Cancel = &Cancel;
        std::vector<TRunSummary> Summaries;
        // The whole set takes many seconds; a cancelled one says so.
        EXPECT_EQ(ComputeEnsemble(Members, Summaries, Control), TEnsembleOutcome::Cancelled);
        Canceller.join();
        EXPECT_EQ(WaitForLiveThreads(ThreadsBefore), ThreadsBefore);
    }
}

// A thread starter that lets StartsLeft threads start and refuses the rest, as the system refuses
// a thread: with std::system_error.
std::atomic<int> StartsLeft{0};
std::atomic<int> Started{0};

std::thread StartOrRefuse(std::function<void()> Work) {
    if (StartsLeft.fetch_sub(1) <= 0) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "no thread for you");
    }
    ++Started;
    return std::thread(std::move(Work));
}

// Puts the refusing starter in place for one test and the standard one back after it.
class EnsembleThreadStart : public ::testing::Test {
protected:
    void SetUp() override { Before = SetEnsembleWorkerStarter(&StartOrRefuse); }
    void TearDown() override { SetEnsembleWorkerStarter(Before); }
    static void Allow(int Starts) {
        StartsLeft = Starts;
        Started = 0;
    }
    TEnsembleWorkerStarter Before = nullptr;
};

// Runs so long that the call returns soon only by stopping the workers that started.
std::vector<TEnsembleMember> EndlessMembers(std::size_t Count) {
    std::vector<TEnsembleMember> Members = MixedMembers(Count, 13);
    for (TEnsembleMember& m : Members) {
        m.Years = 8000000;
        m.Points = RunPoints(m.Years);
    }
    return Members;
}

// Sets Cancel if the call it watches has not returned within a limit far beyond any honest return,
// so that an engine that waits for its workers' runs fails the test instead of hanging it.
class TWatchdog {
public:
    explicit TWatchdog(std::atomic<bool>& Cancel)
        : Thread([this, &Cancel] {
              std::unique_lock<std::mutex> Guard(Lock);
              if (!Woken.wait_for(Guard, std::chrono::seconds(20), [this] { return Done; })) {
                  Fired = true;
                  Cancel = true;
              }
          }) {}
    // Ends the watch; true when the limit was reached.
    bool Stop() {
        {
            const std::lock_guard<std::mutex> Guard(Lock);
            Done = true;
        }
        Woken.notify_one();
        Thread.join();
        return Fired;
    }

private:
    std::mutex Lock;
    std::condition_variable Woken;
    bool Done = false;
    bool Fired = false;
    std::thread Thread;
};

// Untold, the engine starts a worker for each core the process may use, not for each core of the
// machine: under taskset or a container's cpuset more would only take turns.
TEST_F(EnsembleThreadStart, UntoldItStartsAWorkerForEachCoreTheProcessMayUse) {
    cpu_set_t Before;
    ASSERT_EQ(sched_getaffinity(0, sizeof Before, &Before), 0);
    std::vector<int> Cores;
    for (int Cpu = 0; Cpu < CPU_SETSIZE && Cores.size() < 2; ++Cpu) {
        if (CPU_ISSET(Cpu, &Before)) {
            Cores.push_back(Cpu);
        }
    }
    cpu_set_t Narrowed;
    CPU_ZERO(&Narrowed);
    for (int Cpu : Cores) {
        CPU_SET(Cpu, &Narrowed);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof Narrowed, &Narrowed), 0);
    Allow(1000);
    std::vector<TRunSummary> Summaries;
    const TEnsembleOutcome Outcome =
        ComputeEnsemble(MixedMembers(16 * EnsembleRunsPerBatch(), 5), Summaries, {});
    ASSERT_EQ(sched_setaffinity(0, sizeof Before, &Before), 0);
    EXPECT_EQ(Outcome, TEnsembleOutcome::Complete);
    EXPECT_EQ(Started, static_cast<int>(Cores.size()));
}

TEST_F(EnsembleThreadStart, ARefusedThreadIsReportedAndTheStartedOnesAreJoined) {
    const std::vector<TEnsembleMember> Members = EndlessMembers(16 * EnsembleRunsPerBatch());
    const std::size_t ThreadsBefore = SettledLiveThreads();
    for (const bool Samples : {false, true}) {
        for (const int Allowed : {0, 1, 5}) {
            SCOPED_TRACE(testing::Message()
                         << (Samples ? "samples, " : "summaries, ") << Allowed << " started");
            std::atomic<bool> Cancel{false};
            TEnsembleControl Control;
            Control.Threads = 8;
            Control.Cancel = &Cancel;
            bool Reported = false;
            Control.Progress = [&](std::int64_t, std::int64_t) { Reported = true; };
            Allow(Allowed);
            TWatchdog Watchdog(Cancel);
            std::vector<TRunSummary> Summaries;
            std::vector<std::array<double, SpeciesCount>> Taken;
            const TEnsembleOutcome Outcome =
                Samples ? ComputeEnsembleSamples(Members, {0, 1000000}, Taken, Control)
                        : ComputeEnsemble(Members, Summaries, Control);
            EXPECT_FALSE(Watchdog.Stop()) << "the started workers ran on";
            EXPECT_EQ(Outcome, TEnsembleOutcome::ThreadStartFailed);
            EXPECT_EQ(Started, Allowed);
            EXPECT_EQ(WaitForLiveThreads(ThreadsBefore), ThreadsBefore);
            // A failed start is not a finished run: the progress never claims the total.
            EXPECT_FALSE(Reported);
        }
    }
}

TEST_F(EnsembleThreadStart, EveryWorkerGoesThroughTheStarter) {
    const std::vector<TEnsembleMember> Members = MixedMembers(8 * EnsembleRunsPerBatch(), 21);
    TEnsembleControl Control;
    Control.Threads = 8;
    Allow(8);
    std::vector<TRunSummary> Summaries;
    ASSERT_EQ(ComputeEnsemble(Members, Summaries, Control), TEnsembleOutcome::Complete);
    EXPECT_EQ(Started, 8);
    for (std::size_t i = 0; i < Members.size(); ++i) {
        ExpectSameBits(ReferenceSummary(Members[i]), Summaries[i], i);
    }
}

} // namespace
