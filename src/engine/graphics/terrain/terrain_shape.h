#pragma once

#include <vector>

#include "engine/graphics/terrain/outline.h"
#include "engine/graphics/terrain/terrain_style.h"
#include "engine/math/gradient.h"

namespace kelvarra {

/// What a terrain's fill, edge and growth are made from, in the terrain's own space.
struct TerrainShape {
    std::vector<Outline> outlines;
    Bounds bounds;
    /// The world's up.
    Vec2 up{0, 1};
    Ref<TerrainStyle> style;
    Gradient tint;

    Color TintAt(Vec2 point) const { return tint.At((point.y - bounds.min.y) / (bounds.max.y - bounds.min.y)); }
};

}  // namespace kelvarra
