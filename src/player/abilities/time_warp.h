#pragma once

#include "engine/scene/hold.h"
#include "player/ability.h"

namespace kelvarra {

/// Slows the whole sea while the user swims on at its own pace. The player's lasts until it is switched off; a wild
/// creature's for `slowDuration`, or until it dies.
class TimeWarp : public Ability {
public:
    /// Of game time.
    float slowDuration = 3;
    /// The time scale meanwhile.
    float slowEffect = 0.2f;

    static void Describe(Schema<TimeWarp>& type);

private:
    void UseAsPlayer(Player& player) const override;
    void EndAsPlayer(Player& player) const override;
    void UseAsCreature(CreatureAI& ai) const override;

    /// What both users hold while the warp lasts.
    Hold Warping(Creature& user) const;
    Routine Warp(Ref<Creature> user, Hold during) const;
    Routine TimedWarp(Ref<CreatureAI> ai) const;
};

}  // namespace kelvarra
