/*
 * Plays the user's side of a drop, with its animation, sound and dash, and leaves the object
 * itself to dropEffect. The ability passes itself along, so that the effect can read the sizes and
 * the enable time from it.
 */
#include "player/abilities/drop_object.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/abilities/drop_object_effect.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(DropObject, Ability);

void DropObject::Describe(Schema<DropObject>& type) {
    type.Field("enableTime", &DropObject::enableTime).AtLeast(0);
    type.Field("startSize", &DropObject::startSize).AtLeast(0);
    type.Field("endSize", &DropObject::endSize).AtLeast(0);
    type.Field("usePlayerSize", &DropObject::usePlayerSize);
    type.Field("speedMultiplier", &DropObject::speedMultiplier);
    type.Field("force", &DropObject::force);
    type.Field("isForwardForce", &DropObject::isForwardForce);
    // Required, because Drop uses it without a check.
    type.Field("dropEffect", &DropObject::dropEffect).Required();
}

void DropObject::UseAsPlayer(Player& player) const {
    // With a force of 55 and isForwardForce off, the push is 55 against the facing.
    Drop(player, player.Object().Right() * (isForwardForce ? force : -force));
}

void DropObject::UseAsCreature(CreatureAI& ai) const {
    // The effect treats a zero push as none, so no impulse is added.
    Drop(ai, Vec2(0));
}

void DropObject::Drop(Creature& user, Vec2 push) const {
    user.Animate("Attack");
    Play(user, Heard::OnUser, sfx);
    CreatureAction::DashForward(user, speedMultiplier);
    dropEffect->StartEffect(*this, user, push);
}

}  // namespace kelvarra
