// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/usable_cores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

// Asks Linux for the calling thread's affinity mask; if that fails, or elsewhere,
// hardware_concurrency() answers, and its 0 for unknown becomes 1.
unsigned UsableCores() {
#if defined(__linux__)
    cpu_set_t Allowed;
    CPU_ZERO(&Allowed);
    if (sched_getaffinity(0, sizeof Allowed, &Allowed) == 0) {
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&Allowed)));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
