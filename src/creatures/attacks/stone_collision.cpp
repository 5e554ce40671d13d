/*
 * Hurts what a moving stone runs into, judged by a smoothed velocity that is followed only while
 * the stone is visible. A collision must pass the speed limit, then each contact point must lie
 * close enough to the course; those that do are passed to Strike.
 */
#include "creatures/attacks/stone_collision.h"

#include "core/sound/sound_manager.h"
#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// The share of the way to the body's velocity that the smoothed one goes in a step.
constexpr float kSmoothing = 0.1f;

}  // namespace

KV_REGISTER(StoneCollision, MovingAttack);

void StoneCollision::Describe(Schema<StoneCollision>& type) {
    type.Field("playerScore", &StoneCollision::playerScore);
    type.Field("velocityDamageLowLimit", &StoneCollision::velocityDamageLowLimit).AtLeast(0);
    type.Field("damageAngle", &StoneCollision::damageAngle).Between(0, 180);
    type.Field("creatureDamageMultiplier", &StoneCollision::creatureDamageMultiplier).AtLeast(0);
    type.Field("damageEffectRotation", &StoneCollision::damageEffectRotation);
    type.Field("source", &StoneCollision::source);
}

void StoneCollision::OnFixedUpdate() {
    if (!visible || !damageEffectRotation) return;
    // Each step closes a tenth of the gap: from rest towards a speed of 20 it goes to 2, then 3.8.
    // A collision is thus judged by the motion before the blow more than by the blow itself.
    velocity += (cRigidBody2D->velocity - velocity) * kSmoothing;
    if (damageDirectionEffect) damageDirectionEffect->SetRotation(AngleOf(velocity) + 90);
}

void StoneCollision::OnCollisionEnter(const Collision& collision) {
    if (playerScore && !creature) creature = Player::currentPlayer;
    // Compares squares: a limit of 15 is a speed of about 3.9, and exactly 15 does not hurt.
    if (LengthSquared(velocity) <= velocityDamageLowLimit) return;
    for (const ContactPoint& contact : collision.points) {
        // For a stone moving right, a contact straight below its position is 90 degrees off and is
        // ignored at the default 45.
        if (AngleBetween(contact.point - Position(), velocity) <= damageAngle) {
            Strike(collision.other.Object(), contact.point);
        } else {
            Log::Debug("Not within angle");
        }
    }
}

void StoneCollision::Strike(SceneObject& struck, Vec2 point) {
    SoundManager::PlayRandomSfx(source, collisionSFX);
    const Ref<Destructible> target = struck.FindInParents<Destructible>();
    // With damage 10 and a multiplier of 2, others take 20 extra, the player none.
    DealDamage(target, point, target.As<PlayerLife>() ? 0 : damage * creatureDamageMultiplier);
}

}  // namespace kelvarra
