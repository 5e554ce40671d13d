/*
 * Prepares the settings service as it wakes and starts, and turns stored settings into what the
 * game uses: the hard mode in force, the music volume and the frame rate. Writes go through the
 * Setting objects, whose callbacks, such as SetFps and AnnounceRetries, apply the new value or
 * raise an event.
 */
#include "core/settings/game_settings.h"

#include <cmath>

#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "levels/level_manager.h"

namespace kelvarra {

namespace {

constexpr float kMusicVolume = 0.9f;
constexpr int kRetriesAfterReset = 5;
constexpr int kFullFrameRate = 60;
constexpr int kLowFrameRate = 30;

}  // namespace

KV_REGISTER(GameSettings, Component);

void GameSettings::Describe(Schema<GameSettings>& type) {
    type.Field("firstLevelSceneReference", &GameSettings::firstLevelSceneReference);
    type.Field("homeSceneReference", &GameSettings::homeSceneReference);
    type.Field("brawlSceneReference", &GameSettings::brawlSceneReference);
    type.Field("deepSceneReference", &GameSettings::deepSceneReference);
    type.Field("playerGUIRef", &GameSettings::playerGUIRef);
    type.Field("storePrefabRef", &GameSettings::storePrefabRef);
    type.Field("playStoreUrl", &GameSettings::playStoreUrl);
    type.Field("playStoreRateUrl", &GameSettings::playStoreRateUrl);
    type.Field("discordUrl", &GameSettings::discordUrl);
    type.Field("privacyUrl", &GameSettings::privacyUrl);
    type.Operation("ToggleHardMode", &GameSettings::ToggleHardMode);
    Engine::ResetWithGame(HasAttackBooster, HasLifeBooster, HasSpeedBooster, PrimaryAbility, SecondaryAbility,
                          UnlockLevels);
}

void GameSettings::OnServiceWake() {
    UnlockLevels.StartAs(Engine::IsDebug());
    // Applies the stored choice at launch; after that, a write to FPSSetting does it.
    SetFps();
}

void GameSettings::OnStart() {
    if (storePrefabRef) Scenes::InstantiateAsync(storePrefabRef, *this);
}

bool GameSettings::HardMode() {
    // The null check lets this be asked while there is no level manager, when the bare flag
    // decides.
    return hardMode && !(LevelManager::Instance && LevelManager::Instance->isInfinityLevel);
}

float GameSettings::MusicSetting() {
    // A setting of 1 gives a volume of 0.9, and 0 gives silence.
    return static_cast<float>(musicSetting) * kMusicVolume;
}

void GameSettings::SetMusicSetting(float value) {
    // In the default rounding mode 0.5 is stored as 0, and 0.6 as 1.
    musicSetting = static_cast<int>(std::lrint(value));
}

void GameSettings::SetFps() {
    Engine::SetTargetFrameRate(FPSSetting == 1 ? kFullFrameRate : kLowFrameRate);
}

void GameSettings::ResetRetry() {
    // This write runs AnnounceRetries too, which stays quiet because the new count is above 0.
    RetryLeft = kRetriesAfterReset;
    Log::Debug("ResetRetry - retryLeft: {}", RetryLeft.Get());
}

void GameSettings::AnnounceRetries() {
    // Tests the level, not the change: going from 1 to 0 raises the event, and a further UseRetry
    // to -1 raises it again.
    if (!HasRetryLeft()) OnNoRetryLeft.Raise();
}

}  // namespace kelvarra
