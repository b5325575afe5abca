// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a hash of the bits of every value the model's elementary functions give on the seeded
// arguments of tests/common/elementary_arguments.h, one line per function and range: built natively
// and with Emscripten, the two outputs must be the same (elementary_same_bits.sh).
#include "common/elementary_arguments.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace {

using namespace elementary_arguments;

constexpr int ArgumentsPerRange = 500000;

// FNV-1a over the 64 bits of each value. A NaN's sign and payload are no number (WebAssembly leaves
// the sign of a computed NaN open): every NaN counts as one.
struct THash {
    std::uint64_t Value = 0xcbf29ce484222325ULL;
    void Add(double x) {
        const std::uint64_t b = std::isnan(x) ? 0x7ff8000000000000ULL : Bits(x);
        for (int i = 0; i < 64; i += 8) {
            Value = (Value ^ ((b >> i) & 0xff)) * 0x100000001b3ULL;
        }
    }
};

} // namespace

int main() {
    for (const TUnary& f : UnaryFunctions()) {
        std::mt19937_64 Generator(20270104);
        int RangeNumber = 0;
        for (const TRange& r : f.Ranges) {
            THash Hash;
            for (int i = 0; i < ArgumentsPerRange; ++i) {
                Hash.Add(f.Ours(Draw(Generator, r)));
            }
            std::printf("%s range %d: %016" PRIx64 "\n", f.Name, RangeNumber++, Hash.Value);
        }
        THash Special;
        for (const double x : SpecialValues()) {
            Special.Add(f.Ours(x));
        }
        std::printf("%s special values: %016" PRIx64 "\n", f.Name, Special.Value);
    }
    std::mt19937_64 Generator(20270104);
    int RangeNumber = 0;
    for (const TPowRange& r : PowRanges()) {
        THash Hash;
        for (int i = 0; i < ArgumentsPerRange; ++i) {
            const double x = Draw(Generator, r.X);
            Hash.Add(zrv_math::Pow(x, Draw(Generator, r.Y)));
        }
        std::printf("Pow range %d: %016" PRIx64 "\n", RangeNumber++, Hash.Value);
    }
    THash Special;
    for (const double x : SpecialValues()) {
        for (const double y : SpecialValues()) {
            Special.Add(zrv_math::Pow(x, y));
        }
    }
    std::printf("Pow special values: %016" PRIx64 "\n", Special.Value);
    return 0;
}
