// SPDX-License-Identifier: GPL-3.0-or-later
// The ensemble engine against ComputeTrajectory run by run on arbitrary inputs: every summary must
// be the single run's, bit for bit (NaN payloads aside), whatever the doubles (NaN, infinities,
// subnormals, -0.0). Input: a byte for the thread count, then records of ten doubles (N0, P0, Q0,
// a to g), two bytes for the samples (-1 to 510) and one for the years.
#include "model/ensemble.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t RecordSize = 10 * sizeof(double) + 3;

TEnsembleMember MemberFrom(const unsigned char* Record) {
    double v[10];
    std::memcpy(v, Record, sizeof v);
    TEnsembleMember m{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], 0, 0};
    m.Points = Record[sizeof v] + (Record[sizeof v + 1] & 1) * 256 - 1; // -1 … 510
    m.Years = Record[sizeof v + 2];
    return m;
}

// Every bit, except that any NaN equals any NaN: which operand's payload a NaN result carries
// depends on the order the compiler gives the operands of a commutative * or +, even in one run.
bool SameBits(double l, double r) {
    return (std::isnan(l) && std::isnan(r)) || std::memcmp(&l, &r, sizeof l) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    if (Size < 1) {
        return 0;
    }
    std::vector<TEnsembleMember> Members;
    for (std::size_t At = 1; At + RecordSize <= Size && Members.size() < 48; At += RecordSize) {
        Members.push_back(MemberFrom(Data + At));
    }
    TEnsembleControl Control;
    Control.Threads = 1 + Data[0] % 3;
    std::vector<TRunSummary> Summaries;
    if (ComputeEnsemble(Members, Summaries, Control) != TEnsembleOutcome::Complete ||
        Summaries.size() != Members.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < Members.size(); ++i) {
        const TEnsembleMember& m = Members[i];
        TTrajectory Run;
        ComputeTrajectory(m, Run);
        const TRunSummary Expected = SummarizeTrajectory(Run);
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const TSpeciesSummary& e = Expected.Species[k];
            const TSpeciesSummary& a = Summaries[i].Species[k];
            if (!SameBits(e.LateMinimum, a.LateMinimum) || !SameBits(e.LateMaximum, a.LateMaximum) ||
                !SameBits(e.Mean, a.Mean) || !SameBits(e.Final, a.Final)) {
                std::abort();
            }
        }
    }
    return 0;
}
