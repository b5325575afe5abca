// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of the elementary functions, from musl's double-precision exp, log and pow (Arm's
// optimized routines), whose notice is in elementary.cpp.
#pragma once

#include <cstdint>

namespace zrv_math_tables {

constexpr int ExpTableBits = 7;
constexpr int LogTableBits = 7;
constexpr int PowLogTableBits = 7;

// log: 1/c and log(c) for c near the middle of each of the table's subintervals of [0x1.6p-1, 0x1.6p0].
struct TLogEntry {
    double InverseC, LogC;
};
// log: c = Chi + Clo, for z/c - 1 computed as (z - Chi - Clo) / c without a fused multiply-add.
struct TLogSplit {
    double Chi, Clo;
};
// pow: 1/c, log(c) rounded to 43 bits, and the rest of log(c).
struct TPowLogEntry {
    double InverseC, LogC, LogCTail;
};

extern const std::uint64_t ExpTable[2 << ExpTableBits];
extern const double ExpPoly[4];
extern const double LogPoly1[11];
extern const double LogPoly[5];
extern const TLogEntry LogTable[1 << LogTableBits];
extern const TLogSplit LogTable2[1 << LogTableBits];
extern const double PowLogPoly[7];
extern const TPowLogEntry PowLogTable[1 << PowLogTableBits];

} // namespace zrv_math_tables
