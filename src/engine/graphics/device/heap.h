#pragma once

#include <cstddef>

namespace kelvarra {

// Pictures come and go in large blocks, which glibc would keep for itself: the process would grow with every scene.
// With another C library these do nothing.

void KeepLargeBlocksOffHeap();
/// Gives unused memory back to the system.
void TrimHeap();

/// A large block has memory of its own from the system, given back as soon as it is freed, rather than leave a hole in
/// the heap; a small one comes from the heap. `FreeBlock` takes the size that was asked for.
void* AllocateBlock(size_t bytes);
void FreeBlock(void* block, size_t bytes);

/// For the pixels of pictures, which are decoded on one thread and freed on another once they are on the device: on
/// the heap, those waiting in between would leave it full of holes, which it keeps.
template <typename T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <typename U>
    explicit BlockAllocator(const BlockAllocator<U>& /*other*/) {}

    T* allocate(size_t count) { return static_cast<T*>(AllocateBlock(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { FreeBlock(block, count * sizeof(T)); }
    bool operator==(const BlockAllocator&) const = default;
};

}  // namespace kelvarra
