/*
 * Leads a level from scene load to stored result. Loading the scene fetches progress and quests,
 * each player spawn runs StartLevel, and the interface then hands camera and controls to the fish.
 * A once-a-second timer ends timed levels. CompleteLevel saves the best values, shares out
 * experience and updates either the endless records or the adventure progress. levelProgress ties
 * these steps together: LoadLevelProgress fills it, and StoreResult and BonusUpdate refuse to work
 * without it.
 */
#include "levels/level_manager.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/kv_analytics.h"
#include "core/cloud/sync_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/levels/level.h"
#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/ai/spawn_point.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "levels/endless/infinity_manager.h"
#include "levels/quests/quest.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/challenges/challenges_gui.h"
#include "meta/characters/character.h"
#include "platform/device.h"
#include "player/input_controller.h"
#include "player/player.h"
#include "player/player_spawn_point.h"
#include "ui/results/highscore_gui.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {
namespace {

/// How far inside the walls the edges of the view stop.
constexpr float kWallMargin = 5;
constexpr float kHardModeShade = 0.65f;
constexpr float kInterfaceDelay = 0.3f;
/// The first boss comes too early to ask for a rating.
constexpr const char* kFirstBossLevel = "Pymbor";
constexpr const char* kNoProgress = "CompleteLevel: levelProgress is null...?";

// Shades whatever colours the scene has at the moment, so it belongs once in a scene's start; a
// second run would darken them further.
void ApplyHardModeTint() {
    for (const Ref<Terrain>& terrain : World::FindAll<Terrain>()) {
        Gradient tint = terrain->Tint().Shaded(kHardModeShade);
        if (tint.IsSingleColor()) tint.alphas = 1;
        terrain->SetTint(std::move(tint));
    }
    if (const Ref<Camera> camera = Camera::Main())
        camera->backgroundColor = camera->backgroundColor.Shaded(kHardModeShade);
    SoundManager::Instance().musicSource->pitch = GameSettings::HMPitch;
}

// Returns null for a number that isn't there, which the star methods count as no star. Of two
// quests with one number, the first found wins.
Ref<Quest> QuestNumbered(int number, const std::vector<Ref<Quest>>& quests) {
    const auto found = std::ranges::find(quests, number, [](const Ref<Quest>& quest) { return quest->questNumber; });
    if (found != quests.end()) return *found;
    Log::Debug("Quest{} not found", number);
    return nullptr;
}

void GiveExperience(const Ref<Player>& fish, int experience) {
    if (!fish || !fish->character || fish->character->IsMaxLevel()) return;
    fish->character->AddExperience(fish->character->GetCharacterProgress(), static_cast<float>(experience));
}

void ShareExperience(int totalScore) {
    const Ref<Player> companion = Player::GetFriendPlayer();
    // The halves are whole numbers: 101 points give 50 to each fish. Without a companion the main
    // player gets all 101, and the call for the companion does nothing.
    const int share = companion ? totalScore / 2 : totalScore;
    GiveExperience(companion, share);
    GiveExperience(Player::GetMainPlayer(), share);
}

void RaiseRecord(const Setting<int>& record, int value) {
    if (value > record) record = value;
}

std::string CurrentCharacterKey() {
    return Player::currentPlayer && Player::currentPlayer->character ? Player::currentPlayer->character->key : "";
}

}  // namespace

KV_REGISTER(LevelManager, Component);

void LevelManager::Describe(Schema<LevelManager>& type) {
    type.Field("dontLoadPlayerGUI", &LevelManager::dontLoadPlayerGUI);
    type.Field("levelMusic", &LevelManager::levelMusic);
    type.Field("level", &LevelManager::level);
    type.Field("nextLevel", &LevelManager::nextLevel);
    type.Field("setCamera", &LevelManager::setCamera);
    type.Field("setCameraWalls", &LevelManager::setCameraWalls);
    type.Field("setInterface", &LevelManager::setInterface);
    type.Field("canResurrect", &LevelManager::canResurrect);
    type.Field("isHomeLevel", &LevelManager::isHomeLevel);
    type.Field("isInfinityLevel", &LevelManager::isInfinityLevel);
    type.Field("isDeepLevel", &LevelManager::isDeepLevel);
    type.Field("isTimedLevel", &LevelManager::isTimedLevel);
    type.Field("startStandby", &LevelManager::startStandby);
    type.Field("timeUntilStart", &LevelManager::timeUntilStart).AtLeast(0);
    type.Operation("StartTime", &LevelManager::StartTime);
    type.Operation("AddTime", &LevelManager::AddTime);
    type.Operation("BonusUpdate", &LevelManager::BonusUpdate);
    type.Operation("StrongerCreatures", &LevelManager::StrongerCreatures);
    type.Operation("StartTimer", &LevelManager::StartTimer);
    type.Operation("PlayLevelMusic", &LevelManager::PlayLevelMusic);
    Engine::ResetWithGame(levelProgress, DeathCount, _currentLevelKey);
}

std::string LevelManager::LevelKey() const {
    return level ? level->levelKey : Term();
}

// Hard mode is reported as a level of its own, such as "Reef_hm" beside "Reef".
std::string LevelManager::AnalyticsName() const {
    return LevelKey() + (GameSettings::HardMode() ? "_hm" : "");
}

void LevelManager::OnWake() {
    Instance = this;
    // Whether this scene runs a challenge is known only once its interface has loaded; the last scene's verdict is not
    // this one's.
    ChallengesGUI::challengeLoaded = ChallengesGUI::hasChallenge = ChallengesGUI::isCompleted = false;
    // The level starts with the fish, not with the scene, so StartLevel runs again at every
    // respawn.
    PlayerSpawnPoint::OnPlayerSpawned.Subscribe(this, &LevelManager::StartLevel);
}

void LevelManager::OnEnable() {
    if (!isHomeLevel) Scenes::OnLoaded.SubscribeWhileEnabled(this, &LevelManager::OnSceneLoaded);
}

void LevelManager::OnSceneLoaded() {
    // The home scene has no progress or quests to load, unless it is run as an endless level.
    if (Scenes::CurrentName() != GameSettings::HomeLevel || isInfinityLevel) {
        LoadLevelProgress();
        LoadQuests();
    }
    PlayLevelMusic();
}

void LevelManager::LoadLevelProgress() {
    levelProgress = level ? level->GetProgress() : std::nullopt;
    // Without a level this is true as well, but there is then no row and no event.
    isNewProgress = !levelProgress;
    if (!level) return;
    if (isNewProgress) {
        levelProgress.emplace().SetKey(level->levelKey);
        levelProgress->hardmode = GameSettings::HardMode();
    }
    // A snapshot of the bests from before this run. StoreResult overwrites the row, so later
    // comparisons need these copies.
    recordScore = levelProgress->bestScore;
    recordTime = levelProgress->bestTime;
    OnLevelProgressLoaded.Raise();
}

void LevelManager::LoadQuests() {
    const auto quests = World::FindAll<Quest>();
    quest1 = QuestNumbered(1, quests);
    quest2 = QuestNumbered(2, quests);
    quest3 = QuestNumbered(3, quests);
}

void LevelManager::PlayLevelMusic() const {
    if (GameSettings::musicSetting <= 0 || startStandby || !levelMusic) return;
    SoundManager::Instance().musicSource->Stop();
    SoundManager::Instance().PlayMusic(levelMusic, true);
}

void LevelManager::OnStart() {
    // The count survives a reload of the same level and starts over on a different one. A scene
    // without a level leaves both values alone.
    if (level && std::exchange(_currentLevelKey, LevelKey()) != LevelKey()) DeathCount = 0;
    // Comes before the return below, so home levels get the step too.
    Time::SetFixedStep(GameManager::kPhysicsStep);
    if (isHomeLevel) return;
    if (setCameraWalls) SetCamera();
    if (isTimedLevel) StartTime();
    if (GameSettings::HardMode()) ApplyHardModeTint();
}

void LevelManager::SetCamera() {
    leftWall = World::FindTagged("LeftWall");
    rightWall = World::FindTagged("RightWall");
    const Ref<CameraFollow> camera = CameraFollow::Main();
    // Walls at -50 and 50 give limits of -45 and 45. A wall that isn't found leaves its limit as
    // it was.
    if (camera && leftWall) camera->leftLimit = leftWall->Position().x + kWallMargin;
    if (camera && rightWall) camera->rightLimit = rightWall->Position().x - kWallMargin;
}

void LevelManager::StartLevel() {
    // Marks the request before the load ends. If the fish spawns again in the meantime, none of
    // the branches below applies and no second interface is created; the pending callback then
    // serves the new fish.
    const bool isFirstSpawn = !std::exchange(interfaceRequested_, true);
    const TemplateRef& interface = GameSettings::Instance().playerGUIRef;
    if (dontLoadPlayerGUI) {
        LoadingPanel::Instance().Hide();
    } else if (interfaceLoaded_ || !interface) {
        OnInterfaceLoaded();
    } else if (isFirstSpawn) {
        Scenes::InstantiateAsync(interface, *this, [this](SceneObject&) { OnInterfaceLoaded(); });
    }
    // Set at once, without waiting for the interface to load.
    GameManager::SetState(startStandby ? GameState::Standby : GameState::Active);
    KVAnalytics::LogEvent(KVAnalytics::LevelStart,
                          {{KVAnalytics::LevelName, AnalyticsName()}, {KVAnalytics::Character, CurrentCharacterKey()}});
}

void LevelManager::OnInterfaceLoaded() {
    interfaceLoaded_ = true;
    StartRoutine(ShowInterface());
    // Looked up now rather than at the request, since the fish may have changed during the load.
    // With no fish, the next spawn comes back here through StartLevel.
    const Ref<Player> fish = Player::currentPlayer;
    if (!fish) return;
    if (setCamera) fish->SetCamera();
    if (fish->inputController) fish->inputController->SetEnabled(true);
}

Routine LevelManager::ShowInterface() const {
    // In real time, or pausing this early would leave the loading panel over the pause menu for good.
    co_await Helper::GetRealWait(kInterfaceDelay);
    LoadingPanel::Instance().Hide();
    // The scale is 0 if the player paused during the delay; the controls must not come up then.
    if (setInterface && Time::Scale() > 0) panels::ShowControls();
}

int LevelManager::GetStarPoints(const Ref<Quest>& quest) {
    return quest && quest->IsCompleted() ? GameSettings::QuestScore : 0;
}

int LevelManager::GetAllStarPoints() {
    return GetStarPoints(Instance->quest1) + GetStarPoints(Instance->quest2) + GetStarPoints(Instance->quest3);
}

int LevelManager::GetNumberOfStarsCompleted() const {
    int stars = 0;
    // Each finished quest adds 1; a missing one adds 0.
    for (const Ref<Quest>& quest : {quest1, quest2, quest3}) stars += quest && quest->IsCompleted();
    return stars;
}

float LevelManager::GetTimeLeft() const {
    return std::nearbyint(_LevelTime - timeSinceStart);
}

void LevelManager::StartTime() {
    // A second routine would count every second twice.
    if (!timer_.IsRunning()) timer_ = StartRoutine(RunTimer());
}

Routine LevelManager::RunTimer() {
    for (double due = Time::Now() + 1;; ++due) {
        // Time stands still while nobody listens. The first tick comes as soon as the routine
        // starts, not after a second.
        if (OnTimerTick.HasSubscribers()) {
            ++timeSinceStart;
            CheckTime();
            OnTimerTick.Raise(timeSinceStart);
        }
        // Waits end on whole frames; aiming at a due time keeps the remainders from adding up.
        co_await Helper::GetWait(static_cast<float>(due - Time::Now()));
    }
}

void LevelManager::CheckTime() {
    // When time runs out in another state, such as Standby, the timer isn't stopped, and the next
    // tick checks again.
    if (timeSinceStart < _LevelTime || GameManager::GetGameState() != GameState::Active) return;
    // Endless comes first, so a level with both flags opens the highscore and doesn't go to
    // GameOver.
    if (isInfinityLevel) {
        if (HighscoreGUI::instance) HighscoreGUI::instance->InitHighscore();
    } else if (isTimedLevel) {
        GameManager::SetState(GameState::GameOver);
    }
    timer_.Stop();
}

void LevelManager::AddTime(float extraTime) {
    OnLevelTimeChanged.Raise(_LevelTime);
}

Routine LevelManager::StartTimer() {
    while (timeUntilStart > 0) {
        // Real time, so the countdown also runs while the game's time is halted. From 3 it
        // announces 2, 1 and 0.
        co_await Helper::GetRealWait(1);
        OnStartTimeChanged.Raise(--timeUntilStart);
    }
    panels::Hide(panels::kPlayerGui, {"Quest Panel"});
}

void LevelManager::StrongerCreatures() const {
    for (const Ref<SpawnPoint>& point : World::FindAll<SpawnPoint>()) {
        if (!point->ai) continue;
        // Calls add up: a life of 100 becomes 200, then 400.
        if (point->ai->life) point->ai->life->SetLife(2 * point->ai->life->Life());
        if (point->ai->biteAttack) point->ai->biteAttack->damage *= 2;
    }
}

void LevelManager::CompleteLevel(int totalScore, float timeCompleted, int stars, float size) {
    // Goes first, so that the star and level totals read in StoreAdventureProgress can include
    // this run. Listeners are told last, when everything is stored.
    StoreResult(totalScore, timeCompleted, stars, size);
    ShareExperience(totalScore);
    isInfinityLevel ? StoreEndlessRecords(totalScore) : StoreAdventureProgress();
    // The first boss leaves defeatedBoss untouched. Any other level overwrites it, so an ordinary
    // level clears it.
    if (level && level->levelKey != kFirstBossLevel) GameManager::Instance().defeatedBoss = level->isBoss;
    KVAnalytics::LogEvent(KVAnalytics::LevelEnd, {{KVAnalytics::LevelName, AnalyticsName()},
                                                  {KVAnalytics::Success, 1},
                                                  {KVAnalytics::DeathCount, DeathCount},
                                                  {KVAnalytics::Score, totalScore},
                                                  {KVAnalytics::LevelStars, stars},
                                                  {KVAnalytics::Character, CurrentCharacterKey()}});
    OnLevelCompleted.Raise();
}

void LevelManager::StoreResult(int totalScore, float timeCompleted, int stars, float size) const {
    if (!levelProgress) return Log::Warning(kNoProgress);
    // A load from the cloud may have written the row since the level began.
    if (const auto stored = level->GetProgress()) levelProgress = stored;
    LevelProgress& row = *levelProgress;
    // Lasting longer is better in an endless level, finishing sooner in the others.
    const bool isBetterTime = isInfinityLevel ? timeCompleted > row.bestTime : timeCompleted < row.bestTime;
    // 0 means no time yet, and no finish could beat it. A first run of 80 is therefore stored, and
    // a later one of 95 leaves it at 80.
    if (isBetterTime || row.bestTime == 0) row.bestTime = timeCompleted;
    if (isInfinityLevel && InfinityManager::Instance)
        RaiseRecord(isDeepLevel ? GameSettings::DeepProgressLevel : GameSettings::ProgressLevel,
                    InfinityManager::Instance->levelIndex);
    // Each best is kept on its own, so the row can mix runs: 900 points with 1 star and then 700
    // with 3 give 900 and 3.
    row.bestScore = std::max(row.bestScore, totalScore);
    row.stars = std::max(row.stars, stars);
    row.size = std::max(row.size, size);
    row.isCompleted = true;
    // An id of 0 marks a row that was never stored.
    row.id == 0 ? LocalRepository::Instance().Insert(row) : LocalRepository::Instance().Update(row);
}

void LevelManager::StoreEndlessRecords(int totalScore) const {
    if (Player::currentPlayer) {
        RaiseRecord(isDeepLevel ? GameSettings::DeepShellRecord : GameSettings::ShellRecord,
                    Player::currentPlayer->shellsFound);
    }
    // The shell record above is local and counts without a sign-in; the leaderboard needs one.
    if (!Device::Get().gameServices->IsSignedIn()) return;
    using enum SyncManager::LeaderboardType;
    SyncManager::Instance().AddScoreToLeaderboard(isDeepLevel ? Deep : Kelvarra, totalScore, CurrentCharacterKey());
}

void LevelManager::StoreAdventureProgress() const {
    const bool hard = GameSettings::HardMode();
    (hard ? GameSettings::LastPlayedLevelHM : GameSettings::LastPlayedLevel) = LevelKey();
    (hard ? GameSettings::LastCompletedLevelHM : GameSettings::LastCompletedLevel) = LevelKey();
    const int totalStars = PlayerStats::GetTotalStars();
    if (const auto allStars = AchievementManager::Instance().allthestarfish)
        allStars->UpdateAchievement(totalStars, false);
    KVAnalytics::SetUserProperty(KVAnalytics::LevelsCompleted, std::to_string(PlayerStats::GetLevelsCompleted()));
    KVAnalytics::SetUserProperty(KVAnalytics::TotalStars, std::to_string(totalStars));
}

void LevelManager::BonusUpdate(int totalScore) {
    if (!levelProgress) return Log::Warning(kNoProgress);
    if (totalScore <= levelProgress->bestScore) return;
    levelProgress->bestScore = totalScore;
    // Updates without looking at the id, so it counts on StoreResult having stored the row. A
    // score that only equals the best writes nothing.
    LocalRepository::Instance().Update(*levelProgress);
}

}  // namespace kelvarra
