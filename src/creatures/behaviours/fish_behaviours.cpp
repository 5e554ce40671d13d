/*
 * Turns what a fish sees, or is hurt by, into states of its `ai`. The idle behaviour picks a state
 * and a target, and the seeking or fleeing one then turns and swims on each acting tick until its
 * time or target is gone. Weight decides about hostile, neutral and player creatures, a flag about
 * friendly ones, and personality about attackers.
 */
#include "creatures/behaviours/fish_behaviours.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(FishIdle, CreatureBehaviour);
KV_REGISTER(FishSeeking, TimedBehaviour);
KV_REGISTER(FishFleeing, TimedBehaviour);
KV_REGISTER(Proximity, CreatureBehaviour);

void FishIdle::Describe(Schema<FishIdle>& type) {
    type.Field("chasesFriendly", &FishIdle::chasesFriendly);
    type.Operation("OnAttacked", &FishIdle::OnAttacked);
}

void FishIdle::OnAttacked(Attack& attack) {
    const bool fights = ai->personality == Personality::Hostile;
    ai->SetState(fights ? CreatureState::Seeking : CreatureState::Fleeing, attack.Object());
}

void FishIdle::OnFreindlyInVision(Creature& other) {
    if (chasesFriendly) ai->SetState(CreatureState::Seeking, other.Object());
}

void FishIdle::OnHostileInVision(Creature& other) {
    if (IsLighterThan(other)) ai->SetState(CreatureState::Fleeing, other.Object());
}

void FishIdle::OnNeutralInVision(Creature& other) {
    if (IsLighterThan(other)) {
        CreatureAction::RotateAway(*ai, Position(), other.Position());
    } else {
        CreatureAction::RotateToward(*ai, Position(), other.Position());
    }
    SwimForward();
}

void FishIdle::OnPlayerInVision() {
    if (!Player::currentPlayer) return;
    const bool flees = IsLighterThan(*Player::currentPlayer);
    ai->SetState(flees ? CreatureState::Fleeing : CreatureState::Seeking, Player::playerTransform);
}

// Strictly lighter: at equal mass, say 5 against 5, this is false, so the fish chases the player,
// turns toward a neutral creature and ignores a hostile one.
bool FishIdle::IsLighterThan(const Creature& other) const {
    return ai->Mass() < other.Mass();
}

void FishSeeking::Describe(Schema<FishSeeking>& type) {
    type.Operation("OnAttacked", &FishSeeking::OnAttacked);
}

// Replaces the base start instead of calling it, so the clock has to be filled here; left at 0,
// the first tick would give up at once.
void FishSeeking::StartBehavior() {
    ai->EnableAttacks(canAttack);
    timeLeft = duration;
}

void FishSeeking::Act(Vec2 target) {
    TurnToward(target);
    SwimForward();
}

void FishFleeing::Act(Vec2 target) {
    TurnAway(target);
    SwimForward();
}

}  // namespace kelvarra
