/*
 * Joins the listed achievement assets with their stored rows in one map and writes changed rows
 * back in batches. LoadAchievements builds the map and both point totals; achievements then change
 * the shared rows and add their keys to updatedProgress, which UpdateProgress empties. A finished
 * cloud load builds everything anew.
 */
#include "meta/achievements/achievement_manager.h"

#include <algorithm>

#include "core/cloud/sync_manager.h"
#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "engine/log.h"

namespace kelvarra {

KV_REGISTER(AchievementManager, Component);

void AchievementManager::Describe(Schema<AchievementManager>& type) {
    type.Field("allthestarfish", &AchievementManager::allthestarfish);
    type.Field("share", &AchievementManager::share);
    type.Field("creature", &AchievementManager::creature);
    type.Field("general", &AchievementManager::general);
    type.Field("level", &AchievementManager::level);
    type.Field("hunger", &AchievementManager::hunger);
}

void AchievementManager::Validate() const {
    std::set<std::string> keys;
    for (const Ref<Achievement>& achievement : Listed()) {
        // With a shared key, the map would keep just one of the two achievements while the
        // available points counted both.
        Expect(keys.insert(achievement->key).second, "only one achievement with the key " + achievement->key);
    }
}

void AchievementManager::OnServiceWake() {
    LoadAchievements();
    GameManager::OnStateChanged.Subscribe(this, &AchievementManager::UpdateProgress);
    Engine::OnSuspend.Subscribe(this, &AchievementManager::UpdateProgress);
    SyncManager::OnLoadComplete.Subscribe(this, &AchievementManager::LoadAchievements);
}

std::vector<Ref<Achievement>> AchievementManager::Listed() const {
    std::vector<Ref<Achievement>> all;
    for (const std::string& folder : {creature, general, level, hunger}) {
        std::ranges::copy(Resources::LoadAll<Achievement>(folder), std::back_inserter(all));
    }
    return all;
}

void AchievementManager::LoadAchievements() {
    // Waiting keys go together with the map: one that was kept could lead UpdateProgress to a pair
    // that has no row after the reload.
    updatedProgress.clear();
    achievementMap.clear();
    totalAvailablePoints = 0;
    currentTotalScore = 0;
    for (const Ref<Achievement>& achievement : Listed()) {
        achievementMap[achievement->key] = {.achievement = achievement,
                                            .category = achievement->category,
                                            .order = static_cast<float>(achievement->order)};
        totalAvailablePoints += static_cast<float>(achievement->scoreReward);
    }
    for (const AchievementProgress& row : LocalRepository::Instance().GetAll<AchievementProgress>()) {
        AchievementProgressPair* pair = FindPair(row.key);
        // A stored row whose achievement is no longer listed is passed over.
        if (!pair) continue;
        Log::Debug("{}", row.name);
        // The pair gets a new row object, so copies of pairs taken before this load keep pointing
        // at the old one.
        pair->progress = std::make_shared<AchievementProgress>(row);
        pair->isCompleted = row.isCompleted;
        // Of three listed achievements worth 10 points each, with two claimed, the totals come to
        // 20 and 30.
        if (row.isCompleted && row.isClaimed) currentTotalScore += static_cast<float>(pair->achievement->scoreReward);
    }
    // Raised last, because listeners read the finished map and totals.
    OnAchievementsLoaded.Raise();
}

void AchievementManager::UpdateProgress() {
    if (updatedProgress.empty()) return;
    std::vector<AchievementProgress> rows;
    for (const std::string& key : updatedProgress) rows.push_back(*achievementMap.at(key).progress);
    LocalRepository::Instance().UpdateAll(rows);
    // Cleared after the write, so the keys are still waiting if it throws.
    updatedProgress.clear();
}

int AchievementManager::GetAchievementPoints() {
    return PlayerStats::GetAchievementPoints();
}

std::vector<AchievementProgressPair> AchievementManager::GetAchievementPairsByCategory(
    const std::string& category) const {
    std::vector<AchievementProgressPair> pairs;
    for (const auto& [key, pair] : achievementMap) {
        if (pair.category == category) pairs.push_back(pair);
    }
    // The map is walked by key and the sort is stable, so pairs of equal order stay sorted by key.
    std::ranges::stable_sort(pairs, {}, &AchievementProgressPair::order);
    return pairs;
}

AchievementProgressPair* AchievementManager::FindPair(const std::string& key) {
    const auto found = achievementMap.find(key);
    return found == achievementMap.end() ? nullptr : &found->second;
}

}  // namespace kelvarra
