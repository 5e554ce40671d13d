#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/terrain/terrain_shape.h"

namespace kelvarra {

/// The outline, bevel and rim along one of a terrain's outlines: bands laid over each other, whose sides fade out
/// over one pixel at any zoom.
class TerrainEdge {
public:
    TerrainEdge(const TerrainShape& shape, const Outline& outline);

    void Draw(DrawList& list, const Affine& transform, const Bounds& inSight, const Paint& paint) const;

private:
    struct Station {
        Vec2 position;
        /// Moves one unit into the solid; longer at a corner.
        Vec2 inward;
        Color tint;
        /// The rim's thickness here, without and with the waves of its lower side.
        float rim = 0;
        float wavyRim = 0;
    };

    /// Where a band lies at one station, as distances into the solid.
    struct Band {
        float from;
        float to;
        Color color;
    };

    void TaperRim();
    void RippleRim();
    void DrawGrains(DrawList& list, const Affine& transform, const Bounds& reach, const Paint& paint) const;
    void AddStretch(Mesh& mesh, std::span<const Station> stretch, float pixel) const;
    template <class BandAt>
    static void AddBand(Mesh& mesh, std::span<const Station> stretch, float pixel, BandAt bandAt);

    const TerrainStyle& style_;
    /// The last repeats the first.
    std::vector<Station> stations_;
};

}  // namespace kelvarra
