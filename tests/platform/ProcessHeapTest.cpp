#include "platform/ProcessHeap.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>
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
