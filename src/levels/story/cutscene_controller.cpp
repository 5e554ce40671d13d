/*
 * Manages what surrounds a level's cutscene: the look at its start, the handover to the player and
 * the jump to its end. `OnStart` prepares the skip canvas and the hard-mode colours, and the
 * remaining steps are operations for the scene to call. They leave their mark in shared state: the
 * level's standby flag, the game state and the `SkipIntro` setting.
 */
#include "levels/story/cutscene_controller.h"

#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/settings/game_settings.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_mesh.h"
#include "levels/level_manager.h"
#include "levels/story/cutscene_activition_event.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(CutsceneController, Component);

void CutsceneController::Describe(Schema<CutsceneController>& type) {
    type.Field("timeline", &CutsceneController::timeline).Required();
    type.Field("cutsceneActivations", &CutsceneController::cutsceneActivations).Required();
    type.Field("skipCanvas", &CutsceneController::skipCanvas).Required();
    type.Field("skipTime", &CutsceneController::skipTime).AtLeast(0);
    type.Field("trackCanvas", &CutsceneController::trackCanvas);
    type.Field("spriteMeshInstances", &CutsceneController::spriteMeshInstances);
    type.Field("hmColor", &CutsceneController::hmColor);
    type.Field("hmObject", &CutsceneController::hmObject);
    type.Operation("FocusPlayerCamera", &CutsceneController::FocusPlayerCamera);
    type.Operation("ShowPlayerInterface", &CutsceneController::ShowPlayerInterface);
    type.Operation("SkipToEnd", &CutsceneController::SkipToEnd);
    type.Operation("Zoom", &CutsceneController::Zoom);
}

void CutsceneController::OnStart() {
    skipCanvas->SetActive(SkipAvailable());
    // Read once here; `FocusPlayerCamera` goes by this value even if the setting changes during
    // the cutscene.
    showTrack = !GameSettings::HasShownTutorial();
    if (!GameSettings::HardMode()) return;
    for (const Ref<SpriteMesh>& mesh : spriteMeshInstances) mesh->color = hmColor;
    if (hmObject) hmObject->SetActive(true);
}

bool CutsceneController::SkipAvailable() {
    return GameSettings::SkipIntro;
}

// Hands the view to the current fish, ends the level's standby and withdraws the offer to skip.
// The track canvas is optional, and appears only if the tutorial had not been shown when the
// cutscene started.
void CutsceneController::FocusPlayerCamera() const {
    LevelManager& level = *LevelManager::Instance;
    CameraFollow::Main()->Follow(Player::currentPlayer->Object());
    level.SetCamera();
    skipCanvas->SetActive(false);
    level.startStandby = false;
    level.PlayLevelMusic();
    if (showTrack && trackCanvas) trackCanvas->SetActive(true);
}

void CutsceneController::ShowPlayerInterface() {
    GameManager::SetState(GameState::Active);
    panels::ShowControls();
    // Makes `SkipAvailable` true, so a cutscene that starts after this shows its skip canvas.
    GameSettings::SkipIntro = true;
}

void CutsceneController::SkipToEnd() const {
    // The activations wait on their own timers, not on the timeline, so moving the timeline alone
    // would leave them pending.
    cutsceneActivations->RunAll();
    timeline->SetTime(skipTime);
}

void CutsceneController::Zoom(float fieldOfView, float seconds) {
    Tween::To(*Camera::Main(), &Camera::fieldOfView, fieldOfView, seconds).Eased(Ease::InOutSine).InGameTime();
}

}  // namespace kelvarra
