#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace kelvarra {

/// Finds places in a rectangle for rectangles that arrive one by one, in rows of similar height.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : size_(size) {}

    /// The top left corner, or nothing when there is no room.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    glm::ivec2 size_;
    int bottom_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace kelvarra
