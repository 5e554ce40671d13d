/*
 * Runs the started game to check what clams, the timed free clam, the daily calendar and the
 * energy drain pay or take. A test that needs its own RewardManager writes the YAML before Start,
 * so that start-up reads it. A second Start plays the part of the next launch: whatever the test
 * put into GameSettings in between is what the new RewardManager finds. Results are read back from
 * the currency balances, the stored settings and the text of the sent analytics.
 */
#include <map>

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/settings/setting.h"
#include "core/util/date_time_text.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "meta/achievements/achievement.h"
#include "meta/rewards/ad_reward.h"
#include "meta/rewards/calendar.h"
#include "meta/rewards/clam_reward.h"
#include "meta/rewards/reward_manager.h"
#include "support/game_test.h"
#include "ui/settings/records_gui.h"
#include "ui/widgets/reward_timer.h"

namespace kelvarra {

namespace {

using namespace std::chrono_literals;

class RewardsTest : public GameTest {};

TEST_F(RewardsTest, EachKindPaysItsOwnCurrency) {
    const std::tuple<const char*, CurrencyType, const char*> kinds[] = {
        {"rewards/coins#small", CurrencyType::Adapt, "clam_reward_adapt"},
        {"rewards/gems#large", CurrencyType::Gem, "clam_reward_gem"},
        {"rewards/shells#small", CurrencyType::Shell, "clam_reward_shell"},
        {"rewards/deep_shells#small", CurrencyType::DeepShell, "clam_reward_deep_shell"},
        {"rewards/clam", CurrencyType::Clam, "clam_reward_pearl"},
        {"rewards/friend_token", CurrencyType::FriendToken, "clam_reward_friendtoken"},
        {"rewards/energy", CurrencyType::Energy, "clam_reward_energy"}};
    Start();
    GameManager::Instance();
    // Energy starts full, so it is spent down to nothing first. The loop expects the balance to
    // rise by exactly the amount paid, which needs room for the payment.
    CurrencyManager::UseCurrency(CurrencyManager::EnergyPoints(), CurrencyType::Energy, "test");
    for (const auto& [path, currency, item] : kinds) {
        const int before = CurrencyManager::GetCurrency(currency);
        const float paid = Resources::Load<ClamReward>(path).GetReward(nullptr);
        EXPECT_GT(paid, 0) << path;
        EXPECT_EQ(CurrencyManager::GetCurrency(currency), before + paid) << path;
        EXPECT_NE(SentAnalytics().find(item), std::string::npos) << path;
    }
}

TEST_F(RewardsTest, TheDrawsOfACompletedAchievementGoToTheHeaviestRewardLeft) {
    Write("Singletons/RewardManager", R"(
RewardManager:
  allClamRewards:
    - {AdaptReward: {type: Adapts, chance: 20}}
    - {AchievementReward: {type: Achievement, chance: 50, value: 1, achievement: achievements/general/sunken_crown}}
    - {AdaptReward: {type: Adapts, chance: 30}}
)");
    Start();
    RewardManager& rewards = RewardManager::Instance();
    std::vector<std::pair<int, int>> ranges;
    for (const auto& [index, pair] : rewards.activeClamRewards) ranges.emplace_back(pair.normMin, pair.normMax);
    // Rewards are laid out from the heaviest to the lightest, with both ends of a range included:
    // weight 50 takes 0 to 50, weight 30 the next 30 numbers up to 80, and weight 20 the rest up
    // to 100.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 50}, {51, 80}, {81, 100}}));

    // Index 0 is the achievement, as the heaviest entry. Claiming it completes the achievement,
    // and InitRewards must then rebuild the list without it.
    rewards.activeClamRewards.at(0).clamReward->GetReward(nullptr);
    rewards.InitRewards();
    std::map<int, int> drawsByWeight;
    for (int draw = 0; draw < 2000; ++draw) ++drawsByWeight[rewards.GetClamRewardByChance()->chance];
    EXPECT_EQ(drawsByWeight[50], 0);
    // Weight 30 keeps its own share and inherits that of the achievement, about 81 draws in 100,
    // or 1620 of 2000. Sharing the freed draws by weight would give it only 30 of 50, or 1200, far
    // outside the tolerance. The 70 is about four standard deviations, so chance alone rarely
    // fails this.
    EXPECT_NEAR(drawsByWeight[30], 1620, 70);
}

TEST_F(RewardsTest, AFreeClamIsDueAtFirstAndThenOnlyAfterTheWait) {
    Write("Singletons/RewardManager", "RewardManager: {hoursUntilReward: 4}");
    Start();
    EXPECT_TRUE(RewardManager::Instance().firstLoad);
    ASSERT_TRUE(RewardManager::Instance().IsDailyRewardAvailable());
    RewardManager::Instance().ClaimDailyReward();
    EXPECT_FALSE(RewardManager::Instance().IsDailyRewardAvailable());

    // Four hours are 240 minutes, so the two ages lie one minute on either side of the limit.
    for (const auto [age, due] : {std::pair(239min, false), std::pair(241min, true)}) {
        const std::string stored = DateTimeText::Write(Time::Calendar() - age);
        GameSettings::LastDailyRewardTime = stored;
        Start();
        EXPECT_FALSE(RewardManager::Instance().firstLoad);
        RewardManager::Instance().ClaimDailyReward();
        // A claim that goes through writes a new time, and one that is refused leaves the old
        // text. Comparing the text therefore shows whether the claim counted.
        EXPECT_EQ(GameSettings::LastDailyRewardTime.Get() != stored, due);
    }
}

TEST_F(RewardsTest, AFreeClamClaimedLaterThanNowWaitsNoLongerThanItsTime) {
    Write("Singletons/RewardManager", "RewardManager: {hoursUntilReward: 4}");
    Start();
    // A claim time in the future arises when the clock is set back. Taken literally it would block
    // the free clam for more than three years; instead the wait is cut to the usual four hours.
    GameSettings::LastDailyRewardTime = DateTimeText::Write(Time::Calendar() + 30000h);
    Start();
    RewardManager& rewards = RewardManager::Instance();
    EXPECT_FALSE(rewards.IsDailyRewardAvailable());
    EXPECT_LE(rewards.TimeLeft(), 4h);
    EXPECT_GT(rewards.TimeLeft(), 239min);

    // The next start goes on with the same wait.
    EXPECT_LE(DateTimeText::Read(GameSettings::LastDailyRewardTime).value(), Time::Calendar());
}

TEST_F(RewardsTest, TheLastDayOfTheCalendarPaysOnceAndTakesTheTileAway) {
    Start();
    GameSettings::DayProgress = 14;
    Setting<std::string>("LAST_DAY_PROGRESS_TIME") = DateTimeText::Write(Time::Calendar() - 21h);
    LoadScene("scenes/home");
    RunFor(1);
    UiElement::Show("Reward Panel", "Main Menu");
    The<RewardPanel>("Reward Panel").DailyHeaderClicked();
    RunFor(1);
    DailyRewardGUI* last = nullptr;
    for (const Ref<DailyRewardGUI>& day : World::FindAll<DailyRewardGUI>()) {
        if (day->day == 14) last = &*day;
        if (day->day == 7) EXPECT_EQ(day->rewardValue->Text(), "Trilla");
    }
    ASSERT_TRUE(last);
    last->Refresh();
    ASSERT_TRUE(last->button->interactable);

    const int gems = CurrencyManager::Gems();
    last->ClaimReward();
    // The second claim must change nothing: the gems below rise by one reward value, and the
    // progress stops at 15 instead of 16.
    last->ClaimReward();
    EXPECT_EQ(GameSettings::DayProgress.Get(), 15);
    EXPECT_EQ(CurrencyManager::Gems(), gems + last->reward->value);
    EXPECT_FALSE(last->button->interactable);
    EXPECT_NE(SentAnalytics().find(R"("day_progress":15)"), std::string::npos);
    RunFor(1.5f);
    EXPECT_FALSE(Named("Calendar button").IsActiveSelf());
}

TEST_F(RewardsTest, TakingEnergyStopsAtNothingAndIsNeverRefused) {
    Start();
    bool refused = false;
    CurrencyManager::OnInsufficientCurrency.Subscribe(&GameManager::Instance(), [&] { refused = true; });
    StartScene(R"(
  - {name: Drink, GetEnergy: {}}
)");
    const int full = CurrencyManager::EnergyPoints();
    ASSERT_EQ(full, 20);
    The<GetEnergy>("Drink").GetReward();
    EXPECT_EQ(CurrencyManager::EnergyPoints(), 10);
    // Brings the energy to 9, less than the 10 that one drink takes. The second drink has to stop
    // at 0 instead of going to -1 or reporting insufficient currency.
    CurrencyManager::UseCurrency(1, CurrencyType::Energy, "test");
    The<GetEnergy>("Drink").GetReward();
    EXPECT_EQ(CurrencyManager::EnergyPoints(), 0);
    EXPECT_FALSE(refused);
}

}  // namespace

}  // namespace kelvarra
