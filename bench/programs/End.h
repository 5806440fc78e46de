// How the measured programs end: they print their peak memory, and skip the tidying up.
#pragma once

#include <cstdio>
#include <cstdlib>

// The peak that wait() reports would include the parent's.
[[noreturn]] inline void endWithPeakMemory() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    for (char line[256]; status && std::fgets(line, sizeof line, status);) std::fputs(line, stdout);
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
