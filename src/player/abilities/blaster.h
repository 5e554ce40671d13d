#pragma once

#include "player/ability.h"

namespace kelvarra {

/// Takes a breath and fires bubbles from the fish's blaster, whose particles do the harm (`BlasterParticle`).
class Blaster : public Ability {
public:
    /// Bubbles in one shot.
    int bubbleCount = 1;

    static void Describe(Schema<Blaster>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }

    Routine PlayerShot(Ref<Player> player) const;
    Routine CreatureShot(Ref<CreatureAI> ai) const;
    void Fire(Creature& user) const;
};

}  // namespace kelvarra
