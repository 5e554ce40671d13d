#pragma once

#include "player/ability.h"

namespace kelvarra {

class DropObjectEffect;

/// Leaves something solid behind at the mouth: the player's fish pushes it away, and it grows and hardens.
class DropObject : public Ability {
public:
    /// Until the dropped object's collider is enabled.
    float enableTime = 0.5f;
    float startSize = 0.5f;
    float endSize = 1;
    /// It grows to half the user's scale instead of `endSize`.
    bool usePlayerSize = false;
    /// The user's push as it drops.
    float speedMultiplier = 1;
    /// The push that a played fish gives the dropped object.
    float force = 55;
    /// Along the user's facing, or against it.
    bool isForwardForce = true;
    Ref<DropObjectEffect> dropEffect;

    static void Describe(Schema<DropObject>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }

    void Drop(Creature& user, Vec2 push) const;
};

}  // namespace kelvarra
