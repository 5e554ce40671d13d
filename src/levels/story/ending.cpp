/*
 * Stages the finale in two parts. StartEnding does the immediate work: it switches the music,
 * swaps the player for the pair, fills in the totals and reports the finished adventure. Outro
 * then runs as a routine beside the game, showing the panel, giving the character and adding the
 * young at intervals. OnStart must have run first, since it finds the camera and hides the pair
 * that SetStage later reveals.
 */
#include "levels/story/ending.h"

#include <utility>

#include <fmt/format.h>

#include "core/analytics/kv_analytics.h"
#include "core/cloud/sync_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/type_extensions.h"
#include "creatures/ai/creature_ai.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/ui/label.h"
#include "meta/characters/character_manager.h"
#include "meta/rewards/unlock_notice.h"
#include "platform/device.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Ending, Component);

namespace {

constexpr float kReunionSeconds = 5;
constexpr float kCloseFieldOfView = 35;
constexpr float kZoomSeconds = 10;
constexpr float kBirthInterval = 3;
constexpr float kBirthPunch = 0.5f;
constexpr float kBirthPunchSeconds = 1;

}  // namespace

void Ending::Describe(Schema<Ending>& type) {
    type.Field("love", &Ending::love).Required();
    type.Field("hungry", &Ending::hungry).Required();
    type.Field("loveBaby", &Ending::loveBaby).Required();
    type.Field("hungryBaby", &Ending::hungryBaby).Required();
    type.Field("spawnCount", &Ending::spawnCount).AtLeast(0);
    type.Field("character", &Ending::character).Required();
    type.Field("cam", &Ending::cam);
    type.Field("outroMusic", &Ending::outroMusic);
    type.Field("spawnClip", &Ending::spawnClip);
    type.Field("totalStars", &Ending::totalStars).Required();
    type.Field("totalTime", &Ending::totalTime).Required();
    type.Field("deactivateObjects", &Ending::deactivateObjects);
    type.Field("goalArea", &Ending::goalArea);
    type.Operation("StartEnding", &Ending::StartEnding);
}

void Ending::OnStart() {
    if (!cam) cam = CameraFollow::Main();
    love->Object().SetActive(false);
    hungry->Object().SetActive(false);
    // Entries of this list may be empty, unlike love and hungry, which are Required and used
    // unchecked.
    for (const Ref<SceneObject>& object : deactivateObjects) {
        if (object) object->SetActive(false);
    }
}

void Ending::StartEnding() {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // start another Outro or send the score again.
    if (std::exchange(endingStarted, true)) return;
    // Read once, so that the totals, the leaderboard and the analytics property agree on the mode.
    const bool hardMode = GameSettings::HardMode();
    GameManager::SetState(GameState::Active);
    SoundManager::Instance().PlayMusic(outroMusic, true);
    SetStage();
    ShowTotals(hardMode);
    StartRoutine(Outro());
    if (Device::Get().gameServices->IsSignedIn()) {
        using enum SyncManager::LeaderboardType;
        // The leaderboard gets whole milliseconds: 90.5 seconds become 90500, and a fraction of a
        // millisecond is cut off.
        const auto milliseconds = static_cast<std::int64_t>(PlayerStats::GetTotalTime(hardMode) * 1000);
        SyncManager::Instance().AddScoreToLeaderboard(hardMode ? HMAdventure : Adventure, milliseconds, "");
    }
    KVAnalytics::SetUserProperty(hardMode ? KVAnalytics::CompletedAdventureHM : KVAnalytics::CompletedAdventure, "1");
}

void Ending::SetStage() const {
    love->ActivateCreature();
    love->Object().SetActive(true);
    hungry->Object().SetActive(true);
    if (goalArea) goalArea->SetActive(false);
    // The camera is given the pair before the player's object is switched off below, so it is not
    // left on a hidden fish.
    cam->Follow(love->Object());
    cam->AddTarget(hungry->Object());
    Player::currentPlayer->Object().SetActive(false);
    panels::Hide(panels::kPlayerGui, {"Interface Panel", "Highscore Panel", "Controls Panel"});
    panels::Hide(panels::kMainMenu, {"Characters"});
}

void Ending::ShowTotals(bool hardMode) const {
    totalTime->SetText(TypeExtensions::FloatToFormattedTime(PlayerStats::GetTotalTime(hardMode)));
    totalStars->SetText(
        fmt::format("{}/{}", PlayerStats::GetTotalStars(hardMode), PlayerStats::GetAvailableStars(hardMode)));
}

// Nothing waits for the zoom, so it overlaps the births. With a spawnCount of 15, the panel shows
// at 5 seconds, the zoom ends at about 15, and pairs of young appear from 8 to 50 seconds, 30
// young in all. A count of 0 still shows the panel and gives the character.
Routine Ending::Outro() {
    co_await Wait(kReunionSeconds);
    panels::Show(panels::kPlayerGui, {"Outro Panel"});
    GiveCharacter();
    Tween::To(cam->Get<Camera>(), &Camera::fieldOfView, kCloseFieldOfView, kZoomSeconds);
    for (int born = 0; born < spawnCount; ++born) {
        co_await Wait(kBirthInterval);
        hungryBaby->Instantiate(hungry->Position(), hungry->Object().Rotation());
        loveBaby->Instantiate(love->Position(), love->Object().Rotation());
        // The punch lasts 1 second and births are 3 seconds apart, so one is over before the next
        // begins.
        Tween::PunchScale(love, kBirthPunch, kBirthPunchSeconds);
        SoundManager::PlayRandomSfx(spawnClip);
    }
}

void Ending::GiveCharacter() const {
    // A character that already has progress is neither claimed again nor announced.
    if (character->GetCharacterProgress()) return;
    CharacterManager::Instance().ClaimCharacter(*character, false);
    AnnounceUnlock(character->characterName, character->characterImage);
}

}  // namespace kelvarra
