#pragma once

#include <vector>

#include "creatures/bosses/limbed_boss.h"

namespace kelvarra {

class Collider;
class CreatureLife;
class CreatureSpawner;
class Destructible;
class ForceManipulator;
class ItemContainer;
class MineSpawner;

/// The clawed guardian of the wreck. Its claws take the hits; at each new phase it shields itself for a while, its
/// current stops and more of its kind come, and the parts that carry the star's fragments drop them as they break.
class Thorvane : public LimbedBoss {
public:
    /// Given to `onDestroyed`.
    Ref<CreatureLife> life;
    Ref<Collider> leftClaw;
    Ref<Collider> rightClaw;
    Ref<CreatureSpawner> secondPhaseCreatureSpawner;
    Ref<CreatureSpawner> thirdPhaseCreatureSpawner;
    Color droppedStarFragmentColor;
    EventList<Destructible&> onDestroyed;
    Ref<ForceManipulator> forceMan;
    /// Keeps the way on shut until it is beaten.
    Ref<SceneObject> invisibleWall;
    /// The five fragment icons, coloured in as the fragments drop.
    std::vector<Ref<SpriteRenderer>> starFragments;
    Ref<ItemContainer> starFragmentContainer;
    int starFragmentsDropped = 0;
    /// Started while it shields itself, in hard mode.
    std::vector<Ref<MineSpawner>> mineSpawners;

    /// At most five times.
    void DropStarfragment(Destructible& destructible);

    static void Describe(Schema<Thorvane>& type);

private:
    void Validate() const override;
    void OnEncounter() override;
    void OnHit(Attack& attack) override;
    void EnterPhase();
    Routine ShieldRoutine();
};

}  // namespace kelvarra
