#pragma once

// How the process's allocator keeps memory it is given back.
namespace ProcessHeap {

// The program reads, edits and stores arrays of millions of cells (8 MB a layer of 10^6 values)
// many times over, each operation making new arrays of about the size of those it frees. Left to
// itself, the C library moves its thresholds with the freed blocks (the heap's top is given back
// to the system once twice the largest freed block lies free there), so such work gives its pages
// back and faults them in again at every operation, a first touch per 4 KB page. Fixed thresholds
// keep blocks up to 32 MB in the heap and up to 128 MB of its free top with the process. False
// where the allocator takes no such settings (nothing changes then).
bool keepMemoryForLargeArrays();

// The smallest block adviseLargeBlock asks about: the largest the heap serves, so that an advised
// block is, as a rule, a mapping of its own and the advice goes with it when it is freed.
constexpr unsigned long kLargeBlockBytes = 32ul * 1024 * 1024;

// A new block of at least kLargeBlockBytes that is about to be written whole (a list of a
// million records made room for at its final size): asks the system to back it with 2 MB pages
// where it can, so that filling it takes one page fault per 2 MB rather than one per 4 KB (each
// 4 KB fault costs about as much as writing the page). Only the 2 MB pages lying wholly inside
// the block are advised, so no memory beyond it is taken. False when nothing was advised (a
// smaller block, or a system that takes no such advice); the block is usable either way.
bool adviseLargeBlock(void* block, unsigned long bytes);

// The size of a large page, the unit of mapLargePageBlock.
constexpr unsigned long kLargePageBytes = 2ul * 1024 * 1024;

// A new block of at least `bytes` (whole large pages) in a fresh mapping of its own, starting on
// a large page and advised before anything touches it, for memory read at random long after it
// was filled: each of its 2 MB pages is a large page wherever the system has one free when it is
// first written. A block of the heap cannot promise that: the heap hands back memory it faulted
// in 4 KB pages for earlier blocks, and advice given to pages already there changes nothing
// until the system's background merging comes by, if ever. Null when the system gives no
// mapping; without large pages the block is one of 4 KB pages. Given back to the system by
// unmapLargePageBlock with the same `bytes`.
void* mapLargePageBlock(unsigned long bytes);
void unmapLargePageBlock(void* block, unsigned long bytes);

}  // namespace ProcessHeap
