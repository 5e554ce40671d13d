#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

class EffectLinked;

/// The lamp glows: once a second, every creature around turns to it, is drawn in and stands spellbound until the next.
class Lure : public Ability {
public:
    float moveTowardsSpeed = 100;
    float viewRadius = 0;
    /// Over the heads of the spellbound.
    Ref<EffectLinked> stunEffect;
    LayerMask targetMasks;

    static void Describe(Schema<Lure>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }

    void Start(Creature& user) const;
    Routine Glow(Ref<Creature> user) const;
};

}  // namespace kelvarra
