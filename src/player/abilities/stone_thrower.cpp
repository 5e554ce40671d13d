/*
 * Throws a stone by sending out a copy of a projectile effect. Both kinds of user go through
 * `Throw`, which dashes the user forward and hands the ability to `StartEffect`; that places a
 * copy at the mouth and starts `Fly` on it. `Fly` pushes the stone off at once but arms its
 * collision only after `enableTime`.
 */
#include "player/abilities/stone_thrower.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/attacks/stone_collision.h"
#include "creatures/creature_action.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "player/abilities/explode_on_impact.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kGrowSeconds = 0.5f;

}  // namespace

KV_REGISTER(StoneThrower, Ability);
KV_REGISTER(StoneProjectileEffect, EffectAbility);

void StoneThrower::Describe(Schema<StoneThrower>& type) {
    type.Field("force", &StoneThrower::force);
    type.Field("enableTime", &StoneThrower::enableTime).AtLeast(0);
    type.Field("startSize", &StoneThrower::startSize).Above(0);
    type.Field("endSize", &StoneThrower::endSize).Above(0);
    type.Field("speedMultiplier", &StoneThrower::speedMultiplier);
    type.Field("effectAbility", &StoneThrower::effectAbility).Required();
}

void StoneThrower::UseAsPlayer(Player& player) const {
    Throw(player);
}

void StoneThrower::UseAsCreature(CreatureAI& ai) const {
    Throw(ai);
}

void StoneThrower::Throw(Creature& user) const {
    user.Animate("Attack");
    Play(user, Heard::OnUser, sfx);
    CreatureAction::DashForward(user, speedMultiplier);
    effectAbility->StartEffect(*this, user, Vec2(0));
}

void StoneProjectileEffect::StartEffect(const Ability& ability, Creature& creature, Vec2) {
    // Everything below acts on the copy, so a throw has its own position, size and routine.
    // Without a copy nothing is thrown.
    const Ref<StoneProjectileEffect> copy = TakeCopy<StoneProjectileEffect>();
    if (!copy) return;
    // A user without a bite attack throws from its own position.
    const Ref<SceneObject> mouth = creature.biteAttack ? Ref(creature.biteAttack->Object()) : Ref(creature.Object());
    copy->Object().SetPosition(mouth->Position());
    copy->Object().SetRotation(mouth->Rotation());
    copy->Object().SetActive(true);
    // The sizes, force and delay come from a `StoneThrower`; for another kind of ability the copy
    // is only placed and switched on.
    if (const auto* thrower = dynamic_cast<const StoneThrower*>(&ability))
        copy->StartRoutine(copy->Fly(*thrower, creature));
}

Routine StoneProjectileEffect::Fly(const StoneThrower& thrower, Ref<Creature> user) {
    if (const Ref<ExplodeOnImpact> blast = Find<ExplodeOnImpact>()) blast->_creature = user;
    Object().SetLocalScale(thrower.startSize);
    Tween::Scale(*this, thrower.endSize, kGrowSeconds).Eased(Ease::OutBounce).InGameTime().WhileEnabled(*this);
    // With a force of 55, a speed of 4 gives an impulse of 220 along the user's right axis.
    const float strength = thrower.force * static_cast<float>(user->movementSpeed.GetValue());
    if (const Ref<RigidBody> body = Find<RigidBody>()) body->AddImpulse(user->Object().Right() * strength);

    const Ref<StoneCollision> stone = Find<StoneCollision>();
    if (!stone) co_return;
    stone->creature = user;
    // Without a bite attack the stone keeps the damage that it already has.
    if (user->biteAttack) stone->damage = user->biteAttack->damage;
    // User and damage are set before the wait, so they are in place by the time the stone is
    // armed.
    stone->SetEnabled(false);
    co_await Wait(thrower.enableTime);
    stone->SetEnabled(true);
}

}  // namespace kelvarra
