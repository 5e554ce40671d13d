/*
 * Runs a wild creature from a coroutine that waits out the active behaviour's action time and then
 * lets it act. SetState chooses the behaviour, and the loop reads activeBehavior afresh on each
 * round, so a switch needs no restart. The behaviours call back into the sight and obstacle
 * queries here. A creature that is idle and out of view after enough enabled time is deactivated,
 * leaving a spawn point where it was. Enabling it again restarts the loop and restores its action
 * lock.
 */
#include "creatures/ai/creature_ai.h"

#include "core/settings/game_settings.h"
#include "creatures/ai/creature_behaviour.h"
#include "creatures/ai/spawn_point.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/creature_action.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "levels/level_manager.h"

namespace kelvarra {
namespace {

constexpr float kHardModeFactor = 1.5f;
/// Larger than the creature, so that it is back before its place shows.
constexpr float kSpawnPointScale = 1.1f;

}  // namespace

KV_REGISTER(CreatureAI, Creature);

void CreatureAI::Describe(Schema<CreatureAI>& type) {
    type.Field("emojiPosition", &CreatureAI::emojiPosition);
    type.Field("targetTransform", &CreatureAI::targetTransform);
    type.Field("state", &CreatureAI::state);
    type.Field("activeBehavior", &CreatureAI::activeBehavior);
    type.Field("seekingBehavior", &CreatureAI::seekingBehavior);
    type.Field("idleBehavior", &CreatureAI::idleBehavior);
    type.Field("fleeingBehavior", &CreatureAI::fleeingBehavior);
    type.Field("stuckDuration", &CreatureAI::stuckDuration).AtLeast(0);
    type.Field("canFlip", &CreatureAI::canFlip);
    type.Field("actionLocked", &CreatureAI::actionLocked);
    type.Field("deActivateCreature", &CreatureAI::deActivateCreature);
    type.Field("deActivationTime", &CreatureAI::deActivationTime).AtLeast(0);
    type.Field("ignoreHardmode", &CreatureAI::ignoreHardmode);
    type.Field("hasVision", &CreatureAI::hasVision);
    type.Field("viewRadius", &CreatureAI::viewRadius).AtLeast(0);
    type.Field("viewAngle", &CreatureAI::viewAngle).Between(0, 360);
    type.Field("obstacleRange", &CreatureAI::obstacleRange).AtLeast(0);
    type.Field("attacks", &CreatureAI::attacks);
    type.Field("onDisableCreature", &CreatureAI::onDisableCreature);
    type.Operation("SetState", &CreatureAI::SetState);
    type.Operation("ActivateCreature", &CreatureAI::ActivateCreature);
    type.Operation("EnableAttacks", &CreatureAI::EnableAttacks);
}

void CreatureAI::OnWake() {
    InitCache();
    // The first mask picks what can be seen. The second serves twice, as what blocks the line of
    // sight and as what counts as an obstacle ahead.
    _targetMasks = LayerMask::Of({"Player", "Creature", "Object"});
    _platformMasks = LayerMask::Of({"Obstacle", "Object", "PlayerEnterOnly"});
    if (deActivateCreature) CreateSpawnPoint();
    // Has to be taken before OnEnable, which writes it back over actionLocked.
    reEnableActionLocked = actionLocked;
}

void CreatureAI::OnEnable() {
    // Comes before InitAI, because in the other order it would also stop the thinking routine just
    // started.
    StopAllRoutines();
    InitAI();
    if (propell) propell->Stop();
    if (ps) ps->Stop();
    // Undoes whatever happened to the lock while the creature was last enabled: one that starts
    // locked and was released by ActivateCreature is locked again.
    actionLocked = reEnableActionLocked;
}

void CreatureAI::OnStart() {
    // One that is placed facing left would lie belly up until its first tick.
    if (activeBehavior) CreatureAction::KeepUpright(*this);
    const bool isDeep = LevelManager::Instance && LevelManager::Instance->isDeepLevel;
    // Belongs here and not in OnEnable, because the factors are multiplied in place: a creature
    // put away and brought back would be scaled a second time, to 2.25 times its life and damage.
    if ((isDeep || GameSettings::HardMode()) && !ignoreHardmode) ApplyHardMode();
    if (animator) animator->retainState = true;
}

void CreatureAI::OnDisable() {
    StopAllRoutines();
    // Whatever it holds is attached to it, and would vanish with it.
    if (grabAttack && grabAttack->IsGrabbing()) ReleaseGrab();
    // Raised before the listeners and bindings are dropped, and after any grab is released, so
    // listeners find the creature no longer holding anything. Whoever wants to hear of the next
    // disabling must subscribe again.
    onDisableCreature.Raise(*this);
    onDisableCreature.Clear();
    onDisableCreature.bindings.clear();
    Animate("Swim");
}

// Scales the maximum and the current life alike, so the proportion is kept: 40 of 80 becomes 60 of
// 120.
void CreatureAI::ApplyHardMode() {
    if (life) {
        life->maxLife *= kHardModeFactor;
        life->SetLife(life->Life() * kHardModeFactor);
    }
    for (const auto& attack : attacks) {
        if (attack) attack->damage *= kHardModeFactor;
    }
}

void CreatureAI::InitAI() {
    // Stops the previous loop, since two running side by side would make the creature act twice
    // per action time.
    thinking_.Stop();
    thinking_ = StartRoutine(Think());
}

// Ends for good once activeBehavior is cleared, and a behaviour set after that is not ticked until
// InitAI runs again.
Routine CreatureAI::Think() {
    co_await WaitUntil([this] { return static_cast<bool>(activeBehavior); });
    float secondsEnabled = 0;
    while (activeBehavior) {
        // Noted for OnObstacleInRange, which adds it to stuckTime.
        activeBehavior->lastActionInterval = activeBehavior->actionTime;
        co_await Wait(activeBehavior->actionTime);
        // The behaviour may have been cleared during the wait.
        if (!activeBehavior) break;
        secondsEnabled += activeBehavior->lastActionInterval;
        // A lock skips the action but not the clock, so a locked creature can still be put away.
        if (!actionLocked) activeBehavior->ExecuteBehavior();
        if (CanBePutAway(secondsEnabled)) PutAway();
    }
}

bool CreatureAI::CanBePutAway(float secondsEnabled) const {
    return deActivateCreature && state == CreatureState::Idle && secondsEnabled > deActivationTime &&
           cSkinnedMeshRenderer && !cSkinnedMeshRenderer->IsVisible();
}

void CreatureAI::PutAway() {
    CreateSpawnPoint();
    // The spawn point usually exists since OnWake, so it has to be moved to where the creature is
    // now. This precedes the deactivation, which runs OnDisable and stops the calling routine.
    if (spawnPoint) spawnPoint->Object().SetPosition(Position());
    Object().SetActive(false);
}

void CreatureAI::CreateSpawnPoint() {
    if (spawnPoint || !cSpriteMeshInstace || !cSkinnedMeshRenderer) return;
    SceneObject& marker = SceneObject::Create("SpawnPoint: " + Name());
    marker.SetPosition(Position());
    marker.SetLocalScale(Object().Scale() * kSpawnPointScale);
    spawnPoint = marker.Add<SpawnPoint>();
    spawnPoint->ai = this;
    spawnPoint->sr = marker.Add<SpriteRenderer>();
    // The creature's own sprite gives the marker a matching extent to come into view, and the
    // clear colour keeps it from showing.
    spawnPoint->sr->sprite = cSpriteMeshInstace->sprite;
    spawnPoint->sr->color = Color::Clear();
}

void CreatureAI::DestroySpawnPoint() {
    if (spawnPoint) spawnPoint->Object().Destroy();
}

// All checks come before the first assignment, so a refused call leaves state, target and
// behaviour as they were. Going idle without a target clears the old one.
bool CreatureAI::SetState(CreatureState newState, Ref<SceneObject> newTarget) {
    if (newState != CreatureState::Idle && !newTarget) return false;
    const Ref<CreatureBehaviour> behaviour = BehaviourFor(newState);
    if (!behaviour) return false;
    state = newState;
    targetTransform = newTarget;
    activeBehavior = behaviour;
    behaviour->StartBehavior();
    return true;
}

Ref<CreatureBehaviour> CreatureAI::BehaviourFor(CreatureState wanted) const {
    const auto slot = [this](Ref<CreatureBehaviour> behaviour, std::string_view name) {
        if (!behaviour) Log::Debug("{} is not set on - {}", name, Name());
        return behaviour;
    };
    // Stays null for an empty slot or a value outside the enum, which SetState turns into a
    // refusal.
    Ref<CreatureBehaviour> found;
    switch (wanted) {
        case CreatureState::Seeking: found = slot(seekingBehavior, "seekingBehavior"); break;
        case CreatureState::Idle: found = slot(idleBehavior, "idleBehavior"); break;
        case CreatureState::Fleeing: found = slot(fleeingBehavior, "fleeingBehavior"); break;
    }
    if (!found) Log::Debug("state is not mapped to behavior on - {}", Name());
    return found;
}

void CreatureAI::EnableAttacks(bool attackEnabled) {
    for (const auto& attack : attacks) {
        if (attack) attack->isActive = attackEnabled;
    }
}

std::vector<Ref<SceneObject>> CreatureAI::GetVisibleTargets() const {
    std::vector<Ref<SceneObject>> visible;
    // Goes by collider, so an object with several of them in range can be listed more than once.
    for (const auto& collider : Physics::OverlapCircle(Position(), Reach(viewRadius), _targetMasks)) {
        SceneObject& seen = collider->Object();
        // Skips the creature itself and the parts attached to it.
        if (seen.IsWithin(Object())) continue;
        // Half the cone lies on each side of the facing direction: a viewAngle of 90 admits
        // targets less than 45 degrees from Right().
        const bool inCone = AngleBetween(Object().Right(), seen.Position() - Position()) < viewAngle / 2;
        if (inCone && !Physics::Linecast(Position(), seen.Position(), _platformMasks)) visible.emplace_back(seen);
    }
    return visible;
}

bool CreatureAI::HasObstacleInRange() const {
    // Reach adds the size of the x scale without its sign, so a mirrored creature looks no less
    // far: a range of 3 with an x scale of -2 gives 5.
    return Physics::Raycast(Position(), Object().Right(), Reach(obstacleRange), _platformMasks).has_value();
}

}  // namespace kelvarra
