/*
 * Starts particle bursts in three ways: at a point, scaled to a radius, or attached to a parent.
 * Each takes a pooled copy, and PlayAt turns, shows and plays it.
 */
#include "levels/effects/effect_particle.h"

#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"

namespace kelvarra {

KV_REGISTER(EffectParticle, Effect);

void EffectParticle::Describe(Schema<EffectParticle>& type) {
    // Zero is barred because StartEffectOver divides by it.
    type.Field("reach", &EffectParticle::reach).Above(0);
    type.Operation("StartEffect", [](EffectParticle& effect, SceneObject& at) { effect.StartEffect(at.Position()); });
}

void EffectParticle::Validate() const {
    Expect(static_cast<bool>(Find<ParticleEmitter>()), "a ParticleEmitter on the same object");
}

void EffectParticle::StartEffect(Vec2 position, float rotation) {
    if (const auto copy = TakeCopy<EffectParticle>()) copy->PlayAt(position, rotation);
}

void EffectParticle::StartEffectOver(Vec2 position, float radius) {
    const auto copy = TakeCopy<EffectParticle>();
    if (!copy) return;
    copy->PlayAt(position, 0);
    // Must follow PlayAt, whose activation resets the scale in OnEnable. A radius of 25 with a
    // reach of 10 gives 2.5 times the template's scale.
    copy->Object().SetLocalScale(Object().LocalScale() * (radius / reach));
}

Ref<ParticleEmitter> EffectParticle::StartEffect(Vec2 position, SceneObject& parent) {
    const auto copy = TakeCopy<EffectParticle>();
    if (!copy) return nullptr;
    // Only a loan: TakeCopy puts it back under the pool's parent when it is next used.
    copy->Object().SetParent(&parent, false);
    copy->PlayAt(position, 0);
    copy->Object().SetLocalScale(1);
    return copy->Find<ParticleEmitter>();
}

void EffectParticle::PlayAt(Vec2 position, float rotation) {
    Object().SetRotation(rotation);
    ShowAt(position);
    Get<ParticleEmitter>().Play();
}

}  // namespace kelvarra
