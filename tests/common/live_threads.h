// SPDX-License-Identifier: GPL-3.0-or-later
// The threads of this process as the kernel lists them, for tests that start and stop workers.
#pragma once

#include <dirent.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

// Whether the thread of that task is one of Qt's pools: the global pool and the one Qt Gui keeps for
// converting and scaling images each hold their threads for up to half a minute after the last
// job, so they come and go with what was drawn, not with what the program started.
inline bool IsQtPoolThread(const char* Task) {
    const std::string Path = std::string("/proc/self/task/") + Task + "/comm";
    char Name[32] = {};
    if (FILE* Comm = std::fopen(Path.c_str(), "r")) {
        const bool Read = std::fgets(Name, sizeof Name, Comm) != nullptr;
        std::fclose(Comm);
        return Read && std::strcmp(Name, "Thread (pooled)\n") == 0;
    }
    return false;
}

// The number of entries of /proc/self/task other than Qt's pool threads: every thread of the
// process, the main one included. 0 when the folder cannot be read.
inline std::size_t LiveThreads() {
    std::size_t Count = 0;
    if (DIR* Tasks = opendir("/proc/self/task")) {
        while (const dirent* Entry = readdir(Tasks)) {
            Count += Entry->d_name[0] != '.' && !IsQtPoolThread(Entry->d_name);
        }
        closedir(Tasks);
    }
    return Count;
}

// Waits until the process has Expected threads again, up to Limit, and returns the last count seen.
// A thread that was joined can still be listed for a moment while the kernel tears it down.
inline std::size_t WaitForLiveThreads(std::size_t Expected,
                                      std::chrono::milliseconds Limit = std::chrono::milliseconds(2000)) {
    const auto End = std::chrono::steady_clock::now() + Limit;
    std::size_t Count = LiveThreads();
    while (Count != Expected && std::chrono::steady_clock::now() < End) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Count = LiveThreads();
    }
    return Count;
}

// The number of threads once one started and joined here has left the list. Starting it also lets
// ThreadSanitizer's runtime start the thread of its own that it adds with the first one the process
// makes, so that the count stays the same afterwards.
inline std::size_t SettledLiveThreads() {
    std::size_t During = 0;
    std::thread([&During] { During = LiveThreads(); }).join();
    return WaitForLiveThreads(During - 1);
}
