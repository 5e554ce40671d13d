/*
 * Launches a copied whirl that carries its user's bite. `Launch` hands the ability to
 * `StartEffect`, which places and resets a copy and starts `Whirl` on it; `Whirl` then times the
 * growth, the arming and the end. `OnTriggerEnter` runs beside that routine: it deals damage from
 * the start and, once `Whirl` has set `_disableOnHitEnabled`, lets an obstacle end the flight
 * early.
 */
#include "player/abilities/vortex.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/destructible.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// The square of the user's speed at which the launch has its full strength.
constexpr float kFullSpeedSquared = 250;
constexpr float kArmingSeconds = 0.5f;
constexpr float kBreakSeconds = 0.3f;

}  // namespace

KV_REGISTER(Vortex, Ability);
KV_REGISTER(VortexProjectile, EffectAbility);

void Vortex::Describe(Schema<Vortex>& type) {
    type.Field("force", &Vortex::force);
    type.Field("startSize", &Vortex::startSize).Above(0);
    type.Field("endSize", &Vortex::endSize).Above(0);
    type.Field("duration", &Vortex::duration).AtLeast(0);
    type.Field("maxSpeed", &Vortex::maxSpeed).AtLeast(0);
    type.Field("lowestSpeed", &Vortex::lowestSpeed).AtLeast(0);
    type.Field("effectAbility", &Vortex::effectAbility).Required();
}

void VortexProjectile::Describe(Schema<VortexProjectile>& type) {
    type.Field("_disableOnHitEnabled", &VortexProjectile::_disableOnHitEnabled);
    type.Field("_collisionSound", &VortexProjectile::_collisionSound);
    // Required because `Whirl` pushes the body without a check. `_attack` may be missing, and is
    // replaced by the user's bite at launch.
    type.Field("_body", &VortexProjectile::_body).Required();
    type.Field("_attack", &VortexProjectile::_attack);
}

void Vortex::UseAsPlayer(Player& player) const {
    Launch(player);
}

void Vortex::UseAsCreature(CreatureAI& ai) const {
    Launch(ai);
}

void Vortex::Launch(Creature& user) const {
    user.Animate("Spin");
    Play(user, Heard::OnUser, sfx);
    effectAbility->StartEffect(*this, user, Vec2(0));
}

void VortexProjectile::StartEffect(const Ability& ability, Creature& creature, Vec2) {
    const Ref<VortexProjectile> copy = TakeCopy<VortexProjectile>();
    if (!copy) return;
    copy->Object().SetPosition(creature.Position());
    copy->Object().SetRotation(creature.Object().Rotation());
    copy->Object().SetActive(true);
    const auto* vortex = dynamic_cast<const Vortex*>(&ability);
    // Size, force and times come from a `Vortex`; with another kind of ability the copy is placed
    // and switched on, but does not fly.
    if (!vortex) return;
    copy->Object().SetLocalScale(vortex->startSize);
    // Both flags are cleared before the routine starts, so the whirl sets out unarmed and whole
    // whatever state the copy came in.
    copy->_disableOnHitEnabled = false;
    copy->breaking_ = false;
    copy->_attack = creature.biteAttack;
    // Facing and velocity are passed by value, so the user's later turns do not change the launch.
    copy->StartRoutine(copy->Whirl(*vortex, creature.Object().Right(), creature.cRigidBody2D->velocity));
}

Routine VortexProjectile::Whirl(const Vortex& vortex, Vec2 facing, Vec2 velocity) {
    // `endSize` multiplies the starting scale: 2 times 4 grows to 8. At a `duration` of 3 this
    // takes 3.5 seconds, the same as the two waits below together.
    Tween::Scale(*this, Object().LocalScale() * vortex.endSize, vortex.duration + kArmingSeconds)
        .InGameTime()
        .WhileEnabled(*this);
    // At the default bounds a speed of 10 gives 100 / 250 = 0.4, a speed of 5 gives 0.1 and is
    // raised to 0.2, and a speed of 30 gives 3.6 and is cut to 2. `lowestSpeed` must not exceed
    // `maxSpeed`, or the clamp is undefined.
    const float pace = std::clamp(LengthSquared(velocity) / kFullSpeedSquared, vortex.lowestSpeed, vortex.maxSpeed);
    _body->AddImpulse(facing * vortex.force * pace);
    co_await Wait(kArmingSeconds);
    _disableOnHitEnabled = true;
    co_await Wait(vortex.duration);
    Object().SetActive(false);
}

void VortexProjectile::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.Object();
    const Ref<Destructible> target = touched.FindInParents<Destructible>();
    // The user's own whirl spares it.
    if (target && _attack && !_attack->IsOwn(*target)) _attack->DealDamage(target, touched.Position(), 0);
    // The damage is dealt above this line, so an unarmed or breaking whirl still bites.
    // `breaking_` keeps further contacts from starting the sound and the shrinking again.
    if (!_disableOnHitEnabled || breaking_ || touched.GetLayer() != Layer::Named("Obstacle")) return;
    breaking_ = true;
    // The sound comes from the user's audio source; without a bite or its creature the whirl
    // breaks silently.
    if (_attack && _attack->creature) {
        SoundManager::PlayRandomSfx(_attack->creature->audioSource, {&_collisionSound, 1});
    }
    Tween::Scale(*this, 0, kBreakSeconds).Eased(Ease::InBounce).InGameTime().WhileEnabled(*this).ThenDeactivate();
}

}  // namespace kelvarra
