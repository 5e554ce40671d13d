#include "engine/graphics/device/heap.h"

#include <cstdlib>
#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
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

namespace {

/// Far smaller than most pictures, and large enough that asking the system for it costs little beside filling it.
constexpr size_t kBlockOfItsOwn = 64 << 10;

}  // namespace

void* AllocateBlock(size_t bytes) {
#ifdef __linux__
    if (bytes >= kBlockOfItsOwn) {
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        return block;
    }
#endif
    return ::operator new(bytes);
}

void FreeBlock(void* block, size_t bytes) {
#ifdef __linux__
    if (bytes >= kBlockOfItsOwn) {
        munmap(block, bytes);
        return;
    }
#endif
    ::operator delete(block, bytes);
}

void TrimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace kelvarra
