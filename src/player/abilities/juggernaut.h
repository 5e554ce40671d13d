#pragma once

#include "engine/math/color.h"
#include "player/ability.h"

namespace kelvarra {

/// A short charge in which the user glows, rams whatever it runs into and bites prey of any size.
class Juggernaut : public Ability {
public:
    float attackDuration = 0.5f;
    Color activeColor = Color::White();
    Color defaultColor = Color::White();

    static void Describe(Schema<Juggernaut>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Ram(Ref<Creature> user) const;
};

}  // namespace kelvarra
