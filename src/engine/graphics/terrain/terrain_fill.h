#pragma once

#include <map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/terrain/terrain_shape.h"

namespace kelvarra {

/// The inside of a terrain. It is cut along a grid, so that its vertices can carry the shade of their depth, and each
/// square chunk of the grid is made when it first comes into sight.
class TerrainFill {
public:
    explicit TerrainFill(const TerrainShape& shape) : shape_(shape) {}

    void Draw(DrawList& list, const Affine& transform, const Bounds& inSight, const Paint& paint) const;

private:
    const Mesh& ChunkAt(int column, int row) const;

    const TerrainShape& shape_;
    mutable std::map<std::pair<int, int>, Mesh> chunks_;
};

}  // namespace kelvarra
