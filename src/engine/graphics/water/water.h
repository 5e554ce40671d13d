#pragma once

#include "engine/graphics/water/backdrop_layer.h"
#include "engine/math/gradient.h"

namespace kelvarra {

/// The gradient behind everything. On waking it gives the camera its middle colour as a background; whatever the
/// game then does to that background, darkening it or changing its hue, is done to the whole backdrop.
class Water : public BackdropLayer {
public:
    /// From the deep to the surface. The screen shows a stretch of it that slides as the camera rises and sinks.
    Gradient colors;
    /// How far from the object's height the camera must go for most of that slide.
    float reach = 120;
    /// It keeps its colours whatever the camera's background is, as it must where a scene has several waters.
    bool ownLight = false;

    Water();

    /// The water's own colour at a height on the screen, from 0 at the bottom to 1 at the top.
    Color ColorAt(const DrawList& list, float height) const;
    /// `authored` in the present light.
    Color Lit(const DrawList& list, const Color& authored) const;
    /// The camera's height, from -1 far below the object to 1 far above it.
    float Altitude(const DrawList& list) const;

    void Draw(DrawList& list) const override;

    static void Describe(Schema<Water>& type);

private:
    void OnWake() override;

    Color Middle() const { return colors.At(0.5f); }
};

}  // namespace kelvarra
