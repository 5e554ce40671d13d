/*
 * Wraps a creature in a second life and holds the creature undamageable while the shield is
 * enabled. `ActivateShield` fills the shield and takes the hold; hits and steady wear then drain
 * it until `Destroyed`. Disabling releases the hold, and enabling with life left takes it again.
 */
#include "creatures/life/shield_life.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {
namespace {

constexpr float kWearSeconds = 1;
constexpr float kWearLife = 20;
constexpr float kLifePerBubble = 10;
constexpr float kKnockBackSpeed = 25;
constexpr float kPunchStrength = 1.1f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kSafeSecondsAfterPop = 0.3f;

}  // namespace

KV_REGISTER(ShieldLife, Destructible);

void ShieldLife::Describe(Schema<ShieldLife>& type) {
    type.Field("cRigidBody2D", &ShieldLife::cRigidBody2D);
    type.Field("shieldDestroyedEffect", &ShieldLife::shieldDestroyedEffect);
    type.Field("ps", &ShieldLife::ps);
}

void ShieldLife::ActivateShield(float bubbleLife, CreatureLife& creatureLife) {
    shieldedCreatureLife = creatureLife;
    protection_ = creatureLife.HoldUndamageable();
    life = maxLife = bubbleLife;
    interval = 0;
    ShowLifeInBubbles();
}

void ShieldLife::OnEnable() {
    Revive();
    Object().SetLocalScale(1);
    // It comes back with a fish that was switched away or put away.
    if (shieldedCreatureLife && life > 0) protection_ = shieldedCreatureLife->HoldUndamageable();
}

void ShieldLife::OnDisable() {
    Destructible::OnDisable();
    protection_.Release();
}

void ShieldLife::OnLateUpdate() {
    if (interval < kWearSeconds) {
        interval += Time::Delta();
        return;
    }
    ShowLifeInBubbles();
    SetLife(life - kWearLife);
    interval = 0;
    // Without hits, a shield of 100 goes to 80, 60, 40, 20 and 0 at steps of about a second, and
    // pops at the fifth.
    if (life <= 0) Destroyed(nullptr);
}

void ShieldLife::ShowLifeInBubbles() const {
    // A life of 45 gives a rate of 4. Below 10 the rate is 0, although the shield still holds.
    if (ps) ps->rate = std::floor(life / kLifePerBubble);
}

void ShieldLife::DamageTaken(Attack& attack) {
    attack.KnockBack(cRigidBody2D, kKnockBackSpeed);
    Tween::PunchPosition(*this, kPunchStrength, kPunchSeconds);
    Tween::PunchScale(*this, kPunchStrength, kPunchSeconds);
    SoundManager::PlayRandomSfx(damagedSfx);
}

void ShieldLife::Destroyed(Ref<Attack> attack) {
    if (!ClaimDeath()) return;
    Vanish(attack);
    if (shieldDestroyedEffect) shieldDestroyedEffect->StartEffect(Position());
    // The hold goes with the shield, so the creature gets 0.3 seconds of its own. They run as the
    // creature's routine because the shield's object is gone by then.
    if (shieldedCreatureLife) shieldedCreatureLife->ProtectFor(kSafeSecondsAfterPop);
}

}  // namespace kelvarra
