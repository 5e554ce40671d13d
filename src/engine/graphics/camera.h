#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Looks straight at the play plane, in perspective: what lies deeper is smaller and passes more slowly.
class Camera : public Component {
public:
    /// From the camera to the play plane.
    static constexpr float kDistance = 45;

    /// Vertical, in degrees.
    float fieldOfView = 55;
    /// Shows this many times more of the world than the field of view alone would, in the same perspective.
    float viewScale = 1;
    Color backgroundColor{0.1f, 0.55f, 0.78f};
    /// Switches the time-warp ripple over the whole world, which fades in and out.
    bool fullScreenPass = false;
    /// Moves the view but not the object.
    Vec2 shake{0};

    /// The camera that was enabled last and still is; empty when there is none.
    static Ref<Camera> Main();

    /// Takes the plane at `depth` to screen points.
    Affine View(float depth = 0) const;
    /// What is in sight of the plane at `depth`.
    Bounds VisibleArea(float depth = 0) const;
    Vec2 WorldToScreen(Vec2 point, float depth = 0) const { return View(depth).Point(point); }
    Vec2 ScreenToWorld(Vec2 point, float depth = 0) const { return View(depth).Inverse().Point(point); }
    /// (0, 0) at the bottom left of the screen and (1, 1) at its top right.
    Vec2 WorldToViewport(Vec2 point, float depth = 0) const;
    Vec2 WorldToCanvas(Vec2 point, float depth = 0) const;
    Vec2 CanvasToWorld(Vec2 point, float depth = 0) const;

    /// How many times wider the view is at `depth` than on the play plane.
    static float Spread(float depth) { return std::max(1 + depth / kDistance, kLeastSpread); }
    /// How far the full-screen pass has faded in, 0 to 1.
    float PassStrength() const { return passStrength_; }

    static void Describe(Schema<Camera>& type);

private:
    /// Keeps what has come level with the camera from growing without bound.
    static constexpr float kLeastSpread = 0.02f;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    float passStrength_ = 0;
};

}  // namespace kelvarra
