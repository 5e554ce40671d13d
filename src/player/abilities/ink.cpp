/*
 * Pushes the user forward tick by tick while a particle cloud plays. Player and creature share
 * Jet, where isPlayed picks both the emitter and the kind of push.
 */
#include "player/abilities/ink.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Ink, Ability);

void Ink::Describe(Schema<Ink>& type) {
    type.Field("speed", &Ink::speed);
}

void Ink::UseAsPlayer(Player& player) const {
    Run(player, Jet(player, true));
}

void Ink::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Jet(ai, false));
}

void Ink::EndAsPlayer(Player& player) const {
    StopOn(player);
}

Routine Ink::Jet(Ref<Creature> user, bool isPlayed) const {
    // Held by the routine, so that the cloud ends together with the jet.
    const Hold cloud = Playing(isPlayed ? user->propell : user->ps);
    ShowEffect(user->Position(), user->Object().Rotation());
    Play(*user, Heard::OnUser, sfx);
    // Summed as it comes, so that the last tick falls where it falls.
    for (float elapsed = 0; toggleCooldown > elapsed; elapsed += CreatureAction::speedTick) {
        if (isPlayed) {
            CreatureAction::Thrust(*user, speed);
        } else {
            // The speed field plays no part here: a mass of 2 gives twice the facing as force.
            user->cRigidBody2D->AddForce(user->Object().Right() * user->Mass());
        }
        // If the tick were 0.25 and the cooldown 1, pushes would come at 0, 0.25, 0.5 and 0.75.
        co_await Wait(CreatureAction::speedTick);
    }
}

}  // namespace kelvarra
