#pragma once

#include <vector>

#include "creatures/creature.h"

namespace kelvarra {

class Attack;
class CreatureBehaviour;
class SpawnPoint;

enum class CreatureState { Seeking, Idle, Fleeing };

/// A wild creature. It has a behaviour for each state, and lets the active one act once per action time. Idle and out
/// of sight, it is put away until its spawn point comes back into view.
class CreatureAI : public Creature {
public:
    /// Where stun stars and other markers show.
    Ref<SceneObject> emojiPosition;
    /// What it seeks or flees.
    Ref<SceneObject> targetTransform;
    Ref<SpawnPoint> spawnPoint;

    /// Without one the creature is inert.
    Ref<CreatureBehaviour> activeBehavior;
    Ref<CreatureBehaviour> seekingBehavior;
    Ref<CreatureBehaviour> idleBehavior;
    Ref<CreatureBehaviour> fleeingBehavior;

    /// Seconds of avoiding an obstacle after which it turns about, and how many it has spent.
    float stuckDuration = 0;
    float stuckTime = 0;
    bool canFlip = true;
    /// While set its behaviour does not act. For a lock that ends, see `HoldActions`.
    bool actionLocked = false;
    /// It may be put away out of sight, once it has been enabled for `deActivationTime` seconds.
    bool deActivateCreature = true;
    float deActivationTime = 2;
    bool ignoreHardmode = false;

    bool hasVision = true;
    /// Its x scale is added to both ranges.
    float viewRadius = 0;
    float obstacleRange = 0;
    /// The whole cone, in degrees.
    float viewAngle = 0;

    /// The attacks that its behaviours switch on and off.
    std::vector<Ref<Attack>> attacks;
    /// Forgets its listeners once it has been raised.
    EventList<CreatureAI&> onDisableCreature;

    /// Starts the state's behaviour, also when it is the current one. Refuses a state that it has no behaviour for,
    /// and seeking or fleeing without a target.
    bool SetState(CreatureState newState, Ref<SceneObject> newTarget = nullptr);
    CreatureState GetState() const { return state; }

    void ActivateCreature() { actionLocked = false; }
    void EnableAttacks(bool attackEnabled);
    /// Keeps its behaviour from acting.
    Hold HoldActions() { return Hold::Field(*this, &CreatureAI::actionLocked, true); }

    /// The objects of the colliders in its cone of sight that nothing hides, nearest first, without its own.
    std::vector<Ref<SceneObject>> GetVisibleTargets() const;
    bool HasObstacleInRange() const;

    /// Starts its thinking; called whenever it is enabled.
    virtual void InitAI();
    /// Does nothing if it has one, or has no body to be seen.
    void CreateSpawnPoint();
    void DestroySpawnPoint();

    static void Describe(Schema<CreatureAI>& type);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine Think();
    bool CanBePutAway(float secondsEnabled) const;
    void PutAway();
    void ApplyHardMode();
    float Reach(float range) const { return range + std::abs(Object().Scale().x); }
    Ref<CreatureBehaviour> BehaviourFor(CreatureState wanted) const;

    CreatureState state = CreatureState::Idle;
    bool reEnableActionLocked = false;
    LayerMask _targetMasks;
    LayerMask _platformMasks;
    RoutineHandle thinking_;
};

}  // namespace kelvarra
