#pragma once

#include "creatures/behaviours/timed_behaviour.h"

namespace kelvarra {

/// Swims about, and chases or flees what it sees by who is the heavier.
class FishIdle : public CreatureBehaviour {
public:
    /// Off for a fish that cannot eat them, and would only herd them into corners.
    bool chasesFriendly = true;

    /// A hostile fish turns on its attacker, and any other flees.
    void OnAttacked(Attack& attack);

    static void Describe(Schema<FishIdle>& type);

private:
    void OnFreindlyInVision(Creature& other) override;
    void OnHostileInVision(Creature& other) override;
    void OnNeutralInVision(Creature& other) override;
    void OnPlayerInVision() override;

    bool IsLighterThan(const Creature& other) const;
};

/// Swims after its target, without a sound or a start event.
class FishSeeking : public TimedBehaviour {
public:
    void StartBehavior() override;
    void OnAttacked(Attack& attack) { SeekAttacker(attack); }

    static void Describe(Schema<FishSeeking>& type);

private:
    void Act(Vec2 target) override;
};

/// Swims away from its target.
class FishFleeing : public TimedBehaviour {
private:
    void Act(Vec2 target) override;
};

/// Swims about and reacts to nothing that it sees.
class Proximity : public CreatureBehaviour {};

}  // namespace kelvarra
