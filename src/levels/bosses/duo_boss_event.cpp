/*
 * Runs a fight in which several bosses share one life. Calls to `IncrementEventCriteria` add up
 * until `SpawnBosses` starts, which lets the bosses out of their clams one after another and then
 * shows the banner. `TakeDamage` takes each hit off `_currentLife`, and that number alone decides
 * when it calls `HalflifeEvent` and `OnBossDefeated`, with a flag for each so that it does so
 * once.
 */
#include "levels/bosses/duo_boss_event.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/node.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/physics/rigid_body.h"
#include "levels/endless/infinity_manager.h"
#include "meta/achievements/achievement.h"
#include "player/player.h"
#include "ui/hud/boss_intro.h"

namespace kelvarra {
namespace {

constexpr float kClamOpenSeconds = 1.15f;
constexpr float kFullScale = 5;
constexpr float kGrowSeconds = 0.5f;
// Half of `kGrowSeconds`, so the boss is launched while it is still growing.
constexpr float kGrowWait = 0.25f;
constexpr float kLaunchImpulse = 35;
constexpr float kLaunchWait = 1;

}  // namespace

KV_REGISTER(DuoBossEvent, Component);

void DuoBossEvent::Describe(Schema<DuoBossEvent>& type) {
    type.Field("achievement", &DuoBossEvent::achievement);
    type.Field("_eventCompleteCriteria", &DuoBossEvent::_eventCompleteCriteria).AtLeast(1);
    type.Field("_bossName", &DuoBossEvent::_bossName).Required();
    type.Field("_maxLife", &DuoBossEvent::_maxLife).Above(0);
    type.Field("_currentLife", &DuoBossEvent::_currentLife).Above(0);
    type.Field("_bossList", &DuoBossEvent::_bossList).Required();
    type.Field("_clamAnimators", &DuoBossEvent::_clamAnimators).Required();
    type.Field("_bossIntro", &DuoBossEvent::_bossIntro).Required();
    type.Field("_bossFillColor", &DuoBossEvent::_bossFillColor);
    type.Field("_backgroundMusic", &DuoBossEvent::_backgroundMusic);
    type.Field("_introClip", &DuoBossEvent::_introClip);
    type.Field("_defeatedClip", &DuoBossEvent::_defeatedClip);
    type.Field("_halflifeClip1", &DuoBossEvent::_halflifeClip1);
    type.Field("_halflifeClip2", &DuoBossEvent::_halflifeClip2);
    type.Field("_iconSprite", &DuoBossEvent::_iconSprite);
    type.Field("_fillbarSprite", &DuoBossEvent::_fillbarSprite);
    type.Field("eventStart", &DuoBossEvent::eventStart);
    type.Field("eventEnd", &DuoBossEvent::eventEnd);
    type.Operation("IncrementEventCriteria", &DuoBossEvent::IncrementEventCriteria);
    type.Operation("TakeDamage", &DuoBossEvent::TakeDamage);
    type.Operation("HalflifeEvent", &DuoBossEvent::HalflifeEvent);
}

void DuoBossEvent::Validate() const {
    // `SpawnBosses` reads both lists with the same index, so with fewer clams than bosses it would
    // read past the end.
    Expect(_clamAnimators.size() == _bossList.size(), "a clam for every boss in `_clamAnimators`");
    for (const Ref<Animator>& clam : _clamAnimators) clam->ExpectTrigger(OpenClam);
}

void DuoBossEvent::OnStart() {
    for (const Ref<CreatureAI>& boss : _bossList) {
        boss->Object().SetActive(false);
        boss->Object().SetLocalScale(0);
        boss->actionLocked = true;
    }
}

void DuoBossEvent::IncrementEventCriteria() {
    // With the default criteria of 2, the first call makes the count 1 and returns; the second
    // makes it 2 and goes on to start the fight.
    if (++_eventCompleteCount < _eventCompleteCriteria) return;
    eventStart.Raise();
    StartRoutine(SpawnBosses());
}

// Each boss takes 1.15 + 0.25 + 1 = 2.4 seconds before the next clam opens, so two bosses need
// about 4.8 before the banner shows. A boss can vanish during any of the waits, which is why its
// reference is tested again after each one.
Routine DuoBossEvent::SpawnBosses() {
    for (size_t index = 0; index < _bossList.size(); ++index) {
        // A boss that has already been beaten is not let out again.
        if (!_bossList[index]) continue;
        _clamAnimators[index]->SetTrigger(OpenClam);
        co_await Wait(kClamOpenSeconds);
        const Ref<CreatureAI> boss = _bossList[index];
        if (!boss) continue;
        CameraFollow::ShakeMain(CameraShake::Heavy);
        SoundManager::PlayRandomSfx(_introClip);
        boss->Object().SetActive(true);
        boss->Object().SetLocalScale(0);
        Tween::Scale(boss->Object(), kFullScale, kGrowSeconds);
        co_await Wait(kGrowWait);
        if (!boss) continue;
        // The push follows the boss's own up direction, so its rotation decides where it flies. A
        // boss without a body just skips the push.
        if (const Ref<RigidBody> body = boss->Find<RigidBody>()) body->AddImpulse(boss->Object().Up() * kLaunchImpulse);
        boss->targetTransform = Player::playerTransform;
        SoundManager::Instance().PlayActionMusicLoop(_backgroundMusic);
        co_await Wait(kLaunchWait);
        if (boss) boss->ActivateCreature();
    }
    _bossIntro->SetBoss(_bossName, _bossFillColor, _iconSprite, _introClip, _bossFillColor, _fillbarSprite);
    _bossIntro->Show();
}

// With a life of 100, a hit of 45 leaves 55 and sets off nothing; 10 more leaves 45, at or below
// 50, and sets off the half-life event. A single hit of 120 sets off both in one call, half-life
// first and defeat second.
void DuoBossEvent::TakeDamage(Attack& attack) {
    _currentLife -= attack.damage;
    _bossIntro->UpdateLife(_currentLife, _maxLife);
    if (_currentLife <= _maxLife / 2 && !_halfLifeEventTriggered) HalflifeEvent();
    if (_currentLife <= 0 && !_bossDefeated) OnBossDefeated();
}

void DuoBossEvent::HalflifeEvent() {
    // Set here rather than in `TakeDamage`, because a binding can call this directly; the life
    // falling to half then does not set it off again.
    _halfLifeEventTriggered = true;
    CameraFollow::ShakeMain(CameraShake::Heavy);
    SoundManager::PlayRandomSfx(_halflifeClip1);
    SoundManager::PlayRandomSfx(_halflifeClip2);
    for (const Ref<CreatureAI>& boss : _bossList) {
        if (!boss) continue;
        // Bosses whose seeking behaviour is of another type keep it unchanged.
        if (const Ref<AISeeking> seeking = boss->seekingBehavior.As<AISeeking>())
            seeking->secondaryAbilityEnabled = true;
    }
}

void DuoBossEvent::OnBossDefeated() {
    eventEnd.Raise();
    if (achievement) achievement->UpdateAchievement(1, true);
    _bossDefeated = true;
    SoundManager::Instance().PlayMusic();
    if (const Ref<InfinityManager> manager = InfinityManager::Instance) {
        manager->StartRoutine(manager->SetBackgroundMusic());
    }
    _bossIntro->Leave();
    SoundManager::PlayRandomSfx(_defeatedClip);
    CameraFollow::ShakeMain(CameraShake::Heavy);
    // `_bossDefeated` is already set, so damage reported while these creatures die cannot start
    // the defeat again. Bosses that are already gone are skipped.
    for (const Ref<CreatureAI>& boss : _bossList)
        if (boss && boss->life) boss->life->DestroyCreature();
}

}  // namespace kelvarra
