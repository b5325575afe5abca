// SPDX-License-Identifier: GPL-3.0-or-later
// How many threads the computations start when they are not told.
#pragma once

// The cores this process may run on: on Linux its affinity mask, which taskset, a container's cpuset or
// a batch system narrows; std::thread::hardware_concurrency() counts every core of the machine, and
// as many workers on two allowed cores only take turns. At least 1.
unsigned UsableCores();
