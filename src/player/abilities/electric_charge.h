#pragma once

#include "player/ability.h"

namespace kelvarra {

/// Crackles for a while: the fish rams whatever it runs into, at another speed, wrapped in lightning.
class ElectricCharge : public Ability {
public:
    float duration = 3;
    /// The change of speed, as a whole number.
    float speedMultiplier = 1;
    Clip releaseSFX;
    Ref<EffectParticle> lightningEffect;

    static void Describe(Schema<ElectricCharge>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;
    void EndAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "AI is null"; }

    Routine Charge(Ref<Creature> user, bool keepsLightning) const;
    /// Takes the speed and the lightning at once; the ramming goes on to its end.
    void Discharge(Creature& user) const;
    int SpeedChange() const { return static_cast<int>(speedMultiplier); }
};

}  // namespace kelvarra
