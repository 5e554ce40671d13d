#pragma once

#include <vector>

#include "creatures/hazards/explosive.h"
#include "engine/audio/clip.h"

namespace kelvarra {

/// A bomb that starts to charge when it is touched or soon after it appears, draws bodies in, and explodes.
class LightBomb : public Component, public Explosive {
public:
    /// It is the current fish's, with that fish's bite damage and size.
    bool fromPlayer = false;
    /// At its end it is destroyed, rather than only deactivated.
    bool destroy = false;
    LayerMask targetMasks;
    float timeUntilExplosion = 3;
    /// The seconds between pulls, their reach, and their force for each unit of distance.
    float tick = 0.5f;
    float radius = 10;
    float moveTowardsSpeed = 50;
    Clip chargeSfx;
    Clip explosionSfx;

    /// Explodes.
    void Destroyed();
    void ExplosionForce() override { Blast(targetMasks, 0); }
    /// The nearest few objects within reach of a pull.
    std::vector<Ref<SceneObject>> GetTargets(Vec2 fromPosition) const;
    /// One pull.
    void OnTick() const;

    static void Describe(Schema<LightBomb>& type);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider&) override { StartCharge(); }

    void TakeOwner();
    void StartCharge();
    Routine Charge();
};

}  // namespace kelvarra
