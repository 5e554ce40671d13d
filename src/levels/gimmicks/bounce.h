#pragma once

#include "engine/physics/physics.h"

namespace kelvarra {

/// Throws the other body of a collision off at `speed`, the way from `center` to where they touch.
/// False when the other side has no body.
inline bool BounceOff(const Collision& collision, Vec2 center, float speed) {
    const Ref<RigidBody> body = collision.other.Body();
    if (!body || collision.points.empty()) return false;
    body->AddImpulse(Normalized(collision.points.front().point - center) * body->Mass() * speed);
    return true;
}

}  // namespace kelvarra
