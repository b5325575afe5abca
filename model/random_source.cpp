// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_source.h"

#include <random>

namespace {

constexpr std::uint32_t FixedSeed = 20261222u;

std::mt19937& Generator() {
    static std::mt19937 Instance(FixedSeed);
    return Instance;
}

} // namespace

std::int32_t Random(std::int32_t Range) {
    // Rejection keeps every value equally likely; a plain modulo would favour the small ones.
    const std::uint32_t Span = static_cast<std::uint32_t>(Range);
    const std::uint32_t Limit = (0xFFFFFFFFu / Span) * Span;
    std::uint32_t Draw;
    do {
        Draw = Generator()();
    } while (Draw >= Limit);
    return static_cast<std::int32_t>(Draw % Span);
}

void RestartRandom() {
    Generator().seed(FixedSeed);
}
