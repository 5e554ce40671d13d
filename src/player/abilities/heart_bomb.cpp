/*
 * Bursts blaster particles into damage all round. The update looks for particles about to expire
 * and OnCollision answers a touch; both end in Explode, which shows the burst and then hurts the
 * creatures in reach.
 */
#include "player/abilities/heart_bomb.h"

#include <set>

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

KV_REGISTER(HeartBomb, BlasterParticle);

void HeartBomb::Describe(Schema<HeartBomb>& type) {
    type.Field("targetMasks", &HeartBomb::targetMasks);
    type.Field("radius", &HeartBomb::radius).AtLeast(0);
    type.Field("ignoreArmor", &HeartBomb::ignoreArmor);
    type.Field("burstEffect", &HeartBomb::burstEffect);
}

void HeartBomb::OnWake() {
    ps_ = Find<ParticleEmitter>();
}

void HeartBomb::OnUpdate() {
    if (!ps_) return;
    std::vector<Vec2> fused;
    for (Particle& particle : ps_->Particles()) {
        // With a fuse of 0.1, a particle with 0.06 seconds left bursts now and one with 0.3 flies
        // on. One at zero is passed over, so a particle that was ended here does not burst again.
        if (particle.lifeLeft <= 0 || particle.lifeLeft > kFuse) continue;
        particle.lifeLeft = 0;
        // A local emitter keeps positions relative to itself, while Explode needs a point in the
        // world.
        fused.push_back(ps_->local ? ps_->Object().Matrix().Point(particle.position) : particle.position);
    }
    // The bursts wait until the loop is done, so that nothing they set off can change the
    // particles while they are being walked.
    for (const Vec2 point : fused) Explode(point);
}

void HeartBomb::OnCollision(SceneObject& other) {
    Explode(other.Position());
}

void HeartBomb::Explode(Vec2 point) const {
    SoundManager::PlayAtPoint(point, hitSFX);
    if (burstEffect) burstEffect->StartEffectOver(point, radius);
    // Without an attack the burst is only seen and heard.
    if (!attack) return;
    // A creature of several colliders is hit once.
    std::set<const CreatureLife*> hit;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(point, radius, targetMasks)) {
        const Ref<CreatureLife> life = collider->Object().Find<CreatureLife>();
        if (life && hit.insert(life.Get()).second) life->TakeDamage(*attack, ignoreArmor, 0, true);
    }
}

}  // namespace kelvarra
