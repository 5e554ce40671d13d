/*
 * Plays the giant clam of the home scene from release to payout and checks bubbles, mines,
 * summary, wallet, achievement, tutorial and the choice between an owned and a free clam. SetUp
 * loads the scene and keeps the controller and the summary, which the tests then drive through
 * their public members. Release limits and mine chance are set before OpenClam, and simulated time
 * is run on before results are read. Wallet checks compare with a balance read just before the
 * payout.
 */
#include <set>

#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "meta/achievements/achievement.h"
#include "meta/clam/clam_buttons.h"
#include "meta/clam/clam_controller.h"
#include "meta/clam/reward_bubble.h"
#include "meta/clam/reward_summary_gui.h"
#include "meta/rewards/clam_reward.h"
#include "meta/rewards/reward_manager.h"
#include "platform/device.h"
#include "platform/recorders.h"
#include "support/game_test.h"
#include "ui/widgets/introduction_tutorial.h"

namespace kelvarra {
namespace {

/// The giant clam of the home scene, played by calling what its buttons call.
class ClamTest : public GameTest {
protected:
    void OnEngineStarted() override {
        GameTest::OnEngineStarted();
        // Assigned after the base start, so the recorder replaces whatever video service the
        // device held by then and the bonus button plays into it.
        Device::Get().rewardedVideo = std::make_unique<RecordedVideo>();
    }

    void SetUp() override {
        Start();
        // Set before the scene loads, so ordinary plays run without the tutorial; the first-play
        // test turns it back.
        GameSettings::ShownClamTutorial = true;
        LoadScene("scenes/home");
        RunFor(1);
        clam = The<ClamController>("Giant clam");
        summary = The<RewardSummaryGUI>("Clam Stats");
    }

    /// Opens the clam and lets it release everything; `mineChance` -1 lets out bubbles only.
    void Release(int count, float mineChance = -1) {
        // The upper limit is exclusive, so count and count + 1 leave a single possible size: 6 and
        // 7 release exactly 6.
        clam->minBubbles = count;
        clam->maxBubbles = count + 1;
        clam->mineChance = mineChance;
        clam->OpenClam();
        // The wait grows with the release: 6 items get 1.8 seconds, 1 item gets 1.3.
        RunFor(1.2f + 0.1f * static_cast<float>(count));
    }

    static std::vector<Ref<RewardBubble>> Afloat() { return World::FindAll<RewardBubble>(); }

    static RewardBubble& Spawn(const std::string& reward, Vec2 at) {
        // The result refers to a component in the scene. To look at a bubble after it may have
        // burst, hold a Ref, which turns false once the bubble is gone.
        SceneObject& made = Resources::Template("scenes/home/clam/bubble").Instantiate(at);
        RewardBubble& bubble = made.Get<RewardBubble>();
        bubble.SetReward(Resources::Load<ClamReward>(reward));
        return bubble;
    }

    Ref<ClamController> clam;
    Ref<RewardSummaryGUI> summary;
};

TEST_F(ClamTest, APlayReleasesFromTheLeastUpToOneBelowTheMost) {
    // If the three sizes are equally likely, 24 plays miss one of them about twice in ten thousand
    // runs.
    std::set<size_t> counts;
    clam->minBubbles = 5;
    clam->maxBubbles = 8;
    clam->mineChance = 15;
    for (int play = 0; play < 24; ++play) {
        clam->OpenClam();
        RunFor(2);
        // With a mine chance of 15 a play may mix both kinds, and the limits apply to their sum.
        counts.insert(clam->releasedBubbles.size() + clam->releasedMines.size());
        clam->EndClamReward();
        RunFor(1.5f);
        // Emptied by hand so that mines of this play cannot be added to the next count.
        clam->releasedMines.clear();
    }
    EXPECT_EQ(counts, (std::set<size_t>{5, 6, 7}));
}

TEST_F(ClamTest, PoppingTheLastBubbleEndsThePlayAndLaterPopsCountForNothing) {
    int ends = 0;
    ClamController::OnClamRewardEnded.Subscribe(&*clam, [&] { ++ends; });
    // A single reward in the pool fixes the payout: one paid bubble is worth 10 coins.
    RewardManager::Instance().allClamRewards = {Resources::Load<ClamReward>("rewards/coins#small")};
    // Exactly three bubbles are due, but after 1.05 seconds one is out. Popping it leaves none
    // afloat, which ends the play early.
    clam->minBubbles = 3;
    clam->maxBubbles = 4;
    clam->mineChance = -1;
    clam->OpenClam();
    RunFor(1.05f);
    ASSERT_EQ(Afloat().size(), 1u);
    Afloat().front()->PopBubble();
    RunFrames(1);
    EXPECT_TRUE(clam->hasEnded);
    EXPECT_EQ(ends, 1);

    // The clam is still releasing; what comes after the end bursts unpaid.
    RunFor(0.25f);
    // Read after the end but before the summary pays, so the later difference is the whole payout.
    const int coins = CurrencyManager::AdaptPoints();
    for (const Ref<RewardBubble>& late : Afloat()) late->PopBubble();
    RunFor(8);
    float listed = 0;
    for (const auto& [name, row] : summary->rewardRows) listed += row->sumValue;
    EXPECT_EQ(listed, 10);
    EXPECT_EQ(CurrencyManager::AdaptPoints(), coins + 10);
}

TEST_F(ClamTest, ATimeOutBurstsWhatIsLeftAndListsItAtNothing) {
    Release(6);
    const int coins = CurrencyManager::AdaptPoints();
    RunFor(clam->bubbleTime + 6);
    EXPECT_TRUE(clam->hasEnded);
    EXPECT_TRUE(Afloat().empty());
    // Burst bubbles still get rows, with a sum of 0. Without this check the loop below could pass
    // over an empty list.
    ASSERT_FALSE(summary->rewardRows.empty());
    for (const auto& [name, row] : summary->rewardRows) EXPECT_EQ(row->sumValue, 0) << name;
    EXPECT_EQ(CurrencyManager::AdaptPoints(), coins);
}

TEST_F(ClamTest, OnlyTheMinesThatAreSetOffCount) {
    const Achievement& sweeper = Resources::Load<Achievement>("achievements/general/clam#mines");
    // A chance of 100 turns all four releases into mines. One is set off by hand and the other
    // three run out of time, so progress must be 1 and not 4.
    Release(4, 100);
    ASSERT_EQ(clam->releasedMines.size(), 4u);
    clam->releasedMines.front()->Get<MineBubble>().PopMine();
    RunFor(clam->bubbleTime + 6);
    EXPECT_TRUE(World::FindAll<MineBubble>().empty());
    EXPECT_EQ(sweeper.GetAchievementProgress(), 1);
}

TEST_F(ClamTest, AMineBlastBurstsTheBubblesNearItUnpaid) {
    int collected = 0;
    RewardBubble::OnBubbleReward.Subscribe(&*clam, [&] { ++collected; });
    SceneObject& mine = Resources::Template("scenes/home/clam/mine").Instantiate(Vec2(0, 0));
    const Ref<RewardBubble> near = Spawn("rewards/gems#small", Vec2(1, 0));
    const Ref<RewardBubble> far = Spawn("rewards/gems#small", Vec2(40, 0));
    // Starts at -1 so that a 0 afterwards proves the pop event did arrive, carrying a value of
    // nothing.
    float paid = -1;
    RewardBubble::OnBubblePop.Subscribe(&*clam, [&](RewardBubble& popped) { paid = popped.value; });
    RunFor(1.2f);
    mine.Get<MineBubble>().PopMine();
    RunFrames(1);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(collected, 0);
}

TEST_F(ClamTest, TheSummaryAddsUpEachNameAndPaysIt_AndTheBonusPaysItOnceMore) {
    // Opens a play, then destroys its bubble without popping it and clears the list, so the
    // summary holds just the three bubbles spawned below.
    Release(1);
    for (const Ref<RewardBubble>& each : Afloat()) each->Object().Destroy();
    RunFrames(1);
    clam->releasedBubbles.clear();
    Spawn("rewards/coins#medium", Vec2(0, 5)).PopBubble();
    Spawn("rewards/coins#small", Vec2(5, 5)).PopBubble();
    Spawn("rewards/gems#large", Vec2(10, 5)).PopBubble();
    // Both coin rewards share a row, which comes first because coins were popped first: 40 + 10 =
    // 50. The gems take the second row.
    ASSERT_EQ(summary->rewardRows.size(), 2u);
    EXPECT_EQ(summary->rewardRows[0].second->sumValue, 50);

    const int coins = CurrencyManager::AdaptPoints();
    const int gems = CurrencyManager::Gems();
    clam->EndClamReward();
    RunFor(4);
    EXPECT_EQ(CurrencyManager::AdaptPoints(), coins + 50);
    EXPECT_EQ(CurrencyManager::Gems(), gems + 5);
    ASSERT_TRUE(summary->bonusButton->IsActiveSelf());
    Tap("Clam Stats/Panel/Content/Buttons/Bonus");
    RunFrames(2);
    EXPECT_FALSE(summary->bonusButton->IsActiveSelf());
    EXPECT_TRUE(summary->x2Bonus->IsActiveSelf());
    // Calling the bonus handler twice must not pay twice: coins end at 50 + 50 = 100 above the
    // start, gems at 5 + 5 = 10.
    summary->OnAdBonus();
    RunFor(3);
    summary->OnAdBonus();
    RunFor(3);
    EXPECT_EQ(CurrencyManager::AdaptPoints(), coins + 100);
    EXPECT_EQ(CurrencyManager::Gems(), gems + 10);
}

TEST_F(ClamTest, TheFirstPlayEndsAtItsFifthBubbleAndItsGiftIsGivenOnce) {
    GameSettings::ShownClamTutorial = false;
    IntroductionTutorial& tutorial = The<IntroductionTutorial>("Clam tutorial");
    tutorial.StartTutorial();
    tutorial.PlayNext();
    const int gems = CurrencyManager::Gems();
    for (int popped = 0; popped < 5; ++popped) {
        // Waits up to 3 seconds for a bubble that has grown past a tenth of full scale before
        // popping it.
        ASSERT_TRUE(RunUntil([] { return !Afloat().empty() && Afloat().front()->Object().Scale().x > 0.1f; }, 3));
        // Claimed ahead of every pop, including the fifth, so the gem check after the loop covers
        // all the early attempts.
        clam->ClaimTutorialReward();
        Afloat().front()->PopBubble();
        RunFrames(1);
    }
    EXPECT_EQ(CurrencyManager::Gems(), gems) << "a gift before the fifth bubble";
    EXPECT_EQ(The<Label>("Clam tutorial/Counter/Count").Text(), "5/5");
    RunFor(1.5f);
    EXPECT_TRUE(Afloat().empty());
    clam->ClaimTutorialReward();
    clam->ClaimTutorialReward();
    EXPECT_EQ(CurrencyManager::Gems(), gems + clam->tutorialEndReward->value);
}

TEST_F(ClamTest, AnOwnedClamIsOpenedBeforeTheFreeOne) {
    CurrencyManager::AddCurrency(1, nullptr, CurrencyType::Clam, "test");
    DailyClamValueGUI& open = The<DailyClamValueGUI>("Open Clam");
    ASSERT_TRUE(RewardManager::Instance().IsDailyRewardAvailable());
    open.OnOpenClamClicked();
    EXPECT_EQ(CurrencyManager::Clams(), 0);
    EXPECT_TRUE(RewardManager::Instance().IsDailyRewardAvailable());
    open.OnOpenClamClicked();
    EXPECT_TRUE(RewardManager::Instance().IsDailyRewardAvailable()) << "a second tap while the clam is open";

    // Outlasts the open play. The next tap finds no owned clam left and uses up the daily one.
    RunFor(clam->bubbleTime + 6);
    open.OnOpenClamClicked();
    EXPECT_FALSE(RewardManager::Instance().IsDailyRewardAvailable());
    EXPECT_FALSE(RewardManager::Instance().firstLoad);
}

}  // namespace
}  // namespace kelvarra
