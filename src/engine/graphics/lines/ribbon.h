#pragma once

#include <span>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/math/gradient.h"

namespace kelvarra {

/// A band through points in the world, with soft sides: what lines and trails share.
class Ribbon : public Renderer {
public:
    float width = 0.3f;
    /// From the first point to the last; they multiply `width` and `color`.
    Ramp<float> widthAlong = 1;
    Gradient colorAlong;
    /// Runs left to right along the band: stretched, or repeated if it is a tile.
    Sprite sprite;

    Bounds LocalBounds() const override { return Object().Matrix().Inverse().Enclose(WorldBounds()); }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    static void Describe(Schema<Ribbon>& type);

private:
    virtual std::vector<Vec2> WorldPoints() const = 0;
};

}  // namespace kelvarra
