// SPDX-License-Identifier: GPL-3.0-or-later
// How many rounds the long tests take. Under the sanitizers every step is many times slower, so
// they take fewer there; an environment variable can ask for any number.
#pragma once

#include <QtGlobal>

inline int TestRounds(const char* Variable, int Normal, int Sanitized) {
    bool Given = false;
    const int Rounds = qEnvironmentVariableIntValue(Variable, &Given);
    if (Given && Rounds > 0) {
        return Rounds;
    }
#ifdef ZRV_SANITIZED_BUILD
    Q_UNUSED(Normal);
    return Sanitized;
#else
    Q_UNUSED(Sanitized);
    return Normal;
#endif
}
