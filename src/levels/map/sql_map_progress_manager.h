#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/saves/progress.h"

namespace kelvarra {

/// The map's copy of the stored level rows of both difficulties, as of its making or its last refresh.
class SQLMapProgressManager {
public:
    using Cache = std::map<std::string, LevelProgress>;

    SQLMapProgressManager();

    /// Of two rows for one level the first counts, unless the later one is completed and scores higher.
    void RefreshCache();

    const Cache& GetCachedLevelProgress(bool hm) const { return hm ? cachedLevelProgressHM : cachedLevelProgress; }
    std::optional<LevelProgress> GetLevelProgress(const std::string& levelKey, bool hm) const;
    /// True until the level itself is completed. Whether it may be played is for `LevelsMap::IsLevelLocked` to say.
    bool IsLevelLocked(const std::string& levelKey, bool hm) const;

    /// Stores a completion, keeping whatever was better before. A time of 0 is none.
    void SaveLevelProgress(const std::string& levelKey, bool hm, float bestTime, int bestScore, int stars, float size);
    // These two act on the row of the normal mode.
    void ClearLevelProgress(const std::string& levelKey);
    void UnlockStar(const std::string& levelKey);

private:
    Cache& CacheOf(bool hm) { return hm ? cachedLevelProgressHM : cachedLevelProgress; }

    Cache cachedLevelProgress;
    Cache cachedLevelProgressHM;
};

}  // namespace kelvarra
