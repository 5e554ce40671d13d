/*
 * Runs a bomb from enabling to removal. A touch or a timer set on enable starts Charge, which
 * pulls bodies in at each tick until its time is up and then calls Destroyed. Destroyed can also
 * be called earlier from outside; the flags isTicking and isDestroyed keep the charge and the
 * blast from happening twice.
 */
#include "creatures/hazards/light_bomb.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "levels/effects/effect_particle.h"
#include "player/player.h"

namespace kelvarra {

namespace {

constexpr float kArmingSeconds = 3;
constexpr size_t kMostTargets = 25;

}  // namespace

KV_REGISTER(LightBomb, Component);

void LightBomb::Describe(Schema<LightBomb>& type) {
    DescribeExplosive(type);
    type.Field("fromPlayer", &LightBomb::fromPlayer);
    type.Field("destroy", &LightBomb::destroy);
    type.Field("targetMasks", &LightBomb::targetMasks);
    type.Field("timeUntilExplosion", &LightBomb::timeUntilExplosion).AtLeast(0);
    type.Field("tick", &LightBomb::tick).Above(0);
    type.Field("radius", &LightBomb::radius).AtLeast(0);
    type.Field("moveTowardsSpeed", &LightBomb::moveTowardsSpeed).AtLeast(0);
    type.Field("chargeSfx", &LightBomb::chargeSfx);
    type.Field("explosionSfx", &LightBomb::explosionSfx);
    type.Operation("Destroyed", &LightBomb::Destroyed);
}

void LightBomb::OnEnable() {
    StopAllRoutines();
    Restore();
    // Follows Restore, which would undo the owner's size if the body is on this same object.
    TakeOwner();
    After(kArmingSeconds, [this] { StartCharge(); });
}

void LightBomb::TakeOwner() {
    const Ref<Player> owner = fromPlayer ? Player::currentPlayer : nullptr;
    attack->creature = owner;
    if (!owner) return;
    if (owner->biteAttack) attack->damage = owner->biteAttack->damage;
    Object().SetLocalScale(glm::abs(owner->Object().LocalScale()));
}

void LightBomb::StartCharge() {
    if (!isTicking && !isDestroyed) StartRoutine(Charge());
}

Routine LightBomb::Charge() {
    SetTicking(true);
    SoundManager::PlayRandomSfx(audioSource, chargeSfx);
    // With 3 seconds and a tick of 0.5 it pulls six times, at 0 to 2.5, and explodes at 3. A time
    // of 3.2 gives a seventh pull and explodes at 3.5. With a tick of 0 it would never end.
    for (float left = timeUntilExplosion; left > 0 && !isDestroyed; left -= tick) {
        OnTick();
        co_await Wait(tick);
    }
    Destroyed();
}

std::vector<Ref<SceneObject>> LightBomb::GetTargets(Vec2 fromPosition) const {
    std::vector<Ref<SceneObject>> targets;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(fromPosition, radius, targetMasks, kMostTargets))
        targets.emplace_back(&collider->Object());
    return targets;
}

void LightBomb::OnTick() const {
    for (const Ref<SceneObject>& target : GetTargets(Position())) {
        const auto pulled = target->Find<RigidBody>();
        if (!pulled) continue;
        // At speed 50 and mass 3 the strength lies between 50 and 150, and is then multiplied by
        // the distance.
        const float strength = Random::Game().Float(moveTowardsSpeed, moveTowardsSpeed * pulled->Mass());
        pulled->AddForce((Position() - target->Position()) * strength);
    }
}

void LightBomb::Destroyed() {
    if (Explode(explosionSfx)) After(kLingerSeconds, [this] { Vacate(destroy); });
}

}  // namespace kelvarra
