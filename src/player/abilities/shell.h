#pragma once

#include "player/ability.h"

namespace kelvarra {

/// The fish hides in its shell and sinks, and the shell rams whatever it is thrown at. Nothing hurts it meanwhile.
class Shell : public Ability {
public:
    /// How fast it sinks while shelled.
    float gravityScale = 1;
    /// The throw as it tucks in.
    float speedMultiplier = 1;

    bool IsActive(Ref<CreatureAI> ai) const override;

    static void Describe(Schema<Shell>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;
    void EndAsPlayer(Player& player) const override;
    void EndAsCreature(CreatureAI& ai) const override;
    const char* NoCreatureNote() const override { return "AI is null"; }

    /// A played fish also rams with the shell's own attack, and is slowed to half its speed.
    Routine Shelled(Ref<Creature> user, bool isPlayed) const;
};

}  // namespace kelvarra
