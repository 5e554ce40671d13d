/*
 * Winds up with a sound and a glow, then smashes what lies in a circle round the user's mouth.
 * `Blow` serves both kinds of user; they differ in who hosts the routine and in whether armour is
 * ignored.
 */
#include "player/abilities/strike.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/data/schema.h"
#include "levels/effects/following_effects.h"
#include "player/ability_holds.h"
#include "player/blast.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Strike, Ability);

void Strike::Describe(Schema<Strike>& type) {
    type.Field("radius", &Strike::radius).AtLeast(0);
    type.Field("targetMasks", &Strike::targetMasks);
    type.Field("chargeDuration", &Strike::chargeDuration).AtLeast(0);
    type.Field("chargeEffect", &Strike::chargeEffect);
    type.Field("chargeSFX", &Strike::chargeSFX);
}

void Strike::UseAsPlayer(Player& player) const {
    Run(player, Blow(player, true));
}

void Strike::UseAsCreature(CreatureAI& ai) const {
    // The player's fish is the host here, so without one the creature does not strike.
    if (Player::currentPlayer) Run(*Player::currentPlayer, Blow(ai, false));
}

Routine Strike::Blow(Ref<Creature> user, bool ignoreArmor) const {
    Play(*user, Heard::OnUser, chargeSFX);
    Hold glow = user->biteAttack ? Marked(user->biteAttack->Object(), chargeEffect) : Hold();
    co_await Wait(chargeDuration);
    // Asked only after the charge, as things may have changed meanwhile. Leaving here drops the
    // glow too, since its hold ends with the routine.
    if (!Blast::CanStrike(user)) co_return;
    glow.Release();
    Play(*user, Heard::OnUser, sfx);
    user->Animate("Attack");
    ShowReach(user->Mouth(), radius);
    // The mouth is read after the wait, so the blow lands where the user is now.
    Blast::Smash(*user, Area(user->Mouth(), radius, targetMasks).Except(user->Object()), ignoreArmor);
}

}  // namespace kelvarra
