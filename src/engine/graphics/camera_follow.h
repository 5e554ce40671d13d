#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Camera;

/// The presets, numbered 0 and 1.
enum class CameraShake { Light, Heavy };

/// Moves its object's Camera smoothly after the weighted middle of its targets. With no target it leaves the object
/// to whatever else moves it.
class CameraFollow : public Component {
public:
    /// Roughly how long the camera takes to catch up, in seconds.
    float smoothTime = 0.18f;
    /// Added to where the targets would put the camera.
    Vec2 offset{0};
    /// The edges of the view stay within these; between limits that are too close, it stays in the middle.
    std::optional<float> leftLimit;
    std::optional<float> rightLimit;
    std::optional<float> bottomLimit;
    std::optional<float> topLimit;

    /// That of the main camera; empty when there is none.
    static Ref<CameraFollow> Main();
    /// Shakes the main camera, if it can be shaken.
    static void ShakeMain(CameraShake preset);

    /// `weight` is horizontal and vertical. Adding a target again only changes its settings.
    void AddTarget(SceneObject& target, Vec2 weight = Vec2(1), float blendSeconds = 0, Vec2 targetOffset = Vec2(0));
    void RemoveTarget(const SceneObject& target, float blendSeconds = 0);
    void ClearTargets() { targets_.clear(); }
    /// Makes `target` the only one.
    void Follow(SceneObject& target, Vec2 weight = Vec2(1));
    bool IsFollowing(const SceneObject& target) const;
    /// What is added to the target's place; empty when it is not a target.
    std::optional<Vec2> OffsetOf(const SceneObject& target) const;
    /// Skips the way to the targets, at the end of this frame.
    void Snap() { snap_ = true; }

    void Shake(CameraShake preset);

    static void Describe(Schema<CameraFollow>& type);

private:
    class Mover;

    struct Target {
        Ref<SceneObject> object;
        Vec2 weight{1};
        Vec2 offset{0};
        /// Scales the weight while the target blends in or out, and changes by `presenceRate` a second.
        float presence = 0;
        float presenceRate = 0;
    };

    void Validate() const override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Move();
    void BlendTargets();
    Vec2 Goal() const;
    Vec2 Limited(Vec2 position) const;
    Vec2 Smoothed(Vec2 goal);
    void AdvanceShake();

    std::vector<Ref<SceneObject>> firstTargets_;
    std::vector<Target> targets_;
    Ref<Camera> camera_;
    Vec2 velocity_{0};
    double wokeAt_ = 0;
    bool snap_ = false;
    CameraShake shake_ = CameraShake::Light;
    float shakeLeft_ = 0;
};

}  // namespace kelvarra
