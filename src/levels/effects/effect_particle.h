#pragma once

#include "levels/effects/effect.h"

namespace kelvarra {

class ParticleEmitter;

/// A burst of particles. It ends by its `displayDuration`, or by its emitter's `deactivateWhenFinished`.
class EffectParticle : public Effect {
public:
    /// How far it reaches as it is drawn, for `StartEffectOver`.
    float reach = 10;

    void StartEffect(Vec2 position) { StartEffect(position, Object().Rotation()); }
    void StartEffect(Vec2 position, float rotation);
    /// The copy is scaled to reach as far as `radius`.
    void StartEffectOver(Vec2 position, float radius);
    /// The copy moves along with `parent`. Returns its emitter.
    Ref<ParticleEmitter> StartEffect(Vec2 position, SceneObject& parent);

    static void Describe(Schema<EffectParticle>& type);

private:
    void Validate() const override;
    void PlayAt(Vec2 position, float rotation);
};

}  // namespace kelvarra
