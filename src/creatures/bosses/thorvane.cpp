/*
 * Runs a boss fight as a chain set off by hits. `OnEncounter` fills the life and opens the claws
 * to bites; `OnHit` then ends the fight, moves it to a new phase or just takes the damage off. A
 * new phase goes through `EnterPhase`, which starts `ShieldRoutine` and a creature spawner, and
 * the routine shuts the spawner off again after its wait. The star fragments stand apart from this
 * chain: `DropStarfragment` is offered by name through the schema and keeps its own count.
 */
#include "creatures/bosses/thorvane.h"

#include "creatures/ai/creature_spawner.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scope_guard.h"
#include "levels/gimmicks/force_manipulator.h"
#include "levels/gimmicks/mine_spawner.h"
#include "levels/pickups/containers.h"

namespace kelvarra {
namespace {

constexpr int kStarFragments = 5;
/// It fights a little faster once it is down to its last phase.
constexpr float kThirdPhaseSpeed = 1.1f;
constexpr std::string_view kEncounterStarted = "EncounterStarted";
constexpr std::string_view kIsDefeated = "IsDefeated";
constexpr std::string_view kDamaged = "Damaged";
constexpr std::string_view kPhase = "Phase";
constexpr std::string_view kShielded = "Shielded";

}  // namespace

KV_REGISTER(Thorvane, LimbedBoss);

void Thorvane::Describe(Schema<Thorvane>& type) {
    type.Field("life", &Thorvane::life);
    type.Field("leftClaw", &Thorvane::leftClaw);
    type.Field("rightClaw", &Thorvane::rightClaw);
    type.Field("secondPhaseCreatureSpawner", &Thorvane::secondPhaseCreatureSpawner);
    type.Field("thirdPhaseCreatureSpawner", &Thorvane::thirdPhaseCreatureSpawner);
    type.Field("droppedStarFragmentColor", &Thorvane::droppedStarFragmentColor);
    type.Field("onDestroyed", &Thorvane::onDestroyed);
    type.Field("forceMan", &Thorvane::forceMan);
    type.Field("invisibleWall", &Thorvane::invisibleWall);
    type.Field("starFragments", &Thorvane::starFragments);
    type.Field("starFragmentContainer", &Thorvane::starFragmentContainer);
    type.Field("mineSpawners", &Thorvane::mineSpawners);
    type.Operation("DropStarfragment", &Thorvane::DropStarfragment);
}

void Thorvane::Validate() const {
    // The setters below use these same names and kinds, so a new animator parameter needs its line
    // here too. The animator itself is used without a null check, so it must be present.
    animator->ExpectBool(kEncounterStarted);
    animator->ExpectBool(kIsDefeated);
    animator->ExpectTrigger(kDamaged);
    animator->ExpectInteger(kPhase);
    animator->ExpectBool(kShielded);
}

void Thorvane::OnEncounter() {
    // Life is filled before the claws are opened to bites, so the first hit counts from the full
    // amount.
    totalLife = maxLife;
    Log::Info("Player Entered");
    animator->SetBool(kEncounterStarted, true);
    SetBitable({leftClaw, rightClaw}, true);
    if (forceMan) forceMan->Activate();
    PlayMusic(backgroundMusic);
    onEncounterStarted.Raise();
}

// Phases only move forward: in the third a hit never falls back to the second, and a hit past both thresholds goes
// straight to the third.
void Thorvane::OnHit(Attack& attack) {
    totalLife -= attack.damage;
    if (totalLife <= 0) {
        animator->SetBool(kIsDefeated, true);
        if (forceMan) forceMan->Deactivate();
        // Beaten, it is no longer there to be bitten, and calls no more of its kind.
        SetBitable({leftClaw, rightClaw}, false);
        // A shield routine still in its wait would switch `forceMan` back on after the defeat.
        // Stopping it also skips its closing steps, which is why the two creature spawners are
        // stopped by hand below.
        StopAllRoutines();
        for (const Ref<CreatureSpawner>& spawner : {secondPhaseCreatureSpawner, thirdPhaseCreatureSpawner}) {
            if (spawner) spawner->StopSpawning();
        }
        if (invisibleWall) invisibleWall->SetActive(false);
        Succumb();
        // The event carries a reference, so without `life` it is not raised, though the rest of
        // the defeat still stands.
        if (life) onDestroyed.Raise(*life);
    } else if (AdvancePhase(totalLife)) {
        // What a hit takes beyond the threshold is given back. If the new phase begins at 50, a
        // hit that brings 60 down to 30 leaves 50.
        totalLife = ThresholdOf(currentPhase);
        EnterPhase();
    }
    // Comes after the branches, so that it follows any reset to the threshold.
    ReportLife();
}

void Thorvane::EnterPhase() {
    animator->SetTrigger(kDamaged);
    const bool isThird = currentPhase == Phase::Third;
    if (isThird) {
        animator->SetSpeed(kThirdPhaseSpeed);
    } else {
        animator->SetInteger(kPhase, 1);
    }
    CameraFollow::ShakeMain(CameraShake::Light);
    StartRoutine(ShieldRoutine());
    // A missing spawner is passed over and the phase goes on without reinforcements. One that is
    // started here runs until the shield routine has waited out `shieldDuration`.
    if (const Ref<CreatureSpawner> spawner = isThird ? thirdPhaseCreatureSpawner : secondPhaseCreatureSpawner)
        spawner->StartSpawning();
    ReportPhase();
}

// It guards itself with its claws for a while, so that each phase is fought.
Routine Thorvane::ShieldRoutine() {
    // Declared outside the loop so that both claws stay guarded across the wait; a hold local to
    // the loop would end with its own turn.
    Hold guarded;
    for (const Ref<Collider>& claw : {leftClaw, rightClaw}) {
        if (const Ref<Destructible> part = claw ? claw->Find<Destructible>() : nullptr)
            guarded += part->HoldUndamageable();
    }
    animator->SetBool(kShielded, true);
    // Tied to the routine's scope, so the flag is cleared when its locals are destroyed and no way
    // out has to remember it.
    const ScopeGuard lowerGuard([this] { animator->SetBool(kShielded, false); });
    if (IsHardMode()) {
        for (const Ref<MineSpawner>& mines : mineSpawners) mines->StartSpawning();
    }
    if (forceMan) forceMan->Deactivate();
    co_await Wait(shieldDuration);
    if (forceMan) forceMan->Activate();
    // The routine is not told which phase started it, so it stops both spawners.
    for (const Ref<CreatureSpawner>& spawner : {secondPhaseCreatureSpawner, thirdPhaseCreatureSpawner}) {
        if (spawner) spawner->StopSpawning();
    }
    if (IsHardMode()) {
        for (const Ref<MineSpawner>& mines : mineSpawners) mines->StopSpawning();
    }
}

void Thorvane::DropStarfragment(Destructible& destructible) {
    if (starFragmentsDropped >= kStarFragments) return;
    // The count doubles as the index of the icon and of the item: the first drop uses 0, the fifth
    // uses 4, and a sixth call has already returned. A missing icon or container does not hold the
    // count back.
    const auto index = static_cast<size_t>(starFragmentsDropped);
    if (index < starFragments.size() && starFragments[index]) starFragments[index]->color = droppedStarFragmentColor;
    if (starFragmentContainer) starFragmentContainer->DropItem(starFragmentsDropped, destructible);
    ++starFragmentsDropped;
}

}  // namespace kelvarra
