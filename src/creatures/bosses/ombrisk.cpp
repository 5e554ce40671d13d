/*
 * Runs a fight that is steered by the damage to `life`: a hit reported to `OnDamaged` starts the
 * encounter, updates the banner and compares the life with the phase thresholds. A new phase runs
 * `GoInsideShell`, which puts the tongue out of reach, drops urchins, drains, spits urchins back
 * and at last offers the tongue again. These routines share `currentPhase` and the urchin lists,
 * and two shells may overlap, so both are read afresh between waits. `OnDeath` stops them all.
 */
#include "creatures/bosses/ombrisk.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_spawner.h"
#include "creatures/hazards/echinidae.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "levels/gimmicks/stone_spawner.h"
#include "player/player.h"
#include "ui/hud/boss_intro.h"

namespace kelvarra {
namespace {

// Impulse for each unit of distance: a pearl 2 units from its place gets 40, whatever its mass.
constexpr float kPearlPull = 20;
constexpr float kSettleSeconds = 1;
constexpr float kTongueSeconds = 2;
constexpr float kDropInterval = 0.7f;
constexpr std::string_view kIsOpen = "IsOpen";
constexpr std::string_view kAffectedByForce = "AffectedByForce";
constexpr std::string_view kSpit = "Spit";
/// It swells before each spit, so that the throw can be seen coming.
constexpr std::string_view kAim = "Aim";
constexpr float kAimSeconds = 0.4f;

}  // namespace

KV_REGISTER(Ombrisk, PhasedBoss);

void Ombrisk::Describe(Schema<Ombrisk>& type) {
    type.Field("creatureSpawner", &Ombrisk::creatureSpawner).Required();
    type.Field("spitTime", &Ombrisk::spitTime).AtLeast(0);
    type.Field("spitForce", &Ombrisk::spitForce).AtLeast(0);
    type.Field("timeOutFromShell", &Ombrisk::timeOutFromShell).AtLeast(0);
    type.Field("shellDuration", &Ombrisk::shellDuration).AtLeast(0);
    type.Field("mouthCollider", &Ombrisk::mouthCollider).Required();
    type.Field("walls", &Ombrisk::walls);
    type.Field("cover", &Ombrisk::cover);
    type.Field("drain", &Ombrisk::drain);
    type.Field("drainParticleEffects", &Ombrisk::drainParticleEffects);
    type.Field("forceManipulator", &Ombrisk::forceManipulator);
    type.Field("echinidaes", &Ombrisk::echinidaes);
    type.Field("echinidaesSecondPhase", &Ombrisk::echinidaesSecondPhase);
    type.Field("echinidaeFirstPhaseDrop", &Ombrisk::echinidaeFirstPhaseDrop).AtLeast(0);
    type.Field("pearlPosition", &Ombrisk::pearlPosition);
    type.Field("pearlBody", &Ombrisk::pearlBody);
    type.Field("tongue", &Ombrisk::tongue).Required();
    type.Field("shellPosition", &Ombrisk::shellPosition).Required();
    type.Field("outPosition", &Ombrisk::outPosition).Required();
    type.Field("tongueColliders", &Ombrisk::tongueColliders);
    type.Field("stoneSpawner", &Ombrisk::stoneSpawner);
    type.Field("onOmbriskDamaged", &Ombrisk::onOmbriskDamaged);
    type.Field("stoneWallSfx", &Ombrisk::stoneWallSfx);
    type.Field("spitSFX", &Ombrisk::spitSFX);
    type.Field("consumeSFX", &Ombrisk::consumeSFX);
    type.Field("algaeAnimator", &Ombrisk::algaeAnimator);
    type.Field("bossIntro", &Ombrisk::bossIntro).Required();
    type.Field("life", &Ombrisk::life).Required();
    type.Field("spikePS", &Ombrisk::spikePS);
    type.Operation("OnDamaged", &Ombrisk::OnDamaged);
    type.Operation("OnDeath", &Ombrisk::OnDeath);
    type.Operation("OnConsume", &Ombrisk::OnConsume);
    type.Operation("OnPhaseChange", &Ombrisk::OnPhaseChange);
    type.Operation("FirstPhase", &Ombrisk::FirstPhase);
    type.Operation("SecondPhase", &Ombrisk::SecondPhase);
    type.Operation("ThirdPhase", &Ombrisk::ThirdPhase);
}

void Ombrisk::Validate() const {
    animator->ExpectBool(kIsOpen);
    animator->ExpectTrigger(kSpit);
    animator->ExpectTrigger(kAim);
    if (algaeAnimator) algaeAnimator->ExpectBool(kAffectedByForce);
}

void Ombrisk::Harden() {
    PhasedBoss::Harden();
    life->SetMaxLife(life->MaxLife() * lifeMultiplier);
    // Comes second because it fills the life up to the maximum that was just raised. With a
    // multiplier of 5, a maximum of 100 becomes 500, and thresholds of 10 and 5 become 50 and 25.
    life->SetLife(life->MaxLife());
}

void Ombrisk::OnDamaged(Destructible&) {
    if (pearlBody && pearlPosition)
        pearlBody->AddImpulse((pearlPosition->Position() - pearlBody->Position()) * kPearlPull);
    StartEncounter();
    ReportLife();
    CameraFollow::ShakeMain(CameraShake::Light);
    // Last, so that the encounter has been asked for before a strong first hit can begin a later
    // phase.
    OnPhaseChange();
}

Routine Ombrisk::StartEncounterRoutine() {
    SetBitable(tongueColliders, true);
    SetAllActive({walls, forceManipulator}, true);
    if (cover) cover->SetActive(false);
    PlayMusic(backgroundMusic);
    co_await Wait(kSettleSeconds);
    co_await bossIntro->IntroRoutine();
    FirstPhase();
}

// Its tongue can be bitten during the introduction already: a phase reached meanwhile stands, and its shell has the
// brood in hand.
void Ombrisk::FirstPhase() {
    CameraFollow::ShakeMain(CameraShake::Light);
    if (currentPhase == Phase::First) creatureSpawner->StartSpawning();
}

// A hit that passes both thresholds goes straight to the third phase.
void Ombrisk::OnPhaseChange() {
    // The lower threshold is asked first because a life below it meets both tests. With thresholds
    // of 10 and 5, a hit that takes the life from 12 to 4 never enters the second phase.
    if (life->Life() <= thirdPhaseLife) {
        ThirdPhase();
    } else if (life->Life() <= secondPhaseLife) {
        SecondPhase();
    }
}

// A phase that follows quickly on another starts its shell again, beside the one that is still running.
void Ombrisk::EnterShellPhase(Phase phase) {
    // `OnPhaseChange` comes here again with every hit below a threshold; this keeps such hits from
    // starting another shell.
    if (phase <= currentPhase) return;
    CameraFollow::ShakeMain(CameraShake::Light);
    // Set before the routine starts, because `DropEchinidaes` and `SpitObjects` read it to decide
    // how many urchins fall and which are spat.
    currentPhase = phase;
    SoundManager::PlayRandomSfx(stoneWallSfx);
    StartRoutine(GoInsideShell());
}

Routine Ombrisk::GoInsideShell() {
    // Within one run the tongue cannot be bitten from here until the last step, when it is fully
    // out again.
    SetBitable(tongueColliders, false);
    // Not awaited: the urchins fall while the shell goes on with its own steps.
    StartRoutine(DropEchinidaes());
    if (forceManipulator) forceManipulator->SetActive(false);
    mouthCollider->SetEnabled(true);
    creatureSpawner->StopSpawning();
    // Not awaited either. The tongue needs 2 seconds to draw in, and the drain starts after 1,
    // while it is still moving.
    Tween::Move(tongue, shellPosition->Position(), kTongueSeconds).InGameTime();
    animator->SetBool(kIsOpen, true);
    co_await Wait(kSettleSeconds);

    if (drain) drain->SetActive(true);
    if (drainParticleEffects) drainParticleEffects->Play();
    if (algaeAnimator) algaeAnimator->SetBool(kAffectedByForce, true);
    // Runs on the spawner and not on this boss, and the shell does not wait for it.
    if (stoneSpawner) stoneSpawner->StartRoutine(stoneSpawner->SpawnStoneRoutine());
    if (IsHardMode() && spikePS) spikePS->Play();
    co_await Wait(shellDuration);

    if (IsHardMode() && spikePS) spikePS->Stop();
    if (drain) drain->SetActive(false);
    if (drainParticleEffects) drainParticleEffects->Stop();
    animator->SetBool(kIsOpen, false);
    if (algaeAnimator) algaeAnimator->SetBool(kAffectedByForce, false);
    if (forceManipulator) forceManipulator->SetActive(true);
    // Awaited, so the brood stays away until the last urchin is out. Four urchins at a `spitTime`
    // of 1 add about 4 seconds to the shell.
    co_await SpitObjects();

    mouthCollider->SetEnabled(false);
    creatureSpawner->StartSpawning();
    co_await Wait(timeOutFromShell);

    co_await Tween::Move(tongue, outPosition->Position(), kTongueSeconds).InGameTime();
    SetBitable(tongueColliders, true);
}

Routine Ombrisk::DropEchinidaes() {
    int dropped = 0;
    // Walks a copy, because `SpitAll` may erase from the same list while this routine waits
    // between two drops.
    for (const Ref<Echinidae>& urchin : std::vector(echinidaes)) {
        if (!urchin || !urchin->Object().IsActive()) continue;
        co_await Wait(kDropInterval);
        // Asked again, since the urchin may have gone during the wait.
        if (!urchin) continue;
        urchin->Drop();
        // The count is checked after the drop, so the second phase lets one more fall than it names.
        if (++dropped > echinidaeFirstPhaseDrop && currentPhase == Phase::Second) co_return;
    }
}

Routine Ombrisk::SpitObjects() {
    // Off before the first throw, so that what is spat out does not touch the mouth on its way.
    mouthCollider->SetEnabled(false);
    // The second phase empties its own list whatever happens. If the third begins meanwhile, the
    // call below goes on with the wall urchins in the same run; otherwise it spits none.
    if (currentPhase == Phase::Second) co_await SpitAll(&Ombrisk::echinidaesSecondPhase, [] { return true; });
    co_await SpitAll(&Ombrisk::echinidaes, [this] { return currentPhase == Phase::Third; });
}

// Takes the list as a pointer to member and looks at its front anew on each turn, so it keeps no
// iterator that an erase by an overlapping run could spoil.
Routine Ombrisk::SpitAll(std::vector<Ref<Echinidae>> Ombrisk::* list, std::function<bool()> keepOn) {
    while (!(this->*list).empty() && keepOn()) {
        // Copied and taken off the list before the first wait, so that an overlapping run cannot
        // spit the same urchin. Empty entries are dropped without costing any time.
        const Ref<Echinidae> urchin = (this->*list).front();
        (this->*list).erase((this->*list).begin());
        if (!urchin) continue;
        animator->SetTrigger(kAim);
        // The aiming is part of `spitTime` and not added to it: 1 second is split into 0.4 and
        // 0.6, while 0.3 gives 0.3 and then no further wait.
        co_await Wait(std::min(kAimSeconds, spitTime));
        SpitObject(urchin->body ? urchin->body : urchin->Find<RigidBody>());
        co_await Wait(std::max(spitTime - kAimSeconds, 0.f));
    }
}

void Ombrisk::SpitObject(Ref<RigidBody> body) {
    if (!body) return Log::Error("Ombrisk cant spit, null body!");
    body->Object().SetActive(true);
    const Vec2 origin =
        creatureSpawner->spawnTransforms.empty() ? Position() : creatureSpawner->spawnTransforms[0]->Position();
    // Moved before the direction is worked out, which starts from the body's new place.
    body->Object().SetPosition(origin);
    const Ref<Player> fish = Player::currentPlayer;
    // With no active player to aim at, the throw goes along (0, 1). So does anything tagged as the
    // player, since the fish aimed at itself would have no direction.
    const bool aims = fish && fish->Object().IsActive() && !body->Object().HasTag("Player");
    const Vec2 direction = aims ? Normalized(fish->Position() - body->Position()) : Vec2(0, 1);
    // Multiplied by the mass so that heavy and light bodies gain the same speed: a `spitForce` of
    // 100 adds 100 to either.
    body->AddImpulse(direction * spitForce * body->Mass());
    SpitAnimation();
}

void Ombrisk::SpitAnimation() {
    animator->SetTrigger(kSpit);
    SoundManager::PlayRandomSfx(spitSFX);
}

void Ombrisk::OnConsume(RigidBody&) {
    // Swallowing borrows the animation of the spit; only the sound differs.
    animator->SetTrigger(kSpit);
    SoundManager::PlayRandomSfx(consumeSFX);
}

// Its life's last hit raises no damaged event, so the banner is told here that it is empty; and a routine that went on
// would set its brood spawning again.
void Ombrisk::OnDeath() {
    if (!ClaimDefeat()) return;
    encounterEnded = true;
    StopAllRoutines();
    creatureSpawner->StopSpawning();
    // Limp, it is no longer there to be bitten.
    SetBitable(tongueColliders, false);
    mouthCollider->SetEnabled(false);
    ReportLife();
}

void Ombrisk::ReportLife() const {
    // A last hit may take the life below zero; -3 is reported as 0.
    onOmbriskDamaged.Raise(std::max(life->Life(), 0.f), life->MaxLife());
}

}  // namespace kelvarra
