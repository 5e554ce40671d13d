/*
 * Takes a boss from hiding to defeat and leaves its attacks to the derived class. The encounter
 * silences the music, shakes the covers and raises `onEncounterStarted`; `ActivateCreature` then
 * runs the derived class's routine, which calls `StartFight` when the boss is to move freely.
 * `Sink` ends it, and may come while such a routine is still running.
 */
#include "creatures/bosses/lurking_boss.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_creature_death.h"

namespace kelvarra {
namespace {

constexpr float kCoverShakeSeconds = 3;
constexpr float kCoverShakeStrength = 1;
constexpr int kCoverShakeVibrato = 30;
constexpr float kCoverShakeRandomness = 90;
constexpr float kSinkingGravity = 100;
constexpr std::string_view kEncounterStarted = "EncounterStarted";
constexpr std::string_view kFightStarted = "FightStarted";
constexpr std::string_view kDefeated = "Defeated";

}  // namespace

KV_REGISTER(LurkingBoss, LimbedBoss);

void LurkingBoss::Describe(Schema<LurkingBoss>& type) {
    type.Field("ai", &LurkingBoss::ai).Required();
    type.Field("covers", &LurkingBoss::covers);
    type.Field("coverEffects", &LurkingBoss::coverEffects);
    type.Field("deathEffect", &LurkingBoss::deathEffect).Required();
    type.Field("actionTime", &LurkingBoss::actionTime).Above(0);
    type.Operation("ActivateCreature", &LurkingBoss::ActivateCreature);
    type.Operation("RemoveCover", &LurkingBoss::RemoveCover);
}

void LurkingBoss::Validate() const {
    animator->ExpectTrigger(kEncounterStarted);
    animator->ExpectBool(kFightStarted);
    animator->ExpectTrigger(kDefeated);
    // `Harden` follows this reference without a check of its own.
    Expect(bool(ai->seekingBehavior), "a creature with a seeking behaviour");
}

void LurkingBoss::Harden() {
    LimbedBoss::Harden();
    // Replaces the behaviour's own tick, whereas the thresholds and the damage are multiplied.
    ai->seekingBehavior->actionTime = actionTime;
}

void LurkingBoss::OnEncounter() {
    SoundManager::Instance().musicSource->Stop();
    animator->SetTrigger(kEncounterStarted);
    SetAllActive(coverEffects, true);
    for (const Ref<SceneObject>& cover : covers) {
        Tween::ShakePosition(cover, kCoverShakeSeconds, kCoverShakeStrength, kCoverShakeVibrato, kCoverShakeRandomness,
                             false)
            .InGameTime();
    }
    onEncounterStarted.Raise();
}

void LurkingBoss::Screech() {
    LimbedBoss::Screech();
    // Raised without a hit, so that listeners have the current life by the time of the cry.
    ReportLife();
}

void LurkingBoss::StartFight() {
    // A kinematic body answers to no force or gravity, so before this neither a bounce nor the
    // sinking would move it.
    for (const Ref<RigidBody>& body : Object().FindAllInChildren<RigidBody>()) body->kinematic = false;
    // `Pymbor::OnHit` ignores hits until this is set.
    fightStarted = true;
    animator->SetBool(kFightStarted, true);
}

void LurkingBoss::Sink() {
    // First, because a routine that ends gives back what it held: the action lock, the gravity.
    StopAllRoutines();
    animator->SetTrigger(kDefeated);
    ai->actionLocked = true;
    ai->cRigidBody2D->gravityScale = kSinkingGravity;
    Succumb();
}

}  // namespace kelvarra
