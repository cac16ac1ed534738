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

}  // namespace ProcessHeap
