/*
 * Carries a bomb from whole to exploded and back. Subclasses call Restore when enabled and Explode
 * at the end; Explode calls back into their ExplosionForce, which picks the layers and hands the
 * work to Blast. The isDestroyed flag allows one explosion until Restore clears it.
 */
#include "creatures/hazards/explosive.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/player_life.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

void Explosive::Restore() {
    SetTicking(false);
    isDestroyed = false;
    body->kinematic = false;
    // Read the first time only, because Explode leaves the scale at 0 and a later reading would
    // restore that.
    if (!defaultScale) defaultScale = body->Object().LocalScale();
    body->Object().SetLocalScale(*defaultScale);
}

void Explosive::SetTicking(bool ticking) {
    isTicking = ticking;
    if (tickingEffect) tickingEffect->SetActive(ticking);
}

bool Explosive::Explode(Clip sound) {
    if (std::exchange(isDestroyed, true)) return false;
    if (explosionEffect) explosionEffect->StartEffect(body->Position());
    ExplosionForce();
    SoundManager::PlayRandomSfx(audioSource, sound);
    // A tween still running could scale the body up again.
    Tween::StopAll(body);
    body->Object().SetLocalScale(0);
    return true;
}

void Explosive::Blast(LayerMask layers, float addedPlayerDamage) const {
    const Vec2 center = body->Position();
    // Starts with the bomb itself so that it is not hit, and grows so that an object with several
    // colliders is hit once.
    std::vector<const SceneObject*> reached{&body->Object()};
    for (const Ref<Collider>& collider : Physics::OverlapCircle(center, explosionRadius, layers)) {
        SceneObject& target = collider->Object();
        if (std::ranges::count(reached, &target)) continue;
        reached.push_back(&target);

        if (const auto life = target.Find<Destructible>()) {
            ExplosionDamage(*life, *attack, life.As<PlayerLife>() ? addedPlayerDamage : 0);
        } else if (const auto loose = target.Find<RigidBody>()) {
            loose->AddImpulse((target.Position() - center) * force);
        }
    }
}

void Explosive::ExplosionDamage(Destructible& destructible, Attack& attacker, float addedDmg) const {
    destructible.TakeDamage(attacker, false, addedDmg, true);
    // The push grows with distance and mass: at force 10, mass 2 and 3 units away it is 3 * 12 =
    // 36.
    if (const auto target = destructible.Find<RigidBody>())
        target->AddImpulse((destructible.Position() - body->Position()) * (force + target->Mass()));
}

void Explosive::Vacate(bool destroy) const {
    destroy ? body->Object().Destroy() : body->Object().SetActive(false);
}

}  // namespace kelvarra
