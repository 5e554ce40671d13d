#pragma once

#include <box2d/box2d.h>

#include "engine/math/geometry.h"

// Private to engine/physics.

namespace kelvarra {

class Collider;

/// At 1:1, Box2D's limit on movement in one step would cut dashes short.
inline constexpr float kMetresPerUnit = 0.1f;

inline b2Vec2 ToMetres(Vec2 units) {
    return {units.x * kMetresPerUnit, units.y * kMetresPerUnit};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) / kMetresPerUnit;
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Calls `found` for each fixture that `wanted` accepts and that overlaps one piece of `shape`; for an outline, once
/// for each of its edges that does.
template <class Wanted, class Found>
void ForEachOverlap(const b2World& world, const b2Shape& shape, int piece, const b2Transform& pose, Wanted wanted,
                    Found found) {
    const b2BroadPhase& tree = world.GetContactManager().m_broadPhase;
    b2AABB box;
    shape.ComputeAABB(&box, pose, piece);
    const auto test = [&](int proxyId) {
        const auto& proxy = *static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
        b2Fixture& other = *proxy.fixture;
        if (wanted(other) &&
            b2TestOverlap(&shape, piece, other.GetShape(), proxy.childIndex, pose, other.GetBody()->GetTransform())) {
            found(other);
        }
    };
    struct Visitor {
        bool QueryCallback(int proxyId) const {
            visit(proxyId);
            return true;
        }
        decltype(test)& visit;
    } visitor{test};
    tree.Query(&visitor, box);
}

}  // namespace kelvarra
