/*
 * Builds a small store canvas from data and checks what its items do to the wallet, the settings
 * and the claimed characters. SetUp writes two characters and starts the canvas. The tests then
 * call the click handlers directly instead of tapping, and read the result from the managers.
 * Videos are off unless a test sets withVideos and starts a canvas again, because the flag is read
 * as the engine starts.
 */
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "engine/ui/button.h"
#include "meta/characters/character_manager.h"
#include "support/game_test.h"
#include "ui/store/reward_ad_action.h"
#include "ui/store/store_items.h"

namespace kelvarra {
namespace {

class StoreTest : public GameTest {
protected:
    void OnEngineStarted() override {
        GameTest::OnEngineStarted();
        if (withVideos) Device::Get().rewardedVideo = std::make_unique<RecordedVideo>();
    }

    bool withVideos = false;

    // The character data is written before StartCanvas, because the fish item in the canvas refers
    // to cast#star.
    void SetUp() override {
        Write("cast", R"(
assets:
  starter: {extends: characters/pip, Character: {key: starter}}
  star: {extends: characters/eel, Character: {key: star}}
)");
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [cast#starter, cast#star]}");
        StartCanvas(R"(
- {use: interface/store/fish_item, name: Star fish, character: cast#star, picture: fish/eel, price: 30, term: Zizzo}
- {name: Consent, ConsentPanelGUI: {}}
- {use: interface/store/free_item, name: Free gems, currency: Gem, amount: 2, picture: icons/gem, key: TEST_GEM_TIME}
)");
    }

    // Each call inserts another row for the same level, and the rows add up: 29 and then 1 give
    // the 30 stars that the fish costs.
    static void EarnStars(int stars) {
        LevelProgress row;
        row.levelKey = "Lost Love";
        row.stars = stars;
        LocalRepository::Instance().Insert(row);
    }

    // Index 1 follows the order in which SetUp lists the characters, so reordering that list
    // changes which one this returns.
    static Character& Star() { return *CharacterManager::Instance().characters[1]; }
};

TEST_F(StoreTest, AFishIsGivenForStarsThatAreCountedAndNotSpent) {
    // One star short of the price of 30, so the click must change nothing.
    EarnStars(29);
    The<CharacterItemGUI>("Star fish").OnClick();
    EXPECT_FALSE(Star().IsClaimed());

    EarnStars(1);
    The<CharacterItemGUI>("Star fish").OnClick();
    EXPECT_TRUE(Star().IsClaimed());
    // Claiming a character does not also make it the active one.
    EXPECT_NE(CharacterManager::Instance().GetActiveCharacter().key, "star");
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Star), 30);
    EXPECT_FALSE(The<Button>("Star fish").interactable);
    EXPECT_FALSE(Named("Star fish/Price").IsActive());
}

TEST_F(StoreTest, TheAnswerAboutAdsIsKept) {
    ConsentPanelGUI& consent = The<ConsentPanelGUI>("Consent");
    consent.OnAcceptConsentClick();
    EXPECT_TRUE(GameSettings::ShownConsent);
    EXPECT_TRUE(GameSettings::TargetAds);
    // A second answer replaces the first, while the mark that the panel was shown stays set.
    consent.OnDeclineConsentClick();
    EXPECT_TRUE(GameSettings::ShownConsent);
    EXPECT_FALSE(GameSettings::TargetAds);
}

TEST_F(StoreTest, AFreeItemIsTakenDirectlyWhereThereAreNoVideos) {
    EXPECT_FALSE(Named("Free gems/Watch").IsActive());
    The<AdItem>("Free gems").GetAdItem();
    // The wallet starts with 10 gems, and the item adds its amount of 2.
    EXPECT_EQ(CurrencyManager::Gems(), 12);
    EXPECT_EQ(GameSettings::AdGemCount, 2);
}

TEST_F(StoreTest, AVideoThatIsWatchedToItsEndPaysTheFreeItemInTheNextFrame) {
    withVideos = true;
    StartCanvas("[{use: interface/store/free_item, name: Free gems, currency: Gem, amount: 2, key: TEST_GEM_TIME}]");
    // Fetched after StartCanvas, since OnEngineStarted puts a new RecordedVideo in place.
    auto& video = dynamic_cast<RecordedVideo&>(*Device::Get().rewardedVideo);
    ASSERT_TRUE(Named("Free gems/Watch").IsActive());
    video.finishes = false;
    The<RewardAdAction>("Free gems/Watch").ActionButtonClicked();
    // Two frames give a payment time to arrive, so the unchanged 10 shows that an unfinished video
    // pays nothing.
    RunFrames(2);
    EXPECT_EQ(CurrencyManager::Gems(), 10);
    video.finishes = true;
    The<RewardAdAction>("Free gems/Watch").ActionButtonClicked();
    // Still 10 straight after the click: the reward waits for the next frame, which brings the 12.
    EXPECT_EQ(CurrencyManager::Gems(), 10);
    RunFrames(1);
    EXPECT_EQ(CurrencyManager::Gems(), 12);
}

}  // namespace
}  // namespace kelvarra
