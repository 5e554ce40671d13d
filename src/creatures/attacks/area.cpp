/*
 * Gathers the objects in a circle once, then applies damage or forces to them. Each effect asks
 * With for its component anew, so an object destroyed or deactivated by an earlier effect is
 * skipped by the next.
 */
#include "creatures/attacks/area.h"

#include <algorithm>

#include "creatures/life/creature_life.h"
#include "engine/physics/physics.h"
#include "engine/random.h"

namespace kelvarra {

Area::Area(Vec2 center, float radius, LayerMask layers, size_t limit) : center_(center) {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(center, radius, layers, limit)) {
        const Ref<SceneObject> object = collider->Object();
        // An object with several colliders is kept once. The limit counts colliders, so five of
        // them may yield fewer than five objects.
        if (std::ranges::find(objects_, object) == objects_.end()) objects_.push_back(object);
    }
}

Area& Area::Except(const SceneObject& object) {
    std::erase_if(objects_, [&object](const Ref<SceneObject>& found) { return found && found->IsWithin(object); });
    return *this;
}

void Area::Hit(Attack& attack, bool ignoreArmor, float addedDmg) const {
    for (const auto& target : With<Destructible>()) target->TakeDamage(attack, ignoreArmor, addedDmg);
}

void Area::HitCreatures(Attack& attack, bool ignoreArmor) const {
    for (const auto& target : With<CreatureLife>()) target->TakeDamage(attack, ignoreArmor);
}

void Area::Pull(Vec2 point, float strength) const {
    for (const auto& body : With<RigidBody>()) {
        // The force grows with distance: at strength 10, a body of mass 4 that is 3 units away
        // gets between 30 and 120.
        body->AddForce((point - body->Position()) * Random::Game().Float(strength, strength * body->Mass()));
    }
}

void Area::KnockBack(float speed) const {
    for (const auto& body : With<RigidBody>()) {
        body->AddImpulse(Normalized(body->Position() - center_) * speed * body->Mass());
    }
}

void Area::Sweep(Vec2 velocity) const {
    for (const auto& body : With<RigidBody>()) body->AddImpulse(velocity * body->Mass());
}

}  // namespace kelvarra
