#pragma once

#include "engine/scene/layer.h"
#include "player/abilities/blaster_particle.h"

namespace kelvarra {

class EffectParticle;
class ParticleEmitter;

/// A blaster whose bubbles burst where they touch something, or at the end of their way, and hurt all round.
class HeartBomb : public BlasterParticle {
public:
    static constexpr float kFuse = 0.1f;

    LayerMask targetMasks;
    float radius = 1;
    bool ignoreArmor = false;
    /// Shown over the reach of each burst.
    Ref<EffectParticle> burstEffect;

    static void Describe(Schema<HeartBomb>& type);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnCollision(SceneObject& other) override;
    void Explode(Vec2 point) const;

    Ref<ParticleEmitter> ps_;
};

}  // namespace kelvarra
