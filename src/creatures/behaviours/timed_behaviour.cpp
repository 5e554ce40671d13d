/*
 * Runs a chase or a flight against a clock. Starting it fills the clock; an action tick then
 * either spends some time and hands the target's current position to `Act`, or gives up and goes
 * idle.
 */
#include "creatures/behaviours/timed_behaviour.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(TimedBehaviour, CreatureBehaviour);

void TimedBehaviour::Describe(Schema<TimedBehaviour>& type) {
    type.Field("duration", &TimedBehaviour::duration).AtLeast(0);
}

void TimedBehaviour::StartBehavior() {
    CreatureBehaviour::StartBehavior();
    timeLeft = duration;
}

void TimedBehaviour::BehaviorAction() {
    // Tested before time is spent, so the last tick is a full one: with 0.1 left and an interval
    // of 0.4 it still acts, and the next tick gives up.
    if (timeLeft <= 0 || !ai->targetTransform) return GiveUp();
    timeLeft -= lastActionInterval;
    Act(ai->targetTransform->Position());
}

void TimedBehaviour::GiveUp() {
    ai->SetState(CreatureState::Idle);
}

void TimedBehaviour::TurnToward(Vec2 point) {
    CreatureAction::RotateToward(*ai, Position(), point);
}

void TimedBehaviour::TurnAway(Vec2 point) {
    CreatureAction::RotateAway(*ai, Position(), point);
}

void TimedBehaviour::SuckIn(Vec2 origin, float maxMass, const std::function<float()>& power) const {
    for (const Ref<SceneObject>& seen : ai->GetVisibleTargets()) {
        const auto body = seen->Find<RigidBody>();
        // The factor of mass makes light and heavy bodies speed up alike: 3 units away at power 2,
        // a mass of 4 gets a force of 24, an acceleration of 6. `power` is called afresh for each
        // body.
        if (body && body->Mass() < maxMass) body->AddForce((origin - seen->Position()) * power() * body->Mass());
    }
}

void TimedBehaviour::SeekAttacker(Attack& attack) {
    ai->SetState(CreatureState::Seeking, attack.Object());
}

void TimedBehaviour::SeekOwner(Attack& attack) {
    if (!attack.creature) return;
    ai->SetState(CreatureState::Seeking, attack.PlayerOwner() ? Player::playerTransform : attack.creature->Object());
}

}  // namespace kelvarra
