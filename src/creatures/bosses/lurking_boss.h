#pragma once

#include "creatures/bosses/limbed_boss.h"

namespace kelvarra {

class CreatureAI;
class EffectCreatureDeath;

/// A boss that breaks out from under cover, and from then on swims as a creature. Its entrance is an animation, whose
/// events call `Screech` and, at the end, `ActivateCreature`.
class LurkingBoss : public LimbedBoss {
public:
    Ref<CreatureAI> ai;
    /// What it hides behind, and what shows while that shakes.
    std::vector<Ref<SceneObject>> covers;
    std::vector<Ref<SceneObject>> coverEffects;
    Ref<EffectCreatureDeath> deathEffect;
    /// The tick of its seeking behaviour in hard mode.
    float actionTime = 0;
    bool fightStarted = false;

    void ActivateCreature() { StartRoutine(ActivateRoutine()); }
    void RemoveCover() { SetAllActive(covers, false); }
    void Screech() override;

    static void Describe(Schema<LurkingBoss>& type);

protected:
    void Validate() const override;
    void Harden() override;
    /// The music stops and the covers shake.
    void OnEncounter() override;

    virtual Routine ActivateRoutine() = 0;
    /// Hands its bodies over to physics.
    void StartFight();
    /// Its defeat: it stops whatever it was doing, and sinks.
    void Sink();
};

}  // namespace kelvarra
