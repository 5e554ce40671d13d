/*
 * Opens the home screen in timed steps and dresses it for normal or hard mode. Waking loads the
 * saves and makes sure the game manager exists; starting runs the opening routine and applies the
 * theme once. After that the theme follows the hard-mode event. The routine uncovers the screen,
 * shows the panels that suit the current view, sets the game active and may finally ask for a
 * rating.
 */
#include "core/flow/home_manager.h"

#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {
namespace {

constexpr float kUncoverDelay = 0.05f;
constexpr float kMenuDelay = 0.3f;
constexpr float kRatingDelay = 3;

}  // namespace

KV_REGISTER(HomeManager, Component);

void HomeManager::Describe(Schema<HomeManager>& type) {
    type.Field("backgroundMusic", &HomeManager::_backgroundMusic);
    type.Field("backgroundMusicHM", &HomeManager::_backgroundMusicHM);
    type.Field("hardModeObject", &HomeManager::_hardModeObject).Required();
    type.Field("cameraBackgroundRenderer", &HomeManager::_cameraBackgroundRenderer);
    type.Field("cameraColorHM", &HomeManager::_cameraColorHM);
    type.Field("cameraColorDefault", &HomeManager::_cameraColorDefault);
}

void HomeManager::OnWake() {
    GameSettings::OnHardModeChanged.Subscribe(this, &HomeManager::SetDifficultyTheme);
    LocalRepository::Load();
    // The service resets the view as it wakes, which must not happen once the player has opened the map.
    GameManager::Instance();
}

void HomeManager::OnStart() {
    StartRoutine(Open());
    // The subscription covers later changes only, so the first theme is applied by hand.
    SetDifficultyTheme();
}

void HomeManager::SetDifficultyTheme() {
    const bool hard = GameSettings::HardMode();
    // A reference, so the assignment below colours the renderer itself or, when none is set, the
    // main camera's background.
    Color& background = _cameraBackgroundRenderer ? _cameraBackgroundRenderer->color : Camera::Main()->backgroundColor;
    background = hard ? _cameraColorHM : _cameraColorDefault;
    _hardModeObject->SetActive(hard);
    SoundManager::Instance().PlayMusic(hard ? _backgroundMusicHM : _backgroundMusic, true);
}

Routine HomeManager::Open() {
    using namespace panels;
    GameSettings::LoadHomeScreen = true;
    // These waits use real time because game time may still stand at 0 after a pause, until
    // `SetState` below starts it again.
    co_await Helper::GetRealWait(kUncoverDelay);
    LoadingPanel::Instance().Hide();

    co_await Helper::GetRealWait(kMenuDelay);
    Show(kMainMenu, {"HomeNavigation", "Character Button", "Stats"});
    // The view outlives the scene, so a player who left from the map gets the map's buttons back
    // and not the menu.
    if (GameManager::GetViewState() == ViewState::Map) {
        Show(kMainMenu, {"StageActions"});
    } else {
        Show(kMainMenu, {"Menu", "Left Menu"});
    }
    GameManager::SetState(GameState::Active);

    co_await Helper::GetRealWait(kRatingDelay);
    // Checked about 3.35 seconds after opening (0.05 + 0.3 + 3), so a rating given during the
    // waits still counts.
    if (!GameSettings::HasRated && GameManager::Instance().defeatedBoss) Show(kMainMenu, {"Rate"});
}

}  // namespace kelvarra
