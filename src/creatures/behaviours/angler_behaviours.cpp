/*
 * Drives an angler through three states: luring while idle, sucking in its prey while seeking, and
 * turning to a hiding place while fleeing. Each state sets the lure effect as it starts, and the
 * two active ones set the suction too. Being attacked while idle leads to seeking or fleeing,
 * depending on the attacker; seeing the player ends a flight.
 */
#include "creatures/behaviours/angler_behaviours.h"

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// Hiding places this far away count as no nearer than the first.
constexpr float kFarthestPoint = 1000;

// Keeps the suction object and the open mouth in step; change them together through here.
void SetSucking(const CreatureAI& angler, SceneObject& forceOrigin, bool sucking) {
    forceOrigin.SetActive(sucking);
    angler.Animate("Open", sucking);
}

}  // namespace

KV_REGISTER(AnglerIdle, SharkIdle);
KV_REGISTER(AnglerSeeking, SweepingSeeking);
KV_REGISTER(AnglerFleeing, CreatureBehaviour);

void AnglerIdle::Describe(Schema<AnglerIdle>& type) {
    type.Field("anglerEffect", &AnglerIdle::anglerEffect).Required();
    type.Field("lureSFX", &AnglerIdle::lureSFX);
}

void AnglerIdle::StartBehavior() {
    SoundManager::PlayRandomSfx(lureSFX);
    anglerEffect->SetActive(true);
}

void AnglerIdle::OnAttacked(Attack& attack) {
    // An angler already in pursuit keeps its target, and a hazard without an owner gives it nobody
    // to chase or flee from.
    if (ai->GetState() == CreatureState::Seeking || !attack.creature) return;
    if (attack.PlayerOwner()) {
        ai->SetState(CreatureState::Seeking, Player::playerTransform);
    } else {
        // Only a player's attack provokes a chase; another creature's puts the angler to flight.
        ai->SetState(CreatureState::Fleeing, attack.creature->Object());
    }
}

void AnglerIdle::BehaviorAction() {
    // The shark's idling still runs afterwards, with or without a player to face.
    if (Player::currentPlayer) CreatureAction::RotateToward(*ai, Position(), Player::currentPlayer->Position());
    SharkIdle::BehaviorAction();
}

void AnglerSeeking::Describe(Schema<AnglerSeeking>& type) {
    type.Field("forceOrigin", &AnglerSeeking::forceOrigin).Required();
    type.Field("anglerEffect", &AnglerSeeking::anglerEffect).Required();
    type.Field("forcePower", &AnglerSeeking::forcePower).AtLeast(0);
    type.Field("sfx", &AnglerSeeking::sfx);
    type.Operation("OnAttacked", &AnglerSeeking::OnAttacked);
}

void AnglerSeeking::StartBehavior() {
    anglerEffect->SetActive(false);
    TimedBehaviour::StartBehavior();
    SetSucking(*ai, *forceOrigin, true);
    SoundManager::PlayRandomSfx(sfx);
    CameraFollow::ShakeMain(CameraShake::Light);
    // Outside hard mode the ability is dropped, so TryPrimary returns false and Act only turns and
    // sucks.
    if (!GameSettings::HardMode()) primary = nullptr;
}

void AnglerSeeking::Act(Vec2 target) {
    const float distance = glm::distance(Position(), target);
    BoostTurning(distance);
    // Shakes the camera when a toggle is ended as well, since TryPrimary returns true for both.
    if (TryPrimary(distance)) CameraFollow::ShakeMain(CameraShake::Light);
    TurnToward(target);
    SuckIn(forceOrigin->Position(), std::numeric_limits<float>::infinity(), [this] { return forcePower; });
}

void AnglerSeeking::GiveUp() {
    TimedBehaviour::GiveUp();
    // Undoes what StartBehavior switched on, or the mouth would stay open and the suction active
    // after the chase.
    SetSucking(*ai, *forceOrigin, false);
}

void AnglerFleeing::Describe(Schema<AnglerFleeing>& type) {
    type.Field("points", &AnglerFleeing::points);
    type.Field("forceOrigin", &AnglerFleeing::forceOrigin).Required();
    type.Field("anglerEffect", &AnglerFleeing::anglerEffect).Required();
}

void AnglerFleeing::StartBehavior() {
    anglerEffect->SetActive(false);
    CreatureBehaviour::StartBehavior();
    // A flight may begin with the mouth still open, so the suction is ended here too.
    SetSucking(*ai, *forceOrigin, false);
    // Chosen once for each flight, from the position at its start; it is not looked for again on
    // the way.
    closestPoint = NearestPoint();
}

Ref<SceneObject> AnglerFleeing::NearestPoint() const {
    // The first point is the fallback when none is within 1000: with points at 1200 and 1100, the
    // one at 1200 is returned. Without points the result is null, and BehaviorAction then does
    // nothing.
    Ref<SceneObject> nearest = points.empty() ? nullptr : points.front();
    float least = kFarthestPoint;
    for (const Ref<SceneObject>& point : points) {
        const float distance = glm::distance(Position(), point->Position());
        // On a tie the earlier point in the list stays.
        if (distance >= least) continue;
        least = distance;
        nearest = point;
    }
    return nearest;
}

void AnglerFleeing::BehaviorAction() {
    if (closestPoint) CreatureAction::RotateToward(*ai, Position(), closestPoint->Position());
}

void AnglerFleeing::OnPlayerInVision() {
    ai->SetState(CreatureState::Seeking, Player::playerTransform);
}

}  // namespace kelvarra
