#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/water/backdrop_layer.h"
#include "engine/math/interval.h"

namespace kelvarra {

/// Endless rolling hills with white silhouettes standing on them, all in one shade of the water. Its object's depth
/// sets how slowly it passes. It gives way as the camera rises or sinks, but never leaves the screen, so it suits a
/// level of any height. Lengths are as they look: in the units of the play plane.
class ParallaxLayer : public BackdropLayer {
public:
    /// The water is mixed towards this colour by its alpha.
    Color shade = Color::Clear();
    /// Of the hills' middle line, from the middle of the screen.
    float height = -12;
    /// From a valley to a crest, and from one crest to the next.
    float hillHeight = 6;
    float hillLength = 40;
    /// Upside down, as the roof of a cave.
    bool hanging = false;

    std::vector<Sprite> sprites;
    float spacing = 40;
    Interval size = 1;
    int seed = 0;

    void Draw(DrawList& list) const override;

    static void Describe(Schema<ParallaxLayer>& type);

private:
    class Palette;

    void OnWake() override;

    float HillAt(float x) const;
    void DrawSilhouettes(DrawList& list, const Affine& frame, const Bounds& view, const Palette& palette) const;
    void DrawHills(DrawList& list, const Affine& frame, const Bounds& view, const Palette& palette) const;
};

}  // namespace kelvarra
