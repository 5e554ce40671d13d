/*
 * Carries out what buttons ask for by passing each request to the service that owns it: scene
 * loading, view state, camera, store, links, leaderboards or sharing. Describe offers the handlers
 * as operations, and those that read no field of the component are static. Leaving a level is the
 * most involved path, since Continue weighs the next level, the finale and the map before it falls
 * back on home. Sharing runs as a routine that outlasts the click, hiding the buttons while the
 * picture is taken.
 */
#include "ui/navigation/button_controller.h"

#include <filesystem>

#include "core/analytics/kv_analytics.h"
#include "core/flow/game_manager.h"
#include "core/flow/screen_class.h"
#include "core/levels/level.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/graphics.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "levels/level_manager.h"
#include "levels/map/levels_map.h"
#include "levels/story/ending.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/challenges/challenge.h"
#include "meta/challenges/challenges_gui.h"
#include "platform/device.h"
#include "player/player.h"
#include "ui/store/store.h"

namespace kelvarra {

KV_REGISTER(ButtonController, Component);

namespace {

/// Long enough for the hidden buttons to have left the screen.
constexpr float kScreenshotDelay = 0.1f;
constexpr const char* kLastLevel = "Rizuriv";

void Load(const Level& level) {
    GameManager::Instance().LoadScene(level.levelSceneReference, level.levelKey);
}

/// Empty on either side of a boss, where the way leads over the map.
Ref<Level> NextOnMap(const std::string& levelKey) {
    const auto current = LevelsMap::LKMDict.find(levelKey);
    if (current == LevelsMap::LKMDict.end() || current->second.level->isBoss) return nullptr;
    // From number 7 this looks up 8. A number the map lacks gives null, which is handled like a
    // boss: there is no next level.
    const LevelKeyMap* next = LevelsMap::GetLKMByEditorNumber(current->second.number + 1);
    return next && !next->level->isBoss ? next->level : nullptr;
}

/// Returns whether this is the last level, which is only left through its finale.
bool StartFinale() {
    if (!LevelManager::Instance || LevelManager::Instance->LevelKey() != kLastLevel) return false;
    const Ref<Ending> ending = World::FindFirst<Ending>();
    if (ending) ending->StartEnding();
    // If the scene holds no Ending the result is false, so the callers carry on with their
    // ordinary loading instead of stopping here.
    return bool(ending);
}

// May return null after logging it, so callers test the result before using it.
Ref<ScreenClass> ScreenTracker() {
    if (!ScreenClass::Existing()) Log::Debug("ScreenClass instance is null");
    return ScreenClass::Existing();
}

// Hides the buttons, waits, saves the picture and hands it to the share sheet, whose callback
// brings the buttons back. The parameters are taken by value because the routine goes on after its
// caller has returned.
Routine ShareScreenshot(Ref<SceneObject> buttons, std::string text) {
    // Captures the reference by copy, since the share sheet's callback keeps its own copy of this
    // function and may run after the routine has ended.
    const auto showButtons = [buttons](bool shown) {
        if (buttons) buttons->SetActive(shown);
    };
    showButtons(false);
    // Measured in real time, so the wait does not depend on the game's clock, for instance when
    // sharing from a paused game.
    co_await Wait(kScreenshotDelay, Clock::Real);

    const std::filesystem::path file = Device::Get().saveFolder.CacheFile("sharedimg.png");
    try {
        Graphics::SaveScreenshot(file);
    } catch (const std::runtime_error& error) {
        Log::Warning("The screenshot could not be saved: {}", error.what());
        // The buttons must be restored here too: the share sheet is never opened on this path, so
        // its callback cannot do it.
        co_return showButtons(true);
    }
    Device::Get().shareSheet->Share({file, "Kelvarra", text}, [showButtons] {
        // The achievement is optional; the buttons return whether or not there is one to advance.
        if (const Ref<Achievement> share = AchievementManager::Instance().share) share->UpdateAchievement(1, true);
        showButtons(true);
    });
}

}  // namespace

void ButtonController::Describe(Schema<ButtonController>& type) {
    type.Field("energyCostLabel", &ButtonController::energyCostLabel);
    type.Field("outro", &ButtonController::outro);
    type.Field("buttonPanel", &ButtonController::buttonPanel);
    type.Field("type", &ButtonController::type);
    type.Operation("ShowLeaderboard", &ButtonController::ShowLeaderboard);
    type.Operation("ShowAllLeaderboards", &ButtonController::ShowAllLeaderboards);
    type.Operation("ShowAdventureLeaderboard", &ButtonController::ShowAdventureLeaderboard);
    type.Operation("GameStateActive", &ButtonController::GameStateActive);
    type.Operation("GameStatePaused", &ButtonController::GameStatePaused);
    type.Operation("Continue", &ButtonController::Continue);
    type.Operation("Retry", &ButtonController::Retry);
    type.Operation("LoadHomeScene", &ButtonController::LoadHomeScene);
    type.Operation("LoadSceneByName", &ButtonController::LoadSceneByName);
    type.Operation("ShowOutro", &ButtonController::ShowOutro);
    type.Operation("LockMap", &ButtonController::LockMap);
    type.Operation("UnlockMap", &ButtonController::UnlockMap);
    type.Operation("SetFieldOfView", &ButtonController::SetFieldOfView);
    type.Operation("SetScreen", &ButtonController::SetScreen);
    type.Operation("SetHomeViewState", &ButtonController::SetHomeViewState);
    type.Operation("SetHomeScreen", &ButtonController::SetHomeScreen);
    type.Operation("SetPreviousScreen", &ButtonController::SetPreviousScreen);
    type.Operation("OpenShop", &ButtonController::OpenShop);
    type.Operation("OpenURL", &ButtonController::OpenURL);
    type.Operation("OpenDiscordLink", &ButtonController::OpenDiscordLink);
    type.Operation("OpenPrivacyLink", &ButtonController::OpenPrivacyLink);
    type.Operation("Rate", &ButtonController::Rate);
    type.Operation("ShareScreenshotWithText", &ButtonController::ShareScreenshotWithText);
}

void ButtonController::OnStart() {
    // The label is optional, as the component also serves buttons that show no cost.
    if (!energyCostLabel) return;
    energyCostLabel->SetText(LevelManager::IsEndless() ? GameSettings::EnergyCostBrawl
                                                       : GameSettings::EnergyCostAdventure);
}

void ButtonController::GameStateActive() {
    GameManager::SetState(GameState::Active);
}

void ButtonController::GameStatePaused() {
    GameManager::SetState(GameState::Paused);
}

void ButtonController::Continue() {
    const Ref<LevelManager> manager = LevelManager::Instance;
    // An endless level has no successor, so it leads home, as does a result screen without a level
    // manager.
    if (!manager || manager->isInfinityLevel) return LoadHomeScene();
    // The finale is tried only when the level names no successor; an explicit next level takes
    // precedence.
    if (!manager->nextLevel && StartFinale()) return;
    // The level's own successor comes first, then its neighbour on the map. If both are missing,
    // as next to a boss, the way leads home.
    const Ref<Level> next = manager->nextLevel ? manager->nextLevel : NextOnMap(manager->LevelKey());
    next ? Load(*next) : LoadHomeScene();
}

void ButtonController::Retry() {
    // Another attempt at a character challenge is paid for, or not made.
    const Ref<Challenge> challenge = ChallengesGUI::activeChallenge;
    // PayAttempt comes last in the condition, so it is not called unless there is an active
    // challenge in force. A refused payment leaves the current scene running.
    if (challenge && ChallengesGUI::hasChallenge && !challenge->PayAttempt()) return;
    if (LevelManager::Instance) GameManager::Instance().LoadScene(Scenes::Current(), Scenes::CurrentName());
}

void ButtonController::LoadHomeScene() {
    UiElement::Hide("HomeNavigation", "Main Menu");
    GameManager::Instance().LoadScene(GameSettings::Instance().homeSceneReference, GameSettings::HomeLevel);
}

void ButtonController::LoadSceneByName(const SceneRef& sceneReference, const std::string& sceneName) {
    // StartFinale does the work as part of the test: once it has started the ending, the requested
    // scene is not loaded.
    if (!StartFinale()) GameManager::Instance().LoadScene(sceneReference, sceneName);
}

void ButtonController::ShowOutro() const {
    UiElement::Show("Outro Panel", "Player GUI");
    UiElement::Hide("Interface Panel", "Player GUI");
    UiElement::Hide("Highscore Panel", "Player GUI");
    SoundManager::Instance().PlayMusic(outro, true);
}

// Changes the view state as well as the camera's target. UnlockMap gives back only the camera, so
// the view state has to be set separately, for example through SetHomeViewState.
void ButtonController::LockMap(SceneObject& transform) {
    CameraFollow::Main()->Follow(transform);
    SetScreen();
}

void ButtonController::UnlockMap() {
    // With no current player the camera keeps the target it has.
    if (Player::currentPlayer) CameraFollow::Main()->Follow(Player::currentPlayer->Object());
}

void ButtonController::SetFieldOfView(float value) {
    Camera::Main()->fieldOfView = value;
}

void ButtonController::SetScreen() {
    GameManager::SetViewState(ViewState::Screen);
}

void ButtonController::SetHomeViewState() {
    // Without a level manager this counts as not being at home, and the map's view state is
    // chosen.
    const bool atHome = LevelManager::Instance && LevelManager::Instance->isHomeLevel;
    GameManager::SetViewState(atHome ? ViewState::Home : ViewState::Map);
}

void ButtonController::SetHomeScreen(const std::string& screenClass) {
    if (const Ref<ScreenClass> tracker = ScreenTracker()) tracker->SetScreenClass(ScreenClass::HOME, screenClass);
}

void ButtonController::SetPreviousScreen() {
    if (const Ref<ScreenClass> tracker = ScreenTracker()) tracker->SetPrevious();
}

void ButtonController::OpenShop() {
    Store::ShowStore(Store::StoreTab::Deals);
}

void ButtonController::OpenURL(const std::string& url) {
    Device::Get().links->Open(url);
}

void ButtonController::OpenDiscordLink() {
    OpenURL(GameSettings::Instance().discordUrl);
}

void ButtonController::OpenPrivacyLink() {
    OpenURL(GameSettings::Instance().privacyUrl);
}

void ButtonController::Rate() {
    // Set before the page opens, so it records that the player was sent there, not that a rating
    // was given.
    GameSettings::HasRated = true;
    OpenURL(GameSettings::Instance().playStoreRateUrl);
}

void ButtonController::ShareScreenshotWithText() const {
    const std::string text = Translate("Download Kelvarra") + GameSettings::Instance().playStoreUrl;
    // Hosted by the service, since hiding the buttons may deactivate this object.
    GameManager::Instance().StartRoutine(ShareScreenshot(buttonPanel, text));
    // Logged without waiting for the routine to finish, so the event counts requests to share,
    // including those whose screenshot fails.
    KVAnalytics::LogEvent(KVAnalytics::Share, {{KVAnalytics::LevelStars, PlayerStats::GetTotalStars()},
                                               {KVAnalytics::CharacterCount, PlayerStats::GetCharacterCount()}});
}

void ButtonController::ShowLeaderboard() const {
    // Opens the board chosen in this component's settings, unlike ShowAdventureLeaderboard, which
    // picks one by difficulty at the moment of the click.
    SyncManager::Instance().ShowLeaderboard(type);
}

void ButtonController::ShowAllLeaderboards() {
    SyncManager::Instance().ShowAllLeaderboards();
}

void ButtonController::ShowAdventureLeaderboard() {
    using enum SyncManager::LeaderboardType;
    SyncManager::Instance().ShowLeaderboard(GameSettings::HardMode() ? HMAdventure : Adventure);
}

}  // namespace kelvarra
