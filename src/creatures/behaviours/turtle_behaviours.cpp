/*
 * Throws a shelled turtle at the player's fish, wherever its own target is, though the base class
 * still needs a target to act at all.
 */
#include "creatures/behaviours/turtle_behaviours.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(TurtleFleeing, FishFleeing);
KV_REGISTER(TurtleShelling, TimedBehaviour);

void TurtleShelling::Describe(Schema<TurtleShelling>& type) {
    type.Field("bounceSFX", &TurtleShelling::bounceSFX);
}

void TurtleShelling::Act(Vec2) {
    if (!Player::currentPlayer) return;
    RigidBody& body = *ai->cRigidBody2D;
    // The offset keeps its length: from 4 units away, a gravity scale of 0.5 gives an impulse of
    // 2.
    body.AddImpulse((Player::currentPlayer->Position() - Position()) * body.gravityScale);
    ai->Animate("Bounce");
    SoundManager::PlayRandomSfx(bounceSFX);
}

}  // namespace kelvarra
