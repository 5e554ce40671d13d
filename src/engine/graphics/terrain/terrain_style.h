#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/interval.h"

namespace kelvarra {

/// One family of plants or props, scattered along a terrain.
struct Growth {
    enum class Side { Floor, Ceiling };

    std::vector<Sprite> sprites;
    Side on = Side::Floor;
    /// The mean distance between clumps, and how many stand in each.
    float spacing = 20;
    Interval clump = 1;
    Interval size = 1;
    /// The sprites are mixed towards this by its alpha, which sets a row back into the water.
    Color haze = Color::Clear();

    void Validate() const;
    static void Describe(Schema<Growth>& type);
};

/// The look that the terrains of one water share. Widths are in world units.
class TerrainStyle : public Asset {
public:
    /// A tile; plain white without one.
    Sprite fill;
    /// Multiplies the fill, fully from `shadeDepth` below the surface on.
    Color deep;
    float shadeDepth = 14;

    Color outline = Color::Clear();
    float outlineWidth = 0.24f;
    /// A band just inside the outline, seen on walls and ceilings.
    Color bevel = Color::Clear();
    float bevelWidth = 0.7f;

    /// The sand, moss or ash that lies on whatever faces up.
    Color rim;
    Color rimLight;
    Color rimShade;
    float rimWidth = 0;
    /// A white speck, strewn over the rim in its light and its shade.
    Sprite grain;

    /// From the back row to the front.
    std::vector<Growth> growth;

    /// How far anything that it draws can reach beyond a terrain's outline.
    float Overhang() const;
    void Prefetch() const;

    static void Describe(Schema<TerrainStyle>& type);
};

}  // namespace kelvarra
