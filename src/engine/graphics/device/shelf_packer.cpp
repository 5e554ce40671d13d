/*
 * Puts each rectangle on the least high shelf with room for it, or on a new one below when that
 * would be too loose.
 */
#include "engine/graphics/device/shelf_packer.h"

namespace kelvarra {

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = size.y <= shelf.height && shelf.used + size.x <= size_.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A rectangle 20 high accepts a shelf up to 30 high; a higher one only when no new shelf fits.
    const bool isSnug = best && 2 * best->height <= 3 * size.y;
    if (!isSnug && bottom_ + size.y <= size_.y && size.x <= size_.x) {
        best = &shelves_.emplace_back(bottom_, size.y);
        bottom_ += size.y;
    }
    if (!best) return std::nullopt;
    best->used += size.x;
    return glm::ivec2(best->used - size.x, best->top);
}

}  // namespace kelvarra
