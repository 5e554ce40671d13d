/*
 * Opens the map or starts one of two endless modes from the main menu. Story play loads no scene
 * and changes only view state, panels, fish and camera, while the endless modes go through
 * StartEndless, which sets the view back to home, hides panels and loads the chosen scene.
 */
#include "ui/navigation/main_menu.h"

#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "levels/map/levels_map.h"
#include "ui/navigation/screen_player.h"

namespace kelvarra {
namespace {

using namespace panels;

constexpr float kShrinkSeconds = 1;

// Both arguments are taken by value, so the coroutine keeps its own copies while it is suspended.
Routine LockDuring(Ref<Button> button, Tween glide) {
    button->interactable = false;
    co_await glide;
    button->interactable = true;
}

void StartEndless(const char* panel, const SceneRef& scene, const char* levelKey) {
    GameSettings::UseRetry();
    GameSettings::UseRetry();
    GameManager::SetViewState(ViewState::Home);
    Hide(kMainMenu, {panel, "HomeNavigation", "Stats"});
    GameManager::Instance().LoadScene(scene, levelKey);
}

}  // namespace

KV_REGISTER(MainMenu, Component);

void MainMenu::Describe(Schema<MainMenu>& type) {
    type.Field("navButton", &MainMenu::navButton).Required();
    type.Operation("OnStorySelected", &MainMenu::OnStorySelected);
    type.Operation("OnAbyssClicked", &MainMenu::OnAbyssClicked);
    type.Operation("OnDeepClicked", &MainMenu::OnDeepClicked);
}

void MainMenu::OnStorySelected() {
    // Set first, because ResizeOver and FrameView read it: here it makes the fish shrink to 0.5
    // and the camera use its map framing.
    GameManager::SetViewState(ViewState::Map);
    Hide(kMainMenu, {"Menu", "Left Menu", "StagePanel", "Character Button"});
    Show(kMainMenu, {"StagePanelActions"});

    LevelsMap& map = *LevelsMap::Instance;
    map.UpdateMapLevels(true);
    map.StartRoutine(LockDuring(navButton, map.GlideToLastLevel()));
    ScreenPlayer::Instance->ResizeOver(kShrinkSeconds);
    ScreenPlayer::Instance->FrameView();
}

void MainMenu::OnAbyssClicked() {
    StartEndless("Reef", GameSettings::Instance().brawlSceneReference, GameSettings::KelvarraLevel);
}

void MainMenu::OnDeepClicked() {
    StartEndless("Deep", GameSettings::Instance().deepSceneReference, GameSettings::DeepLevel);
}

}  // namespace kelvarra
