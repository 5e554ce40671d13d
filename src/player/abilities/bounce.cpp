/*
 * Starts a leap through CreatureAction and then adds the animation, effect and sound that both
 * kinds of user share.
 */
#include "player/abilities/bounce.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Bounce, Ability);

void Bounce::UseAsPlayer(Player& player) const {
    CreatureAction::BounceUpwards(player);
    Leap(player);
}

void Bounce::UseAsCreature(CreatureAI& ai) const {
    // A wild creature with nothing to chase leaps straight up, as the player does.
    if (ai.targetTransform) {
        CreatureAction::BounceTowards(ai, ai.targetTransform->Position());
    } else {
        CreatureAction::BounceUpwards(ai);
    }
    Leap(ai);
}

void Bounce::Leap(Creature& user) const {
    user.Animate("Jump");
    ShowEffect(user.Position());
    Play(user, Heard::OnUser, sfx);
}

}  // namespace kelvarra
