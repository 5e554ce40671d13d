/*
 * Launches a series of timed dashes through Lunge. A played fish dashes at once and then waits,
 * with its thrust particles on throughout. A wild creature winds up, then for each dash turns,
 * waits and lunges.
 */
#include "player/abilities/rush.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kBetweenDashes = 1;

}  // namespace

KV_REGISTER(Rush, Ability);

void Rush::Describe(Schema<Rush>& type) {
    type.Field("rushCount", &Rush::rushCount).AtLeast(0);
    type.Field("speedMultiplier", &Rush::speedMultiplier);
    type.Field("rushSFX", &Rush::rushSFX);
}

void Rush::UseAsPlayer(Player& player) const {
    Run(player, PlayerRush(player));
}

void Rush::UseAsCreature(CreatureAI& ai) const {
    Run(ai, CreatureRush(ai));
}

Routine Rush::PlayerRush(Ref<Player> player) const {
    const Hold thrust = Playing(player->propell);
    Play(*player, Heard::OnUser, sfx);
    for (int dash = 0; dash < rushCount; ++dash) {
        Lunge(*player);
        co_await Wait(kBetweenDashes);
    }
}

Routine Rush::CreatureRush(Ref<CreatureAI> ai) const {
    {
        // The inner block drops the pose and frees the creature's actions before the first dash.
        const Hold windingUp = Posing(*ai, "Charge") + ai->HoldActions();
        Play(*ai, Heard::OnUser, sfx);
        co_await Wait(chargeTime);
    }
    Hold thrust;
    for (int dash = 0; dash < rushCount; ++dash) {
        // The particles of the previous dash stop before the creature turns; on the first pass
        // there is nothing to release.
        thrust.Release();
        // The player is looked up for each dash, so a change of fish is followed. With no player
        // the heading stays as it was.
        if (const Ref<Player> prey = Player::currentPlayer) {
            CreatureAction::RotateToward(*ai, ai->Position(), prey->Position());
        }
        // The aim is already a second old when the lunge comes.
        co_await Wait(kBetweenDashes);
        thrust = Playing(ai->propell);
        Lunge(*ai);
    }
    // Without this wait the last dash's particles would be released as soon as they began.
    co_await Wait(chargeTime);
}

void Rush::Lunge(Creature& user) const {
    CreatureAction::DashForward(user, speedMultiplier);
    ShowEffect(user.Position(), user.Object().Rotation());
    Play(user, Heard::OnUser, rushSFX);
    user.Animate("Dash");
}

}  // namespace kelvarra
