/*
 * Answers overlap and ray queries from the Box2D world and digests the state of the simulation.
 * Queries fetch the world through `Synchronised`, so pending moves and rebuilds are carried over
 * first, and what they find is translated from fixtures and metres into colliders and units. The
 * digest reads the engine's own copies of poses and velocities.
 */
#include "engine/physics/physics.h"

#include <bit>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"

namespace kelvarra {
namespace {

bool IsFindable(b2Fixture& fixture, LayerMask layers) {
    return (fixture.GetFilterData().categoryBits & layers.bits) != 0 && ColliderOf(fixture).IsRunning();
}

/// A collider may be made of several fixtures, between which a ray must not be stopped.
bool IsInsideColliderOf(b2Fixture& part, b2Vec2 point) {
    // The body may carry other colliders as well, so the fixtures are narrowed to those of the
    // same one. A chain contains no point, so a ray starting within an outline can still hit it.
    for (b2Fixture* fixture = part.GetBody()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (&ColliderOf(*fixture) == &ColliderOf(part) && fixture->TestPoint(point)) return true;
    }
    return false;
}

class NearestHit : public b2RayCastCallback {
public:
    NearestHit(b2Vec2 origin, float length, LayerMask layers) : origin_(origin), length_(length), layers_(layers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kPassThrough = -1;
        if (fixture->IsSensor() || !IsFindable(*fixture, layers_) || IsInsideColliderOf(*fixture, origin_))
            return kPassThrough;
        hit = RayHit{ColliderOf(*fixture), ToUnits(point), {normal.x, normal.y}, fraction * length_};
        // Cuts the ray off here, so a later report can only be as near or nearer, and the last hit
        // stored is the nearest. Fractions still refer to the whole ray: 0.6 of a length of 10 is
        // a distance of 6.
        return fraction;
    }

    std::optional<RayHit> hit;

private:
    b2Vec2 origin_;
    float length_;
    LayerMask layers_;
};

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers, size_t limit) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.f) * kMetresPerUnit;
    std::vector<Collider*> found;
    ForEachOverlap(
        Engine::Get<PhysicsWorld>().Synchronised(), circle, 0, b2Transform(ToMetres(center), b2Rot(0)),
        [&](b2Fixture& other) { return IsFindable(other, layers) && !std::ranges::count(found, &ColliderOf(other)); },
        [&](b2Fixture& other) { found.push_back(&ColliderOf(other)); });
    std::ranges::stable_sort(found, {},
                             [&](Collider* collider) { return LengthSquared(collider->Position() - center); });
    // Cut after sorting, so the limit drops the farthest.
    found.resize(std::min(found.size(), limit));
    return {found.begin(), found.end()};
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const b2Vec2 from = ToMetres(origin);
    const b2Vec2 to = ToMetres(origin + Normalized(direction) * length);
    // `isnormal` turns away zero, vanishing, infinite and NaN lengths at once; Box2D needs a ray
    // that leads somewhere.
    if (length <= 0 || !std::isnormal(b2DistanceSquared(from, to))) return std::nullopt;
    NearestHit nearest(from, length, layers);
    Engine::Get<PhysicsWorld>().Synchronised().RayCast(&nearest, from, to);
    return nearest.hit;
}

uint64_t Physics::StateHash() {
    constexpr uint64_t kFnvPrime = 0x100000001b3;
    uint64_t hash = Random::Game().State();
    for (const RigidBody* body : Engine::Get<PhysicsWorld>().Bodies()) {
        const Vec2 position = body->Position();
        for (const float value :
             {position.x, position.y, body->Object().Rotation(), body->velocity.x, body->velocity.y}) {
            // Works on the bits, so even a rounding difference shows. The multiplication makes the
            // order of values count, and with it the order of the bodies.
            hash = (hash ^ std::bit_cast<uint32_t>(value)) * kFnvPrime;
        }
    }
    return hash;
}

}  // namespace kelvarra
