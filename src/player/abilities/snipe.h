#pragma once

#include "engine/scene/layer.h"
#include "player/ability.h"

namespace kelvarra {

/// Takes aim in slow motion, then fires a beam along its facing that stops at the first thing in its way. A wild
/// creature stands still to aim, and shoots once its aim has run its time.
class Snipe : public Ability {
public:
    float width = 1;
    /// The time scale while the player aims.
    float slowEffect = 0.3f;
    /// What stops the beam.
    LayerMask targetMasks;

    bool IsActive(Ref<CreatureAI> ai) const override;

    static void Describe(Schema<Snipe>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;
    void EndAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Ai is null"; }
    const char* NoCreatureEndNote() const override { return "Creature is null"; }

    Routine PlayerAim(Ref<Player> player) const;
    Routine CreatureAim(Ref<CreatureAI> ai) const;
    /// Fires, if the user is aiming.
    void Shoot(Creature& user) const;
    void Fire(Creature& user) const;
    Routine Beam(Ref<Creature> user) const;
};

}  // namespace kelvarra
