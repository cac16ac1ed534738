#include "platform/ProcessHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>
#include <fstream>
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
    const long pages = long(blockSize / 4096);
    // A 2 MB page the system could not find right then falls back to 4 KB pages: most must not.
    EXPECT_LT(minorFaults() - before, pages / 4);
}
