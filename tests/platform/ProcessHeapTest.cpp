#include "platform/ProcessHeap.h"

#include "support/ProcessMappings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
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

using testsupport::largePagesOnAdvice;
using testsupport::Mapping;
using testsupport::mappingOf;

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

// Blocks of large pages asked for after the heap has taken large arrays back: each starts on a
// large page, carries the advice before its first write, is written in large pages up to its
// last byte where the system has them free, and is gone from the process once given back.
TEST(ProcessHeap, ALargePageBlockIsFreshLargePagesWhateverTheHeapHeld)
{
    constexpr unsigned long page = ProcessHeap::kLargePageBytes;
    EXPECT_EQ(ProcessHeap::mapLargePageBlock(0), nullptr);
    testsupport::freeLargeArrays();
    const bool givenNow = testsupport::largePagesGivenNow();
    if (!givenNow)
        std::cout << "the system gives no large pages now; only where the blocks lie is checked" << std::endl;
    const struct
    {
        const char* what;
        unsigned long bytes;
        long largePages;
    } cases[] = {
        {"one byte", 1, 1},
        {"a byte short of a large page", page - 1, 1},
        {"one large page", page, 1},
        {"a byte more than one", page + 1, 2},
        {"a layer of a million doubles", 8000000, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char* block = static_cast<char*>(ProcessHeap::mapLargePageBlock(c.bytes));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % page, 0u);
        EXPECT_TRUE(mappingOf(block).advised);
        std::memset(block, 7, c.bytes);
        if (givenNow) {
            EXPECT_EQ(mappingOf(block).largePageBytes, c.largePages * long(page));
        }
        EXPECT_EQ(block[c.bytes - 1], 7);
        ProcessHeap::unmapLargePageBlock(block, c.bytes);
        EXPECT_FALSE(mappingOf(block).found) << "given back to the system";
    }
}
