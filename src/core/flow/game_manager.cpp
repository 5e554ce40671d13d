#include "core/flow/game_manager.h"

#include "core/analytics/kv_analytics.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"

namespace kelvarra {

namespace {

constexpr float kNormalStep = 0.03f;
constexpr float kSlowMotionStep = 0.01f;
constexpr float kSlowMotionPitch = 0.5f;

}  // namespace

KV_REGISTER(GameManager, Component);

void GameManager::Describe(Schema<GameManager>& type) {
    type.Operation("SetState", &GameManager::SetState);
    type.Operation("SetViewState", &GameManager::SetViewState);
    Engine::ResetWithGame(gameState_, viewState_);
}

void GameManager::OnServiceWake() {
    SetViewState(ViewState::Home);
    KVAnalytics::Initialize();
}

void GameManager::SetState(GameState newState) {
    gameState_ = newState;
    switch (newState) {
        case GameState::Active:
        case GameState::Standby: ContinueGame(); break;
        case GameState::Paused:
        case GameState::GameOver:
        case GameState::LevelCompleted: PausGame(); break;
        case GameState::Resurrect: break;
    }
    OnStateChanged.Raise(gameState_);
}

void GameManager::SetViewState(ViewState newViewState) {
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
    if (timeScale >= Time::Scale()) return false;
    Time::SetScale(timeScale);
    Time::SetFixedStep(kSlowMotionStep);
    SoundManager::Instance().musicSource->pitch = kSlowMotionPitch;
    _timeSlowed = true;
    return true;
}

void GameManager::ResetTimeScale() {
    if (!std::exchange(_timeSlowed, false)) return;
    Time::SetScale(1);
    Time::SetFixedStep(kNormalStep);
    SoundManager::Instance().musicSource->pitch = GameSettings::HardMode() ? GameSettings::HMPitch : 1;
}

}  // namespace kelvarra
