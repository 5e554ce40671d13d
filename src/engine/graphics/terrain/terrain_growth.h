#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/terrain/terrain_shape.h"

namespace kelvarra {

/// The plants and props that a style scatters over a terrain; the same shape and seed always give the same ones.
class TerrainGrowth {
public:
    /// `density` multiplies the style's.
    TerrainGrowth(const TerrainShape& shape, float density, int seed);

    void Draw(DrawList& list, const Affine& transform, const Bounds& inSight, const Paint& paint) const;

private:
    class Surface;

    struct Plant {
        Sprite sprite;
        Affine place;
        Bounds bounds;
        Color tint;
        Color haze;
    };

    void Scatter(const Growth& growth, Surface& surface, float density, Random& random);
    void TryToPlant(const Growth& growth, const Sprite& sprite, float size, Surface& surface, float along,
                    Random& random);

    const TerrainShape& shape_;
    std::vector<Plant> plants_;
};

}  // namespace kelvarra
