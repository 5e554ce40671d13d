/*
 * Keeps the level rows in memory, one map for each difficulty, and writes changes through to the
 * local repository. Reads are answered from the maps alone, so rows changed in the repository by
 * other means are seen only after RefreshCache. The constructor creates the table before it first
 * fills the maps.
 */
#include "levels/map/sql_map_progress_manager.h"

#include "core/saves/local_repository.h"
#include "engine/log.h"

namespace kelvarra {

SQLMapProgressManager::SQLMapProgressManager() {
    LocalRepository::Instance().CreateTable<LevelProgress>();
    RefreshCache();
}

void SQLMapProgressManager::RefreshCache() {
    cachedLevelProgress.clear();
    cachedLevelProgressHM.clear();
    for (const LevelProgress& row : LocalRepository::Instance().GetAll<LevelProgress>()) {
        if (row.levelKey.empty()) continue;
        // Keeps the row already there if the key is taken. Completed rows scoring 100, 300 and 200
        // in turn leave the one with 300.
        LevelProgress& cached = CacheOf(row.hardmode).try_emplace(row.levelKey, row).first->second;
        if (row.isCompleted && cached.bestScore < row.bestScore) cached = row;
    }
}

std::optional<LevelProgress> SQLMapProgressManager::GetLevelProgress(const std::string& levelKey, bool hm) const {
    const Cache& cache = GetCachedLevelProgress(hm);
    if (const auto found = cache.find(levelKey); found != cache.end()) return found->second;
    Log::Debug("LoadLevelProgress - levelKey not cached: {} hm: {}", levelKey, hm);
    return std::nullopt;
}

bool SQLMapProgressManager::IsLevelLocked(const std::string& levelKey, bool hm) const {
    const Cache& cache = GetCachedLevelProgress(hm);
    const auto found = cache.find(levelKey);
    // A level with no row counts as locked, like one with a row that is not completed.
    return found == cache.end() || !found->second.isCompleted;
}

void SQLMapProgressManager::SaveLevelProgress(const std::string& levelKey, bool hm, float bestTime, int bestScore,
                                              int stars, float size) {
    // A new entry starts from defaults, so the comparisons below serve first and later completions
    // alike; `isNew` then decides between inserting and updating.
    const auto [entry, isNew] = CacheOf(hm).try_emplace(levelKey);
    LevelProgress& row = entry->second;
    row.levelKey = levelKey;
    row.hardmode = hm;
    row.isCompleted = true;
    row.stars = std::max(row.stars, stars);
    row.size = std::max(row.size, size);
    row.bestScore = std::max(row.bestScore, bestScore);
    // A stored time of 0 or less gives way to any real one. With 42 stored, a new 0 changes
    // nothing and a new 40 replaces it.
    if (bestTime > 0 && (row.bestTime <= 0 || bestTime < row.bestTime)) row.bestTime = bestTime;
    isNew ? LocalRepository::Instance().Insert(row) : LocalRepository::Instance().Update(row);
}

void SQLMapProgressManager::ClearLevelProgress(const std::string& levelKey) {
    const auto found = cachedLevelProgress.find(levelKey);
    if (found == cachedLevelProgress.end()) return Log::Debug("ClearLevelProgress - levelKey not cached: {}", levelKey);
    // The stored row goes first, because the delete reads the cached entry that the next line
    // destroys.
    LocalRepository::Instance().Delete(found->second);
    cachedLevelProgress.erase(found);
}

void SQLMapProgressManager::UnlockStar(const std::string& levelKey) {
    const auto found = cachedLevelProgress.find(levelKey);
    if (found == cachedLevelProgress.end()) return Log::Debug("UnlockStar - levelKey not cached: {}", levelKey);
    found->second.isStarUnlocked = true;
    LocalRepository::Instance().Update(found->second);
}

}  // namespace kelvarra
