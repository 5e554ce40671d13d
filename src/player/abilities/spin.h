#pragma once

#include "player/ability.h"

namespace kelvarra {

/// A whirl that hits everything around the user. The player's fish is carried forward by it.
class Spin : public Ability {
public:
    float attackDuration = 0.5f;
    float speedMultiplier = 30;

    static void Describe(Schema<Spin>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Whirl(Ref<Creature> user) const;
};

}  // namespace kelvarra
