#pragma once

#include "core/values/min_max_range.h"
#include "creatures/behaviours/timed_behaviour.h"

namespace kelvarra {

class ParticleEmitter;

/// Opens its mouth and sucks in everything light enough. Its time only runs while it has vision and a target.
class WhaleSeeking : public TimedBehaviour {
public:
    Clip clip;
    /// Shows the suction, and emits only while that lasts.
    Ref<ParticleEmitter> forcePs;
    Ref<SceneObject> forceOrigin;
    MinMaxRange forcePower;
    float maxMass = 70;

    void StartBehavior() override;
    void ExecuteBehavior() override;
    void OnAttacked(Attack& attack) { SeekOwner(attack); }

    static void Describe(Schema<WhaleSeeking>& type);

private:
    void OnWake() override;
    void BehaviorAction() override;
    void Act(Vec2 target) override;
    void GiveUp() override;

    void SetMouthOpen(bool open);

    float particleRate = 0;
};

}  // namespace kelvarra
