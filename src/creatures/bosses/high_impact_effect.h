#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;
class EffectParticle;
class RigidBody;

/// Makes a heavy body crash into things with a burst, a thud and a shake.
class HighImpactEffect : public Component {
public:
    LayerMask collisionLayers;
    Ref<EffectParticle> impactEffect;
    Clip impactSFX;
    float timeBetweenImpacts = 1;
    /// The square of the least speed that makes an impact.
    float requiredVelocity = 5;
    /// It survives `disableImpactCount` impacts, and bursts at the next.
    bool disableOnImpact = false;
    int disableImpactCount = 1;
    /// That of its own object unless it is set.
    Ref<RigidBody> body;

    void ImpactEffect(const Collision& collision);

    static void Describe(Schema<HighImpactEffect>& type);

private:
    void OnStart() override;
    void OnEnable() override { impactCount = 0; }
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<AudioSource> source;
    float lastImpact = 0;
    int impactCount = 0;
    /// Contacts are told after the step, when the blow has already slowed the body.
    Vec2 velocityBeforeStep_{0};
};

}  // namespace kelvarra
