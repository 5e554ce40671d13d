#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

class Area;
class EffectLinked;

/// Draws everything round the mouth in while it glows, then kisses it all at once, twice as hard as a bite, and throws
/// it back. The player's goes through armour. A wild creature's is carried through by the player's fish.
class AngelKiss : public Ability {
public:
    float radius = 10;
    /// How hard the glow pulls, for each unit of distance.
    float moveTowardsSpeed = 50;
    float chargeDuration = 3;
    /// The seconds between pulls.
    float intervalTick = 0.5f;
    LayerMask targetMasks;
    Ref<EffectLinked> chargeEffect;

    /// Those within reach of the user's mouth at `position`, the nearest first.
    Area GetTargets(Vec2 position, const Creature& user) const;

    static void Describe(Schema<AngelKiss>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Kiss(Ref<Creature> user, bool ignoreArmor) const;
};

}  // namespace kelvarra
