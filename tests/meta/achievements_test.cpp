/*
 * Checks how achievement progress grows, is stored, completes once and turns into points and
 * rewards, first on the data alone and then through the home scene's screen. Progress is held by
 * the loaded achievement and by a repository row, and comparing the two shows when a write
 * happens. On the screen a list has to be opened before its rows can be found. A claim then runs
 * from the row to the wallet, the manager's total and the list's label.
 */
#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_element.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/achievements/achievement_screen.h"
#include "meta/characters/character_manager.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

class AchievementsTest : public GameTest {
protected:
    // Only writes the data and leaves `Start` to the tests, so that one of them can add a further
    // file first.
    void SetUp() override {
        Write("feats/glutton", "Achievement: {key: glutton, achievementName: OK, untilComplete: 10, scoreReward: 5}");
        Write("Singletons/AchievementManager", "AchievementManager: {general: feats}");
    }

    static Achievement& Glutton() { return Resources::Load<Achievement>("feats/glutton"); }
    // Returns a copy of the stored row, which can lag behind the achievement's own progress. A row
    // must already exist, as the result is dereferenced unchecked.
    static AchievementProgress Stored() {
        return *LocalRepository::Instance().GetByKey<AchievementProgress>("glutton");
    }
};

TEST_F(AchievementsTest, ProgressNeverFallsAndIsStoredByAStateChangeOrByQuitting) {
    Start();
    // True adds the amount and false sets it: 0 + 2 = 2, then 7. The 5 is below 7 and the -3 would
    // lower it, so both change nothing. The store still holds the 2 until the state changes.
    Glutton().UpdateAchievement(2, true);
    Glutton().UpdateAchievement(7, false);
    Glutton().UpdateAchievement(5, false);
    Glutton().UpdateAchievement(-3, true);
    EXPECT_EQ(Glutton().GetAchievementProgress(), 7);
    EXPECT_EQ(Stored().progress, 2);
    GameManager::SetState(GameState::Paused);
    EXPECT_EQ(Stored().progress, 7);

    Glutton().UpdateAchievement(1, true);
    // No state change has stored the 8, so it survives only if ending the running game writes it.
    Start();
    EXPECT_EQ(Glutton().GetAchievementProgress(), 8);
}

TEST_F(AchievementsTest, ACompletionIsStoredAndAnnouncedAtOnceAndOnlyOnce) {
    Start();
    int completions = 0;
    Achievement::OnAchievementCompleted.Subscribe(&Glutton(), [&] { ++completions; });
    Glutton().UpdateAchievement(1, true);
    // Adding INT_MAX to 1 would overflow a plain int sum. Progress must stop at `untilComplete`,
    // which is 10.
    Glutton().UpdateAchievement(INT_MAX, true);
    Glutton().UpdateAchievement(1, true);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Stored().isCompleted);
    EXPECT_EQ(Stored().progress, 10);
    // The row was checked before any time ran, so completion is stored at once. Only the popup is
    // given a second to appear.
    RunFor(1);
    EXPECT_EQ(World::FindFirst<Popup>()->title->Text(), "OK");

    AchievementProgress claimed = Stored();
    claimed.isClaimed = true;
    LocalRepository::Instance().Update(claimed);
    // Loading builds the total from the claimed rows. A second load must start from zero again, or
    // the 5 would become 10.
    for (int i = 0; i < 2; ++i) AchievementManager::Instance().LoadAchievements();
    EXPECT_EQ(AchievementManager::Instance().currentTotalScore, 5);
    EXPECT_EQ(AchievementManager::GetAchievementPoints(), 5);
}

TEST_F(AchievementsTest, ADuplicateKeyIsADataError) {
    Write("feats/twin", "Achievement: {key: glutton, achievementName: OK}");
    Start();
    // The clash shows when the manager's data is built, not in `Start`, although the equal keys
    // stand in different files.
    EXPECT_THROW(Resources::Template("Singletons/AchievementManager"), DataError);
}

/// The achievement screen of the home scene, over a registry of three.
class AchievementScreenTest : public GameTest {
protected:
    void SetUp() override {
        Write("feats/list", R"(
assets:
  glutton: {Achievement: {key: glutton, achievementName: OK, category: General, untilComplete: 1, scoreReward: 25, rewardType: Gem, rewardValue: 3}}
  friend: {Achievement: {key: friend, achievementName: OK, category: General, untilComplete: 1, scoreReward: 20, rewardType: Character, rewardValue: 9}}
  slow: {Achievement: {key: slow, achievementName: OK, category: General, untilComplete: 5, scoreReward: 500}}
)");
        Write("Singletons/AchievementManager", "AchievementManager: {general: feats}");
        Start();
        LoadScene("scenes/home");
        RunFor(1);
        UiElement::Show("Reward Panel", "Main Menu");
        RunFor(1);
    }

    static Achievement& Feat(const std::string& name) { return Resources::Load<Achievement>("feats/list#" + name); }
    static AchievementCategory& List(const std::string& name) { return The<AchievementCategory>(name + " list"); }

    // Shows the list and loads its rows, which `RowOf` depends on.
    void Open(const std::string& name) {
        List(name).Object().Get<UiElement>().Show();
        List(name).GetCategoryAchievements();
        RunFor(1);
    }

    // Gives null if no row carries the key. The tests dereference the result directly, so the list
    // must be open by then.
    static Ref<AchievementRow> RowOf(const std::string& key) {
        for (const Ref<AchievementRow>& row : World::FindAll<AchievementRow>()) {
            if (row->achievement && row->achievement->key == key) return row;
        }
        return nullptr;
    }
};

TEST_F(AchievementScreenTest, AClaimPaysOnceAddsItsPointsAndIsAnnounced) {
    Feat("glutton").UpdateAchievement(1, true);
    Feat("friend").UpdateAchievement(1, true);
    Open("General");
    // The total counts unfinished achievements too: 25 + 20 + 500 = 545.
    EXPECT_EQ(List("General").progressLabel->Text(), "0/545");
    EXPECT_TRUE(List("General").notification->IsActiveSelf());
    std::vector<int> announced;
    AchievementRow::OnClaimedReward.Subscribe(&List("General"), [&](int score) { announced.push_back(score); });

    const int gems = CurrencyManager::Gems();
    const int tokens = CurrencyManager::FriendTokens();
    // The repeated claims must pay nothing, and neither may `slow`, which is not complete. That
    // leaves 25 + 20 = 45 points.
    for (const char* key : {"glutton", "glutton", "friend", "friend", "slow"}) RowOf(key)->ClaimReward();
    EXPECT_EQ(CurrencyManager::Gems(), gems + 3);
    // The Character reward's value of 9 is not paid out as tokens.
    EXPECT_EQ(CurrencyManager::FriendTokens(), tokens);
    EXPECT_EQ(announced, (std::vector<int>{25, 20}));
    EXPECT_EQ(AchievementManager::Instance().currentTotalScore, 45);
    EXPECT_EQ(AchievementManager::GetAchievementPoints(), 45);
    EXPECT_EQ(List("General").progressLabel->Text(), "45/545");
    EXPECT_FALSE(List("General").notification->IsActiveSelf());
    EXPECT_FALSE(RowOf("glutton")->button->interactable);
}

TEST_F(AchievementScreenTest, AnEmptyCategoryLoadsAsNothingOfNothing) {
    Open("Endless");
    // A category without achievements still counts as loaded.
    EXPECT_TRUE(List("Endless").loaded);
    EXPECT_EQ(List("Endless").progressLabel->Text(), "0/0");
    EXPECT_FALSE(List("Endless").notification->IsActiveSelf());
}

TEST_F(AchievementScreenTest, PointsBuyAFishWithoutARestartAndAreNotSpent) {
    AchievementButton& swordfish = The<AchievementButton>("Swordfish/Fish");
    swordfish.UnlockCharacter();
    // The fish may have no row yet or an unclaimed one; both mean that the attempt without points
    // bought nothing.
    EXPECT_FALSE(swordfish.character->GetCharacterProgress() && swordfish.character->GetCharacterProgress()->isClaimed);

    Feat("glutton").UpdateAchievement(1, true);
    Feat("friend").UpdateAchievement(1, true);
    Open("General");
    RowOf("glutton")->ClaimReward();
    RowOf("friend")->ClaimReward();
    // The purchase below proves something only if the 45 points cover the cost.
    ASSERT_GE(AchievementManager::Instance().currentTotalScore, static_cast<float>(swordfish.cost));
    EXPECT_EQ(swordfish.background->sprite, swordfish.claimedSprite);
    swordfish.UnlockCharacter();
    EXPECT_TRUE(swordfish.character->GetCharacterProgress()->isClaimed);
    EXPECT_FALSE(swordfish.Object().IsActiveSelf());
    // The points are a threshold and not a currency, so the total is still 45 after the purchase.
    EXPECT_EQ(AchievementManager::Instance().currentTotalScore, 45);
}

}  // namespace
}  // namespace kelvarra
