/*
 * Charges, then stuns and damages what lies within a radius. Boom takes the creature that makes
 * the sound as its user, but the routine may run on another: a wild creature's runs on the current
 * player. The user can therefore vanish during a wait, and is checked again afterwards.
 */
#include "player/abilities/sonic_boom.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "levels/effects/following_effects.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// Between the boom and the ringing in the ears of those it struck.
constexpr float kRinging = 0.2f;

}  // namespace

KV_REGISTER(SonicBoom, Ability);

void SonicBoom::Describe(Schema<SonicBoom>& type) {
    type.Field("radius", &SonicBoom::radius).AtLeast(0);
    type.Field("duration", &SonicBoom::duration).AtLeast(0);
    type.Field("targetMasks", &SonicBoom::targetMasks);
    type.Field("stunEffect", &SonicBoom::stunEffect);
    type.Field("stunSFX", &SonicBoom::stunSFX);
    type.Field("stunPlayer", &SonicBoom::stunPlayer);
}

void SonicBoom::UseAsPlayer(Player& player) const {
    Run(player, Boom(player));
}

void SonicBoom::UseAsCreature(CreatureAI& ai) const {
    // With no current player there is nothing to carry the routine, and the use does nothing.
    if (const Ref<Player> host = Player::currentPlayer) Run(*host, Boom(ai));
}

Routine SonicBoom::Boom(Ref<Creature> user) const {
    Play(*user, Heard::Globally, chargeSfx);
    {
        // The block ends the charging pose before the boom.
        const Hold charging = Posing(*user, "Charging");
        co_await Wait(chargeTime);
    }
    // A creature eaten while it charged makes no boom.
    if (!user || !user->Object().IsActive()) co_return;

    ShowReach(user->Position(), radius);
    user->Animate("Attack");
    Play(*user, Heard::OnUser, sfx);
    Play(*user, Heard::OnUser, triggerSfx);

    const Area area(user->Position(), radius, targetMasks);
    // Declared outside the loop so that the stuns add up and outlast it. With a duration of 2,
    // victims stay stunned for 0.2 + 2 = 2.2.
    Hold stuns;
    for (const Ref<Creature>& victim : area.With<Creature>()) {
        if (victim == user) continue;
        if (victim.As<CreatureAI>() || stunPlayer) stuns += Stunned(*victim, stunEffect);
    }
    if (user->biteAttack) {
        for (const Ref<Destructible>& target : area.With<Destructible>()) {
            // Scene objects are compared because a Destructible is not the Creature itself; this
            // spares the user its own bite.
            if (&target->Object() != &user->Object()) target->TakeDamage(*user->biteAttack);
        }
    }

    if (!area.IsEmpty()) {
        co_await Wait(kRinging);
        if (user) Play(*user, Heard::OnUser, stunSFX);
    }
    // The stuns are released when this wait ends, even if the user is gone by then.
    co_await Wait(duration);
}

}  // namespace kelvarra
