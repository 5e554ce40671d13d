/*
 * Takes a wall from locked to open and, if so set, to destroyed. UnlockQuestWall clears the lock
 * and may go straight on to OpenQuestWall; otherwise a touch from a permitted layer opens it
 * later. The flags isLocked and doorOpen let the unlocking show and the opening happen once each.
 * Both steps borrow the camera through CameraFocus, whose routine gives it back after two seconds.
 */
#include "levels/walls/quest_wall.h"

#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "levels/effects/effect_particle.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr Vec2 kOpeningPush{10, 0};
constexpr Vec2 kFocusWeight{0.8f, 1};
constexpr float kFocusSeconds = 2;
constexpr float kLightUpSeconds = 1;
constexpr float kPunchStrength = 0.2f;
constexpr float kPunchSeconds = 2;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

KV_REGISTER(QuestWall, Component);

void QuestWall::Describe(Schema<QuestWall>& type) {
    type.Field("OnQuestWallOpened", &QuestWall::OnQuestWallOpened);
    type.Field("body", &QuestWall::body).Required();
    type.Field("iconSFX", &QuestWall::iconSFX);
    type.Field("crumbleSFX", &QuestWall::crumbleSFX);
    type.Field("openEffects", &QuestWall::openEffects);
    type.Field("cam", &QuestWall::cam);
    type.Field("collisionLayer", &QuestWall::collisionLayer);
    type.Field("isLocked", &QuestWall::isLocked);
    type.Field("cameraFocusOnComplete", &QuestWall::cameraFocusOnComplete);
    type.Field("playEffect", &QuestWall::playEffect);
    type.Field("openOnUnlock", &QuestWall::openOnUnlock);
    type.Field("destroyWall", &QuestWall::destroyWall);
    type.Field("timeUntilDestroyed", &QuestWall::timeUntilDestroyed).AtLeast(0);
    type.Field("destroyEffect", &QuestWall::destroyEffect);
    type.Field("spriteRenderers", &QuestWall::spriteRenderers);
    type.Field("activatedColor", &QuestWall::activatedColor);
    type.Operation("UnlockQuestWall", &QuestWall::UnlockQuestWall);
    type.Operation("OpenQuestWall", &QuestWall::OpenQuestWall);
    type.Operation("CameraFocus", &QuestWall::CameraFocus);
    type.Operation("FocusBack", &QuestWall::FocusBack);
    type.Operation("ColorizeIcon", &QuestWall::ColorizeIcon);
    type.Operation("DestroyWall", &QuestWall::DestroyWall);
}

void QuestWall::OnStart() {
    if (!cam) cam = CameraFollow::Main();
}

void QuestWall::OnTriggerEnter(Collider& other) {
    if (!isLocked && collisionLayer.Contains(other.Object().GetLayer())) OpenQuestWall();
}

// The exchange lets only the first call run the show. A repeated call still reaches OpenQuestWall,
// which has its own guard, so callers such as ProgressWall may call this again.
void QuestWall::UnlockQuestWall() {
    if (std::exchange(isLocked, false)) {
        CameraFocus();
        ColorizeIcon();
        if (playEffect) SoundManager::PlayRandomSfx(iconSFX);
    }
    if (openOnUnlock) OpenQuestWall();
}

void QuestWall::OpenQuestWall() {
    // The active check comes first, so a call on an inactive wall does not use up its single
    // opening.
    if (!Object().IsActive() || std::exchange(doorOpen, true)) return;
    // The body stops being kinematic before the impulse below, which could not move it otherwise.
    body->kinematic = false;
    if (openEffects) openEffects->SetActive(true);
    if (playEffect) {
        SoundManager::PlayRandomSfx(iconSFX);
        SoundManager::PlayRandomSfx(crumbleSFX);
        CameraFollow::ShakeMain(CameraShake::Light);
        ColorizeIcon();
    }
    body->AddImpulse(kOpeningPush);
    CameraFocus();
    OnQuestWallOpened.Raise();
    if (destroyWall) StartRoutine(DestroyWall());
}

void QuestWall::CameraFocus() {
    if (!cameraFocusOnComplete || !Object().IsActive() || !cam) return;
    // An unlock that also opens gets here twice in a row. The earlier focus is stopped before the
    // camera turns to the wall, so that its guard cannot hand the camera back afterwards.
    focus_.Stop();
    cam->Follow(Object(), kFocusWeight);
    focus_ = StartRoutine(FocusBack());
}

Routine QuestWall::FocusBack() {
    // The life is held from the start, so the flag is taken off the same life that got it, even if
    // the player has another fish by then.
    const Ref<CreatureLife> life = Player::currentPlayer ? Player::currentPlayer->life : nullptr;
    if (life) life->invincible = true;
    // Captures copies and not the wall, since the guard may run while the wall is being destroyed.
    const ScopeGuard giveBack([life, camera = cam] {
        const Ref<Player> fish = Player::currentPlayer;
        // A frenzy that is going on owns the flag, and clears it itself.
        if (life) life->invincible = fish && fish->life == life && fish->hasFrenzy;
        if (camera && fish) camera->Follow(fish->Object());
    });
    co_await Helper::GetWait(kFocusSeconds);
}

void QuestWall::ColorizeIcon() {
    for (const Ref<SpriteRenderer>& icon : spriteRenderers) Tween::Tint(*icon, activatedColor, kLightUpSeconds);
    Tween::PunchScale(Object(), kPunchStrength, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

// The crumbling sound plays whatever playEffect says, and the effect starts before the object
// goes.
Routine QuestWall::DestroyWall() {
    co_await Helper::GetWait(timeUntilDestroyed);
    if (destroyEffect) destroyEffect->StartEffect(Position());
    SoundManager::PlayRandomSfx(crumbleSFX);
    Object().Destroy();
}

}  // namespace kelvarra
