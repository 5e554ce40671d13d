#pragma once

#include "engine/scene/hold.h"
#include "player/ability.h"

namespace kelvarra {

/// Brings out the user's skill object, a halo that hurts what it touches, for a moment; the player's fish darts
/// forward with it.
class ActivateSkill : public Ability {
public:
    float skillActiveDuration = 0.5f;
    float speedMultiplier = 30;

    static void Describe(Schema<ActivateSkill>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "CreatureAI is null"; }

    Routine Shine(Ref<Creature> user, Hold during) const;
};

}  // namespace kelvarra
