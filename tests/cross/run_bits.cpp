// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a hash of the bits of the model's results that go through its elementary functions and
// need no more of the model than compiles for the page as it is: the accurate solution (Odeint's
// Dormand-Prince steps, sized with Pow) and a logarithmic sweep's values (Log and Exp). Built
// natively and with Emscripten, the two outputs must be the same (runs_same_bits.sh).
#include "common/chain_inputs.h"
#include "model/accurate_run.h"
#include "model/sweep.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

struct THash {
    std::uint64_t Value = 0xcbf29ce484222325ULL;
    void Add(double x) {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        for (int i = 0; i < 64; i += 8) {
            Value = (Value ^ ((b >> i) & 0xff)) * 0x100000001b3ULL;
        }
    }
};

} // namespace

int main() {
    TModelParameters TwoSpecies = ChainInputs(1000);
    TwoSpecies.Q0 = 0;
    const struct {
        const char* Name;
        TModelParameters Parameters;
    } Runs[] = {{"chain", ChainInputs(1000)},
                {"top predator dying out", ChainInputs(1000, 0.01)},
                {"two species", TwoSpecies}};
    for (const auto& Run : Runs) {
        TTrajectory t;
        const TAccuracyOutcome Outcome = ComputeAccurateRun(Run.Parameters, t, {});
        THash Hash;
        for (const TSimulationValues* Series : {&t.T, &t.N, &t.P, &t.Q}) {
            for (const double x : *Series) {
                Hash.Add(x);
            }
        }
        std::printf("accurate solution, %s, 1000 years: outcome %d, %zu samples, %016" PRIx64 "\n", Run.Name,
                    static_cast<int>(Outcome), t.N.size(), Hash.Value);
    }
    const TSweepRange Ranges[] = {{0.001, 1000, 1000, true}, {0.2, 0.9, 101, true}, {1e-6, 1e6, 997, true}};
    for (const TSweepRange& Range : Ranges) {
        THash Hash;
        for (const double v : SweepValues(Range)) {
            Hash.Add(v);
        }
        std::printf("sweep values from %g to %g: %016" PRIx64 "\n", Range.From, Range.To, Hash.Value);
    }
    return 0;
}
