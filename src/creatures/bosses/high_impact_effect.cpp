/*
 * Turns hard collisions into a burst, a sound and a camera shake. The velocity is noted in each
 * fixed update, a collision compares that noted value with the threshold, and what passes is
 * limited by a pause and a layer mask before its contact points are played.
 */
#include "creatures/bosses/high_impact_effect.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

KV_REGISTER(HighImpactEffect, Component);

void HighImpactEffect::Describe(Schema<HighImpactEffect>& type) {
    type.Field("collisionLayers", &HighImpactEffect::collisionLayers);
    type.Field("impactEffect", &HighImpactEffect::impactEffect).Required();
    type.Field("impactSFX", &HighImpactEffect::impactSFX);
    type.Field("timeBetweenImpacts", &HighImpactEffect::timeBetweenImpacts).AtLeast(0);
    type.Field("requiredVelocity", &HighImpactEffect::requiredVelocity).AtLeast(0);
    type.Field("disableOnImpact", &HighImpactEffect::disableOnImpact);
    type.Field("disableImpactCount", &HighImpactEffect::disableImpactCount).AtLeast(0);
    type.Field("body", &HighImpactEffect::body);
}

void HighImpactEffect::OnStart() {
    source = Find<AudioSource>();
    if (!body) body = Find<RigidBody>();
}

void HighImpactEffect::OnFixedUpdate() {
    if (body) velocityBeforeStep_ = body->velocity;
}

void HighImpactEffect::OnCollisionEnter(const Collision& collision) {
    // Compares squares, which saves a root: at the default of 5, a velocity of (2, 1) just counts,
    // a speed of about 2.24.
    if (body && LengthSquared(velocityBeforeStep_) >= requiredVelocity) ImpactEffect(collision);
}

void HighImpactEffect::ImpactEffect(const Collision& collision) {
    // `lastImpact` begins at 0, so the pause also holds for the first moments after the scene
    // loads.
    if (Time::SinceSceneLoad() - lastImpact <= timeBetweenImpacts) return;
    lastImpact = Time::SinceSceneLoad();
    if (!collisionLayers.Contains(collision.other.Object().GetLayer())) return;
    for (const ContactPoint& contact : collision.points) {
        impactEffect->StartEffect(contact.point);
        SoundManager::PlayRandomSfx(source, impactSFX);
        CameraFollow::ShakeMain(CameraShake::Light);
        // Compares before counting: with a `disableImpactCount` of 1, the first contact point sees
        // 0 and goes on, the second sees 1 and ends it.
        if (disableOnImpact && impactCount++ >= disableImpactCount) {
            impactEffect->StartEffect(Position());
            Object().SetActive(false);
            return;
        }
    }
}

}  // namespace kelvarra
