#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/water/backdrop_layer.h"
#include "engine/math/interval.h"

namespace kelvarra {

/// Specks that drift at many depths and wrap around the screen. They are what shows a swimmer's speed in open water.
class Motes : public BackdropLayer {
public:
    Sprite sprite;
    int count = 70;
    /// As on the play plane.
    Interval size{0.3f, 0.7f};
    Interval depths{-10, 45};
    /// Units a second.
    Vec2 drift{0.3f, 0.5f};

    void Draw(DrawList& list) const override;

    static void Describe(Schema<Motes>& type);
};

}  // namespace kelvarra
