/*
 * Covers friendships between fish: who can still be drawn, what a draw costs and counts, how the
 * friends screen scrolls and what happens when saving fails. WriteCast replaces the shipped
 * characters with a generated cast and has to run before the game starts, which is why each SetUp
 * calls it first. Friendships are built through the Character objects, or drawn through the
 * GetFriend screen at the price of one token. Level 3 makes a best friend, who leaves the pool.
 */
#include <fmt/format.h>

#include "core/saves/local_repository.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_element.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/friends/friends_ui.h"
#include "meta/characters/friends/get_friend_ui.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

// Index 0 is the starter, 1 is a, 2 is b and so on. The index is not checked, so it must lie
// within the cast that was written.
Character& Cast(int index) {
    return *CharacterManager::Instance().characters[index];
}

/// A fixture with a cast of the starter and a few others, keyed a, b, c...
class CastTest : public GameTest {
protected:
    // Two others give the list cast#main, cast#a, cast#b. Keys are single letters counted up from
    // a, so 26 others are the limit. Doubled braces come out of fmt as single ones.
    void WriteCast(int others) {
        std::string cast = "assets:\n  main: {extends: characters/pip, Character: {key: main}}\n";
        std::string list = "cast#main";
        for (char key = 'a'; key < 'a' + others; ++key) {
            cast += fmt::format("  {0}: {{extends: characters/eel, Character: {{key: {0}, challenges: []}}}}\n", key);
            list += fmt::format(", cast#{}", key);
        }
        Write("cast", cast);
        Write("Singletons/CharacterManager", fmt::format("CharacterManager: {{characters: [{}]}}", list));
    }
};

/// A cast of five: the starter and four others.
class FriendsTest : public CastTest {
protected:
    void SetUp() override {
        WriteCast(4);
        StartCanvas(R"(
- use: kit/button
  name: Draw
  GetFriendButton: {background: ./Image, label: ./Face/Caption/Label, button: ./Button}
)");
    }

    /// Raises the friendship of the main fish with `index` to `level`.
    static void Befriend(int index, int level) {
        // The first step makes the friend at level 1 and each further one adds a level. Calls
        // build on the level already reached.
        for (int step = 0; step < level; ++step) Cast(0).ClaimOrUpgradeFriend(Cast(index));
    }
};

TEST_F(FriendsTest, OnlyBestFriendsLeaveThePool) {
    EXPECT_EQ(GetFriendUI::GetAvailableFriends(Cast(0)), (std::vector<std::string>{"a", "b", "c", "d"}));
    // Leaves a at level 3, b at 1 and c at 2, with d not yet met. Of these a alone is a best
    // friend and drops out.
    Befriend(1, 3);
    Befriend(2, 1);
    Befriend(3, 2);
    EXPECT_EQ(GetFriendUI::GetAvailableFriends(Cast(0)), (std::vector<std::string>{"b", "c", "d"}));
    // The other side of a friendship counts for that fish.
    EXPECT_EQ(GetFriendUI::GetAvailableFriends(Cast(1)), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_TRUE(The<Button>("Draw").interactable);
}

TEST_F(FriendsTest, TheDrawButtonClosesOnceEveryFishIsABestFriend) {
    for (int index = 1; index <= 4; ++index) Befriend(index, 3);
    // The button needs a frame to notice that the pool has run empty.
    RunFrames(1);
    EXPECT_FALSE(GetFriendUI::HasAvailableFriends());
    EXPECT_FALSE(The<Button>("Draw").interactable);
    EXPECT_EQ(The<Label>("Draw/Face/Caption").Text(), "All friends unlocked!");
}

/// The draw of the home scene, for a fish with one other in the cast.
class FriendDrawTest : public CastTest {
protected:
    void SetUp() override {
        WriteCast(1);
        Start();
        LoadScene("scenes/home");
        RunFor(1);
    }

    static Achievement& Feat(const std::string& name) {
        return Resources::Load<Achievement>("achievements/general/collection#" + name);
    }

    // Waits up to 10 seconds for the draw to finish playing. A failed ASSERT here leaves just this
    // helper, and the calling test carries on. A draw that does not start passes at once, since
    // isPlaying is already false.
    void Draw() {
        GetFriendUI& draw = The<GetFriendUI>("GetFriend");
        draw.GetRandomFriend();
        ASSERT_TRUE(RunUntil([&] { return !draw.isPlaying; }, 10));
    }
};

TEST_F(FriendDrawTest, ANewFriendAndABestFriendEachAdvanceTheirAchievement) {
    // Three draws take the one other fish to level 3, and the fourth token is there to show that
    // an empty pool takes no payment.
    CurrencyManager::AddCurrency(4, nullptr, CurrencyType::FriendToken, "gift");
    const int tokens = CurrencyManager::FriendTokens();
    Draw();
    EXPECT_EQ(Feat("friends").GetAchievementProgress(), 1);
    EXPECT_EQ(Feat("best_friends").GetAchievementProgress(), 0);
    Draw();
    EXPECT_EQ(Feat("friends").GetAchievementProgress(), 1) << "a closer friend is not a new one";
    EXPECT_EQ(Feat("best_friends").GetAchievementProgress(), 0);
    Draw();
    EXPECT_EQ(Feat("best_friends").GetAchievementProgress(), 1);
    EXPECT_EQ(Cast(0).GetFriendProgress("a")->level, 3);

    // No one is left to draw: the last token stays, and nothing more is counted.
    Draw();
    EXPECT_EQ(CurrencyManager::FriendTokens(), tokens - 3);
    EXPECT_EQ(Feat("friends").GetAchievementProgress(), 1);
    EXPECT_EQ(Feat("best_friends").GetAchievementProgress(), 1);
}

/// The friends screen of the home scene, over a cast of sixteen: three rows of five friends, two of them in view.
class FriendsGridTest : public CastTest {
protected:
    void SetUp() override {
        WriteCast(15);
        Start();
        LoadScene("scenes/home");
        RunFor(1);
    }
};

TEST_F(FriendsGridTest, TheGridScrollsTheActiveFriendIntoView) {
    // The first of the second row, and the last of the third.
    for (const int index : {5, 15}) {
        // The friend is claimed, befriended and activated before the screen is shown, because the
        // scrolling is expected as it opens.
        CharacterManager::Instance().ClaimCharacter(Cast(index), false);
        FriendProgress row = Cast(0).ClaimFriend(Cast(index));
        Cast(0).ActivateFriend(row, Cast(index));
        UiElement::Show("CharacterInfo", "Main Menu");
        RunFor(1);
        const FriendsUI& screen = The<FriendsUI>("CharacterInfo");
        // Window and icon are both measured in canvas space, so their corners can be compared
        // directly.
        const Bounds window = screen.scrollRect->CanvasBox();
        int shown = 0;
        for (const auto& item : screen.friendUiContainer->Children()) {
            if (item->Get<FriendListIcon>()._friend != &Cast(index)) continue;
            const Bounds icon = item->Get<Rect>().CanvasBox();
            // Both corners must be inside, so an icon cut off at the edge does not count. A sum of
            // 1 also rules out a second icon for the same friend.
            shown += window.Contains(icon.min) && window.Contains(icon.max);
        }
        EXPECT_EQ(shown, 1) << index;
        // Closed again so that the next friend is tested on a fresh opening.
        UiElement::Hide("CharacterInfo", "Main Menu");
        RunFor(1);
    }
}

TEST_F(FriendDrawTest, TheDrawMusicFadesBackByItself) {
    CurrencyManager::AddCurrency(1, nullptr, CurrencyType::FriendToken, "gift");
    Draw();
    SoundManager& sound = SoundManager::Instance();
    ASSERT_TRUE(sound.isPlayingActionMusic);
    // Without looping the clip runs out, which is what lets the action music end. The wait is its
    // length plus one second.
    EXPECT_FALSE(sound.actionSource->loop);
    EXPECT_TRUE(RunUntil([&] { return !sound.isPlayingActionMusic; }, sound.actionSource->clip.Length() + 1));
}

TEST_F(FriendDrawTest, ADrawTheDiskRefusesKeepsTheToken) {
    CurrencyManager::AddCurrency(2, nullptr, CurrencyType::FriendToken, "gift");
    // Starts at level 1, so the refused draw would have been an upgrade. This direct call does not
    // advance the achievement, which is why 0 is expected below.
    Cast(0).ClaimOrUpgradeFriend(Cast(1));
    const int tokens = CurrencyManager::FriendTokens();
    {
        // The disk refuses writes until the end of this block; the draw after it has to succeed.
        const FullDisk full;
        Draw();
    }
    EXPECT_EQ(CurrencyManager::FriendTokens(), tokens);
    EXPECT_EQ(Cast(0).GetFriendProgress("a")->level, 1);
    EXPECT_EQ(Feat("friends").GetAchievementProgress(), 0) << "no friend was made";

    // The same draw now goes through: one token is spent and the level moves from 1 to 2, so the
    // refusal left nothing stuck.
    Draw();
    EXPECT_EQ(CurrencyManager::FriendTokens(), tokens - 1);
    EXPECT_EQ(Cast(0).GetFriendProgress("a")->level, 2);
}

}  // namespace
}  // namespace kelvarra
