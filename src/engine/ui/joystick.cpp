/*
 * Turns a drag, or held keys when there is no touch, into a direction. A press brings the base
 * under the thumb, each poll works out the tilt again and moves the knob to match, and the release
 * puts both back.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/data/schema.h"
#include "engine/input/input.h"

namespace kelvarra {

KV_REGISTER(Joystick, Control);

void Joystick::Describe(Schema<Joystick>& type) {
    type.Field("base", &Joystick::base).Required();
    type.Field("knob", &Joystick::knob).Required();
    type.Field("radius", &Joystick::radius).Above(0);
    type.Field("deadZone", &Joystick::deadZone).Between(0, 1);
    type.Field("up", &Joystick::up);
    type.Field("down", &Joystick::down);
    type.Field("left", &Joystick::left);
    type.Field("right", &Joystick::right);
}

void Joystick::OnPress(Vec2 point) {
    // The home position has to be read before the base moves, or the release could not restore it.
    touch_ = {point, point, base->LocalPosition()};
    base->SetPosition(point);
}

void Joystick::OnRelease(bool) {
    base->SetLocalPosition(touch_->home);
    knob->SetLocalPosition(Vec2(0));
    touch_.reset();
    direction_ = Vec2(0);
}

void Joystick::OnPoll() {
    const Vec2 tilt = touch_ ? TouchTilt() : KeyTilt();
    direction_ = glm::length(tilt) > deadZone ? tilt : Vec2(0);
    // The knob follows the tilt even inside the dead zone. The inverse matrix turns it into the
    // base's own space, so it looks right under scaling or mirroring.
    knob->SetLocalPosition(base->Matrix().Inverse().Vector(tilt * radius));
}

Vec2 Joystick::TouchTilt() const {
    // With a radius of 64, a drag of 32 units gives half tilt and one of 128 still gives 1.
    return Approach(Vec2(0), (touch_->now - touch_->start) / radius, 1);
}

Vec2 Joystick::KeyTilt() const {
    const auto held = [](const std::vector<Key>& keys) { return std::ranges::any_of(keys, Input::IsHeld) ? 1.f : 0.f; };
    return Normalized({held(right) - held(left), held(up) - held(down)});
}

}  // namespace kelvarra
