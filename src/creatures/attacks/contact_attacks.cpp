/*
 * Turns contacts into calls of DealDamage: a trigger for areas, collisions for the others.
 * MovingAttack finds the body and switches the effects that its kinds share. ShellAttack records
 * its velocity in each fixed update and judges the next collision by that record.
 */
#include "creatures/attacks/contact_attacks.h"

#include "core/sound/sound_manager.h"
#include "creatures/life/destructible.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(AreaAttack, Attack);
KV_REGISTER(CollisionAttack, Attack);
KV_REGISTER(MovingAttack, Attack);
KV_REGISTER(ShellAttack, MovingAttack);

void AreaAttack::OnTriggerEnter(Collider& other) {
    const Ref<Destructible> target = other.Find<Destructible>();
    // A creature's own area, dropped or worn, spares it.
    if (!target || IsOwn(*target)) return;
    DealDamage(target, Position());
    // Outside DealDamage, so that the owner strikes even when the target refuses the hit.
    if (creature) creature->Animate(AttackAnim);
}

void CollisionAttack::OnCollisionEnter(const Collision& collision) {
    // Each contact point is a hit of its own: touching at two points calls DealDamage twice.
    for (const ContactPoint& contact : collision.points)
        DealDamage(collision.other.Find<Destructible>(), contact.point);
}

void MovingAttack::Describe(Schema<MovingAttack>& type) {
    type.Field("damageDirectionEffect", &MovingAttack::damageDirectionEffect);
    type.Field("bubbleEffect", &MovingAttack::bubbleEffect);
    type.Field("cRigidBody2D", &MovingAttack::cRigidBody2D);
    type.Field("collisionSFX", &MovingAttack::collisionSFX);
}

void MovingAttack::OnWake() {
    if (!cRigidBody2D) cRigidBody2D = Object().FindInParents<RigidBody>();
}

void MovingAttack::ShowEffects(bool shown) const {
    if (damageDirectionEffect) damageDirectionEffect->SetActive(shown);
    if (bubbleEffect) bubbleEffect->SetActive(shown);
}

void ShellAttack::Describe(Schema<ShellAttack>& type) {
    type.Field("velocityLimit", &ShellAttack::velocityLimit).AtLeast(0);
    type.Field("ps", &ShellAttack::ps);
}

void ShellAttack::OnFixedUpdate() {
    velocityBeforeStep_ = cRigidBody2D->velocity;
}

void ShellAttack::OnCollisionEnter(const Collision& collision) {
    // Both sides are squares: with a limit of 50, a speed of 7 gives 49 and does nothing, while 8
    // gives 64 and hurts.
    if (!isActive || LengthSquared(velocityBeforeStep_) < velocityLimit) return;
    // A shell without an owner becomes the current player's and stays so for later hits.
    if (!creature) creature = Player::currentPlayer;
    // The collider may sit on a part below the object that holds the life.
    const Ref<Destructible> target = collision.other.Object().FindInParents<Destructible>();
    if (!target) return;
    SoundManager::PlayRandomSfx(OwnerSource(), collisionSFX);
    for (const ContactPoint& contact : collision.points) DealDamage(target, contact.point);
}

}  // namespace kelvarra
