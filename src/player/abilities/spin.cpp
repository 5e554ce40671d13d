/*
 * Runs a timed whirl on the user that keeps its spin attack switched on for `attackDuration`. The
 * player's use adds a forward dash beside the routine; a wild creature gets the whirl alone.
 */
#include "player/abilities/spin.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Spin, Ability);

void Spin::Describe(Schema<Spin>& type) {
    type.Field("attackDuration", &Spin::attackDuration).AtLeast(0);
    type.Field("speedMultiplier", &Spin::speedMultiplier);
}

void Spin::UseAsPlayer(Player& player) const {
    Run(player, Whirl(player));
    CreatureAction::DashForward(player, speedMultiplier);
}

void Spin::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Whirl(ai));
}

Routine Spin::Whirl(Ref<Creature> user) const {
    user->Animate("Spin");
    // The hold lives in the routine, so the attack is let go when the wait ends or the use is
    // stopped.
    const Hold attack = Hold::Active(user->spinAttack->Object());
    Play(*user, Heard::OnUser, sfx);
    co_await Wait(attackDuration);
}

}  // namespace kelvarra
