// SPDX-License-Identifier: GPL-3.0-or-later
// Derived from musl's src/math: exp.c, log.c, pow.c (Arm's optimized routines) and log1p.c,
// expm1.c, log10.c, cos.c, __cos.c, __sin.c, __rem_pio2.c, __rem_pio2_large.c (fdlibm, through
// FreeBSD). Their notices:
//   Copyright (c) 2018, Arm Limited. SPDX-License-Identifier: MIT
//   Copyright (C) 1993, 2004 by Sun Microsystems, Inc. All rights reserved. Developed at SunSoft, a
//   Sun Microsystems, Inc. business. Permission to use, copy, modify, and distribute this software
//   is freely granted, provided that this notice is preserved.
//   Copyright (c) 2005-2020 Rich Felker, et al. Permission is hereby granted, free of charge, to any
//   person obtaining a copy of this software and associated documentation files (the "Software"),
//   to deal in the Software without restriction, including without limitation the rights to use,
//   copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to
//   permit persons to whom the Software is furnished to do so, subject to the following conditions:
//   The above copyright notice and this permission notice shall be included in all copies or
//   substantial portions of the Software. THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY
//   KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
//   FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS
//   BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
//   OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
//   IN THE SOFTWARE.
// What changed: the paths that use a fused multiply-add are gone (the model is built without
// contraction, and WebAssembly has none), errno and the exception flags are not set, the large
// argument reduction serves double precision only, and the names are ours. Every operation is an
// IEEE double operation in the written order, so the result is the same wherever it is compiled.
#include "model/elementary.h"

#include "model/elementary_tables.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zrv_math {

namespace {

using namespace zrv_math_tables;

std::uint64_t Bits(double x) {
    std::uint64_t i;
    std::memcpy(&i, &x, sizeof i);
    return i;
}

double FromBits(std::uint64_t i) {
    double x;
    std::memcpy(&x, &i, sizeof x);
    return x;
}

std::uint32_t HighWord(double x) {
    return static_cast<std::uint32_t>(Bits(x) >> 32);
}

// Keeps the compiler from computing an overflow or a division by zero at compile time, where it
// would warn or fold differently.
double Barrier(double x) {
    volatile double y = x;
    return y;
}

double Overflow(std::uint32_t Sign) {
    return Barrier(Sign != 0 ? -0x1p769 : 0x1p769) * 0x1p769;
}
double Underflow(std::uint32_t Sign) {
    return Barrier(Sign != 0 ? -0x1p-767 : 0x1p-767) * 0x1p-767;
}
double Invalid(double x) {
    return (x - x) / (x - x);
}
double DivideByZero(std::uint32_t Sign) {
    return Barrier(Sign != 0 ? -1.0 : 1.0) / 0.0;
}

// Sign and exponent bits.
std::uint32_t Top12(double x) {
    return static_cast<std::uint32_t>(Bits(x) >> 52);
}

constexpr int ExpN = 1 << ExpTableBits;
constexpr double InvLn2N = 0x1.71547652b82fep0 * ExpN;
constexpr double NegLn2HiN = -0x1.62e42fefa0000p-8;
constexpr double NegLn2LoN = -0x1.cf79abc9e3b3ap-47;
constexpr double ExpShift = 0x1.8p52;
constexpr std::uint32_t SignBias = 0x800 << ExpTableBits;

// scale * (1 + Tmp) where the exponent of scale (in ScaleBits) may have overflowed or underflowed:
// positive k may overflow, negative k may underflow, and the subnormal range is rounded once.
double ExpSpecialCase(double Tmp, std::uint64_t ScaleBits, std::uint64_t Ki) {
    if ((Ki & 0x80000000) == 0) {
        ScaleBits -= 1009ull << 52;
        const double Scale = FromBits(ScaleBits);
        return 0x1p1009 * (Scale + Scale * Tmp);
    }
    ScaleBits += 1022ull << 52;
    const double Scale = FromBits(ScaleBits);
    double y = Scale + Scale * Tmp;
    if (std::fabs(y) < 1.0) {
        const double One = y < 0.0 ? -1.0 : 1.0;
        double Lo = Scale - y + Scale * Tmp;
        const double Hi = One + y;
        Lo = One - Hi + y + Lo;
        y = (Hi + Lo) - One;
        if (y == 0.0) {
            y = FromBits(ScaleBits & 0x8000000000000000);
        }
    }
    return 0x1p-1022 * y;
}

// Sign · e^(x + Tail), |Tail| < 2^-8/N and |Tail| <= |x|; the shared core of Exp and Pow.
double ExpInline(double x, double Tail, std::uint32_t Sign) {
    std::uint32_t AbsTop = Top12(x) & 0x7ff;
    if (AbsTop - Top12(0x1p-54) >= Top12(512.0) - Top12(0x1p-54)) {
        if (AbsTop - Top12(0x1p-54) >= 0x80000000) {
            const double One = 1.0 + x;
            return Sign != 0 ? -One : One;
        }
        if (AbsTop >= Top12(1024.0)) {
            return (Bits(x) >> 63) != 0 ? Underflow(Sign) : Overflow(Sign);
        }
        AbsTop = 0;
    }
    // x = ln2/N·k + r with whole k and r in [-ln2/2N, ln2/2N]; e^x = 2^(k/N) · e^r.
    const double z = InvLn2N * x;
    double kd = z + ExpShift;
    const std::uint64_t Ki = Bits(kd);
    kd -= ExpShift;
    double r = x + kd * NegLn2HiN + kd * NegLn2LoN;
    r += Tail;
    const std::uint64_t Index = 2 * (Ki % ExpN);
    const std::uint64_t Top = (Ki + Sign) << (52 - ExpTableBits);
    const double TableTail = FromBits(ExpTable[Index]);
    const std::uint64_t ScaleBits = ExpTable[Index + 1] + Top;
    const double r2 = r * r;
    const double Tmp =
        TableTail + r + r2 * (ExpPoly[0] + r * ExpPoly[1]) + r2 * r2 * (ExpPoly[2] + r * ExpPoly[3]);
    if (AbsTop == 0) {
        return ExpSpecialCase(Tmp, ScaleBits, Ki);
    }
    const double Scale = FromBits(ScaleBits);
    return Scale + Scale * Tmp;
}

constexpr int PowLogN = 1 << PowLogTableBits;
constexpr std::uint64_t PowLogOffset = 0x3fe6955500000000;
constexpr double Ln2Hi = 0x1.62e42fefa3800p-1;
constexpr double Ln2Lo = 0x1.ef35793c76730p-45;

// log(x) = y + *Tail with about 15 more bits than a double; Ix is x's bits, a subnormal normalized
// with the exponent below the range.
double PowLog(std::uint64_t Ix, double* Tail) {
    const std::uint64_t Tmp = Ix - PowLogOffset;
    const int i = static_cast<int>((Tmp >> (52 - PowLogTableBits)) % PowLogN);
    const int k = static_cast<int>(static_cast<std::int64_t>(Tmp) >> 52);
    const std::uint64_t Iz = Ix - (Tmp & 0xfffULL << 52);
    const double z = FromBits(Iz);
    const double kd = k;
    const double InvC = PowLogTable[i].InverseC;
    const double LogC = PowLogTable[i].LogC;
    const double LogCTail = PowLogTable[i].LogCTail;
    // z split so that rhi, rlo and rhi·rhi are exact and |rlo| <= |r|.
    const double zhi = FromBits((Iz + (1ULL << 31)) & (~0ULL << 32));
    const double zlo = z - zhi;
    const double rhi = zhi * InvC - 1.0;
    const double rlo = zlo * InvC;
    const double r = rhi + rlo;
    const double t1 = kd * Ln2Hi + LogC;
    const double t2 = t1 + r;
    const double lo1 = kd * Ln2Lo + LogCTail;
    const double lo2 = t1 - t2 + r;
    const double* A = PowLogPoly;
    const double ar = A[0] * r;
    const double ar2 = r * ar;
    const double ar3 = r * ar2;
    const double arhi = A[0] * rhi;
    const double arhi2 = rhi * arhi;
    const double hi = t2 + arhi2;
    const double lo3 = rlo * (ar + arhi);
    const double lo4 = t2 - hi + arhi2;
    const double p = ar3 * (A[1] + r * A[2] + ar2 * (A[3] + r * A[4] + ar2 * (A[5] + r * A[6])));
    const double lo = lo1 + lo2 + lo3 + lo4 + p;
    const double y = hi + lo;
    *Tail = hi - y + lo;
    return y;
}

// 0 if not whole, 1 if odd, 2 if even; Iy is the bits of a finite non-zero number.
int WholeKind(std::uint64_t Iy) {
    const int e = static_cast<int>(Iy >> 52 & 0x7ff);
    if (e < 0x3ff) {
        return 0;
    }
    if (e > 0x3ff + 52) {
        return 2;
    }
    if ((Iy & ((1ULL << (0x3ff + 52 - e)) - 1)) != 0) {
        return 0;
    }
    if ((Iy & (1ULL << (0x3ff + 52 - e))) != 0) {
        return 1;
    }
    return 2;
}

bool ZeroInfNan(std::uint64_t i) {
    return 2 * i - 1 >= 2 * Bits(INFINITY) - 1;
}

// The polynomial of fdlibm's log(1 + f), f in [sqrt(2)/2 - 1, sqrt(2) - 1], shared by Log1p and Log10.
constexpr double Lg1 = 6.666666666666735130e-01;
constexpr double Lg2 = 3.999999999940941908e-01;
constexpr double Lg3 = 2.857142874366239149e-01;
constexpr double Lg4 = 2.222219843214978396e-01;
constexpr double Lg5 = 1.818357216161805012e-01;
constexpr double Lg6 = 1.531383769920937332e-01;
constexpr double Lg7 = 1.479819860511658591e-01;

// cos and sin on [-pi/4, pi/4] of x + y, y the tail of the reduced argument.
double CosKernel(double x, double y) {
    constexpr double C1 = 4.16666666666666019037e-02;
    constexpr double C2 = -1.38888888888741095749e-03;
    constexpr double C3 = 2.48015872894767294178e-05;
    constexpr double C4 = -2.75573143513906633035e-07;
    constexpr double C5 = 2.08757232129817482790e-09;
    constexpr double C6 = -1.13596475577881948265e-11;
    const double z = x * x;
    double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    w = 1.0 - hz;
    return w + (((1.0 - w) - hz) + (z * r - x * y));
}

double SinKernel(double x, double y) {
    constexpr double S1 = -1.66666666666666324348e-01;
    constexpr double S2 = 8.33333333332248946124e-03;
    constexpr double S3 = -1.98412698298579493134e-04;
    constexpr double S4 = 2.75573137070700676789e-06;
    constexpr double S5 = -2.50507602534068634195e-08;
    constexpr double S6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double w = z * z;
    const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
    const double v = z * x;
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// 24-bit pieces of 2/pi, enough for every double.
constexpr std::int32_t TwoOverPi[] = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62, 0x95993C, 0x439041, 0xFE5163, 0xABDEBB,
    0xC561B7, 0x246E3A, 0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129, 0xA73EE8, 0x8235F5,
    0x2EBB44, 0x84E99C, 0x7026B4, 0x5F7E41, 0x3991D6, 0x398353, 0x39F49C, 0x845F8B, 0xBDF928, 0x3B1FF8,
    0x97FFDE, 0x05980F, 0xEF2F11, 0x8B5A0A, 0x6D1F6D, 0x367ECF, 0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D,
    0x7527BA, 0xC7EBE5, 0xF17B3D, 0x0739F7, 0x8A5292, 0xEA6BFB, 0x5FB11F, 0x8D5D08, 0x560330, 0x46FC7B,
    0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3, 0x91615E, 0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880,
    0x4D7327, 0x310606, 0x1556CA, 0x73A8C9, 0x60E27B, 0xC08C6B,
};

constexpr double PiOver2Pieces[] = {
    1.57079625129699707031e+00, 7.54978941586159635335e-08, 5.39030252995776476554e-15,
    3.28200341580791294123e-22, 1.27065575308067607349e-29, 1.22933308981111328932e-36,
    2.73370053816464559624e-44, 2.16741683877804819444e-51,
};

// Payne and Hanek's reduction of a large argument given in 24-bit pieces x[0..nx) scaled by 2^e0:
// y[0] + y[1] = x mod pi/2, the quadrant's last three bits returned (fdlibm's __kernel_rem_pio2 for
// double precision).
int ReduceLarge(const double* x, double* y, int e0, int nx) {
    constexpr int jk = 4;
    constexpr int jp = jk;
    std::int32_t iq[20];
    double f[20], fq[20], q[20];
    const int jx = nx - 1;
    int jv = (e0 - 3) / 24;
    if (jv < 0) {
        jv = 0;
    }
    int q0 = e0 - 24 * (jv + 1);
    for (int i = 0, j = jv - jx; i <= jx + jk; i++, j++) {
        f[i] = j < 0 ? 0.0 : static_cast<double>(TwoOverPi[j]);
    }
    for (int i = 0; i <= jk; i++) {
        double fw = 0.0;
        for (int j = 0; j <= jx; j++) {
            fw += x[j] * f[jx + i - j];
        }
        q[i] = fw;
    }
    int jz = jk;
    int n = 0;
    int ih = 0;
    double z = 0;
    for (;;) {
        // q[] distilled into iq[] in reverse.
        z = q[jz];
        for (int i = 0, j = jz; j > 0; i++, j--) {
            const double fw = static_cast<double>(static_cast<std::int32_t>(0x1p-24 * z));
            iq[i] = static_cast<std::int32_t>(z - 0x1p24 * fw);
            z = q[j - 1] + fw;
        }
        z = std::scalbn(z, q0);
        z -= 8.0 * std::floor(z * 0.125);
        n = static_cast<std::int32_t>(z);
        z -= static_cast<double>(n);
        ih = 0;
        if (q0 > 0) {
            const std::int32_t i = iq[jz - 1] >> (24 - q0);
            n += i;
            iq[jz - 1] -= i << (24 - q0);
            ih = iq[jz - 1] >> (23 - q0);
        } else if (q0 == 0) {
            ih = iq[jz - 1] >> 23;
        } else if (z >= 0.5) {
            ih = 2;
        }
        if (ih > 0) {
            n += 1;
            int Carry = 0;
            for (int i = 0; i < jz; i++) {
                const std::int32_t j = iq[i];
                if (Carry == 0) {
                    if (j != 0) {
                        Carry = 1;
                        iq[i] = 0x1000000 - j;
                    }
                } else {
                    iq[i] = 0xffffff - j;
                }
            }
            if (q0 == 1) {
                iq[jz - 1] &= 0x7fffff;
            } else if (q0 == 2) {
                iq[jz - 1] &= 0x3fffff;
            }
            if (ih == 2) {
                z = 1.0 - z;
                if (Carry != 0) {
                    z -= std::scalbn(1.0, q0);
                }
            }
        }
        if (z != 0.0) {
            break;
        }
        std::int32_t j = 0;
        for (int i = jz - 1; i >= jk; i--) {
            j |= iq[i];
        }
        if (j != 0) {
            break;
        }
        // Too many bits cancelled: more terms of 2/pi.
        int k = 1;
        while (iq[jk - k] == 0) {
            k++;
        }
        for (int i = jz + 1; i <= jz + k; i++) {
            f[jx + i] = static_cast<double>(TwoOverPi[jv + i]);
            double fw = 0.0;
            for (int jj = 0; jj <= jx; jj++) {
                fw += x[jj] * f[jx + i - jj];
            }
            q[i] = fw;
        }
        jz += k;
    }
    if (z == 0.0) {
        jz -= 1;
        q0 -= 24;
        while (iq[jz] == 0) {
            jz--;
            q0 -= 24;
        }
    } else {
        z = std::scalbn(z, -q0);
        if (z >= 0x1p24) {
            const double fw = static_cast<double>(static_cast<std::int32_t>(0x1p-24 * z));
            iq[jz] = static_cast<std::int32_t>(z - 0x1p24 * fw);
            jz += 1;
            q0 += 24;
            iq[jz] = static_cast<std::int32_t>(fw);
        } else {
            iq[jz] = static_cast<std::int32_t>(z);
        }
    }
    double fw = std::scalbn(1.0, q0);
    for (int i = jz; i >= 0; i--) {
        q[i] = fw * static_cast<double>(iq[i]);
        fw *= 0x1p-24;
    }
    for (int i = jz; i >= 0; i--) {
        fw = 0.0;
        for (int k = 0; k <= jp && k <= jz - i; k++) {
            fw += PiOver2Pieces[k] * q[i + k];
        }
        fq[jz - i] = fw;
    }
    fw = 0.0;
    for (int i = jz; i >= 0; i--) {
        fw += fq[i];
    }
    y[0] = ih == 0 ? fw : -fw;
    fw = fq[0] - fw;
    for (int i = 1; i <= jz; i++) {
        fw += fq[i];
    }
    y[1] = ih == 0 ? fw : -fw;
    return n & 7;
}

// x = n·pi/2 + y[0] + y[1], |y[0] + y[1]| <= pi/4 (about), for |x| beyond pi/4; returns n.
int ReduceByHalfPi(double x, double* y) {
    constexpr double ToInt = 1.5 / 0x1p-52;
    constexpr double PiOver4 = 0x1.921fb54442d18p-1;
    constexpr double InvPiOver2 = 6.36619772367581382433e-01;
    constexpr double Pio2_1 = 1.57079632673412561417e+00;
    constexpr double Pio2_1t = 6.07710050650619224932e-11;
    constexpr double Pio2_2 = 6.07710050630396597660e-11;
    constexpr double Pio2_2t = 2.02226624879595063154e-21;
    constexpr double Pio2_3 = 2.02226624871116645580e-21;
    constexpr double Pio2_3t = 8.47842766036889956997e-32;
    const std::uint64_t u = Bits(x);
    const bool Negative = (u >> 63) != 0;
    const std::uint32_t ix = static_cast<std::uint32_t>(u >> 32) & 0x7fffffff;
    // Near a small multiple of pi/2 (but not at one, where the medium case takes more bits), one
    // subtraction of a 33-bit pi/2 and its tail suffices.
    const auto Near = [&](int Multiple) {
        const double m = Multiple;
        if (!Negative) {
            const double z = x - m * Pio2_1;
            y[0] = z - m * Pio2_1t;
            y[1] = (z - y[0]) - m * Pio2_1t;
            return Multiple;
        }
        const double z = x + m * Pio2_1;
        y[0] = z + m * Pio2_1t;
        y[1] = (z - y[0]) + m * Pio2_1t;
        return -Multiple;
    };
    bool Medium = false;
    if (ix <= 0x400f6a7a) {
        if ((ix & 0xfffff) == 0x921fb) {
            Medium = true;
        } else if (ix <= 0x4002d97c) {
            return Near(1);
        } else {
            return Near(2);
        }
    } else if (ix <= 0x401c463b) {
        if (ix <= 0x4015fdbc) {
            if (ix == 0x4012d97c) {
                Medium = true;
            } else {
                return Near(3);
            }
        } else {
            if (ix == 0x401921fb) {
                Medium = true;
            } else {
                return Near(4);
            }
        }
    }
    if (Medium || ix < 0x413921fb) {
        double fn = x * InvPiOver2 + ToInt - ToInt;
        int n = static_cast<std::int32_t>(fn);
        double r = x - fn * Pio2_1;
        double w = fn * Pio2_1t;
        if (r - w < -PiOver4) {
            n--;
            fn--;
            r = x - fn * Pio2_1;
            w = fn * Pio2_1t;
        } else if (r - w > PiOver4) {
            n++;
            fn++;
            r = x - fn * Pio2_1;
            w = fn * Pio2_1t;
        }
        y[0] = r - w;
        int ey = static_cast<int>(Bits(y[0]) >> 52 & 0x7ff);
        const int ex = static_cast<int>(ix >> 20);
        if (ex - ey > 16) {
            double t = r;
            w = fn * Pio2_2;
            r = t - w;
            w = fn * Pio2_2t - ((t - r) - w);
            y[0] = r - w;
            ey = static_cast<int>(Bits(y[0]) >> 52 & 0x7ff);
            if (ex - ey > 49) {
                t = r;
                w = fn * Pio2_3;
                r = t - w;
                w = fn * Pio2_3t - ((t - r) - w);
                y[0] = r - w;
            }
        }
        y[1] = (r - y[0]) - w;
        return n;
    }
    if (ix >= 0x7ff00000) {
        y[0] = y[1] = x - x;
        return 0;
    }
    // |x| scaled to [2^23, 2^24) and cut into 24-bit pieces.
    double z = FromBits((u & (~0ULL >> 12)) | (static_cast<std::uint64_t>(0x3ff + 23) << 52));
    double tx[3];
    int i = 0;
    for (; i < 2; i++) {
        tx[i] = static_cast<double>(static_cast<std::int32_t>(z));
        z = (z - tx[i]) * 0x1p24;
    }
    tx[i] = z;
    while (tx[i] == 0.0) {
        i--;
    }
    double ty[2];
    const int n = ReduceLarge(tx, ty, static_cast<int>(ix >> 20) - (0x3ff + 23), i + 1);
    if (Negative) {
        y[0] = -ty[0];
        y[1] = -ty[1];
        return -n;
    }
    y[0] = ty[0];
    y[1] = ty[1];
    return n;
}

} // namespace

double Exp(double x) {
    const std::uint32_t AbsTop = Top12(x) & 0x7ff;
    if (AbsTop - Top12(0x1p-54) >= Top12(512.0) - Top12(0x1p-54) && AbsTop >= Top12(1024.0) &&
        AbsTop - Top12(0x1p-54) < 0x80000000) {
        if (Bits(x) == Bits(-INFINITY)) {
            return 0.0;
        }
        if (AbsTop >= Top12(INFINITY)) {
            return 1.0 + x;
        }
        return (Bits(x) >> 63) != 0 ? Underflow(0) : Overflow(0);
    }
    return ExpInline(x, 0.0, 0);
}

double Log(double x) {
    constexpr int N = 1 << LogTableBits;
    constexpr std::uint64_t Offset = 0x3fe6000000000000;
    const double* B = LogPoly1;
    const double* A = LogPoly;
    std::uint64_t ix = Bits(x);
    const std::uint32_t Top = static_cast<std::uint32_t>(ix >> 48);
    constexpr std::uint64_t NearLo = 0x3fee000000000000; // the bits of 1 - 2^-4
    constexpr std::uint64_t NearHi = 0x3ff1090000000000; // the bits of 1 + 0x1.09p-4
    if (ix - NearLo < NearHi - NearLo) {
        // Close to 1, where the table's log(c) would cancel: a longer polynomial in x - 1.
        if (ix == Bits(1.0)) {
            return 0;
        }
        const double r = x - 1.0;
        const double r2 = r * r;
        const double r3 = r * r2;
        double y =
            r3 * (B[1] + r * B[2] + r2 * B[3] +
                  r3 * (B[4] + r * B[5] + r2 * B[6] + r3 * (B[7] + r * B[8] + r2 * B[9] + r3 * B[10])));
        double w = r * 0x1p27;
        const double rhi = r + w - w;
        const double rlo = r - rhi;
        w = rhi * rhi * B[0];
        const double hi = r + w;
        double lo = r - hi + w;
        lo += B[0] * rlo * (rhi + r);
        y += lo;
        y += hi;
        return y;
    }
    if (Top - 0x0010 >= 0x7ff0 - 0x0010) {
        if (ix * 2 == 0) {
            return DivideByZero(1);
        }
        if (ix == Bits(INFINITY)) {
            return x;
        }
        if ((Top & 0x8000) != 0 || (Top & 0x7ff0) == 0x7ff0) {
            return Invalid(x);
        }
        ix = Bits(x * 0x1p52);
        ix -= 52ULL << 52;
    }
    // x = 2^k z, z in [Offset, 2·Offset); log(x) = k·ln2 + log(c) + log1p(z/c - 1).
    const std::uint64_t Tmp = ix - Offset;
    const int i = static_cast<int>((Tmp >> (52 - LogTableBits)) % N);
    const int k = static_cast<int>(static_cast<std::int64_t>(Tmp) >> 52);
    const std::uint64_t Iz = ix - (Tmp & 0xfffULL << 52);
    const double InvC = LogTable[i].InverseC;
    const double LogC = LogTable[i].LogC;
    const double z = FromBits(Iz);
    const double r = (z - LogTable2[i].Chi - LogTable2[i].Clo) * InvC;
    const double kd = k;
    const double w = kd * Ln2Hi + LogC;
    const double hi = w + r;
    const double lo = w - hi + r + kd * Ln2Lo;
    const double r2 = r * r;
    return lo + r2 * A[0] + r * r2 * (A[1] + r * A[2] + r2 * (A[3] + r * A[4])) + hi;
}

double Pow(double x, double y) {
    std::uint32_t Sign = 0;
    std::uint64_t ix = Bits(x);
    const std::uint64_t iy = Bits(y);
    std::uint32_t TopX = Top12(x);
    const std::uint32_t TopY = Top12(y);
    if (TopX - 0x001 >= 0x7ff - 0x001 || (TopY & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
        // x below 2^-1022, infinite or NaN; or |y| below 2^-65, from 2^63 on, or NaN.
        if (ZeroInfNan(iy)) {
            if (2 * iy == 0) {
                return 1.0;
            }
            if (ix == Bits(1.0)) {
                return 1.0;
            }
            if (2 * ix > 2 * Bits(INFINITY) || 2 * iy > 2 * Bits(INFINITY)) {
                return x + y;
            }
            if (2 * ix == 2 * Bits(1.0)) {
                return 1.0;
            }
            if ((2 * ix < 2 * Bits(1.0)) == !(iy >> 63)) {
                return 0.0;
            }
            return y * y;
        }
        if (ZeroInfNan(ix)) {
            double x2 = x * x;
            if ((ix >> 63) != 0 && WholeKind(iy) == 1) {
                x2 = -x2;
            }
            return (iy >> 63) != 0 ? Barrier(1 / x2) : x2;
        }
        if ((ix >> 63) != 0) {
            const int Kind = WholeKind(iy);
            if (Kind == 0) {
                return Invalid(x);
            }
            if (Kind == 1) {
                Sign = SignBias;
            }
            ix &= 0x7fffffffffffffff;
            TopX &= 0x7ff;
        }
        if ((TopY & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            if (ix == Bits(1.0)) {
                return 1.0;
            }
            if ((TopY & 0x7ff) < 0x3be) {
                return ix > Bits(1.0) ? 1.0 + y : 1.0 - y;
            }
            return (ix > Bits(1.0)) == (TopY < 0x800) ? Overflow(0) : Underflow(0);
        }
        if (TopX == 0) {
            ix = Bits(x * 0x1p52);
            ix &= 0x7fffffffffffffff;
            ix -= 52ULL << 52;
        }
    }
    double lo;
    const double hi = PowLog(ix, &lo);
    // y·(hi + lo) as ehi + elo, y and hi cut to 26 bits so that their product is exact.
    const double yhi = FromBits(iy & ~0ULL << 27);
    const double ylo = y - yhi;
    const double lhi = FromBits(Bits(hi) & ~0ULL << 27);
    const double llo = hi - lhi + lo;
    const double ehi = yhi * lhi;
    const double elo = ylo * lhi + y * llo;
    return ExpInline(ehi, elo, Sign);
}

double Log1p(double x) {
    constexpr double Ln2Hi32 = 6.93147180369123816490e-01;
    constexpr double Ln2Lo32 = 1.90821492927058770002e-10;
    std::uint64_t u = Bits(x);
    const std::uint32_t hx = static_cast<std::uint32_t>(u >> 32);
    int k = 1;
    double c = 0, f = 0;
    if (hx < 0x3fda827a || (hx >> 31) != 0) {
        if (hx >= 0xbff00000) {
            if (x == -1) {
                return DivideByZero(1);
            }
            return Invalid(x);
        }
        if (hx << 1 < 0x3ca00000u << 1) {
            return x;
        }
        if (hx <= 0xbfd2bec4) {
            k = 0;
            c = 0;
            f = x;
        }
    } else if (hx >= 0x7ff00000) {
        return x;
    }
    if (k != 0) {
        const double One = 1 + x;
        u = Bits(One);
        std::uint32_t hu = static_cast<std::uint32_t>(u >> 32);
        hu += 0x3ff00000 - 0x3fe6a09e;
        k = static_cast<int>(hu >> 20) - 0x3ff;
        // The rounding error of 1 + x, as a correction of log(1 + x) - log(One).
        if (k < 54) {
            c = k >= 2 ? 1 - (One - x) : x - (One - 1);
            c /= One;
        } else {
            c = 0;
        }
        hu = (hu & 0x000fffff) + 0x3fe6a09e;
        u = static_cast<std::uint64_t>(hu) << 32 | (u & 0xffffffff);
        f = FromBits(u) - 1;
    }
    const double hfsq = 0.5 * f * f;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double R = t2 + t1;
    const double dk = k;
    return s * (hfsq + R) + (dk * Ln2Lo32 + c) - hfsq + f + dk * Ln2Hi32;
}

double Expm1(double x) {
    constexpr double OverflowThreshold = 7.09782712893383973096e+02;
    constexpr double Ln2Hi32 = 6.93147180369123816490e-01;
    constexpr double Ln2Lo32 = 1.90821492927058770002e-10;
    constexpr double InvLn2 = 1.44269504088896338700e+00;
    constexpr double Q1 = -3.33333333333331316428e-02;
    constexpr double Q2 = 1.58730158725481460165e-03;
    constexpr double Q3 = -7.93650757867487942473e-05;
    constexpr double Q4 = 4.00821782732936239552e-06;
    constexpr double Q5 = -2.01099218183624371326e-07;
    const std::uint64_t u = Bits(x);
    const std::uint32_t hx = static_cast<std::uint32_t>(u >> 32) & 0x7fffffff;
    const bool Negative = (u >> 63) != 0;
    if (hx >= 0x4043687A) {
        if (std::isnan(x)) {
            return x;
        }
        if (Negative) {
            return -1;
        }
        if (x > OverflowThreshold) {
            return Barrier(x) * 0x1p1023;
        }
    }
    int k = 0;
    double c = 0;
    if (hx > 0x3fd62e42) {
        // x = k·ln2 + (hi - lo), |hi - lo| <= ln2/2.
        double hi, lo;
        if (hx < 0x3FF0A2B2) {
            if (!Negative) {
                hi = x - Ln2Hi32;
                lo = Ln2Lo32;
                k = 1;
            } else {
                hi = x + Ln2Hi32;
                lo = -Ln2Lo32;
                k = -1;
            }
        } else {
            k = static_cast<int>(InvLn2 * x + (Negative ? -0.5 : 0.5));
            const double t = k;
            hi = x - t * Ln2Hi32;
            lo = t * Ln2Lo32;
        }
        x = hi - lo;
        c = (hi - x) - lo;
    } else if (hx < 0x3c900000) {
        return x;
    }
    const double hfx = 0.5 * x;
    const double hxs = x * hfx;
    const double r1 = 1.0 + hxs * (Q1 + hxs * (Q2 + hxs * (Q3 + hxs * (Q4 + hxs * Q5))));
    const double t = 3.0 - r1 * hfx;
    double e = hxs * ((r1 - t) / (6.0 - x * t));
    if (k == 0) {
        return x - (x * e - hxs);
    }
    e = x * (e - c) - c;
    e -= hxs;
    if (k == -1) {
        return 0.5 * (x - e) - 0.5;
    }
    if (k == 1) {
        if (x < -0.25) {
            return -2.0 * (e - (x + 0.5));
        }
        return 1.0 + 2.0 * (x - e);
    }
    const double TwoPowK = FromBits(static_cast<std::uint64_t>(0x3ff + k) << 52);
    if (k < 0 || k > 56) {
        double y = x - e + 1.0;
        if (k == 1024) {
            y = y * 2.0 * 0x1p1023;
        } else {
            y = y * TwoPowK;
        }
        return y - 1.0;
    }
    const double TwoPowMinusK = FromBits(static_cast<std::uint64_t>(0x3ff - k) << 52);
    if (k < 20) {
        return (x - e + (1 - TwoPowMinusK)) * TwoPowK;
    }
    return (x - (e + TwoPowMinusK) + 1) * TwoPowK;
}

double Log10(double x) {
    constexpr double InvLn10Hi = 4.34294481878168880939e-01;
    constexpr double InvLn10Lo = 2.50829467116452752298e-11;
    constexpr double Log10Of2Hi = 3.01029995663611771306e-01;
    constexpr double Log10Of2Lo = 3.69423907715893078616e-13;
    std::uint64_t u = Bits(x);
    std::uint32_t hx = static_cast<std::uint32_t>(u >> 32);
    int k = 0;
    if (hx < 0x00100000 || (hx >> 31) != 0) {
        if (u << 1 == 0) {
            return DivideByZero(1);
        }
        if ((hx >> 31) != 0) {
            return Invalid(x);
        }
        k -= 54;
        x *= 0x1p54;
        u = Bits(x);
        hx = static_cast<std::uint32_t>(u >> 32);
    } else if (hx >= 0x7ff00000) {
        return x;
    } else if (hx == 0x3ff00000 && u << 32 == 0) {
        return 0;
    }
    // x = 2^k (1 + f), 1 + f in [sqrt(2)/2, sqrt(2)].
    hx += 0x3ff00000 - 0x3fe6a09e;
    k += static_cast<int>(hx >> 20) - 0x3ff;
    hx = (hx & 0x000fffff) + 0x3fe6a09e;
    u = static_cast<std::uint64_t>(hx) << 32 | (u & 0xffffffff);
    const double f = FromBits(u) - 1.0;
    const double hfsq = 0.5 * f * f;
    const double s = f / (2.0 + f);
    const double z = s * s;
    double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double R = t2 + t1;
    // hi + lo = f - hfsq + s·(hfsq + R) ~ log(1 + f), hi with its low 32 bits cleared.
    const double hi = FromBits(Bits(f - hfsq) & (~0ULL << 32));
    const double lo = f - hi - hfsq + s * (hfsq + R);
    double ValHi = hi * InvLn10Hi;
    const double dk = k;
    const double y = dk * Log10Of2Hi;
    double ValLo = dk * Log10Of2Lo + (lo + hi) * InvLn10Lo + lo * InvLn10Hi;
    w = y + ValHi;
    ValLo += (y - w) + ValHi;
    ValHi = w;
    return ValLo + ValHi;
}

double Cos(double x) {
    const std::uint32_t ix = HighWord(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {
        if (ix < 0x3e46a09e) {
            return 1.0;
        }
        return CosKernel(x, 0);
    }
    if (ix >= 0x7ff00000) {
        return x - x;
    }
    double y[2];
    const unsigned n = static_cast<unsigned>(ReduceByHalfPi(x, y));
    switch (n & 3) {
    case 0:
        return CosKernel(y[0], y[1]);
    case 1:
        return -SinKernel(y[0], y[1]);
    case 2:
        return -CosKernel(y[0], y[1]);
    default:
        return SinKernel(y[0], y[1]);
    }
}

} // namespace zrv_math
