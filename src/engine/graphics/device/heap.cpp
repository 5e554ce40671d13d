#include "engine/graphics/device/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kelvarra {

void KeepLargeBlocksOffHeap() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 512 << 10;
    constexpr int kKeptForReuse = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // The threads that decode pictures and sounds would each keep an arena of their own, mostly free, and the
    // driver's threads more: one heap for all costs far less memory and, for the little that they ask, no time.
    mallopt(M_ARENA_MAX, 1);
    // Or what the driver frees after each frame would go back to the system, to be asked for again in the next.
    mallopt(M_TRIM_THRESHOLD, kKeptForReuse);
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace kelvarra
