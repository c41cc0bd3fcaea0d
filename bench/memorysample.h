#pragma once

#include <cstdio>
#include <cstring>

#include <sys/resource.h>

// What the memory benchmark's players report about themselves, read the same
// way on every side: the peak and current resident size from /proc and the
// CPU time of all threads.
namespace MemorySample {

// A "VmHWM" or "VmRSS" line of /proc/<pid>/status, in KiB; -1 when unread.
inline long statusKiB(const char* path, const char* field)
{
    FILE* file = std::fopen(path, "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(file);
    return value;
}

inline long peakKiB() { return statusKiB("/proc/self/status", "VmHWM"); }
inline long residentKiB() { return statusKiB("/proc/self/status", "VmRSS"); }

// User and system time of the whole process so far, in seconds.
inline double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace MemorySample
