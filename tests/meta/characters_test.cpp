/*
 * Checks the rules for fish on data alone, with no scene or taps: levels, points, the active fish,
 * friendships, locks and challenges. The fixture starts the game, gives the manager three fish and
 * claims ada; `stranger` exists as data but is unknown to the manager. Progress is kept in
 * repository rows, and starting again or calling `OnLoadComplete` reads them back, which shows
 * whether a change was really stored.
 */
#include "core/levels/level.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/enum_names.h"
#include "engine/data/resources.h"
#include "meta/challenges/challenge.h"
#include "meta/characters/character_lock.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_upgrades.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

class CharactersTest : public GameTest {
protected:
    void SetUp() override {
        Write("cast", R"(
assets:
  ada: {Character: {key: ada, life: {baseValue: 150, incrementValue: 30}, size: 14, challenges: cast#hunt}}
  bo: {Character: {key: bo}}
  cy: {Character: {key: cy}}
  stranger: {Character: {key: stranger}}
  hunt: {Challenge: {level: {Level: {levelKey: Lost Love}}, timeLimit: 30, objectives: {ChallengeObjective: {targetKey: fry}}}}
)");
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [cast#ada, cast#bo, cast#cy]}");
        Start();
        Manager().ClaimCharacter(Fish("ada"), true);
    }

    static CharacterManager& Manager() { return CharacterManager::Instance(); }
    static Character& Fish(const std::string& name) { return Resources::Load<Character>("cast#" + name); }
    // Fetches the row at each use, because a restart or a reload reads the rows again and a kept
    // one could be out of date.
    static CharacterRow Row() { return Fish("ada").GetCharacterProgress(); }
    static float ExperienceAt(int level) { return CharacterManager::CalculateLevelExperience(level); }
};

TEST_F(CharactersTest, ExperienceRaisesSeveralLevelsAtOnceUpToTheHighest) {
    // Levels 0 and 1 ask for the same 55. The first pair sets the type for the whole list, so the
    // plain 55 becomes a float.
    for (const auto& [level, experience] : {std::pair{0, 55.f}, {1, 55}, {2, 140.25f}, {3, 334.16666f}, {5, 980.5f}}) {
        EXPECT_FLOAT_EQ(ExperienceAt(level), experience) << level;
    }
    int levelUps = 0;
    Character::OnLevelUp.Subscribe(&Manager(), [&] { ++levelUps; });
    // The gain is 56 less than level 11 asks for, so one call lifts the fish from 1 to 10. Nine
    // levels are still a single announcement.
    Fish("ada").AddExperience(Row(), ExperienceAt(11) - 56);
    EXPECT_EQ(Row()->level, 10);
    EXPECT_EQ(levelUps, 1);

    // The level stops at 25, but the surplus experience is kept and survives the restart.
    Fish("ada").AddExperience(Row(), 1e7f);
    Start();
    EXPECT_EQ(Row()->level, 25);
    EXPECT_GT(Row()->experience, 1e7f);
}

TEST_F(CharactersTest, PointsAreBoughtUpToTheLevelAndResetForAFee) {
    const Character& ada = Fish("ada");
    ada.LevelUpCharacter(Row(), 12);
    CurrencyManager::SetCurrency(79, CurrencyType::Adapt);
    EXPECT_FALSE(CharacterUpgrades::BuyPassive(ada));

    // 19680 pays for the eleven points from 1 to 12. The loop then ends because the points have
    // reached the level, not for lack of money: 11400 is left.
    CurrencyManager::SetCurrency(19680 + 2400 + 9000, CurrencyType::Adapt);
    while (CharacterUpgrades::BuyPassive(ada)) {
    }
    EXPECT_EQ(Row()->passives, 12);
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 2400 + 9000);

    // Life would go 150, 180, 210 and is held at 200. With the first primary rank that the fish
    // starts with, the count is 1 + 2 for life + 1 for size + 1 for primary + 2 for secondary = 7.
    const std::pair<StatType, int> limits[] = {
        {StatType::Life, 200}, {StatType::Size, 15}, {StatType::Primary, 2}, {StatType::Secondary, 2}};
    for (const auto& [type, limit] : limits) {
        while (CharacterUpgrades::CanSpendPoint(ada, type)) ada.AddPassiveStat(type);
        EXPECT_EQ(ada.GetPassiveValueByType(type), limit) << EnumName(type);
    }
    EXPECT_EQ(ada.GetUsedPassivesCount(), 7);

    // The reset takes 2400 of the 11400 and leaves only the first primary rank.
    EXPECT_TRUE(CharacterUpgrades::BuyReset(ada));
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 9000);
    EXPECT_EQ(ada.GetUsedPassivesCount(), 1);
    EXPECT_EQ(ada.GetPassiveValueByType(StatType::Primary), 1);
}

TEST_F(CharactersTest, ALevelPaidInGemsIsAlwaysGiven) {
    CurrencyManager::SetCurrency(100000, CurrencyType::Gem);
    EXPECT_EQ(CharacterUpgrades::LevelUpPrice(Fish("ada")), 2);
    for (int level = 2; level <= 25; ++level) {
        // Adds a fraction of experience before each purchase, so that rounding in the bought
        // amount cannot leave the fish just short of its next level unnoticed.
        Fish("ada").AddExperience(Row(), 0.37f * static_cast<float>(level));
        EXPECT_TRUE(CharacterUpgrades::BuyLevelUp(Fish("ada")));
        ASSERT_EQ(Row()->level, level);
    }
    // At 25, the highest level, nothing more is sold.
    EXPECT_FALSE(CharacterUpgrades::BuyLevelUp(Fish("ada")));
}

TEST_F(CharactersTest, TheActiveFishStaysActiveThroughClaimsAndRestarts) {
    Manager().ActivateCharacter(Fish("bo"));
    EXPECT_EQ(Manager().GetActiveCharacter().key, "ada") << "a fish without a row";

    Manager().ClaimCharacter(Fish("bo"), false);
    Manager().ActivateCharacter(Fish("bo"));
    // Claiming again must neither add a row nor change which fish is active. Only ada and bo have
    // rows at the end.
    Manager().ClaimCharacter(Fish("bo"), false);
    EXPECT_THROW(Manager().ClaimCharacter(Fish("stranger"), true), std::out_of_range);
    Start();
    EXPECT_EQ(Manager().GetActiveCharacter().key, "bo");
    EXPECT_EQ(LocalRepository::Instance().GetAll<CharacterProgress>().size(), 2);
}

TEST_F(CharactersTest, LevelsFromAHigherCapAreScaledDownOnLoading) {
    Row()->level = 27;
    Row()->passives = 30;
    // Loading reads the repository, so the changed row has to be stored first.
    LocalRepository::Instance().Update(*Row());
    Manager().OnLoadComplete();
    // Level 27 becomes 23, not the cap of 25, so levels are scaled and not merely cut off.
    EXPECT_EQ(Row()->level, 23);
    EXPECT_EQ(Row()->passives, 25);
}

TEST_F(CharactersTest, AFriendshipIsOneRowASideAndOneFriendIsActive) {
    Character& ada = Fish("ada");
    // This copy is taken before the upgrades below, so its level is out of date when it is used
    // later.
    FriendProgress withBo = ada.ClaimFriend(Fish("bo"));
    ada.ClaimFriend(Fish("bo"));
    // Four upgrades would pass 3 from any starting level, so the friendship stops there.
    for (int i = 0; i < 4; ++i) ada.ClaimOrUpgradeFriend(Fish("bo"));
    FriendProgress withCy = ada.ClaimOrUpgradeFriend(Fish("cy"));
    // Two friendships with a row for each side make four. The repeated claim added none.
    EXPECT_EQ(LocalRepository::Instance().GetAll<FriendProgress>().size(), 4);
    EXPECT_EQ(Fish("bo").GetFriendProgress("ada")->level, 3);

    ada.ActivateFriend(withCy, Fish("cy"));
    EXPECT_FALSE(ada.GetActiveCharacterFriend()) << "not claimed";
    Manager().ClaimCharacter(Fish("bo"), false);
    ada.ActivateFriend(withBo, Fish("bo"));
    EXPECT_EQ(ada.GetActiveCharacterFriend(), &Fish("bo"));
    // Activating a friend works one way: bo does not get ada as its own active friend.
    EXPECT_FALSE(Fish("bo").GetActiveCharacterFriend());

    ada.DeActivateFriend(withBo, Fish("bo"));
    EXPECT_FALSE(ada.GetActiveCharacterFriendProgress());
    EXPECT_EQ(ada.GetFriendProgress("bo")->level, 3) << "an old copy of the row must not lower it";
}

TEST_F(CharactersTest, LocksOpenAtExactlyTheirCost) {
    LevelProgress stars;
    stars.stars = 3;
    LocalRepository::Instance().Insert(stars);
    CurrencyManager::SetCurrency(500, CurrencyType::Adapt);
    CurrencyManager::SetCurrency(9, CurrencyType::Clam);
    GameSettings::DayProgress = 7;

    CharacterLock lock;
    const std::pair<LockType, int> owned[] = {
        {LockType::Price, 500}, {LockType::Pearl, 9}, {LockType::Days, 7}, {LockType::Stars, 3}};
    // Each lock is tried at exactly the amount owned, which must open it, and at one more, which
    // must not.
    for (const auto& [type, amount] : owned) {
        lock.type = type;
        lock.cost = amount;
        EXPECT_TRUE(lock.IsUnlocked()) << EnumName(type);
        ++lock.cost;
        EXPECT_FALSE(lock.IsUnlocked()) << EnumName(type);
    }

    lock.type = LockType::Character;
    lock.character = Fish("cy");
    EXPECT_FALSE(lock.IsUnlocked());
    // Unlocking is enough to open this lock; cy is never claimed here.
    Manager().UnlockCharacter(Fish("cy"));
    EXPECT_TRUE(lock.IsUnlocked());
}

TEST_F(CharactersTest, AChallengeHasOneRowAndRunsOnlyAloneInItsDifficulty) {
    Character& ada = Fish("ada");
    const Challenge& hunt = *ada.challenges[0];
    hunt.Activate(ada);
    hunt.Activate(ada);
    EXPECT_EQ(LocalRepository::Instance().GetAll<ChallengeProgress>().size(), 1);
    EXPECT_EQ(Challenge::GetActivePlayerChallenge(ada), &hunt);

    // The challenge was activated in normal mode, so it is not running in hard mode.
    GameSettings::SetHardMode(true);
    EXPECT_FALSE(Challenge::GetActivePlayerChallenge(ada));
    GameSettings::SetHardMode(false);
    // Bo has to be claimed before it can become the active friend, and an active friend keeps the
    // challenge from running.
    Manager().ClaimCharacter(Fish("bo"), false);
    FriendProgress friendship = ada.ClaimFriend(Fish("bo"));
    ada.ActivateFriend(friendship, Fish("bo"));
    EXPECT_FALSE(Challenge::GetActivePlayerChallenge(ada));
    // With the friend gone, the empty result after `Complete` can come only from the completion.
    ada.DeActivateFriend(friendship, Fish("bo"));

    hunt.Complete(ada);
    EXPECT_FALSE(Challenge::GetActivePlayerChallenge(ada));
    hunt.Claim(5);
    EXPECT_TRUE(hunt.IsCompleted() && hunt.GetChallengeProgress()->isClaimed);
}

}  // namespace
}  // namespace kelvarra
