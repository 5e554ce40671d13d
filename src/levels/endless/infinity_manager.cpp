/*
 * Turns the player's score into endless levels. A change of score is measured against a curve, and
 * reaching the next threshold calls NextLevel, which raises the index, starts one routine for the
 * music and one for the colours, and then announces the level. Both routines read the index and
 * leave at once unless it is a theme level; otherwise they work across several frames. Shells,
 * bosses and clams feed achievements through running counts.
 */
#include "levels/endless/infinity_manager.h"

#include <cmath>

#include "core/flow/panels.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/physics/collider.h"
#include "levels/pickups/clam_trigger.h"
#include "meta/achievements/achievement.h"
#include "player/player.h"
#include "ui/hud/boss_intro.h"

namespace kelvarra {
namespace {

constexpr float kLevelExponent = 1.5f;
/// The levels at which the look and the music change.
constexpr int kThemeEvery = 10;
constexpr int kLastThemeLevel = 30;
constexpr float kMusicFadeSeconds = 1;
constexpr float kBackgroundShade = 0.1f;
constexpr float kTerrainStep = 0.01f;
constexpr int kClamsPerReArm = 3;

// True for 10, 20 and 30, false for 0, 15 and 40, so the look reached at level 30 stays for the
// rest of the run.
bool IsThemeLevel(int level) {
    return level > 0 && level <= kLastThemeLevel && level % kThemeEvery == 0;
}

// Wraps past the end: with three entries 0 leads to 1, 1 to 2 and 2 to 0. The indices begin at 0,
// so three themes come in the order 1, 2, 0.
int Advance(int index, std::size_t count) {
    return index + 1 >= static_cast<int>(count) ? 0 : index + 1;
}

}  // namespace

KV_REGISTER(InfinityManager, Component);
KV_REGISTER(KelvarraShop, Component);

void InfinityManager::Describe(Schema<InfinityManager>& type) {
    // At zero every threshold would be zero, and any change to a score of zero or more would gain
    // a level.
    type.Field("baseValue", &InfinityManager::baseValue).Above(0);
    type.Field("terrains", &InfinityManager::terrains);
    type.Field("backgroundTerrains", &InfinityManager::backgroundTerrains);
    type.Field("themes", &InfinityManager::themes);
    type.Field("backgroundMusic", &InfinityManager::backgroundMusic);
    type.Field("shellAchievement", &InfinityManager::shellAchievement);
    type.Field("bossAchievement", &InfinityManager::bossAchievement);
    type.Field("clamAchievement", &InfinityManager::clamAchievement);
    type.Field("bossPositions", &InfinityManager::bossPositions);
    type.Field("bossIntro", &InfinityManager::bossIntro);
    type.Field("clamTriggers", &InfinityManager::clamTriggers);
    type.Operation("NextLevel", &InfinityManager::NextLevel);
    type.Operation("BossDefeated", &InfinityManager::BossDefeated);
    type.Operation("ClamOpened", &InfinityManager::ClamOpened);
}

// With a base of 18.5, level 1 gives 18.5, level 2 about 52.3 and level 4 gives 148.
float InfinityManager::LevelThreshold(float baseValue, int level) {
    return baseValue * std::pow(static_cast<float>(level), kLevelExponent);
}

// A total to compare with the score, not the points still lacking.
float InfinityManager::UntilNextLevel() const {
    return LevelThreshold(baseValue, levelIndex + 1);
}

float InfinityManager::CurrentLevel() const {
    return LevelThreshold(baseValue, levelIndex);
}

void InfinityManager::OnWake() {
    Instance = this;
}

void InfinityManager::OnStart() {
    Player::OnScoreChanged.Subscribe(this, &InfinityManager::OnScoreChanged);
    Player::OnShellsChanged.Subscribe(this, &InfinityManager::OnShellsChanged);
}

void InfinityManager::OnScoreChanged(Player&) {
    // One level per change: a score that leaps two thresholds gains the second with the next points.
    if (UntilNextLevel() <= static_cast<float>(Player::score)) NextLevel();
}

void InfinityManager::NextLevel() {
    // Raised before the routines start, since both test the new index.
    ++levelIndex;
    StartRoutine(SetBackgroundMusic());
    StartRoutine(SetColorTheme());
    OnLevelChanged.Raise(levelIndex);
}

Routine InfinityManager::SetBackgroundMusic() {
    // Leaving here keeps musicIndex as it was, so a track is not passed over while the music is
    // off.
    if (GameSettings::musicSetting <= 0 || !IsThemeLevel(levelIndex) || backgroundMusic.empty()) co_return;
    musicIndex = Advance(musicIndex, backgroundMusic.size());
    const Clip track = backgroundMusic[musicIndex];
    SoundManager& sound = SoundManager::Instance();
    sound.musicSource->FadeTo(0, kMusicFadeSeconds);
    co_await Wait(kMusicFadeSeconds);
    // Asked only after the fade, so that action music which began meanwhile is noticed.
    if (sound.isPlayingActionMusic) {
        // The boss fight's music goes on; the new track waits underneath for it to end.
        sound.musicSource->clip = track;
        sound.musicSource->loop = true;
        sound.musicSource->Play();
    } else {
        sound.PlayMusic(track, true);
        sound.musicSource->FadeTo(GameSettings::MusicSetting(), kMusicFadeSeconds);
    }
}

Routine InfinityManager::SetColorTheme() {
    if (!IsThemeLevel(levelIndex) || themes.empty()) co_return;
    colorIndex = Advance(colorIndex, themes.size());
    const Color theme = themes[colorIndex];
    const Color background{theme.r - kBackgroundShade, theme.g - kBackgroundShade, theme.b - kBackgroundShade, theme.a};
    if (const Ref<Camera> camera = Camera::Main()) camera->backgroundColor = background;
    for (const Ref<Terrain>& terrain : terrains) {
        if (!terrain) continue;
        terrain->SetTint(Gradient(theme));
        terrain->Rebuild();
        // The loop is suspended inside the list here, so the list must not change size until the
        // routine is done.
        co_await Wait(kTerrainStep);
    }
    for (const Ref<Terrain>& terrain : backgroundTerrains) {
        if (!terrain) continue;
        terrain->SetTint(Gradient(background));
        terrain->Rebuild();
        co_await Wait(kTerrainStep);
    }
}

void InfinityManager::OnShellsChanged(Player& player) {
    if (shellAchievement) shellAchievement->UpdateAchievement(player.shellsFound, false);
}

void InfinityManager::BossDefeated() {
    ++bossDefeatedCounter;
    if (bossAchievement) bossAchievement->UpdateAchievement(bossDefeatedCounter, false);
}

void InfinityManager::ClamOpened() {
    ++clamOpenedCounter;
    if (clamAchievement) clamAchievement->UpdateAchievement(clamOpenedCounter, false);
    // The third, sixth and ninth clam go on from here; the achievement has already counted the
    // others.
    if (clamOpenedCounter % kClamsPerReArm != 0) return;
    for (const Ref<ClamTrigger>& socket : clamTriggers)
        if (socket) socket->ReEnableClam();
}

void KelvarraShop::Describe(Schema<KelvarraShop>&) {}

void KelvarraShop::OnTriggerEnter(Collider& other) {
    // The tag decides, so other creatures that swim through open nothing.
    if (!other.Object().HasTag("Player")) return;
    panels::Show(panels::kMainMenu, {"Upgrades"});
    panels::Hide(panels::kPlayerGui, {"Interface Panel", "Controls Panel"});
}

}  // namespace kelvarra
