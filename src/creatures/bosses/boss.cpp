/*
 * Handles the start and end that boss fights share. As the boss starts, hard mode is read and, if
 * on, tints it and lets the subclass strengthen it. Encounter and defeat each swap a flag and test
 * its old value in one step, so repeated calls do nothing more.
 */
#include "creatures/bosses/boss.h"

#include "core/flow/game_manager.h"
#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/destructible.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "levels/level_manager.h"
#include "meta/achievements/achievement.h"

namespace kelvarra {

namespace {

/// Its fall is seen slowly, for a moment of game time.
constexpr float kDefeatTimeScale = 0.35f;
// As game time, 0.5 seconds at a scale of 0.35 last about 1.4 real seconds.
constexpr float kDefeatSlowSeconds = 0.5f;

}  // namespace

KV_REGISTER(Boss, Component);

void Boss::Describe(Schema<Boss>& type) {
    type.Field("animator", &Boss::animator).Required();
    type.Field("onDefeated", &Boss::onDefeated);
    type.Field("hardModeColor", &Boss::hardModeColor);
    type.Field("spriteMeshes", &Boss::spriteMeshes);
    type.Field("spriteRenderers", &Boss::spriteRenderers);
    type.Field("Attacks", &Boss::Attacks);
    type.Operation("StartEncounter", &Boss::StartEncounter);
}

void Boss::OnStart() {
    // Read once: a later change of the setting leaves this boss and `IsHardMode` as they are.
    hardMode_ = GameSettings::HardMode();
    if (!hardMode_) return;
    for (const Ref<SpriteMesh>& mesh : spriteMeshes) mesh->color = hardModeColor;
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) sprite->color = hardModeColor;
    Harden();
}

void Boss::StartEncounter() {
    if (!std::exchange(encounterStarted, true)) OnEncounter();
}

bool Boss::ClaimDefeat() {
    // Set before anything else happens, so a listener of `onDefeated` that leads back here gets
    // false instead of a second ending.
    if (std::exchange(isDefeated, true)) return false;
    CameraFollow::ShakeMain(CameraShake::Heavy);
    // Without a level manager the slow motion, the music and the achievement are left out, but the
    // event below is still raised.
    if (const Ref<LevelManager> manager = LevelManager::Instance) {
        // Timed by the level, which outlives whatever becomes of the boss.
        if (GameManager::Instance().SetTimeScale(kDefeatTimeScale))
            manager->After(kDefeatSlowSeconds, [] { GameManager::Instance().ResetTimeScale(); });
        PlayMusic(manager->levelMusic);
        if (manager->level && manager->level->achievement) manager->level->achievement->UpdateAchievement(1, true);
    }
    onDefeated.Raise();
    return true;
}

void Boss::PlayMusic(Clip music) {
    SoundManager::Instance().PlayMusic(music, true);
}

void Boss::SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

void Boss::SetBitable(const std::vector<Ref<Collider>>& parts, bool bitable) {
    for (const Ref<Collider>& part : parts) {
        if (!part) continue;
        part->SetEnabled(bitable);
        // Life is optional: a part without it still has its collider and marks switched.
        if (const Ref<Destructible> life = part->Find<Destructible>()) life->SetDamageable(bitable);
        for (const auto& mark : part->Object().Children()) mark->SetActive(bitable);
    }
}

}  // namespace kelvarra
