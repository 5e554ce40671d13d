/*
 * Opens the user's jaws for a set time. Player and creature run the same Gape routine, which
 * gathers its changes to the user in one hold.
 */
#include "player/abilities/jaws.h"

#include "creatures/ai/creature_ai.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Jaws, Ability);

void Jaws::Describe(Schema<Jaws>& type) {
    type.Field("duration", &Jaws::duration).AtLeast(0);
    type.Field("speed", &Jaws::speed);
    type.Field("jawsDamageType", &Jaws::jawsDamageType);
}

bool Jaws::IsActive(Ref<CreatureAI> ai) const {
    // A null creature counts as inactive.
    return ai && IsRunningOn(*ai);
}

void Jaws::UseAsPlayer(Player& player) const {
    Run(player, Gape(player));
}

void Jaws::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Gape(ai));
}

Routine Jaws::Gape(Ref<Creature> user) const {
    // A bite that was size-blind before stays so afterwards.
    const Hold gaping = Posing(*user, "Open") + user->HoldBiteType(jawsDamageType) + SpeedBonus(*user, speed) +
                        SizeBlindBite(*user) + Playing(user->propell);
    Play(*user, Heard::Globally, sfx);
    ShowEffect(user->Mouth(), user->Object().Rotation());
    // This wait keeps the hold alive: pose, bite type, speed, size-blindness and particles all end
    // together once it is over.
    co_await Wait(duration);
}

}  // namespace kelvarra
