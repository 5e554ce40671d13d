#pragma once

#include <optional>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/control.h"

namespace kelvarra {

/// A stick that comes to the thumb wherever that lands in the object's rectangle. Keys move it too.
class Joystick : public Control {
public:
    Ref<SceneObject> base;
    /// A child of the base.
    Ref<SceneObject> knob;
    /// How far the thumb moves for the full tilt, in canvas units.
    float radius = 64;
    /// The fraction of the radius within which the stick stays at rest.
    float deadZone = 0.1f;
    std::vector<Key> up;
    std::vector<Key> down;
    std::vector<Key> left;
    std::vector<Key> right;

    /// The stick is tilted: `Direction` is not zero.
    bool IsPressed() const { return Direction() != Vec2(0); }
    /// As on the screen, even in a mirrored panel, and at most 1 long.
    Vec2 Direction() const { return IsReachable() ? direction_ : Vec2(0); }

    static void Describe(Schema<Joystick>& type);

private:
    struct Touch {
        Vec2 start;
        Vec2 now;
        /// The base's local position before it came to the thumb.
        Vec2 home;
    };

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override { touch_->now = point; }
    void OnRelease(bool tapped) override;
    void OnPoll() override;
    Vec2 TouchTilt() const;
    Vec2 KeyTilt() const;

    std::optional<Touch> touch_;
    Vec2 direction_{0};
};

}  // namespace kelvarra
