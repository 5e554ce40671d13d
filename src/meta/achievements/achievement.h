#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/ui/terms.h"
#include "meta/rewards/reward_type.h"

namespace kelvarra {

struct AchievementProgressPair;

/// Decides how its row is laid out, and how the result screen tests a level's achievement.
enum class AchievementType { Destroy, Time, Size, Adapts, Find, General, Damaged };

/// Something the player does, counted up to a target. It counts only if the `AchievementManager` lists it.
class Achievement : public Asset {
public:
    static inline Event<> OnAchievementCompleted;
    static inline Event<> OnAchievementUpdated;

    Term achievementName;
    std::string key;
    Term description;
    std::string category;
    int untilComplete = 1;
    /// Paid when it is claimed, in the currency of `rewardType`.
    int rewardValue = 0;
    RewardType rewardType = RewardType::Adapts;
    /// The achievement points that claiming it adds.
    int scoreReward = 0;
    Color color;
    /// Its place in the category.
    int order = 0;
    AchievementType type = AchievementType::Destroy;
    Sprite icon;

    /// Reports a total, or with `increment` an addition. Progress never falls.
    void UpdateAchievement(int newValue, bool increment) const;
    int GetAchievementProgress() const;
    bool IsCompleted() const;

    static void Describe(Schema<Achievement>& schema);

private:
    void Complete(AchievementProgressPair& pair) const;
};

}  // namespace kelvarra
