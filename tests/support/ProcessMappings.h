#pragma once

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The mapping of the process that holds an address, as /proc/self/smaps tells it: whether it
// carries the large-page advice ("hg" among its flags) and how much of it large pages hold.
struct Mapping
{
    bool found = false;
    bool advised = false;
    long largePageBytes = 0;
};

inline Mapping mappingOf(const void* address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    Mapping mapping;
    bool inside = false;
    std::string line;
    while (std::getline(smaps, line)) {
        unsigned long start = 0, end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2) {
            if (mapping.found)
                break;
            inside = at >= start && at < end;
            mapping.found = inside;
            continue;
        }
        if (!inside)
            continue;
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kilobytes) == 1)
            mapping.largePageBytes = kilobytes * 1024;
        else if (line.rfind("VmFlags:", 0) == 0)
            mapping.advised = (line + ' ').find(" hg ") != std::string::npos;
    }
    return mapping;
}

// The bytes large pages hold in all the process's mappings.
inline long largePageBytesOfProcess()
{
    std::ifstream smaps("/proc/self/smaps");
    long bytes = 0;
    std::string line;
    while (std::getline(smaps, line)) {
        long kilobytes = 0;
        if (std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kilobytes) == 1)
            bytes += kilobytes * 1024;
    }
    return bytes;
}

// Whether the system backs advised memory with 2 MB pages ("always" or "madvise" selected).
inline bool largePagesOnAdvice()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

// Whether the system gives large pages right now to fresh memory advised before its first write
// (a loaded machine may have none free at hand): the condition for a test to expect them.
inline bool largePagesGivenNow()
{
    if (!largePagesOnAdvice())
        return false;
    constexpr std::size_t large = 2u * 1024 * 1024;
    constexpr std::size_t span = 4 * large;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    // The one whole large page in the middle of the mapping, whatever its start.
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(mapped) + large - 1) & ~std::uintptr_t(large - 1);
    char* page = reinterpret_cast<char*>(first);
    const bool given = madvise(page, large, MADV_HUGEPAGE) == 0
                       && (std::memset(page, 1, large), mappingOf(page).largePageBytes >= long(large));
    munmap(mapped, span);
    return given;
}

// Large arrays made, written and freed twice, as earlier work of a process does: the heap then
// holds free memory already faulted in, in 4 KB pages, for the next large block asked of it.
inline void freeLargeArrays()
{
    constexpr std::size_t arraySize = 24u * 1024 * 1024;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::unique_ptr<char[]>> arrays;
        for (int i = 0; i < 3; ++i) {
            arrays.emplace_back(new char[arraySize]);
            std::memset(arrays.back().get(), i + 1, arraySize);
        }
    }
}

}  // namespace testsupport
