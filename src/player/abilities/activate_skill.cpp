/*
 * Switches the user's skill object on for a set time by giving a routine a hold on it; the player
 * also gets the propeller's effect and a push forward, which a wild creature does not.
 */
#include "player/abilities/activate_skill.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ActivateSkill, Ability);

void ActivateSkill::Describe(Schema<ActivateSkill>& type) {
    type.Field("skillActiveDuration", &ActivateSkill::skillActiveDuration).AtLeast(0);
    type.Field("speedMultiplier", &ActivateSkill::speedMultiplier);
}

void ActivateSkill::UseAsPlayer(Player& player) const {
    player.Animate("Dash");
    // The hold is made before the routine starts and handed over to it.
    Run(player, Shine(player, Hold::Active(player.skillObject) + Playing(player.propell)));
    CreatureAction::DashForward(player, speedMultiplier);
    Play(player, Heard::OnUser, sfx);
}

void ActivateSkill::UseAsCreature(CreatureAI& ai) const {
    ai.Animate("Dash");
    Run(ai, Shine(ai, Hold::Active(ai.skillObject)));
    Play(ai, Heard::OnUser, sfx);
}

Routine ActivateSkill::Shine(Ref<Creature>, Hold during) const {
    // Kept as a local, the hold ends with the routine's body, right after the wait.
    const Hold shining = std::move(during);
    co_await Wait(skillActiveDuration);
}

}  // namespace kelvarra
