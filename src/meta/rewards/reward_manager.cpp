/*
 * Builds a weighted table of rewards, draws from it by a random number, and times a free claim
 * against a time kept in GameSettings. OnServiceWake sets up the timer and then the table, so both
 * are ready before a draw or a claim. A claim stores the new time and reads it back through
 * InitTime. A completed achievement leaves the table only when InitRewards runs again.
 */
#include "meta/rewards/reward_manager.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "core/util/date_time_text.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/random.h"
#include "meta/achievements/achievement.h"
#include "meta/rewards/clam_reward.h"

namespace kelvarra {

KV_REGISTER(RewardManager, Component);
KV_REGISTER(GetRewardAction, Component);

namespace {

// The cast gives null for other kinds of reward, so those never count as spent.
bool IsSpent(const Ref<ClamReward>& reward) {
    const Ref<AchievementReward> step = reward.As<AchievementReward>();
    return step && step->achievement->IsCompleted();
}

}  // namespace

void RewardManager::Describe(Schema<RewardManager>& type) {
    type.Field("allClamRewards", &RewardManager::allClamRewards);
    type.Field("hoursUntilReward", &RewardManager::hoursUntilReward).AtLeast(0);
    type.Field("minutesUntilReward", &RewardManager::minutesUntilReward).AtLeast(0);
}

void RewardManager::OnServiceWake() {
    InitTime();
    InitRewards();
}

void RewardManager::InitRewards() {
    activeClamRewards.clear();
    // Sorts the public list itself, and entries of equal weight keep their order. The list must
    // hold no null entries.
    std::ranges::stable_sort(allClamRewards, std::greater(), [](const Ref<ClamReward>& each) { return each->chance; });
    sumChance = 0;
    int lowest = 0;
    for (int index = 0; index < std::ssize(allClamRewards); ++index) {
        const Ref<ClamReward>& reward = allClamRewards[index];
        sumChance += reward->chance;
        if (!IsSpent(reward))
            activeClamRewards[index] = {.clamReward = reward, .normMax = sumChance, .normMin = lowest};
        // A spent reward moves the bounds too, so it leaves a gap. Weights 50, 30 and 20 give
        // 0-50, 51-80 and 81-100; with the second spent, a draw of 60 matches nothing.
        lowest = sumChance + 1;
    }
}

Ref<ClamReward> RewardManager::GetClamRewardByChance() const {
    if (activeClamRewards.empty()) return nullptr;
    const int draw = Random::Game().Int(0, sumChance);
    for (const auto& [index, pair] : activeClamRewards) {
        if (pair.isWithinRange(draw)) return pair.clamReward;
    }
    return activeClamRewards.begin()->second.clamReward;
}

void RewardManager::InitTime() {
    const DateTime now = Time::Calendar();
    if (const auto stored = DateTimeText::ReadClaim(GameSettings::LastDailyRewardTime)) {
        lastDailyRewardTime = *stored;
    } else {
        firstLoad = true;
        // The extra hour covers up to 59 minutes of `minutesUntilReward`: with a wait of 4 h 30
        // min the last claim is set 5 hours back, so the reward came due half an hour ago.
        lastDailyRewardTime = now - std::chrono::hours(hoursUntilReward + 1);
        GameSettings::LastDailyRewardTime = DateTimeText::Write(lastDailyRewardTime);
    }
    timeInitiated = true;
    UpdateTime();
}

void RewardManager::ClaimDailyReward() {
    if (!IsDailyRewardAvailable()) {
        Log::Info("Reward not ready, LastTime: {}TimeNow: {}", GameSettings::LastDailyRewardTime.Get(),
                  DateTimeText::Now());
        return;
    }
    GameSettings::LastDailyRewardTime = DateTimeText::Now();
    InitTime();
    UpdateTime();
}

DateTime RewardManager::GetUntilDailyReward() const {
    return lastDailyRewardTime + std::chrono::minutes(minutesUntilReward) + std::chrono::hours(hoursUntilReward);
}

bool RewardManager::HasClams() const {
    return IsDailyRewardAvailable() || CurrencyManager::Clams() > 0;
}

void GetRewardAction::Describe(Schema<GetRewardAction>& type) {
    type.Field("reward", &GetRewardAction::reward).Required();
    type.Operation("Claim", &GetRewardAction::Claim);
}

void GetRewardAction::Claim() const {
    reward->GetReward(Object());
}

}  // namespace kelvarra
