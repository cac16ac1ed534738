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
constexpr std::uintptr_t kHugePage = kLargePageBytes;

std::uintptr_t wholeLargePages(unsigned long bytes)
{
    return (std::uintptr_t(bytes) + kHugePage - 1) & ~(kHugePage - 1);
}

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

void* mapLargePageBlock(unsigned long bytes)
{
#if defined(__linux__)
    if (bytes == 0)
        return nullptr;
    const std::uintptr_t size = wholeLargePages(bytes);
    // One large page more than the block, so that a large page boundary lies within the first
    // one; what lies before it and after the block goes back at once.
    const std::uintptr_t span = size + kHugePage;
    void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (first > start)
        munmap(mapped, first - start);
    if (start + span > first + size)
        munmap(reinterpret_cast<void*>(first + size), start + span - (first + size));
    void* block = reinterpret_cast<void*>(first);
#if defined(MADV_HUGEPAGE)
    madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
#else
    (void)bytes;
    return nullptr;
#endif
}

void unmapLargePageBlock(void* block, unsigned long bytes)
{
#if defined(__linux__)
    if (block)
        munmap(block, wholeLargePages(bytes));
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace ProcessHeap
