/*
 * Carries out one tick of a wild creature's behaviour, called from the loop in CreatureAI. An
 * obstacle takes over the whole tick; with a clear path the creature turns at random or looks
 * around, and then swims on. The steps are virtual, and the reactions to seen creatures just log
 * here until a derived behaviour replaces them. Time spent stuck is kept on the CreatureAI, so it
 * carries over when the state changes.
 */
#include "creatures/ai/creature_behaviour.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/random.h"

namespace kelvarra {

KV_REGISTER(CreatureBehaviour, Component);

void CreatureBehaviour::Describe(Schema<CreatureBehaviour>& type) {
    type.Field("canAttack", &CreatureBehaviour::canAttack);
    type.Field("erraticValue", &CreatureBehaviour::erraticValue).Between(0, 100);
    type.Field("actionTime", &CreatureBehaviour::actionTime).Above(0);
    type.Field("avoidTarget", &CreatureBehaviour::avoidTarget);
    type.Field("OnBehaviorStart", &CreatureBehaviour::OnBehaviorStart);
    type.Field("behaviorSfx", &CreatureBehaviour::behaviorSfx);
}

void CreatureBehaviour::OnWake() {
    ai = Find<CreatureAI>();
}

void CreatureBehaviour::StartBehavior() {
    SoundManager::PlayRandomSfx(behaviorSfx);
    // Written for both values, so attacks left on by the previous behaviour are switched off here.
    ai->EnableAttacks(canAttack);
    OnBehaviorStart.Raise();
}

void CreatureBehaviour::ExecuteBehavior() {
    if (!ai || isProcessing) return;
    FixRotation();
    if (ai->HasObstacleInRange()) return OnObstacleInRange();
    // Reached with a clear path alone, so stuckTime adds up over consecutive blocked ticks.
    ai->stuckTime = 0;
    ActOrStray();
    SwimForward();
}

void CreatureBehaviour::ActOrStray() {
    // The comparison is strict: with an erraticValue of 30, a roll of 29 turns and a roll of 30
    // acts.
    if (erraticValue > static_cast<float>(Random::Game().Percent())) {
        OnErratic();
    } else {
        BehaviorAction();
    }
}

void CreatureBehaviour::BehaviorAction() {
    if (!ai->hasVision) return;
    // Neutral and friendly creatures do not end the loop, so a player farther off than a neutral
    // creature still gets a reaction.
    for (const auto& seen : ai->GetVisibleTargets()) {
        const Ref<Creature> other = seen->Find<Creature>();
        if (!other || !other->cached) continue;
        switch (other->personality) {
            case Personality::Hostile: return OnHostileInVision(*other);
            case Personality::Player: return OnPlayerInVision();
            case Personality::Neutral: OnNeutralInVision(*other); break;
            case Personality::Freindly: OnFreindlyInVision(*other); break;
        }
    }
}

void CreatureBehaviour::FixRotation() {
    CreatureAction::KeepUpright(*ai);
}

void CreatureBehaviour::OnErratic() {
    Turn(Random::Game().Percent() > 50);
}

void CreatureBehaviour::OnObstacleInRange() {
    // Tested before the time is added. With a stuckDuration of 1 and ticks of 0.5 seconds, three
    // blocked ticks bring stuckTime to 1.5, and the fourth turns the creature about.
    if (ai->canFlip && ai->stuckTime > ai->stuckDuration) {
        ai->stuckTime = 0;
        CreatureAction::FlipHorizontally(*ai);
        // Or it would swim belly up until the next tick.
        FixRotation();
        return;
    }
    ai->stuckTime += lastActionInterval;
    const Ref<SceneObject>& target = ai->targetTransform;
    // The side of the creature on which the target lies decides the turn: forward if it is above
    // along Up(), backward otherwise. Without a target it is forward.
    Turn(!target || glm::dot(Object().Up(), target->Position() - Position()) > 0);
    SwimForward();
}

void CreatureBehaviour::Turn(bool forward) {
    forward ? CreatureAction::RotateForward(*ai) : CreatureAction::RotateBackward(*ai);
}

void CreatureBehaviour::SwimForward() {
    CreatureAction::MoveForward(*ai);
}

void CreatureBehaviour::OnFreindlyInVision(Creature&) {
    NoteNoReaction("OnFreindlyInVision");
}

void CreatureBehaviour::OnHostileInVision(Creature&) {
    NoteNoReaction("OnHostileInVision");
}

void CreatureBehaviour::OnNeutralInVision(Creature&) {
    NoteNoReaction("OnNeutralInVision");
}

void CreatureBehaviour::OnPlayerInVision() {
    NoteNoReaction("OnPlayerInVision");
}

void CreatureBehaviour::NoteNoReaction(std::string_view reaction) const {
    Log::Debug("{} is not implemented on - {}", reaction, Name());
}

}  // namespace kelvarra
