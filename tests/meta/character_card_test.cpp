/*
 * Deals a grid of six fish cards on a bare canvas, works it by taps and checks both what the cards
 * show and what the manager and the wallet hold. Cards are addressed by fish key, as in
 * `pearl/Lock`. `Deal` and `TapAndSettle` run time after acting, because cards need a while to
 * arrive or turn before they can be read or tapped again. A second fixture repeats the grid in a
 * smaller window to check scrolling.
 */
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "meta/characters/card/character_card_frontside_gui.h"
#include "meta/characters/card/character_loader.h"
#include "meta/characters/character_manager.h"
#include "platform/device.h"
#include "platform/recorders.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

/// A grid of six cards, each named after the lock on its fish.
class CharacterCardTest : public GameTest {
protected:
    void SetUp() override {
        // `starter` already has size 15, where no further point can be added. The lock of `met`
        // names the fish itself, so it opens once the manager has that fish unlocked.
        Write("cast", R"(
assets:
  starter: {extends: characters/pip, Character: {key: starter, attack: {baseValue: 199, incrementValue: 5}, size: 15, challenges: []}}
  price: {Character: {key: price, characterLock: {CharacterLock: {type: Price, cost: 500}}}}
  gems: {Character: {key: gems, characterLock: {CharacterLock: {type: Gems, cost: 99}}}}
  pearl: {Character: {key: pearl, characterLock: {CharacterLock: {type: Pearl, cost: 3}}}}
  days: {Character: {key: days, characterLock: {CharacterLock: {type: Days, cost: 7}}}}
  met: {Character: {key: met, characterLock: {CharacterLock: {type: Character, character: cast#met}}}}
)");
        Write("Singletons/CharacterManager",
              "CharacterManager: {characters: [cast#starter, cast#price, cast#gems, cast#pearl, cast#days, cast#met]}");
        // `GridRect` is virtual, and calling it here reaches the derived fixture's version,
        // because `SetUp` runs after construction. From a constructor the base version would be
        // used.
        StartCanvas(R"(
- name: Grid
  Rect: )" + GridRect() +
                    R"(
  ScrollView: {}
  CharacterLoader: {characterContainer: Cells, cardTemplate: interface/card/cell, scrollRect: .}
  children: [{name: Cells, Grid: {cell: [400, 340], columns: 3}}]
- use: interface/confirmation
)");
    }

    /// The window onto the grid.
    virtual std::string GridRect() const { return "{anchor: Fill}"; }

    void Deal() {
        The<CharacterLoader>("Grid").LoadCharacters();
        RunFor(1.5f);
    }

    void TapAndSettle(const std::string& path) {
        Tap(path);
        RunFor(0.6f);
    }

    static Character& Fish(const std::string& key) { return Resources::Load<Character>("cast#" + key); }
    static CardState StateOf(const std::string& key) { return The<CharacterCardGUI>(key + "/Card").State(); }
    static bool Shows(const std::string& path) { return Named(path).IsActive(); }
    static std::string Text(const std::string& path) { return The<Label>(path).Text(); }
};

TEST_F(CharacterCardTest, LocksShowTheirConditionAndOpenOnlyWhenItIsMet) {
    CurrencyManager::SetCurrency(500, CurrencyType::Adapt);
    CurrencyManager::SetCurrency(2, CurrencyType::Clam);
    GameSettings::DayProgress = 7;
    CharacterManager::Instance().UnlockCharacter(Fish("met"));
    Deal();
    EXPECT_TRUE(Fish("starter").IsClaimed());
    // Unlocking only meets the condition. The card stays locked until it is tapped.
    EXPECT_EQ(StateOf("met"), CardState::Locked);
    EXPECT_EQ(Text("days/Key/Price"), "6/7");
    EXPECT_EQ(Text("pearl/Key/Price"), "2/3");
    for (const std::string key : {"gems", "pearl", "days"}) {
        TapAndSettle(key + "/Lock");
        EXPECT_FALSE(Fish(key).IsClaimed()) << key;
    }

    // A price lock asks first: the tap alone claims nothing. Confirming spends all 500 points and
    // makes this fish the active one in place of `starter`.
    TapAndSettle("price/Lock");
    EXPECT_FALSE(Fish("price").IsClaimed());
    TapAndSettle("Confirmation/Confirm");
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 0);
    EXPECT_EQ(StateOf("price"), CardState::Selected);
    EXPECT_EQ(StateOf("starter"), CardState::Default);

    // The label follows the wallet without another deal.
    CurrencyManager::SetCurrency(3, CurrencyType::Clam);
    EXPECT_EQ(Text("pearl/Key/Price"), "3/3");
    // These two open on a single tap with no confirmation, and each becomes the active fish. The
    // three clams are spent on `pearl`.
    for (const std::string key : {"pearl", "met"}) {
        TapAndSettle(key + "/Lock");
        EXPECT_EQ(CharacterManager::Instance().GetActiveCharacter().key, key);
    }
    EXPECT_EQ(CurrencyManager::Clams(), 0);
}

TEST_F(CharacterCardTest, OneCardIsOpenAtATimeAndReloadedRowsAreDealtAnew) {
    CharacterManager::Instance().ClaimCharacter(Fish("gems"), false);
    Deal();
    TapAndSettle("starter/Card");
    EXPECT_TRUE(Shows("starter/Back"));
    TapAndSettle("gems/Card");
    EXPECT_TRUE(Shows("gems/Back") && Shows("starter/Front"));

    // Dealing again over the same rows leaves the open card open. After `OnLoadComplete` the cards
    // are dealt anew: there are still six and `gems` is still selected, but it shows its front
    // again.
    Deal();
    EXPECT_TRUE(Shows("gems/Back"));
    CharacterManager::Instance().OnLoadComplete();
    Deal();
    EXPECT_EQ(Named("Cells").Children().size(), 6);
    EXPECT_EQ(StateOf("gems"), CardState::Selected);
    EXPECT_TRUE(Shows("gems/Front"));
}

TEST_F(CharacterCardTest, RowsOfferAPointOnlyWhereItCanGo) {
    Character& fish = Fish("starter");
    CharacterManager::Instance().ClaimCharacter(fish, true);
    // A claimed fish starts with one point, so 8 more make 9 at level 10. Buying one reaches the
    // level, which removes the buy button, and also meets what the second rank of the primary
    // skill requires.
    fish.LevelUpCharacter(fish.GetCharacterProgress(), 10);
    fish.IncreasePassives(fish.GetCharacterProgress(), 8);
    CurrencyManager::SetCurrency(9000, CurrencyType::Adapt);
    Deal();
    TapAndSettle("starter/Card");
    EXPECT_TRUE(Shows("starter/Attack/Add") && Shows("starter/Primary/Required"));
    EXPECT_FALSE(Shows("starter/Size/Add") || Shows("starter/Primary/Add"));

    Tap("starter/Buy point");
    EXPECT_FALSE(Shows("starter/Buy point") || Shows("starter/Primary/Required"));
    EXPECT_EQ(Text("starter/Primary/Next"), Translate("Dash rank 2"));
    Tap("starter/Primary/Add");
    Tap("starter/Attack/Add");
    EXPECT_EQ(Text("starter/Primary/Required/Count"), "20");
    // Only 3 of the 10 points are used by now, so the button is gone because attack has reached
    // its limit, not for lack of points.
    EXPECT_FALSE(Shows("starter/Attack/Add"));

    // The reset gives back the added points but keeps the one that a claimed fish starts with.
    Tap("starter/Reset");
    EXPECT_EQ(fish.GetUsedPassivesCount(), 1);
    EXPECT_EQ(Text("starter/Attack/Value"), "199");
}

TEST_F(CharacterCardTest, AWatchedVideoPaysForTheResetWhereVideosCanBeShown) {
    Character& fish = Fish("starter");
    CharacterManager::Instance().ClaimCharacter(fish, true);
    fish.LevelUpCharacter(fish.GetCharacterProgress(), 5);
    fish.IncreasePassives(fish.GetCharacterProgress(), 2);
    fish.AddPassiveStat(StatType::Life);
    fish.AddPassiveStat(StatType::Speed);
    CurrencyManager::SetCurrency(1000, CurrencyType::Adapt);
    Deal();
    TapAndSettle("starter/Card");
    EXPECT_TRUE(Shows("starter/Reset"));
    // No video can be shown on the device yet, so only the paid reset is offered.
    EXPECT_FALSE(Shows("starter/Reset for a video"));

    auto video = std::make_unique<RecordedVideo>();
    video->finishes = false;
    // Ownership moves to the device on the next line. This reference stays valid as long as the
    // device keeps the recorder.
    const RecordedVideo& shown = *video;
    Device::Get().rewardedVideo = std::move(video);
    // Reloading the rows makes the next deal build new cards, which then offer the video.
    CharacterManager::Instance().OnLoadComplete();
    Deal();
    TapAndSettle("starter/Card");
    Tap("starter/Reset for a video");
    RunFor(0.1f);
    // The video was cut short, so nothing is reset: the starting point and the two added ones make
    // 3.
    EXPECT_EQ(fish.GetUsedPassivesCount(), 3);

    dynamic_cast<RecordedVideo&>(*Device::Get().rewardedVideo).finishes = true;
    Tap("starter/Reset for a video");
    RunFor(0.1f);
    EXPECT_EQ(shown.shown, 2);
    EXPECT_EQ(fish.GetUsedPassivesCount(), 1);
    // The full 1000 points are left, since the video took the place of the fee.
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 1000);
}

TEST_F(CharacterCardTest, AGainOfSeveralLevelsIsAnnouncedOnceAndStopsAtTheHighest) {
    Deal();
    auto& front = The<CharacterCardFrontsideGUI>("starter/Card");
    int announced = 0;
    front.OnCharacterLevelUp.Subscribe(&front, [&] { ++announced; });
    Tap("starter/Level up");
    RunFor(1);
    EXPECT_EQ(Fish("starter").GetCharacterProgress()->level, 2);
    EXPECT_EQ(Text("starter/Offer/Rank up"), "Rank Up!");

    // The row takes the experience at once, while `GainExperience` plays the gain on the card over
    // time.
    Fish("starter").AddExperience(Fish("starter").GetCharacterProgress(), 1e9f);
    const RoutineHandle gain = front.GainExperience(1e9f);
    // From level 2 to the highest, 25, there are 23 steps, each allowed 0.55 seconds.
    EXPECT_TRUE(RunUntil([&] { return !gain.IsRunning(); }, 23 * 0.55f));
    // One announcement came from the tap and one from the whole gain of 23 levels.
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(Shows("starter/Level up"));
}

/// The same grid, seen through a window a row and a quarter high.
class CharacterGridScrollTest : public CharacterCardTest {
protected:
    std::string GridRect() const override { return "{size: [1240, 420]}"; }
};

TEST_F(CharacterGridScrollTest, TheGridScrollsTheActiveFishIntoView) {
    // With three columns, `gems` ends the first row and `pearl` begins the second. Only the second
    // needs the grid to scroll, as the window shows just a quarter of that row.
    for (const std::string key : {"gems", "pearl"}) {
        CharacterManager::Instance().ClaimCharacter(Fish(key), true);
        CharacterManager::Instance().ActivateCharacter(Fish(key));
        CharacterManager::Instance().OnLoadComplete();
        Deal();
        const Bounds window = The<ScrollView>("Grid").CanvasBox();
        const Bounds card = The<Rect>(key).CanvasBox();
        // Both corners must lie inside, so a card that is partly cut off fails.
        EXPECT_TRUE(window.Contains(card.min) && window.Contains(card.max)) << key;
    }
}

}  // namespace
}  // namespace kelvarra
