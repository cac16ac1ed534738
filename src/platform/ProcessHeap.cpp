#include "platform/ProcessHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ProcessHeap {

namespace {

// The largest block served from the heap (blocks beyond it are mapped and unmapped each time):
// the highest this allocator accepts, which is also where its own moving threshold stops.
constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
// Free memory at the heap's top kept rather than given back: room for the few layer-sized
// arrays that one operation frees as it makes the next.
constexpr int kKeptFreeTop = 128 * 1024 * 1024;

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

}  // namespace ProcessHeap
