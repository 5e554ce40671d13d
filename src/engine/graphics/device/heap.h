#pragma once

namespace kelvarra {

// Pictures come and go in large blocks, which glibc would keep for itself: the process would grow with every scene.
// With another C library these do nothing.

void KeepLargeBlocksOffHeap();
/// Gives unused memory back to the system.
void TrimHeap();

}  // namespace kelvarra
