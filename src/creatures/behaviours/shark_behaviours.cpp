/*
 * Sends an idle shark after the player once a player creature is among its visible targets, and on
 * each acting tick of the chase tries its primary attack, then steers and swims.
 */
#include "creatures/behaviours/shark_behaviours.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(SharkIdle, CreatureBehaviour);
KV_REGISTER(SharkSeeking, SweepingSeeking);

void SharkIdle::Describe(Schema<SharkIdle>& type) {
    type.Operation("OnAttacked", &SharkIdle::OnAttacked);
}

void SharkIdle::OnAttacked(Attack& attack) {
    if (ai->GetState() != CreatureState::Seeking) ai->SetState(CreatureState::Seeking, attack.Object());
}

void SharkIdle::BehaviorAction() {
    // What is seen need not be a creature, so the result of the lookup is tested before its fields
    // are read. The search stops at the first match.
    const bool seesPlayer = std::ranges::any_of(ai->GetVisibleTargets(), [](const Ref<SceneObject>& seen) {
        const auto creature = seen->Find<Creature>();
        return creature && creature->cached && creature->personality == Personality::Player;
    });
    if (seesPlayer) ai->SetState(CreatureState::Seeking, Player::playerTransform);
}

void SharkSeeking::Describe(Schema<SharkSeeking>& type) {
    type.Operation("OnAttacked", &SharkSeeking::OnAttacked);
}

void SharkSeeking::Act(Vec2 target) {
    // Measured once, before the shark moves, so the attack and the turning boost judge the same
    // distance.
    const float distance = glm::distance(Position(), target);
    TryPrimary(distance);
    BoostTurning(distance);
    TurnToward(target);
    SwimForward();
}

}  // namespace kelvarra
