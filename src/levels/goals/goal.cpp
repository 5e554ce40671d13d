/*
 * Keeps whether a level's goal is reached and announces it through a static event. GoalArea sets
 * it when the player's collider enters.
 */
#include "levels/goals/goal.h"

#include "core/flow/game_manager.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Goal, Component);
KV_REGISTER(GoalArea, Goal);

void Goal::Describe(Schema<Goal>& type) {
    type.Operation("SetGoalCompleted", &Goal::SetGoalCompleted);
}

void Goal::SetGoalCompleted(bool completed) {
    // Set before the event, so that listeners already read the new value. Passing false resets it
    // silently.
    goalCompleted = completed;
    if (completed) OnGoalCompleted.Raise();
}

void GoalArea::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag("Player")) return;
    // A fish that drifts in once the game is over doesn't complete the goal.
    if (!Player::currentPlayer || GameManager::GetGameState() != GameState::Active) {
        return Log::Debug("OnTriggerEnter: Player is null");
    }
    SetGoalCompleted(true);
}

}  // namespace kelvarra
