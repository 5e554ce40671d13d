/*
 * Carries a hit from an attack to its target and reports what came of it. The kinds of attack call
 * DealDamage from their contacts; the target's TakeDamage decides whether the hit lands, and only
 * then do the effect, the event, the animation and the sound follow.
 */
#include "creatures/attacks/attack.h"

#include "core/sound/sound_manager.h"
#include "creatures/life/destructible.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_particle.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Attack, Component);

void Attack::Describe(Schema<Attack>& type) {
    type.Field("OnAttackHit", &Attack::OnAttackHit);
    type.Field("attackType", &Attack::attackType);
    type.Field("damage", &Attack::damage).AtLeast(0);
    type.Field("isActive", &Attack::isActive);
    type.Field("jellyfishAttack", &Attack::jellyfishAttack);
    type.Field("attackHitEffect", &Attack::attackHitEffect);
    type.Field("attackHitSfx", &Attack::attackHitSfx);
    type.Field("creature", &Attack::creature);
}

void Attack::DealDamage(Ref<Destructible> destructible, Vec2 attackPosition, float extraDamage) {
    // An inactive attack, a missing target and a refused hit all end here, before anything is
    // shown or raised.
    if (!isActive || !destructible || !destructible->TakeDamage(*this, false, extraDamage)) return;
    if (attackHitEffect) attackHitEffect->StartEffect(attackPosition);
    OnAttackHit.Raise(*this, *destructible);
    // Listeners have been told by now, so a hazard without an owner still raises OnAttackHit.
    if (!creature || !creature->animator) return;
    creature->Animate(AttackAnim);
    SoundManager::PlayRandomSfx(OwnerSource(), attackHitSfx);
}

bool Attack::IsOwn(const Destructible& destructible) const {
    return creature && destructible.Object().IsWithin(creature->Object());
}

Ref<Player> Attack::PlayerOwner() const {
    return creature.As<Player>();
}

Ref<AudioSource> Attack::OwnerSource() const {
    return creature ? creature->audioSource : nullptr;
}

void Attack::KnockBack(Ref<RigidBody> body, float speed) const {
    // The mass cancels out: at speed 10 a body of mass 3 gets an impulse of 30, which changes its
    // velocity by 10.
    if (body) body->AddImpulse(Normalized(body->Position() - Position()) * body->Mass() * speed);
}

}  // namespace kelvarra
