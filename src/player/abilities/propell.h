#pragma once

#include "engine/scene/hold.h"
#include "player/ability.h"

namespace kelvarra {

/// A jet that drives the user forward, tick after tick; with `useSpin` it whirls and hits all round as it goes.
class Propell : public Ability {
public:
    float duration = 3;
    /// The push of each tick, for each unit of mass.
    float speed = 80;
    /// `sfx` loops on the user for as long as the jet lasts.
    bool loopingSfx = false;
    bool useSpin = false;
    /// A wild user keeps away from its target meanwhile.
    bool aiAvoidTarget = false;

    static void Describe(Schema<Propell>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    Routine Jet(Ref<Creature> user, Hold during, bool spins) const;
    Hold Looping(Creature& user) const;
};

}  // namespace kelvarra
