/*
 * Switches on the user's shield, ties it to the user's life and pushes the user forward by its own
 * speed. Both kinds of user go through Blow and differ in the divisor alone.
 */
#include "player/abilities/bubble.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "creatures/life/creature_life.h"
#include "creatures/life/shield_life.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// A wild creature's bubble pushes it this many times less.
constexpr float kWildPushShare = 5;

}  // namespace

KV_REGISTER(Bubble, Ability);

void Bubble::Describe(Schema<Bubble>& type) {
    type.Field("shieldLife", &Bubble::shieldLife).AtLeast(0);
}

void Bubble::UseAsPlayer(Player& player) const {
    Blow(player, 1);
}

void Bubble::UseAsCreature(CreatureAI& ai) const {
    Blow(ai, kWildPushShare);
}

void Bubble::Blow(Creature& user, float pushShare) const {
    ShowEffect(user.Position());
    user.Animate("Bite");
    // Without a shield or a life there is no bubble, but the animation, sound and push still
    // happen.
    if (user.shieldLife && user.life) {
        user.shieldLife->Object().SetActive(true);
        user.shieldLife->ActivateShield(shieldLife, *user.life);
    }
    Play(user, Heard::OnUser, sfx);
    // A speed of 12 pushes the player with 12 and a wild creature with 2.4.
    CreatureAction::Thrust(user, static_cast<float>(user.movementSpeed.GetValue()) / pushShare);
}

}  // namespace kelvarra
