#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

/// The fish slows, gathers a charge, and then strikes every creature around it with lightning, once a second.
class LightningBlast : public Ability {
public:
    /// The reach, beyond twice the user's scale.
    float radius = 0;
    Clip chargeSFX;
    LayerMask targetMasks;
    float chargeUpTime = 1;
    /// The change of speed while it lasts, as a whole number.
    float speedDecrease = -55;
    int blastCount = 1;
    /// They follow the user while it charges and while it blasts.
    Ref<EffectParticle> chargeVFX;
    Ref<EffectParticle> blastVFX;

    static void Describe(Schema<LightningBlast>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;
    void EndAsCreature(CreatureAI& ai) const override;

    Routine Blast(Ref<Creature> user) const;
    void End(Creature& user) const;
};

}  // namespace kelvarra
