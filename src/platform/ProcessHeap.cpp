#include "platform/ProcessHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

namespace ProcessHeap {

namespace {

// The largest block served from the heap (blocks beyond it are mapped and unmapped each time):
// the highest this allocator accepts, which is also where its own moving threshold stops.
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
// Free memory at the heap's top kept rather than given back: room for the few layer-sized
// arrays that one operation frees as it makes the next.
constexpr int kKeptFreeTop = 128 * 1024 * 1024;
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

static_assert(kLargeBlockBytes == unsigned(kLargestHeapBlock), "an advised block is one the heap does not serve");

}  // namespace

bool keepMemoryForLargeArrays()
{
#if defined(__GLIBC__)
    // Either setting alone stops the thresholds from moving; both are set so that neither stays
    // at its start value (128 KB), which would map every array afresh.
    return mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFreeTop) == 1;
#else
    return false;
#endif
}

bool adviseLargeBlock(void* block, unsigned long bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!block || bytes < kLargeBlockBytes)
        return false;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    return end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE) == 0;
#else
    (void)block;
    (void)bytes;
    return false;
#endif
}

}  // namespace ProcessHeap
