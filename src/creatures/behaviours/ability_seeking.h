#pragma once

#include "creatures/behaviours/timed_behaviour.h"

namespace kelvarra {

class Ability;

/// A chase in which the creature uses an ability.
class AbilitySeeking : public TimedBehaviour {
public:
    Ref<Ability> primary;
    /// It is only used on a target at least this far away.
    float primaryDistance = 0;
    /// Seconds of chasing since its last use.
    float primaryCooldown = 0;

    static void Describe(Schema<AbilitySeeking>& type);

protected:
    /// Uses the primary if it is due, or once more to end a toggle that has run its time. Returns whether it did.
    bool TryPrimary(float distance);
};

/// A big hunter's chase: far from its target it turns faster, so that it comes round for another pass.
class SweepingSeeking : public AbilitySeeking {
public:
    float turningDistance = 50;
    int turningBoost = 50;

    static void Describe(Schema<SweepingSeeking>& type);

protected:
    void BoostTurning(float distance);

private:
    bool boosted = false;
};

/// Chases its target, or keeps away from it with `avoidTarget`, and uses up to two abilities, one at a time.
class AISeeking : public AbilitySeeking {
public:
    Ref<Ability> secondary;
    float secondaryDistance = 0;
    float secondaryCooldown = 0;
    bool secondaryAbilityEnabled = true;

    void StartBehavior() override;
    void OnAttacked(Attack& attack) { SeekOwner(attack); }

    static void Describe(Schema<AISeeking>& type);

private:
    void Act(Vec2 target) override;
    void GiveUp() override;

    bool IsInUse(const Ref<Ability>& ability) const;
    void TrySecondary(float distance);
};

}  // namespace kelvarra
