#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/saves/progress.h"
#include "core/services/service.h"
#include "meta/achievements/achievement.h"

namespace kelvarra {

/// An achievement and its stored row, which it gets with its first report.
struct AchievementProgressPair {
    Ref<Achievement> achievement;
    std::string category;
    bool isCompleted = false;
    float order = 0;
    /// Shared by all copies of the pair.
    std::shared_ptr<AchievementProgress> progress;

    bool HasProgress() const { return progress != nullptr; }
};

/// The registry of achievements. A completion is stored at once; other progress waits for the next change of the run
/// state, or for the game to be left.
class AchievementManager : public Service<AchievementManager> {
public:
    static inline Event<> OnAchievementsLoaded;

    /// The keys of the rows changed since the last batch was written.
    std::set<std::string> updatedProgress;
    std::map<std::string, AchievementProgressPair> achievementMap;
    /// Counts the stars.
    Ref<Achievement> allthestarfish;
    /// Counts shared screenshots.
    Ref<Achievement> share;
    // The four lists that make up the registry, each as the folder of assets that holds it.
    std::string creature;
    std::string general;
    std::string level;
    std::string hunger;
    /// The points of all achievements, and of the claimed ones.
    float totalAvailablePoints = 0;
    float currentTotalScore = 0;

    /// The points of the claimed rows, read afresh.
    static int GetAchievementPoints();
    /// Sorted by their order.
    std::vector<AchievementProgressPair> GetAchievementPairsByCategory(const std::string& category) const;
    /// Null for a key that is not listed; good until the next load.
    AchievementProgressPair* FindPair(const std::string& key);

    /// Writes the waiting rows.
    void UpdateProgress();
    /// Reads the stored rows anew, dropping those that were waiting.
    void LoadAchievements();

    static void Describe(Schema<AchievementManager>& type);

private:
    void Validate() const override;
    void OnServiceWake() override;

    std::vector<Ref<Achievement>> Listed() const;
};

}  // namespace kelvarra
