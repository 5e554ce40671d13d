/*
 * Swells the user, then arms and protects it until it is stopped. Puffed works in two stages: the
 * pose comes at once, the spikes and their side effects after activationTime. A wild creature's
 * use is a toggle, which relies on IsActive.
 */
#include "player/abilities/puff.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/creature_action.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Puff, Ability);

void Puff::Describe(Schema<Puff>& type) {
    type.Field("gravityScale", &Puff::gravityScale).AtLeast(0);
    type.Field("activationTime", &Puff::activationTime).AtLeast(0);
    type.Field("speedMultiplier", &Puff::speedMultiplier);
}

bool Puff::IsActive(Ref<CreatureAI> ai) const {
    // Either sign is enough: the routine is running, swelling included, or the contact attack is
    // live.
    return ai && (IsRunningOn(*ai) || (ai->collision && ai->collision->isActive));
}

void Puff::UseAsPlayer(Player& player) const {
    Run(player, Puffed(player, true));
    Play(player, Heard::OnUser, sfx);
}

void Puff::UseAsCreature(CreatureAI& ai) const {
    // Using it again while puffed ends it and starts nothing new.
    if (IsActive(ai)) return EndAudibly(ai);
    Run(ai, Puffed(ai, false));
    Play(ai, Heard::OnUser, sfx);
}

void Puff::EndAsPlayer(Player& player) const {
    EndAudibly(player);
}

void Puff::EndAsCreature(CreatureAI& ai) const {
    EndAudibly(ai);
}

Routine Puff::Puffed(Ref<Creature> user, bool isPlayed) const {
    const Hold swollen = Posing(*user, "isPuffed");
    user->Animate("Puff");
    co_await Wait(activationTime);
    Hold spiked = Ramming(*user) + Sinking(*user, gravityScale);
    if (user->life) spiked += user->life->HoldUndamageable();
    // Half the current speed is taken away: a value of 90 gives a bonus of -45.
    if (isPlayed) spiked += SpeedBonus(*user, user->movementSpeed.GetValue() / -2);
    CreatureAction::DashForward(*user, speedMultiplier);
    // Both Holds are locals, so the puffed state lasts for as long as the routine is suspended
    // here.
    co_await UntilStopped();
}

}  // namespace kelvarra
