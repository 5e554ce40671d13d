#pragma once

#include <vector>

#include "creatures/bosses/lurking_boss.h"

namespace kelvarra {

class Collider;
class CreatureLife;
class ForceManipulator;

/// The angler of the crystal caves. It lurks behind its cover until it is woken, hunts with its lure drawing the fish
/// in, and at each new phase flees for a while behind the light. Beaten, it sinks, and its lure goes out.
class Ezrandt : public LurkingBoss {
public:
    Ezrandt() {
        secondPhaseLife = 6;
        thirdPhaseLife = 3;
        shieldDuration = 15;
        actionTime = 0.35f;
    }

    /// Closes the cave while it hunts.
    Ref<SceneObject> walls;
    /// The lure: a life of its own, which its defeat destroys.
    Ref<CreatureLife> orb;
    /// Its current.
    Ref<ForceManipulator> fm;
    /// The lure's pull, which hard mode strengthens.
    Ref<ForceManipulator> angler;
    /// Switched on as the creature takes over from the entrance.
    std::vector<Ref<Collider>> colliders;

    static void Describe(Schema<Ezrandt>& type);

private:
    void Harden() override;
    void OnEncounter() override;
    void OnHit(Attack& attack) override;
    void Screech() override;
    Routine ActivateRoutine() override;
    Routine ShieldPhase();
    Routine DeathEffect();
    void Hunt() const;
};

}  // namespace kelvarra
