#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// Questions about the colliders as they stand now, moves since the last step included.
class Physics {
public:
    /// Solid colliders and triggers, those whose objects are nearest to `center` first, and at most `limit` of them.
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All(),
                                                    size_t limit = SIZE_MAX);
    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All()) {
        return OverlapCircle(point, 0, layers);
    }

    /// The first solid collider along the ray, other than one that the ray starts inside.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                                         LayerMask layers = LayerMask::All());
    static std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All()) {
        return Raycast(from, to - from, glm::distance(from, to), layers);
    }

    /// A digest of every body's pose and velocity and of the game's random generator: equal runs give equal ones.
    static uint64_t StateHash();
};

}  // namespace kelvarra
