// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions of the model: one implementation compiled from this source into every
// build, so that the desktop (glibc, whose x86-64 library picks FMA code at run time) and the page
// (Emscripten's musl) give the same bits. They follow musl's double-precision code (Arm's
// optimized routines for exp, log and pow, fdlibm's for the rest), its fused multiply-adds left out
// for the plain IEEE operations that both builds do alike; each result is within one unit in the
// last place of glibc's. +, -, *, / and sqrt are exact everywhere and need nothing here; nor do
// floor, nearbyint and scalbn. errno and the floating-point exception flags are not set.
#pragma once

namespace zrv_math {

double Exp(double x);
double Expm1(double x);
double Log(double x);
double Log1p(double x);
double Log10(double x);
double Pow(double x, double y);
double Cos(double x);

} // namespace zrv_math
