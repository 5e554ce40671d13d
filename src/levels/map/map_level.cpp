/*
 * Dresses one map node from its level's data and its saved progress. UpdateState drives it: it
 * drops what was pending, draws the level's own look, then shows a completed, open or locked node
 * according to the row. Locked nodes within reach may appear one after another, timed by a delay
 * that every node shares and pushes further on. Boss nodes also carry a star gate, whose opened
 * state is kept as a setting under the level's key.
 */
#include "levels/map/map_level.h"

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "levels/map/levels_map.h"
#include "meta/achievements/achievement_manager.h"

namespace kelvarra {
namespace {

constexpr float kRevealInterval = 0.2f;
constexpr float kRevealPunch = 0.2f;
constexpr float kRevealSeconds = 0.3f;
constexpr float kBossRevealSeconds = 1;

}  // namespace

KV_REGISTER(MapLevel, Component);

void MapLevel::Describe(Schema<MapLevel>& type) {
    type.Field("level", &MapLevel::level).Required();
    type.Field("editorNumber", &MapLevel::editorNumber).AtLeast(1);
    type.Field("pathPivot", &MapLevel::PathPivot).Required();
    type.Field("lock", &MapLevel::Lock).Required();
    type.Field("levelGUI", &MapLevel::LevelGUI).Required();
    type.Field("completedGUI", &MapLevel::CompletedGUI).Required();
    type.Field("achievementGUI", &MapLevel::achievementGUI).Required();
    type.Field("portal", &MapLevel::portal).Required();
    type.Field("lockIcon", &MapLevel::lockIcon).Required();
    type.Field("bossBorder", &MapLevel::bossBorder).Required();
    type.Field("levelNumber", &MapLevel::levelNumber).Required();
    type.Field("levelIcon", &MapLevel::LevelIcon).Required();
    type.Field("iconSize", &MapLevel::iconSize).Above(0);
    type.Field("face", &MapLevel::face).Required();
    type.Field("starsHoster", &MapLevel::StarsHoster).Required();
    type.Field("star1", &MapLevel::Star1).Required();
    type.Field("star2", &MapLevel::Star2).Required();
    type.Field("star3", &MapLevel::Star3).Required();
    type.Field("emptyStar", &MapLevel::emptyStar);
    type.Field("filledStar", &MapLevel::filledStar);
    type.Field("starGate", &MapLevel::starGate).Required();
    type.Field("starGatePrice", &MapLevel::starGatePrice).Required();
    // The delay is static and grows with each locked node in reach, so without a reset a new game
    // would go on from the last sum.
    Engine::ResetWithGame(revealDelay);
}

// The setting's key is the level key alone, with no part for the difficulty, so one opening counts
// for both.
bool MapLevel::IsGated() const {
    return level->isBoss && Setting<int>(Key()) == 0;
}

void MapLevel::OpenGate() {
    Setting<int>(Key()).Set(1);
    starGate->SetActive(false);
}

void MapLevel::OnTap() {
    LevelsMap::OnLevelSelected(*this);
}

// Pending routines stop first, so a reveal still waiting from an earlier update cannot play on a
// node whose state has changed. `StarsCount` is written only for a completed row.
void MapLevel::UpdateState(const std::optional<LevelProgress>& row, bool isLocked, bool isNextLevel,
                           const std::string& actKey, bool delayedShow) {
    StopAllRoutines();
    ShowLevel();
    levelProgress = row;
    const bool completed = row && row->isCompleted;
    CompletedGUI->SetActive(completed);
    if (completed) {
        ShowOpen(true);
        StarsCount = row->stars;
        UpdateStars(StarsCount);
        const AchievementProgressPair* pair = AchievementManager::Instance().FindPair(Key());
        achievementGUI->SetActive(pair && pair->isCompleted);
    } else if (!row) {
        // Without a row, the next level to play is shown open with its portal, and any other is
        // shown locked.
        isNextLevel ? ShowOpen(false) : ShowLocked(actKey, delayedShow);
    }
    IsLocked = isLocked && !GameSettings::UnlockLevels;
}

void MapLevel::ShowLevel() {
    LevelIcon->sprite = level->icon;
    LevelIcon->color = level->iconColor;
    if (level->icon) {
        const Bounds picture = level->icon.LocalBounds();
        // The longer side decides, so the picture keeps its proportions: 4 by 2 with `iconSize` 1
        // gives a scale of 0.25 and a picture of 1 by 0.5.
        const float scale = iconSize / std::max(picture.Size().x, picture.Size().y);
        LevelIcon->Object().SetLocalScale(scale);
        // Cancels the picture's own offset, scaled likewise: a centre at (1, 0) and a scale of
        // 0.25 give (-0.25, 0).
        LevelIcon->Object().SetLocalPosition(-picture.Center() * scale);
    }
    face->color = level->borderColor;
    levelNumber->text = std::to_string(editorNumber);
    bossBorder->SetActive(level->isBoss);
    starGate->SetActive(IsGated());
    starGatePrice->text = std::to_string(level->starRequirement);
}

void MapLevel::ShowOpen(bool completed) {
    portal->SetActive(!completed);
    lockIcon->SetActive(false);
    LevelGUI->SetActive(true);
}

void MapLevel::ShowLocked(const std::string& actKey, bool delayedShow) {
    const bool inReach = level->actKey == actKey || GameSettings::UnlockLevels;
    portal->SetActive(false);
    lockIcon->SetActive(true);
    Lock->SetActive(true);
    LevelGUI->SetActive(inReach);
    // A node out of reach leaves before the delay grows, so it takes no turn in the sequence.
    if (!inReach) return;
    if (delayedShow) After(revealDelay, [this] { Reveal(); });
    // From the initial 0.7, successive nodes get 0.7, 0.9 and 1.1 seconds.
    revealDelay += kRevealInterval;
}

void MapLevel::Reveal() {
    // This runs after a delay, by which time the player may have left the map.
    if (GameManager::GetViewState() != ViewState::Map) return;
    SoundManager::PlayRandomSfx(level->revealSFX);
    const Tween punch = Tween::PunchScale(*this, kRevealPunch, level->isBoss ? kBossRevealSeconds : kRevealSeconds);
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (!level->isBoss || !camera) return;
    camera->AddTarget(Object());
    // The camera takes in the boss node only while the punch lasts; the target added above has to
    // be removed here.
    punch.Then(this, [this, camera] {
        camera->RemoveTarget(Object());
        camera->Shake(CameraShake::Heavy);
    });
}

void MapLevel::UpdateStars(int count) {
    int number = 0;
    for (const Ref<SpriteRenderer>& star : {Star1, Star2, Star3}) {
        // `number` counts up within the comparison: for a count of 2, stars 1 and 2 are filled and
        // star 3 is empty.
        star->sprite = count >= ++number ? filledStar : emptyStar;
    }
}

void MapLevel::UpdateStarsType(StarsType type) {
    StarsHoster->SetActive(type == StarsType::Separated);
}

}  // namespace kelvarra
