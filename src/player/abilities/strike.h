#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

class EffectLinked;

/// A charged punch at the mouth that hits everything within reach twice as hard as a bite, and throws it back. The
/// player's cracks any armour. A wild creature's is carried through by the player's fish, and fizzles with it.
class Strike : public Ability {
public:
    float radius = 0;
    LayerMask targetMasks;
    float chargeDuration = 0;
    /// The glow on the fist while it winds up.
    Ref<EffectLinked> chargeEffect;
    Clip chargeSFX;

    static void Describe(Schema<Strike>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Blow(Ref<Creature> user, bool ignoreArmor) const;
};

}  // namespace kelvarra
