/*
 * Runs a charge that pulls targets in at intervals and ends in a single blow on those still in
 * reach. Both kinds of user share the Kiss routine, which differs for them in whether armour is
 * ignored and in whose object carries it. Targets are looked up afresh at the user's mouth for
 * every pull and for the blow, so the area moves with the fish.
 */
#include "player/abilities/angel_kiss.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/data/schema.h"
#include "levels/effects/following_effects.h"
#include "player/ability_holds.h"
#include "player/blast.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr size_t kMostTargets = 25;

}  // namespace

KV_REGISTER(AngelKiss, Ability);

void AngelKiss::Describe(Schema<AngelKiss>& type) {
    type.Field("radius", &AngelKiss::radius).AtLeast(0);
    type.Field("moveTowardsSpeed", &AngelKiss::moveTowardsSpeed).AtLeast(0);
    type.Field("chargeDuration", &AngelKiss::chargeDuration).AtLeast(0);
    // The charge loop advances by this value and would never end at 0.
    type.Field("intervalTick", &AngelKiss::intervalTick).Above(0);
    type.Field("targetMasks", &AngelKiss::targetMasks);
    type.Field("chargeEffect", &AngelKiss::chargeEffect);
}

Area AngelKiss::GetTargets(Vec2 position, const Creature& user) const {
    Area targets(position, radius, targetMasks, kMostTargets);
    targets.Except(user.Object());
    return targets;
}

void AngelKiss::UseAsPlayer(Player& player) const {
    Run(player, Kiss(player, true));
}

void AngelKiss::UseAsCreature(CreatureAI& ai) const {
    // With no current player, a wild creature's kiss does not start.
    if (Player::currentPlayer) Run(*Player::currentPlayer, Kiss(ai, false));
}

Routine AngelKiss::Kiss(Ref<Creature> user, bool ignoreArmor) const {
    Play(*user, Heard::Globally, chargeSfx);
    // A user without a bite attack charges without the glow.
    Hold charge =
        Posing(*user, "Charge") + (user->biteAttack ? Marked(user->biteAttack->Object(), chargeEffect) : Hold());
    // With 3 seconds and a tick of 0.5 there are six pulls, at 0 to 2.5 seconds.
    for (float elapsed = 0; elapsed < chargeDuration; elapsed += intervalTick) {
        if (!Blast::CanStrike(user)) co_return;
        GetTargets(user->Mouth(), *user).Pull(user->Position(), moveTowardsSpeed);
        co_await Wait(intervalTick);
    }
    // The user may have lost the ability to strike during the last wait.
    if (!Blast::CanStrike(user)) co_return;
    Play(*user, Heard::Globally, sfx);
    charge.Release();
    ShowReach(user->Mouth(), radius);
    Blast::Smash(*user, GetTargets(user->Mouth(), *user), ignoreArmor);
}

}  // namespace kelvarra
