/*
 * Turns reports of what the player did into stored progress. The asset itself stays constant: the
 * changing state is a row that it looks up by key in the AchievementManager and shares with it. A
 * report raises the row and leaves its key there for the next batch write, while reaching the
 * target stores the row at once and queues a notice.
 */
#include "meta/achievements/achievement.h"

#include <algorithm>
#include <cstdint>

#include "core/saves/local_repository.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/ui/popup.h"
#include "meta/achievements/achievement_manager.h"

namespace kelvarra {
namespace {

constexpr float kNoticeSeconds = 3.3f;

// Inserted at once, because the later writes are updates and need a stored row to act on.
std::shared_ptr<AchievementProgress> InsertRow(const Achievement& achievement, int progress) {
    const auto row = std::make_shared<AchievementProgress>();
    row->key = achievement.key;
    row->name = achievement.achievementName;
    row->progress = progress;
    row->achievementPoints = achievement.scoreReward;
    row->evolvePoints = achievement.rewardValue;
    LocalRepository::Instance().Insert(*row);
    return row;
}

}  // namespace

KV_REGISTER(Achievement, Asset);

void Achievement::Describe(Schema<Achievement>& schema) {
    schema.Field("achievementName", &Achievement::achievementName).Required();
    schema.Field("key", &Achievement::key).Required();
    schema.Field("description", &Achievement::description);
    schema.Field("category", &Achievement::category);
    schema.Field("untilComplete", &Achievement::untilComplete).AtLeast(0);
    schema.Field("rewardValue", &Achievement::rewardValue).AtLeast(0);
    schema.Field("rewardType", &Achievement::rewardType);
    schema.Field("scoreReward", &Achievement::scoreReward).AtLeast(0);
    schema.Field("color", &Achievement::color);
    schema.Field("order", &Achievement::order);
    schema.Field("type", &Achievement::type);
    schema.Field("icon", &Achievement::icon);
    schema.Operation("UpdateAchievement", &Achievement::UpdateAchievement);
}

void Achievement::UpdateAchievement(int newValue, bool increment) const {
    AchievementManager& registry = AchievementManager::Instance();
    AchievementProgressPair* pair = registry.FindPair(key);
    // Reports for an unlisted or already completed achievement change nothing and raise no event.
    if (!pair || pair->isCompleted) return;

    const std::int64_t before = GetAchievementProgress();
    // Summed in 64 bits so that a large addition cannot overflow. With 8 of 10 done, an addition
    // of 5 gives 13 and is cut to 10, while a reported total of 6 leaves 8.
    const std::int64_t reported = increment ? before + newValue : newValue;
    const int progress = static_cast<int>(std::min<std::int64_t>(std::max(before, reported), untilComplete));
    if (!pair->HasProgress()) pair->progress = InsertRow(*this, progress);
    pair->progress->progress = progress;
    // The key is added only once the row exists, since UpdateProgress dereferences the row of each
    // waiting key.
    registry.updatedProgress.insert(key);
    if (progress >= untilComplete) Complete(*pair);
    OnAchievementUpdated.Raise();
}

void Achievement::Complete(AchievementProgressPair& pair) const {
    // The pair's flag stops further reports and the row's flag is what gets stored, so both are
    // set together.
    pair.isCompleted = true;
    pair.progress->isCompleted = true;
    LocalRepository::Instance().Update(*pair.progress);
    Log::Debug("{} is now completed!", pair.progress->name);
    Popup::Enqueue("AchievementNotification",
                   {Translate(achievementName), Translate(description), icon, kNoticeSeconds});
    OnAchievementCompleted.Raise();
}

int Achievement::GetAchievementProgress() const {
    const AchievementProgressPair* pair = AchievementManager::Instance().FindPair(key);
    return pair && pair->HasProgress() ? pair->progress->progress : 0;
}

bool Achievement::IsCompleted() const {
    const AchievementProgressPair* pair = AchievementManager::Instance().FindPair(key);
    return pair && pair->isCompleted;
}

}  // namespace kelvarra
