#pragma once

#include "engine/graphics/draw_list.h"

namespace kelvarra {

/// How the swell that runs through a scene bends a plant rooted at its pivot. Nothing is kept for each plant.
struct Sway {
    float degrees = 0;
    float swingsPerSecond = 0.3f;

    /// Gentle for a drawing with bones, and none for any other.
    static Sway NaturalTo(const Sprite& sprite);

    /// The picture over `area`, bent and then transformed, in a scratch mesh that the next call overwrites.
    Mesh& Strip(const Bounds& area, const Affine& transform, float time, Vec2 repeats = Vec2(1)) const;
    /// How far the tip strays to either side.
    float Reach(const Bounds& area) const;
};

}  // namespace kelvarra
