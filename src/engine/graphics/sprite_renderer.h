#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace kelvarra {

/// Shows one picture; with a size and no sprite, a plain rectangle.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    /// In world units. A side of 0 keeps the sprite's proportions, and two keep its size.
    Vec2 size{0};
    bool flipX = false;
    bool flipY = false;
    /// Fills `size` by repeating a `data-tile` drawing instead of stretching it.
    bool tiled = false;
    /// How far the current bends a plant that is rooted at its pivot, in degrees.
    float sway = 0;
    /// Swings a second.
    float swaySpeed = 0.3f;

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) const override;

    static void Describe(Schema<SpriteRenderer>& type);

private:
    void Validate() const override;
    void OnWake() override { sprite.Prefetch(); }

    Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
    /// What the picture covers before it is flipped or swayed.
    Bounds Area() const;
};

}  // namespace kelvarra
