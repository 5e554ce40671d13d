#pragma once

#include "creatures/behaviours/timed_behaviour.h"

namespace kelvarra {

class ParticleEmitter;

/// Keeps its distance and shoots.
class RangedSeeking : public TimedBehaviour {
public:
    /// It backs away from a target that is nearer.
    float minRangeDistance = 0;
    /// Seconds between volleys, and since the last one.
    float attackSpeed = 1;
    float attackTime = 0;
    int projectileCount = 1;
    Ref<ParticleEmitter> blaster;
    Clip sfx;

    void OnAttacked(Attack& attack) { SeekAttacker(attack); }

    static void Describe(Schema<RangedSeeking>& type);

private:
    void Act(Vec2 target) override;
    void Shoot();
};

}  // namespace kelvarra
