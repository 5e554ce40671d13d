#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

class EffectLinked;

/// A crack of sound that hurts everything around the user and stuns it for a while. A wild creature's boom is carried
/// by the player's fish, so it goes off even if the creature is eaten meanwhile.
class SonicBoom : public Ability {
public:
    float radius = 0;
    /// How long the stun lasts.
    float duration = 0;
    LayerMask targetMasks;
    /// Over the heads of the stunned.
    Ref<EffectLinked> stunEffect;
    Clip stunSFX;
    /// The players' fish are stunned too: they cannot be steered.
    bool stunPlayer = false;

    static void Describe(Schema<SonicBoom>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Boom(Ref<Creature> user) const;
};

}  // namespace kelvarra
