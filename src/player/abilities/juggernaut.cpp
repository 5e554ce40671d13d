/*
 * Runs one short timed charge. A played fish and a wild creature take the same path: both entry
 * points hand Ram to Run. Ram fires its one-off cues first, then gathers the lasting changes in a
 * single Hold that ends with the routine.
 */
#include "player/abilities/juggernaut.h"

#include "creatures/ai/creature_ai.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Juggernaut, Ability);

void Juggernaut::Describe(Schema<Juggernaut>& type) {
    type.Field("attackDuration", &Juggernaut::attackDuration).AtLeast(0);
    type.Field("activeColor", &Juggernaut::activeColor);
    type.Field("defaultColor", &Juggernaut::defaultColor);
}

void Juggernaut::UseAsPlayer(Player& player) const {
    Run(player, Ram(player));
}

void Juggernaut::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Ram(ai));
}

Routine Juggernaut::Ram(Ref<Creature> user) const {
    user->Animate("Attack");
    ShowEffect(user->Position(), user->Object().Rotation());
    Play(*user, Heard::Globally, sfx);
    // The wake streams behind it for as long as it charges.
    const Hold charge =
        Tinted(*user, activeColor, defaultColor) + SizeBlindBite(*user) + Ramming(*user) + Playing(user->ps);
    // Nothing else happens during the charge; this wait keeps the Hold alive, for 0.5 by default.
    co_await Wait(attackDuration);
}

}  // namespace kelvarra
