#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Creature;
class CreatureAI;

/// What a wild creature does in one of its states. It sits on the same object as its `CreatureAI`.
class CreatureBehaviour : public Component {
public:
    Ref<CreatureAI> ai;
    /// The creature's attacks are on while this behaviour is active.
    bool canAttack = false;
    /// The chance in percent that a tick is a turn at random.
    float erraticValue = 0;
    /// Seconds between ticks, and how many the last one waited.
    float actionTime = 0.5f;
    float lastActionInterval = 0.01f;
    /// Ticks are skipped while this is set.
    bool isProcessing = false;
    bool avoidTarget = false;
    EventList<> OnBehaviorStart;
    Clip behaviorSfx;

    /// On every entry into its state.
    virtual void StartBehavior();
    /// One tick: keeps upright, then avoids an obstacle, or turns at random or acts and swims on.
    virtual void ExecuteBehavior();
    /// Keeps the creature upright.
    virtual void FixRotation();

    static void Describe(Schema<CreatureBehaviour>& type);

protected:
    CreatureBehaviour() = default;
    void OnWake() override;

    /// What it does in an ordinary tick: unless overridden, it looks around and reacts to what it sees.
    virtual void BehaviorAction();
    virtual void OnErratic();
    virtual void OnObstacleInRange();

    // Seeing a hostile creature or the player ends the look.
    virtual void OnFreindlyInVision(Creature& other);
    virtual void OnHostileInVision(Creature& other);
    virtual void OnNeutralInVision(Creature& other);
    virtual void OnPlayerInVision();

    /// `OnErratic` by the chance of `erraticValue`, and otherwise `BehaviorAction`.
    void ActOrStray();
    void SwimForward();

private:
    void Turn(bool forward);
    void NoteNoReaction(std::string_view reaction) const;
};

}  // namespace kelvarra
