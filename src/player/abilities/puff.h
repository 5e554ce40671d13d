#pragma once

#include "player/ability.h"

namespace kelvarra {

/// The fish swells into a spiked ball that hurts what it touches and cannot be hurt. It is slow and sinks meanwhile.
class Puff : public Ability {
public:
    float gravityScale = 1;
    /// From the start of the swelling to the spikes.
    float activationTime = 0.5f;
    /// The push as the spikes come out.
    float speedMultiplier = 1;

    bool IsActive(Ref<CreatureAI> ai) const override;

    static void Describe(Schema<Puff>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;
    void EndAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "Creature is null"; }

    /// Deflating while it still swells cancels the spikes. A played fish loses half its speed.
    Routine Puffed(Ref<Creature> user, bool isPlayed) const;
};

}  // namespace kelvarra
