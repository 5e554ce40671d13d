/*
 * Checks how daily quests are drawn, swapped, claimed and renewed, and how shells buy rewards
 * along a track, at a trade desk and after a cloud load. The first fixture writes small pools in
 * its constructor, before Start or StartHome brings the game up, so every draw has a known set of
 * outcomes. Quest rows live in the local repository and are handled as copies. The place on the
 * track is held both in GameSettings and in the quest manager, so tests that change the setting by
 * hand call LoadRewardProgress to bring the manager into line. The last fixture checks the shipped
 * pools against the creatures and pickups of their arenas.
 */
#include <set>

#include "core/cloud/sync_manager.h"
#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "creatures/life/creature_life.h"
#include "engine/data/enum_names.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/endless/spawn_events.h"
#include "levels/pickups/collectable.h"
#include "meta/characters/character_manager.h"
#include "meta/quests/daily_quest_manager.h"
#include "meta/quests/daily_quest_ui.h"
#include "meta/track/rare_shell_reward_gui.h"
#include "meta/track/weekly_progress.h"
#include "support/game_test.h"
#include "ui/settings/notifiers.h"

namespace kelvarra {
namespace {

/// Small pools of daily quests and a short shell track, on a canvas of their own.
class DailyQuestsTest : public GameTest {
protected:
    DailyQuestsTest() {
        // At the first place slot 1 can draw sprat or fry; grouper waits for place 3 because of
        // its anchor. Hammerjaw is the sole boss, so a boss swap has no alternative. Both first
        // Eat quests give the same gem reward, which keeps gem checks independent of the draw.
        Write("test/quests", R"(
assets:
  sprats: {DailyQuest: {dailyQuestName: Eat 15 sprats, questKey: sprat, untilComplete: 2, icon: creatures/sprat, type: Eat, reward: rewards/gems#small, anchor: 1}}
  fry: {DailyQuest: {dailyQuestName: Eat 8 butterflyfish, questKey: fry, untilComplete: 2, icon: creatures/fry, type: Eat, reward: rewards/gems#small, reward2: rewards/coins#small, anchor: 1}}
  late: {DailyQuest: {dailyQuestName: Eat 3 groupers, questKey: grouper, untilComplete: 2, icon: creatures/grouper, type: Eat, reward: rewards/gems#small, anchor: 3}}
  boss: {DailyQuest: {dailyQuestName: Beat Hammerjaw, questKey: hammerjaw, untilComplete: 1, icon: creatures/hammerhead, type: Boss, reward: rewards/gems#large, anchor: 1}}
  deep: {DailyQuest: {dailyQuestName: Eat 12 glass fish, questKey: glass_fish, untilComplete: 2, icon: creatures/glass_fish, type: Eat, reward: rewards/gems#small, anchor: 1, isDeepQuest: true}}
  deep2: {DailyQuest: {dailyQuestName: Eat 8 lanternfish, questKey: lanternfish, untilComplete: 2, icon: creatures/lanternfish, type: Eat, reward: rewards/gems#small, anchor: 1, isDeepQuest: true}}
)");
        Write("Singletons/DailyQuestManager", R"(
DailyQuestManager: {dailyQuests: [test/quests#sprats, test/quests#fry, test/quests#late, test/quests#boss],
                    deepQuests: [test/quests#deep, test/quests#deep2]}
)");
        // The one fish that can be won on the track. Tests claim it ahead of time to make its
        // place fall away.
        Write("pal", "Character: {key: pal, modelReference: fish/pip, characterImage: fish/turtle}");
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, pal]}");
        // The index in this list is the place on the track. Entry 0 is not offered, so the places
        // are 1 for gems at 5 shells, 2 for the fish at 14 and 3 for coins at 26; place 4 lies
        // past the end.
        Write("test/track", R"(
assets:
  p0: {AdaptReward: {type: Adapts, value: 10, icon: icons/coin}}
  p1: {GemReward: {type: Gem, value: 2, icon: icons/gem}}
  p2: {extends: rewards/fish, CharacterReward: {character: pal, rewardName: Pip}}
  p3: {AdaptReward: {type: Adapts, value: 30, icon: icons/coin}}
)");
    }

    /// A card per slot of the Kelvarra mode, the Kelvarra track and a trade desk.
    void StartHome() {
        // Slots 1 and 3 get cards, so the Kelvarra mode ends up with two stored rows. The desk
        // trades 3 gem shells for 5 gems.
        StartScene(R"(
- name: Canvas
  Canvas: {}
  children:
    - {use: interface/home/daily_card, name: Eat card, slot: 1, type: Eat, timer: TEST_TIMER_1}
    - {use: interface/home/daily_card, name: Boss card, slot: 3, type: Boss, timer: TEST_TIMER_3}
    - name: Rewards
      Rect: {size: [700, 240]}
      WeeklyProgress: {progressUIPrefab: interface/home/track_row, charUIPrefab: interface/home/track_row,
                       weeklyContainer: List/View/Items, weeklyRewards: [test/track#p0, test/track#p1, test/track#p2, test/track#p3],
                       repeatingReward: Repeating, repeatingButtonImage: Repeating/Buy, scrollRect: List/View}
      children:
        - {use: kit/scroll_list, name: List, horizontal: true}
        - {name: Repeating, active: false, children: [{name: Buy, Image: {}}]}
    - {use: interface/home/trade_desk, name: Desk, shell: GemShell, needs: 3, pays: Gem, amount: 5}
    - {name: Shell badge, ShellNotifier: {wp: Rewards/WeeklyProgress}}
)");
    }

    static DailyQuestManager& Quests() { return DailyQuestManager::Instance(); }
    static std::vector<DailyQuestProgress> Rows() { return LocalRepository::Instance().GetAll<DailyQuestProgress>(); }
    // Slot 3 asks for a boss and any other slot for an Eat quest. Looking at a slot that has no
    // row draws and stores one, so a call may be made for that effect alone. The result is a copy;
    // changes to it count after Store.
    static DailyQuestProgress RowOf(int slot, bool isDeep = false) {
        return Quests().GetDailyQuestPair(slot, slot == 3 ? QuestType::Boss : QuestType::Eat, isDeep).Progress;
    }
    static void Store(DailyQuestProgress row) { LocalRepository::Instance().Update(row); }

    static WeeklyProgress& Track() { return The<WeeklyProgress>("Rewards"); }
    // Gives the list 3 seconds to build. CurrentRow needs this first, as it indexes into the rows
    // made here.
    void OpenTrack() {
        Track().LoadDailyQuests();
        RunFor(3);
    }
    // Looked up afresh on every call, so after a claim has moved levelIndex on, the same
    // expression names the next reward.
    static ProgressRowUI& CurrentRow() { return *Track().progressUIList[Track().levelIndex]; }
};

TEST_F(DailyQuestsTest, AFirstLookDrawsOneRowPerSlotAndAnchorsKeepLaterQuestsBack) {
    Start();
    const DailyQuestProgress first = RowOf(1);
    // A second look must return the stored row, not draw a new one.
    EXPECT_EQ(RowOf(1).id, first.id);
    // Called for its effect: the deep slot 1 gets a row of its own beside the Kelvarra one.
    RowOf(1, true);
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_TRUE(Rows()[1].isDeep);

    // Leaving out sprat and the anchored grouper, fry is the one Eat quest left, so all twenty
    // draws must agree.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_NE(Quests().GetNewQuest(1, "sprat", QuestType::Eat, false)->questKey, "grouper");
        EXPECT_EQ(Quests().GetNewQuest(1, "sprat", QuestType::Eat, false)->questKey, "fry") << "never the same one";
    }
    // Place 3 reaches the anchor of grouper, which now shares the draw with fry. If both are
    // equally likely, twenty draws miss it about once in a million.
    Quests().kelvarraRewardProgress = 3;
    bool drewLate = false;
    for (int draw = 0; draw < 20; ++draw)
        drewLate |= Quests().GetNewQuest(1, "sprat", QuestType::Eat, false)->questKey == "grouper";
    EXPECT_TRUE(drewLate);
    EXPECT_FALSE(Quests().GetNewQuest(3, "hammerjaw", QuestType::Boss, false)) << "nothing else to draw";
}

TEST_F(DailyQuestsTest, AChangeWithNothingToDrawKeepsTheQuestAndTheGems) {
    StartHome();
    CurrencyManager::AddCurrency(10, nullptr, CurrencyType::Gem, "test");
    const int gems = CurrencyManager::Gems();
    const DailyQuestProgress boss = RowOf(3);
    // The boss pool holds nothing but the current quest, so the swap fails and must not charge.
    The<DailyQuestUI>("Boss card").GemChangeQuest();
    EXPECT_EQ(CurrencyManager::Gems(), gems);
    EXPECT_EQ(RowOf(3).questKey, boss.questKey);

    // Two Eat quests are open at the first place, so a swap has to land on the other one. It costs
    // 2 gems.
    const std::string eaten = RowOf(1).questKey;
    The<DailyQuestUI>("Eat card").GemChangeQuest();
    EXPECT_EQ(CurrencyManager::Gems(), gems - 2);
    EXPECT_NE(RowOf(1).questKey, eaten);
    EXPECT_EQ(Rows().size(), 2) << "the slot keeps its one row";

    // Spends down to exactly 3 gems whatever the balance was. The click must then leave both the
    // gems and the quest alone.
    CurrencyManager::UseCurrency(CurrencyManager::Gems() - 3, CurrencyType::Gem, "test");
    const std::string before = RowOf(1).questKey;
    The<DailyQuestUI>("Eat card").OnGetNewQuestClicked();
    EXPECT_EQ(CurrencyManager::Gems(), 3);
    EXPECT_EQ(RowOf(1).questKey, before);
}

TEST_F(DailyQuestsTest, ACompletedQuestPaysOnceAndItsSlotWaitsForTheCooldown) {
    StartHome();
    GameManager::Instance();
    DailyQuestUI& card = The<DailyQuestUI>("Eat card");
    DailyQuestProgress row = RowOf(1);
    const int gems = CurrencyManager::Gems();
    // A claim on an unfinished quest pays nothing and must not mark the row, or the real claim
    // below would fail.
    card.ClaimReward();
    EXPECT_EQ(CurrencyManager::Gems(), gems) << "not completed yet";

    // Stands in for play: both open Eat quests need 2, so this row is complete whichever was
    // drawn. The card is told to update because the row was changed behind its back.
    row.progress = 2;
    row.isCompleted = true;
    Store(row);
    card.UpdateGUI();
    EXPECT_TRUE(card.claimButton->Object().IsActive());
    // The second claim meets a row already marked as claimed, so the total rises by 1 gem and not
    // by 2.
    card.ClaimReward();
    card.ClaimReward();
    EXPECT_EQ(CurrencyManager::Gems(), gems + 1);
    EXPECT_TRUE(RowOf(1).isClaimed);
    EXPECT_FALSE(RowOf(1).dateCompleted.empty());
    EXPECT_TRUE(card.timePanel->IsActive());
    EXPECT_FALSE(card.readyButton->Object().IsActive());
    EXPECT_NE(SentAnalytics().find("daily_quest_claimed"), std::string::npos);
}

TEST_F(DailyQuestsTest, NewQuestsForTheDeepLeaveTheKelvarraRowsAlone) {
    StartHome();
    DailyQuestProgress kelvarra = RowOf(1);
    kelvarra.isClaimed = true;
    Store(kelvarra);
    DailyQuestProgress deep = RowOf(1, true);
    // A used-up deep row, so that a renewal shows in its flags as well as in its progress.
    deep.isClaimed = deep.isCompleted = true;
    deep.progress = 2;
    Store(deep);
    std::vector<DailyQuestProgress> announced;
    // Each announcement overwrites the last, so the check at the end sees the rows of the deep
    // renewal alone.
    DailyQuestManager::OnResetAll.Subscribe(&Quests(),
                                            [&](const std::vector<DailyQuestProgress>& rows) { announced = rows; });

    DailyQuestProgress boss = RowOf(3);
    boss.isClaimed = true;
    Store(boss);
    // Renewing may bring back the same boss, whereas a swap that excludes hammerjaw finds nothing.
    // The slot is therefore filled again even from a pool of one.
    Quests().NewDailyQuests(false);
    EXPECT_EQ(RowOf(3).questKey, "hammerjaw") << "the boss slot keeps to bosses";
    EXPECT_FALSE(RowOf(3).isClaimed);
    // Marked as claimed once more after the Kelvarra renewal. If the deep renewal touched this
    // row, the flag would be cleared.
    kelvarra = RowOf(1);
    kelvarra.isClaimed = true;
    Store(kelvarra);

    Quests().NewDailyQuests(true);
    EXPECT_TRUE(RowOf(1).isClaimed);
    EXPECT_FALSE(RowOf(1, true).isClaimed);
    // Renewal rewrites the stored row in place: the id stays while the progress goes back to 0.
    EXPECT_EQ(RowOf(1, true).id, deep.id);
    EXPECT_EQ(RowOf(1, true).progress, 0);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_TRUE(announced[0].isDeep);
}

TEST_F(DailyQuestsTest, TheTrackPricesRiseWithThePosition) {
    // The figures fit 5 times the level to the power 1.5, rounded to the nearest whole: level 3
    // gives 25.98, so 26, and level 25 gives 5 * 125 = 625.
    const std::pair<int, int> prices[] = {{1, 5}, {2, 14}, {3, 26}, {4, 40}, {5, 56}, {10, 158}, {25, 625}};
    for (const auto& [level, price] : prices) EXPECT_EQ(DailyQuestManager::ShellPrice(level), price) << level;
}

TEST_F(DailyQuestsTest, ATrackIsBoughtToItsEndAndThenRepeats) {
    StartHome();
    // Enough for the first place at 5, but the 8 left over do not reach the 14 of the second.
    CurrencyManager::AddCurrency(13, nullptr, CurrencyType::Shell, "test");
    OpenTrack();
    ASSERT_EQ(Track().progressUIList.size(), 3) << "entry 0 is never shown";
    EXPECT_EQ(CurrentRow().progressLevel, 1);
    // Two claims with no time between them, as from a double tap. 13 - 5 = 8 shows that a single
    // one was paid.
    CurrentRow().ClaimReward();
    CurrentRow().ClaimReward();
    EXPECT_EQ(CurrencyManager::Shells(), 8) << "paid once";
    EXPECT_EQ(GameSettings::KelvarraRewardProgress, 2);

    EXPECT_EQ(CurrentRow().shellFishRequired, 14);
    CurrentRow().ClaimReward();
    EXPECT_EQ(GameSettings::KelvarraRewardProgress, 2) << "short of shells";
    EXPECT_EQ(CurrencyManager::Shells(), 8);

    // 1008 shells cover both remaining places, 14 for the fish and 26 for the coins. The place
    // then becomes 4, past the last entry, and the repeating reward appears.
    CurrencyManager::AddCurrency(1000, nullptr, CurrencyType::Shell, "test");
    CurrentRow().ClaimReward();
    EXPECT_TRUE(Resources::Load<Character>("pal").IsClaimed());
    CurrentRow().ClaimReward();
    EXPECT_EQ(GameSettings::KelvarraRewardProgress, 4);
    EXPECT_TRUE(Track().repeatingReward->IsActive());

    const int gems = CurrencyManager::Gems();
    const int shells = CurrencyManager::Shells();
    // Unlike the track rows, this button pays on every click: two clicks cost 2 * 100 shells and
    // give 2 * 10 gems, and the saved place stays at 4.
    Track().RepeatingButtonClick();
    Track().RepeatingButtonClick();
    EXPECT_EQ(CurrencyManager::Gems(), gems + 20);
    EXPECT_EQ(CurrencyManager::Shells(), shells - 200);
    EXPECT_EQ(GameSettings::KelvarraRewardProgress, 4);
}

TEST_F(DailyQuestsTest, AFishAlreadyOwnedIsPassedOverAndTheNextPlaceKeepsItsPrice) {
    StartHome();
    GameSettings::KelvarraRewardProgress = 2;
    // The manager keeps its own copy of the place, so it has to read the changed setting before
    // the track is built.
    Quests().LoadRewardProgress();
    CharacterManager::Instance().ClaimCharacter(Resources::Load<Character>("pal"), false);
    CurrencyManager::AddCurrency(100, nullptr, CurrencyType::Shell, "test");
    OpenTrack();
    // Places 2 and 3 were left and the owned fish drops out. The survivor keeps level 3 and its
    // price of 26 instead of sliding down to 14, and the skip is saved as progress.
    ASSERT_EQ(Track().progressUIList.size(), 1);
    EXPECT_EQ(CurrentRow().progressLevel, 3);
    EXPECT_EQ(CurrentRow().shellFishRequired, 26);
    EXPECT_EQ(GameSettings::KelvarraRewardProgress, 3);
    EXPECT_EQ(CurrencyManager::Shells(), 100) << "at no cost";
}

TEST_F(DailyQuestsTest, TheShellBadgeShowsExactlyWhenTheCurrentRewardCanBeBought) {
    StartHome();
    const auto shown = [] { return Named("Shell badge").IsActive(); };
    const auto give = [](int shells) { CurrencyManager::AddCurrency(shells, nullptr, CurrencyType::Shell, "test"); };
    EXPECT_FALSE(shown());
    give(4);
    EXPECT_FALSE(shown());
    give(1);
    EXPECT_TRUE(shown()) << "the first place costs 5";
    OpenTrack();
    // Buying the first place takes all 5 shells, so the counts below start from 0.
    CurrentRow().ClaimReward();
    EXPECT_FALSE(shown());

    // The fish at the second place is won elsewhere, so the third, at 26, is the one to buy.
    CharacterManager::Instance().ClaimCharacter(Resources::Load<Character>("pal"), false);
    // 25 would have paid for the fish at 14, so a hidden badge shows that the owned fish was
    // passed over and 26 is the price in force.
    give(25);
    EXPECT_FALSE(shown());
    give(1);
    EXPECT_TRUE(shown());

    // Place 4 is past the end of the track, where the badge goes by the repeating reward.
    // SetCurrency fixes the balance at 99, one short of its price.
    GameSettings::KelvarraRewardProgress = 4;
    Quests().LoadRewardProgress();
    CurrencyManager::SetCurrency(99, CurrencyType::Shell);
    EXPECT_FALSE(shown()) << "the repeating reward costs 100";
    give(1);
    EXPECT_TRUE(shown());
}

TEST_F(DailyQuestsTest, TheTradeDeskTakesNoShellsForARewardItCannotPay) {
    StartHome();
    RareShellRewardGUI& desk = The<RareShellRewardGUI>("Desk");
    // Two gem shells against the three the desk needs.
    CurrencyManager::SetCurrency(CurrencyManager::GemShell() + 2, CurrencyType::GemShell);
    const int gems = CurrencyManager::Gems();
    desk.OnClaimRewardClick();
    EXPECT_EQ(CurrencyManager::GemShell(), 2) << "short";

    CurrencyManager::SetCurrency(CurrencyManager::GemShell() + 2, CurrencyType::GemShell);
    RunFrames(1);
    EXPECT_TRUE(desk.notification->IsActive());
    // With 4 shells the price is met, but the desk cannot pay out energy. The payout has to be
    // checked before the shells are taken.
    desk.rewardType = CurrencyType::Energy;
    desk.OnClaimRewardClick();
    EXPECT_EQ(CurrencyManager::GemShell(), 4);

    desk.rewardType = CurrencyType::Gem;
    // 4 - 3 = 1 shell remains, too few for another trade, so the notification goes out in the same
    // call.
    desk.OnClaimRewardClick();
    EXPECT_EQ(CurrencyManager::GemShell(), 1);
    EXPECT_EQ(CurrencyManager::Gems(), gems + 5);
    EXPECT_FALSE(desk.notification->IsActive());
}

TEST_F(DailyQuestsTest, ACloudLoadRebuildsTheOpenTrackFromItsRestoredPlace) {
    StartHome();
    Device::Get().gameServices->SignIn();
    // Saves place 2 to the cloud, then steps back to place 1 on the device, so that the load has
    // something to restore.
    GameSettings::KelvarraRewardProgress = 2;
    ASSERT_TRUE(SyncManager::Instance().SaveProgress().success);
    GameSettings::KelvarraRewardProgress = 1;
    Quests().LoadRewardProgress();
    CurrencyManager::AddCurrency(100, nullptr, CurrencyType::Shell, "test");
    OpenTrack();
    ASSERT_EQ(Track().progressUIList.size(), 3);

    // The track is open while the load arrives. It must rebuild by itself from three rows to two,
    // since no test code calls OpenTrack again.
    ASSERT_TRUE(SyncManager::Instance().LoadProgress().success);
    RunFor(3);
    EXPECT_EQ(Quests().kelvarraRewardProgress, 2);
    ASSERT_EQ(Track().progressUIList.size(), 2);
    EXPECT_EQ(CurrentRow().progressLevel, 2);
    EXPECT_EQ(Track().weeklyContainer->Children().size(), 2) << "the old rows are gone";

    // Place 2 is bought and place 3, the last one, is still on offer, so the repeating reward
    // stays hidden.
    CurrentRow().ClaimReward();
    RunFor(1);
    EXPECT_EQ(GameSettings::KelvarraRewardProgress, 3);
    EXPECT_EQ(CurrentRow().progressLevel, 3) << "one claim moves the track on by one place";
    EXPECT_FALSE(Track().repeatingReward->IsActive());
}

/// The shipped pools, against what their arenas really bring.
class ShippedQuestsTest : public GameTest {};

TEST_F(ShippedQuestsTest, EveryPoolOffersTwoOfEachKindAtFirstAndEveryTargetComesInItsArena) {
    Start();
    // Indexed by isDeep below: false picks the first pair and true the second, so the order
    // matters.
    const std::pair<const char*, const char*> arenas[] = {{"levels/endless/brawl", "levels/endless/brawl_spawns#table"},
                                                          {"levels/endless/deep", "levels/endless/deep_spawns#table"}};
    for (const bool isDeep : {false, true}) {
        const auto& [scene, table] = arenas[isDeep];
        std::set<std::string> creatures;
        std::set<CollectableType> pickups;
        // Gathers the creature keys and pickup types found under one object. Sets are enough, as a
        // target needs to occur just once.
        const auto note = [&](const SceneObject& root) {
            for (const auto& life : root.FindAllInChildren<CreatureLife>()) creatures.insert(life->creatureKey);
            for (const auto& pickup : root.FindAllInChildren<Collectable>()) pickups.insert(pickup->type);
        };
        // A target may come from the spawn table or stand in the scene from the start, so both
        // sources are noted before any quest is checked.
        for (const auto& entry : Resources::Load<SpawnEventConfiguration>(table).spawnEvents)
            note(*entry->objectToSpawn);
        LoadScene(scene);
        note(World::Scene());

        std::map<QuestType, int> atFirst;
        for (const auto& quest :
             isDeep ? DailyQuestManager::Instance().deepQuests : DailyQuestManager::Instance().dailyQuests) {
            EXPECT_EQ(quest->isDeepQuest, isDeep) << quest->Path();
            // Anchor 1 means the quest can be drawn from the first place on.
            if (quest->anchor == 1) ++atFirst[quest->type];
            // Shell quests name their target by pickup type, the others by creature key.
            if (quest->type == QuestType::Shell) {
                EXPECT_TRUE(pickups.contains(quest->collectType)) << quest->Path();
            } else {
                EXPECT_TRUE(creatures.contains(quest->questKey)) << quest->Path();
            }
        }
        // Two are needed because a swap leaves out the current quest, and with one alone there
        // would be nothing to swap to. A kind missing from the map reads as 0 and fails here.
        for (const QuestType type : {QuestType::Eat, QuestType::Boss, QuestType::Shell})
            EXPECT_GE(atFirst[type], 2) << scene << " " << EnumName(type);
    }
}

}  // namespace
}  // namespace kelvarra
