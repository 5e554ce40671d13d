/*
 * Adds rewards, knockback and stunning to the life kept by Destructible. The base TakeDamage calls
 * DamageTaken for a hit that the creature survives and Destroyed for one that kills.
 * DestroyCreature is a second way out that needs no attack; both ways go through ClaimDeath before
 * they pay any score.
 */
#include "creatures/life/creature_life.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_creature_death.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/following_effects.h"
#include "meta/achievements/achievement.h"
#include "player/player.h"

namespace kelvarra {
namespace {

Routine Stunned(Ref<CreatureAI> ai, float seconds) {
    // Held by the routine, so the lock lasts through the wait below and ends with it.
    const Hold locked = ai->HoldActions();
    SceneObject& anchor = ai->emojiPosition ? *ai->emojiPosition : ai->Object();
    const Ref<EffectLinked> stars = EffectManager::Instance().stunEffect->StartEffect(anchor, 0);
    const ScopeGuard hideStars = [stars] {
        if (stars) stars->StopEffect();
    };
    co_await Wait(seconds);
}

}  // namespace

KV_REGISTER(CreatureLife, Destructible);

void CreatureLife::Describe(Schema<CreatureLife>& type) {
    type.Field("halfLifeEvent", &CreatureLife::halfLifeEvent);
    type.Field("scorePoints", &CreatureLife::scorePoints).AtLeast(0);
    type.Field("creatureKey", &CreatureLife::creatureKey);
    type.Field("achievement", &CreatureLife::achievement);
    type.Field("creatureDeathEffect", &CreatureLife::creatureDeathEffect);
    type.Field("baseGradient", &CreatureLife::baseGradient);
    type.Field("effectSize", &CreatureLife::effectSize).AtLeast(0);
    type.Field("damageTakenForceMultiplier", &CreatureLife::damageTakenForceMultiplier).AtLeast(0);
    type.Operation("Stun", &CreatureLife::Stun);
    type.Operation("DestroyCreature", &CreatureLife::DestroyCreature);
}

void CreatureLife::OnWake() {
    Destructible::OnWake();
    cRigidbody2D = Find<RigidBody>();
    ai = Find<CreatureAI>();
}

void CreatureLife::Stun(float duration) {
    if (ai) ai->StartRoutine(Stunned(ai, duration));
}

void CreatureLife::DamageTaken(Attack& attack) {
    // At a maximum of 100, a hit that leaves 50 raises nothing and one that leaves 49 does. The
    // flag is set only once life is under half, and a killing hit goes to Destroyed instead of
    // coming here.
    if (life < maxLife / 2 && !std::exchange(halfLifeEventTriggered, true)) halfLifeEvent.Raise();
    attack.KnockBack(cRigidbody2D, damageTakenForceMultiplier);
    Blink(damageInterval);
    OnAttacked.Raise(attack);
    SoundManager::PlayRandomSfx(attack.OwnerSource(), damagedSfx);
}

void CreatureLife::Destroyed(Ref<Attack> attack) {
    // The attack is checked first, so a call without one does not use up the claim.
    if (!attack || !ClaimDeath()) return;
    // TakeDamage keeps the last hit that had a player owner, so that fish is paid even when
    // something else kills.
    if (const Ref<Player> hunter = lastAttacker ? lastAttacker->PlayerOwner() : nullptr) {
        hunter->AddScore(scorePoints, Position());
    }
    ShowDeathCloud();
    if (achievement) achievement->UpdateAchievement(1, true);
    if (ai) ai->DestroySpawnPoint();
    OnDeath.Raise(*this);
    Vanish(attack);
}

void CreatureLife::DestroyCreature() {
    if (!ClaimDeath()) return;
    if (Player::currentPlayer) Player::currentPlayer->AddScore(scorePoints, Position());
    ShowDeathCloud();
    if (ai) ai->DestroySpawnPoint();
    // Raised by hand, as Vanish is not called: there is no OnDeath, achievement or sound, and the
    // object is destroyed whatever its destroy setting.
    OnDestroyed.Raise(*this);
    Object().Destroy();
}

void CreatureLife::ShowDeathCloud() {
    if (creatureDeathEffect) creatureDeathEffect->StartEffect(*this);
}

}  // namespace kelvarra
