/*
 * Shows the level's achievement on a badge: LevelAchievement picks it by difficulty, and
 * InitAchievementBadge colours the badge from the registry's state or hides the object.
 */
#include "meta/achievements/achievement_badge.h"

#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/level_manager.h"
#include "meta/achievements/achievement.h"
#include "meta/achievements/achievement_manager.h"

namespace kelvarra {

KV_REGISTER(AchievementBadge, Component);

namespace {

// Null when no level is loaded. The normal achievement decides for both difficulties: without it,
// hard mode gets none either.
Ref<Achievement> LevelAchievement() {
    const Ref<Level> level = LevelManager::Instance ? LevelManager::Instance->level : nullptr;
    if (!level || !level->achievement) return nullptr;
    return GameSettings::HardMode() ? level->achievementHM : level->achievement;
}

}  // namespace

void AchievementBadge::Describe(Schema<AchievementBadge>& type) {
    type.Field("badge", &AchievementBadge::badge).Required();
    type.Field("completedColor", &AchievementBadge::completedColor);
    type.Field("description", &AchievementBadge::description);
    type.Operation("InitAchievementBadge", &AchievementBadge::InitAchievementBadge);
}

void AchievementBadge::InitAchievementBadge() {
    const Ref<Achievement> achievement = LevelAchievement();
    // An achievement the registry does not list cannot gather progress, so its badge is hidden as
    // well.
    if (!achievement || !AchievementManager::Instance().FindPair(achievement->key)) return Object().SetActive(false);
    // The colour is only ever set, not put back, so an unfinished achievement keeps the badge as
    // designed.
    if (achievement->IsCompleted()) badge->color = completedColor;
    if (description) description->SetTerm(achievement->description);
}

}  // namespace kelvarra
