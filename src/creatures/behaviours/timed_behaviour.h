#pragma once

#include "creatures/ai/creature_behaviour.h"

namespace kelvarra {

class Attack;

/// A chase or a flight, which gives way to idling when its time is up or its target is gone.
class TimedBehaviour : public CreatureBehaviour {
public:
    float duration = 0;
    float timeLeft = 0;

    void StartBehavior() override;

    static void Describe(Schema<TimedBehaviour>& type);

protected:
    void BehaviorAction() override;
    /// One tick with time left and a target, which is at `target`.
    virtual void Act(Vec2 target) = 0;
    virtual void GiveUp();

    void TurnToward(Vec2 point);
    void TurnAway(Vec2 point);
    /// Draws in whatever it sees that is lighter than `maxMass`, each by `power()` for every unit that it is away.
    void SuckIn(Vec2 origin, float maxMass, const std::function<float()>& power) const;

    // Reactions to being hurt.
    void SeekAttacker(Attack& attack);
    /// Goes for whoever made the attack rather than for the attack itself, which may be a thrown stone.
    void SeekOwner(Attack& attack);
};

}  // namespace kelvarra
