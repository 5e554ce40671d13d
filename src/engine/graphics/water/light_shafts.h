#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/water/backdrop_layer.h"
#include "engine/math/interval.h"

namespace kelvarra {

/// An endless row of soft beams in the renderer's colour, which come in at the top of the screen, drift and breathe.
/// They are fainter the deeper the camera is. Lengths are as they look, as in a `ParallaxLayer`.
class LightShafts : public BackdropLayer {
public:
    float spacing = 16;
    Interval width{3, 9};
    /// As a share of the screen's height.
    Interval length{0.6f, 0.95f};
    /// How far a beam goes sideways for each unit that it goes down.
    float slant = -0.25f;
    /// From the bottom of the screen instead: the glow of something below.
    bool rising = false;

    void Draw(DrawList& list) const override;

    static void Describe(Schema<LightShafts>& type);

private:
    void AddShaft(Mesh& mesh, int cell, const Bounds& view, float time) const;
};

}  // namespace kelvarra
