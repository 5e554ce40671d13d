#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"

namespace kelvarra {

class Renderer;

/// Finds the renderers near a view without looking at the others. Each is filed under the cell that holds its middle,
/// in the first of several ever coarser grids that suits its size and its depth.
class SightGrid {
public:
    struct Cell {
        int level = 0;
        glm::ivec2 place{0};

        bool operator==(const Cell&) const = default;
    };

    static Cell CellFor(const Bounds& bounds, float depth);

    void Add(Renderer& renderer, Cell cell);
    void Remove(Renderer& renderer, Cell cell);
    /// Appends all that may show in `view`, an area of the play plane, in an order that repeats from run to run.
    void CollectNear(const Bounds& view, std::vector<Renderer*>& found) const;

private:
    /// The last level has one cell, for what fits no other.
    static constexpr int kLevels = 6;

    std::array<std::unordered_map<uint64_t, std::vector<Renderer*>>, kLevels> levels_;
};

}  // namespace kelvarra
