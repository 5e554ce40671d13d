/*
 * Turns a direction into a dash off the surface. The player's comes from the aim arrow or the
 * fish's facing, and a tumble follows; a wild creature charges up, picks a direction and flies
 * without the tumble. Both meet in Shoot.
 */
#include "player/abilities/direction_dash.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "creatures/hazards/creature_attach.h"
#include "engine/data/schema.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "player/player.h"
#include "ui/hud/aim_indicator_gui.h"

namespace kelvarra {
namespace {

/// It spins as it flies, a moment after it leaves.
constexpr float kTumbleDelay = 0.15f;
constexpr float kTumbleSpeed = 55;
constexpr float kAimReach = 1000;

}  // namespace

KV_REGISTER(DirectionDash, Ability);

void DirectionDash::Describe(Schema<DirectionDash>& type) {
    type.Field("speedMultiplier", &DirectionDash::speedMultiplier);
    type.Field("aiLayerMask", &DirectionDash::aiLayerMask);
}

void DirectionDash::UseAsPlayer(Player& player) const {
    // Along the arrow; without one, the way that it faces. The burst is thrown back along the way it goes.
    const Vec2 direction = player.aimIndicator ? player.aimIndicator->Object().Up() : player.Object().Right();
    Shoot(player, direction, AngleOf(direction));
    Play(player, Heard::Globally, triggerSfx);
    Run(player, Tumble(player));
}

void DirectionDash::UseAsCreature(CreatureAI& ai) const {
    Run(ai, CreatureShot(ai));
}

Routine DirectionDash::Tumble(Ref<Creature> user) const {
    co_await Wait(kTumbleDelay);
    // The spin is set outright, not added, so it replaces whatever spin the body had.
    user->cRigidBody2D->angularVelocity = kTumbleSpeed;
}

Routine DirectionDash::CreatureShot(Ref<CreatureAI> ai) const {
    co_await ChargeUp(ai, Heard::Globally);
    const SceneObject& self = ai->Object();
    // This random mix of the creature's own axes stands unless the target is seen. For example,
    // 0.5 up and -1 right sends it backwards and somewhat up.
    Vec2 direction = self.Up() * Random::Game().Float(-1, 1) + self.Right() * Random::Game().Float(-1, 1);
    if (ai->targetTransform) {
        const Vec2 toTarget = ai->targetTransform->Position() - ai->Position();
        // The ray has to report a collider tagged Player. A hit on anything else on aiLayerMask,
        // or none within kAimReach, leaves the random direction in place.
        const auto hit = Physics::Raycast(ai->Position(), toTarget, kAimReach, aiLayerMask);
        if (hit && hit->collider->Object().HasTag("Player")) direction = toTarget;
    }
    Shoot(*ai, direction, self.Rotation());
    Play(*ai, Heard::OnUser, triggerSfx);
}

// The burst's angle is passed apart from the direction: the player's follows the dash, a wild
// creature's follows its own rotation.
void DirectionDash::Shoot(Creature& user, Vec2 direction, float rotation) const {
    // An attached user is let go before the push, so that the dash acts on a body that is already
    // free.
    if (const Ref<CreatureAttach> attach = user.Find<CreatureAttach>()) attach->Drop();
    CreatureAction::DashForwardDirection(user, speedMultiplier, direction);
    ShowEffect(user.Position(), rotation);
}

}  // namespace kelvarra
