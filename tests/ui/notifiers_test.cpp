/*
 * Checks when the small badges show, by writing progress rows to the repository or changing the
 * wallet and then prompting the badge. Some tests raise the game event a badge listens to and
 * others call Refresh. The stored data has to change first, because the badge judges what it finds
 * at that moment. SetUp puts one badge of each kind on the canvas, and the reef badge is tied to
 * the trophy badge.
 */
#include "ui/settings/notifiers.h"

#include "core/saves/local_repository.h"
#include "core/wallet/currency_manager.h"
#include "meta/achievements/achievement_screen.h"
#include "meta/characters/character.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

class NotifiersTest : public GameTest {
protected:
    void SetUp() override {
        StartCanvas(R"(
- {name: Fish badge, CharacterNotifier: {}}
- {name: Deep badge, DailyQuestNotifier: {isDeep: true}}
- {name: Trade badge, ShellShopNotifier: {}}
- {name: Trophy badge, AchievementNotifier: {}}
- {name: Reef badge, ReefNotifier: {kelvarraNotifiers: [Trophy badge/AchievementNotifier]}}
)");
    }

    static bool Shown(std::string_view badge) { return Named(badge).IsActive(); }
};

TEST_F(NotifiersTest, AFishBadgeShowsWhileAPointCanBeBoughtAndComesBackByItsEvents) {
    // Other stored characters could light the badge as well, so the test starts with none.
    LocalRepository::Instance().DeleteAll<CharacterProgress>();
    CharacterProgress fish;
    fish.key = "fish";
    fish.isClaimed = true;
    fish.level = 5;
    // Four passives at level 5 leave one point to buy, and five leave none.
    fish.passives = 4;
    LocalRepository::Instance().Insert(fish);
    // The badge hid itself at start, and still hears that a level was gained.
    Character::OnLevelUp.Raise();
    EXPECT_TRUE(Shown("Fish badge"));
    fish.passives = 5;
    LocalRepository::Instance().Update(fish);
    Character::OnPassiveAdded.Raise();
    EXPECT_FALSE(Shown("Fish badge"));

    // The first fish has nothing left to buy, so the badge can only come from this row: not being
    // claimed does not rule a character out.
    CharacterProgress unclaimed;
    unclaimed.key = "other";
    LocalRepository::Instance().Insert(unclaimed);
    Character::OnPassiveAdded.Raise();
    EXPECT_TRUE(Shown("Fish badge"));
}

TEST_F(NotifiersTest, ADeepQuestBadgeIgnoresTheOtherDepthAndATradeNeedsMoreThanTen) {
    // The quest is completed but not marked as deep, so the deep badge has to pass over it.
    DailyQuestProgress quest;
    quest.key = "eat";
    quest.isCompleted = true;
    LocalRepository::Instance().Insert(quest);
    The<DailyQuestNotifier>("Deep badge").Refresh();
    EXPECT_FALSE(Shown("Deep badge"));

    CurrencyManager::AddCurrency(10, nullptr, CurrencyType::GoldShell, "gift");
    The<ShellShopNotifier>("Trade badge").Refresh();
    EXPECT_FALSE(Shown("Trade badge"));
    // Ten shells are not enough and the eleventh is, which pins the limit to more than 10.
    CurrencyManager::AddCurrency(1, nullptr, CurrencyType::GoldShell, "gift");
    The<ShellShopNotifier>("Trade badge").Refresh();
    EXPECT_TRUE(Shown("Trade badge"));
}

TEST_F(NotifiersTest, AnAchievementBadgeWaitsForAClaimAndAReefBadgeForAnyOfItsOwn) {
    AchievementProgress row;
    row.key = "crown";
    row.isCompleted = true;
    LocalRepository::Instance().Insert(row);
    // The trophy badge was not refreshed beforehand, so the reef badge must get the current answer
    // from it and not rely on what it last showed.
    The<ReefNotifier>("Reef badge").Refresh();
    EXPECT_TRUE(Shown("Reef badge"));
    row.isClaimed = true;
    LocalRepository::Instance().Update(row);
    // The claim's event makes the trophy badge look again; the reef badge is then refreshed by
    // hand.
    AchievementRow::OnClaimedReward.Raise(10, 100, "General");
    The<ReefNotifier>("Reef badge").Refresh();
    EXPECT_FALSE(Shown("Trophy badge"));
    EXPECT_FALSE(Shown("Reef badge"));

    // Hidden since the claim, it still hears the next one.
    AchievementProgress next;
    next.key = "shell";
    next.isCompleted = true;
    LocalRepository::Instance().Insert(next);
    AchievementRow::OnClaimedReward.Raise(10, 100, "General");
    EXPECT_TRUE(Shown("Trophy badge"));
}

}  // namespace
}  // namespace kelvarra
