#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace kelvarra {

class Path;

/// Draws the map's curved path as a string of beads, moved by its own local position. They are lit as far as the next
/// level to play.
class PathTrail : public Renderer {
public:
    Ref<kelvarra::Path> path;
    Sprite bead;
    float spacing = 2;
    float size = 1;
    /// Of the beads beyond the next level.
    Color aheadColor;
    float aheadSize = 1;

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) const override;

    static void Describe(Schema<PathTrail>& type);

private:
    int LitParts() const;
};

}  // namespace kelvarra
