/*
 * Checks the parts of the interface that show a player's totals and settings: star count,
 * balances, reward tabs, a switch and the time played. RecordsTest builds these on a bare canvas,
 * while RecordsPageTest opens the settings page of the real home scene to tap it. The shaking
 * effects are followed through isPlayingEffect, with waits long enough for one shake to end.
 */
#include "core/wallet/currency_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_element.h"
#include "meta/characters/character.h"
#include "support/game_test.h"
#include "ui/settings/records_gui.h"
#include "ui/settings/setting_gui.h"

namespace kelvarra {
namespace {

class RecordsTest : public GameTest {
protected:
    void SetUp() override {
        StartCanvas(R"(
- {name: Stars, StarfishGUI: {starfishText: ./Value}, children: [{name: Value, Label: {}}]}
- {name: Totals, StatsGUI: {score: ./Score, evolves: ./Energy}, children: [{name: Score, Label: {}}, {name: Energy, Label: {}}]}
- name: Rewards
  RewardPanel: {achievementPanel: ./Achievements, dailyPanel: ./Daily, achievementHeaderImage: ./A, dailyHeaderImage: ./D,
                activeColor: ffffff, inactiveColor: 000000}
  children: [{name: Achievements}, {name: Daily}, {name: A, Image: {}}, {name: D, Image: {}}]
- {use: interface/home/setting_row, name: Music, key: SETTING_MUSIC, handler: ToggleMusic, isOn: false}
)");
    }
};

TEST_F(RecordsTest, TheStarCountShakesOnceForStarsThatAreShort) {
    auto& stars = The<StarfishGUI>("Stars");
    CurrencyManager::ValidateStars(5, true);
    EXPECT_TRUE(stars.isPlayingEffect);
    // A check on gems must not affect the star counter: this one falls within the shake and must
    // not prolong it, and the next comes after it and must not start another.
    CurrencyManager::ValidateGems(500, true);
    RunFor(0.6f);
    EXPECT_FALSE(stars.isPlayingEffect);
    CurrencyManager::ValidateGems(500, true);
    EXPECT_FALSE(stars.isPlayingEffect);
}

// A label left out is skipped; those given are written again when a passive point changes the balances.
TEST_F(RecordsTest, TheTotalsFollowTheBalancesAsPassivePointsChange) {
    const auto text = [](std::string_view name) { return The<Label>(name).Text(); };
    // The label is filled at the start, before any event. Later the balances are set first and the
    // event raised after, since the event is what makes the labels read them again.
    EXPECT_EQ(text("Totals/Score"), std::to_string(CurrencyManager::AdaptPoints()));
    CurrencyManager::SetCurrency(1234, CurrencyType::Adapt);
    CurrencyManager::SetCurrency(3, CurrencyType::Energy);
    Character::OnPassiveStatUpdated.Raise();
    EXPECT_EQ(text("Totals/Score"), "1234");
    EXPECT_EQ(text("Totals/Energy"), "3");
}

TEST_F(RecordsTest, TheRewardPanelShowsOneTabAtATime) {
    auto& panel = The<RewardPanel>("Rewards");
    // Both headers are clicked in turn, so each has to open its own tab and also close the other,
    // whichever was open at the start.
    panel.DailyHeaderClicked();
    EXPECT_FALSE(Named("Rewards/Achievements").IsActive());
    EXPECT_TRUE(Named("Rewards/Daily").IsActive());
    panel.AchievementHeaderClicked();
    EXPECT_TRUE(Named("Rewards/Achievements").IsActive());
    EXPECT_FALSE(Named("Rewards/Daily").IsActive());
}

TEST_F(RecordsTest, ASwitchWithoutAStoredSettingKeepsItsAuthoredState) {
    // The row is authored with isOn false. Reading a missing setting as on would turn the switch
    // on here.
    EXPECT_FALSE(The<Toggle>("Music/Toggle").IsOn());
}

/// The settings page of the home scene, opened.
class RecordsPageTest : public GameTest {
protected:
    // The scene gets a second to settle before the page is asked for, then half a second for the
    // page to open, so that taps land on it.
    void SetUp() override {
        Start();
        LoadScene("scenes/home");
        RunFor(1);
        UiElement::Show("Settings", "Main Menu");
        RunFor(0.5f);
    }
};

TEST_F(RecordsPageTest, TheTimePlayedShakesOnceWhenTapped) {
    auto& time = The<TimeSpentGUI>("Settings/Time");
    Tap("Settings/Time");
    EXPECT_TRUE(time.isPlayingEffect);
    RunFor(0.3f);
    // The second tap comes 0.3 seconds into the first shake. By 0.6 seconds the effect must be
    // over, so it neither sticks nor runs on.
    Tap("Settings/Time");
    RunFor(0.3f);
    EXPECT_FALSE(time.isPlayingEffect);
}

}  // namespace
}  // namespace kelvarra
