#include "platform/ProcessHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace

// Arrays of a big model's layers, freed and made again: more of them lie free at the heap's top
// than the allocator's own moving threshold ever keeps (twice 32 MB), so without the settings the
// second round is given fresh pages, a fault for each.
TEST(ProcessHeap, ArraysMadeAgainAfterBeingFreedReuseTheProcessPages)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the heap's settings are those of the GNU C library";
#endif
    ASSERT_TRUE(ProcessHeap::keepMemoryForLargeArrays());
    constexpr size_t arraySize = 24u * 1024 * 1024;
    constexpr int arrayCount = 3;
    auto faultsOfARound = [&] {
        std::vector<std::unique_ptr<char[]>> arrays;
        const long before = minorFaults();
        for (int i = 0; i < arrayCount; ++i) {
            arrays.emplace_back(new char[arraySize]);
            std::memset(arrays.back().get(), i + 1, arraySize);
        }
        return minorFaults() - before;
    };
    const long pages = long(arrayCount * arraySize / 4096);
    faultsOfARound();  // the first round may take pages the process does not have yet
    EXPECT_LT(faultsOfARound(), pages / 20);
}

namespace {

// Whether the system backs advised memory with 2 MB pages ("always" or "madvise" selected).
// The mapping of the process that holds an address, as /proc/self/smaps tells it: whether it
// carries the large-page advice ("hg" among its flags) and how much of it large pages hold.
struct Mapping
{
    bool found = false;
    bool advised = false;
    long largePageBytes = 0;
};

Mapping mappingOf(const void* address)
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

bool largePagesOnAdvice()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

}  // namespace

// A block the heap serves, or none, is not advised: the advice would split the heap's mapping
// and stay with memory that small blocks reuse.
TEST(ProcessHeap, OnlyBlocksOfAMappingOfTheirOwnAreAdvised)
{
    std::vector<char> small(ProcessHeap::kLargeBlockBytes - 1);
    const struct
    {
        const char* what;
        void* block;
        unsigned long bytes;
    } cases[] = {
        {"no block", nullptr, ProcessHeap::kLargeBlockBytes},
        {"an empty block", small.data(), 0},
        {"a block one byte short", small.data(), ProcessHeap::kLargeBlockBytes - 1},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ProcessHeap::adviseLargeBlock(c.block, c.bytes)) << c.what;
}

// A list of a million records written into a new block: advised, it is filled in 2 MB pages,
// a fault each, where 4 KB pages would take one fault per page written.
TEST(ProcessHeap, AnAdvisedBlockIsFilledWithFewPageFaults)
{
    if (!largePagesOnAdvice())
        GTEST_SKIP() << "the system gives no 2 MB pages on advice";
    constexpr size_t blockSize = 96u * 1024 * 1024;
    const std::unique_ptr<char[]> block(new char[blockSize]);
    ASSERT_TRUE(ProcessHeap::adviseLargeBlock(block.get(), blockSize));
    const long before = minorFaults();
    std::memset(block.get(), 1, blockSize);
    const long faults = minorFaults() - before;
    // The advice covers the whole 2 MB pages inside the block, a mapping of their own: its middle.
    const Mapping mapping = mappingOf(block.get() + blockSize / 2);
    ASSERT_TRUE(mapping.found) << "the block lies in a mapping of the process";
    EXPECT_TRUE(mapping.advised) << "the block's mapping carries the large-page advice";
    // Whether the system finds free 2 MB pages right then is its own affair (a loaded machine
    // may have none at hand): where it gave them, the block was filled with few faults.
    if (mapping.largePageBytes < long(blockSize / 2)) {
        std::cout << "the system gave " << mapping.largePageBytes / 1024
                  << " kB of large pages for the advised block; its faults are not compared" << std::endl;
        return;
    }
    EXPECT_LT(faults, long(blockSize / 4096) / 4);
}
