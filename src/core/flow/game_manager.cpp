/*
 * Runs the game's state changes and what goes with them: time scale, sound, panels and screen
 * reports. `SetState` stores the state, applies its effects, reports the screen and only then
 * tells listeners. Slow motion changes the time scale, physics step and music pitch together, and
 * a flag records that they need restoring. Scene changes with a transition wait behind the loading
 * panel.
 */
#include "core/flow/game_manager.h"

#include "core/analytics/kv_analytics.h"
#include "core/flow/panels.h"
#include "core/flow/screen_class.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "levels/level_manager.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {

namespace {

using namespace panels;

constexpr float kMusicFadeSeconds = 0.33f;
constexpr float kPlainLoadDelay = 0.3f;
constexpr float kSlowMotionStep = 0.01f;
constexpr float kSlowMotionPitch = 0.5f;

// The home scene also has a level manager, so its presence is not enough.
bool IsInLevel() {
    return LevelManager::Instance && !LevelManager::Instance->isHomeLevel;
}

void EnterActive() {
    GameManager::ContinueGame();
    if (!IsInLevel()) return;
    ShowControls();
    Hide(kMainMenu, {"HomeNavigation", "Stats"});
    Hide(kPlayerGui, {"Resurrect", "Gameover Panel", "Quest Panel", "Pause Panel"});
}

void EnterPaused() {
    GameManager::PausGame();
    if (!IsInLevel()) return;
    Show(kPlayerGui, {"Pause Panel"});
    Show(kMainMenu, {"Stats", "HomeNavigation"});
    HideControls();
}

// The tracker is optional: without one nothing is reported, and the state change goes on.
void ReportScreen(GameState state) {
    const Ref<ScreenClass> tracker = ScreenClass::Existing();
    if (!tracker) return;
    const std::string name = IsInLevel() ? LevelManager::Instance->LevelKey() : ScreenClass::HOME;
    tracker->SetScreenClass(name, std::string(EnumName(state)));
}

}  // namespace

KV_REGISTER(GameManager, Component);

void GameManager::Describe(Schema<GameManager>& type) {
    type.Operation("SetState", &GameManager::SetState);
    type.Operation("SetViewState", &GameManager::SetViewState);
    Engine::ResetWithGame(gameState_, viewState_);
}

void GameManager::OnServiceWake() {
    // Listeners hear of this reset as well, so the service should wake before anyone chooses
    // another view.
    SetViewState(ViewState::Home);
    KVAnalytics::Initialize();
    Scenes::OnLoaded.Subscribe(this, &GameManager::ResetTimeScale);
}

void GameManager::SetState(GameState newState) {
    // Stored before the effects and the event, so code that they run and that calls `GetGameState`
    // sees the new state.
    gameState_ = newState;
    switch (newState) {
        case GameState::Active: EnterActive(); break;
        case GameState::Paused: EnterPaused(); break;
        case GameState::GameOver:
            PausGame();
            Hide(kPlayerGui, {"Resurrect"});
            HideControls();
            break;
        case GameState::LevelCompleted:
            PausGame();
            HideControls();
            break;
        case GameState::Standby:
            ContinueGame();
            HideControls();
            break;
        // Leaves time, sound and controls as they were; only the report and the event follow.
        case GameState::Resurrect: break;
    }
    ReportScreen(newState);
    OnStateChanged.Raise(gameState_);
}

void GameManager::SetViewState(ViewState newViewState) {
    // The exchange finishes before the event is raised, so listeners already find the new view in
    // `GetViewState`.
    OnViewStateChanged.Raise(std::exchange(viewState_, newViewState), newViewState);
}

void GameManager::PausGame() {
    SoundManager& sound = SoundManager::Instance();
    sound.musicSource->Stop();
    sound.actionSource->Stop();
    Time::SetScale(0);
}

void GameManager::ContinueGame() {
    Time::SetScale(1);
}

bool GameManager::SetTimeScale(float timeScale) {
    // At scale 1 a request for 0.3 starts slow motion; a later request for 0.5 is refused, as it
    // would speed the game up. While paused at 0, no request can be lower, so slow motion cannot
    // undo a pause.
    if (timeScale >= Time::Scale()) return false;
    Time::SetScale(timeScale);
    Time::SetFixedStep(kSlowMotionStep);
    SoundManager::Instance().musicSource->pitch = kSlowMotionPitch;
    _timeSlowed = true;
    return true;
}

void GameManager::ResetTimeScale() {
    // Runs after every scene load, so without the flag it would overwrite the time scale and pitch
    // even when nothing had been slowed.
    if (!std::exchange(_timeSlowed, false)) return;
    Time::SetScale(1);
    Time::SetFixedStep(kPhysicsStep);
    // Hard mode has its own music pitch, so the normal value is not simply 1.
    SoundManager::Instance().musicSource->pitch = GameSettings::HardMode() ? GameSettings::HMPitch : 1;
}

void GameManager::LoadScene(const SceneRef& sceneReference, const std::string& sceneName) {
    Log::Debug("Loading {}", sceneName);
    TransitionEffect();
    // The longer time wins: if the panel covers the screen in 0.2 seconds, the load still waits
    // 0.33 for the music to fade out.
    Scenes::Load(sceneReference, std::max(LoadingPanel::Instance().CoverSeconds(), kMusicFadeSeconds));
}

void GameManager::TransitionEffect() {
    SoundManager::Instance().musicSource->FadeTo(0, kMusicFadeSeconds);
    LoadingPanel::Instance().Show();
    Hide(kPlayerGui, {"Highscore Panel", "Quest Panel", "Gameover Panel", "Interface Panel", "Tutorial Panel"});
    Hide(kMainMenu, {"Stats", "Menu", "Upgrades", "Settings", "Left Menu", "Shop", "Characters", "Character Button"});
}

Routine GameManager::AsyncLoadScene(SceneRef scene) {
    Scenes::Load(scene, kPlainLoadDelay);
    co_await WaitUntil([] { return !Scenes::IsLoading(); });
}

bool GameManager::ShowConsent() {
    Log::Debug("The tracking-transparency status is not asked for, because the platform is not iOS.");
    return false;
}

void GameManager::AuthorizationTrackingReceived(int status) {
    Log::Debug("Tracking status received: {}", status);
}

}  // namespace kelvarra
