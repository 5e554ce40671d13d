/*
 * Checks the meters, clock, quest stars, pause list and boss banner by raising the game's own
 * events and reading what the interface shows. StartHud builds the scene, with extra objects or
 * level settings given as text, and RunFor lets timed changes happen. Settings that must hold
 * while the level loads go into beforeLoading or withFriend before that call. Many waits run a
 * little past a whole second, so that a check does not fall on the tick itself.
 */
#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_element.h"
#include "levels/bosses/boss_gate.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"
#include "support/hud_test.h"
#include "ui/hud/boss_intro.h"
#include "ui/hud/meters/frenzy_gui.h"
#include "ui/hud/meters/hunger_gui.h"

namespace kelvarra {

namespace {

class MetersTest : public HudTest {
protected:
    static FrenzyGUI& Frenzy() { return The<FrenzyGUI>("Frenzy"); }
    /// What the meters hear of a kill, without the growth that would move their limits.
    static void Kill(int points) { Player::OnAddedScore.Raise(points); }

    // Ends in Active whatever the state was before, so call it during normal play. Time run in
    // between must leave the meters as they were.
    void PauseFor(float seconds) {
        GameManager::SetState(GameState::Paused);
        RunFor(seconds);
        GameManager::SetState(GameState::Active);
    }
};

TEST_F(MetersTest, TheFrenzyMeterFillsFromKillsAndDrainsFasterInHardMode) {
    withFriend = true;
    for (const auto [hard, drain] : {std::pair{false, 1.f}, {true, 5.f}}) {
        beforeLoading = [hard] { GameSettings::SetHardMode(hard); };
        StartHud();
        // Growth moves the limit, so both fish get fixed sizes before it is read: 81 in normal
        // mode, 85 in hard mode.
        Player::GetMainPlayer()->sizeLevel = 3;
        Player::GetFriendPlayer()->sizeLevel = 2;
        EXPECT_EQ(Frenzy().Limit(), 80 + drain);
        // The kills sum to 131 but the meter has to read 71 in both modes. That is below either
        // limit, which is why no frenzy starts.
        for (const int points : {50, 51, 30}) Kill(points);
        EXPECT_EQ(Frenzy().Points(), 71);
        // Two drains fit into 2.1 seconds: 71 falls to 69 in normal mode and to 61 in hard mode.
        RunFor(2.1f);
        EXPECT_EQ(Frenzy().Points(), 71 - 2 * drain);
        EXPECT_FALSE(Fish().hasFrenzy);
        // A closing boss gate sets the meter to 2 from 69 as well as from 61, so the result does
        // not depend on what was collected.
        BossGate::OnBossGateClosed.Raise();
        EXPECT_EQ(Frenzy().Points(), 2);
    }
}

TEST_F(MetersTest, AFrenzyPassesToTheFriendWaitsOutAPauseAndEnds) {
    withFriend = true;
    StartHud();
    Kill(62);
    ASSERT_TRUE(Fish().hasFrenzy);
    Player::SwitchCharacter(Player::kFriendIndex);
    EXPECT_TRUE(Named("frenzy_aura").IsWithin(Fish().Object()));
    PauseFor(30);
    // Thirty paused seconds take nothing. Once play resumes, the 35 points are gone within 7
    // seconds.
    EXPECT_EQ(Frenzy().Points(), 35);
    EXPECT_TRUE(SoundManager::Instance().isPlayingActionMusic);

    // The waits below are measured from the moment the meter reaches 0, so the test cannot go on
    // without it.
    ASSERT_TRUE(RunUntil([] { return Frenzy().Points() == 0; }, 7));
    RunFor(0.4f);
    EXPECT_TRUE(Fish().hasFrenzy) << "the fish is safe for half a second more";
    RunFor(2);
    // Both fish are checked, since the frenzy began on one and moved to the other: a flag left on
    // the first would keep it invincible.
    for (const auto& [index, fish] : Player::playerCharacters) {
        EXPECT_FALSE(fish->hasFrenzy || fish->playerLife->invincible);
    }
    EXPECT_FALSE(Fish().Object().FindChild("frenzy_aura"));
    EXPECT_FALSE(SoundManager::Instance().isPlayingActionMusic);
}

TEST_F(MetersTest, HungerStarvesTheFishOnEndlessLevelsOnly) {
    StartHud();
    RunFor(30);
    EXPECT_EQ(Player::GetCurrentLife(), Player::GetMaxLife());

    StartHud("", "isInfinityLevel: true");
    auto& meter = The<HungerGUI>("Hunger");
    Kill(3);
    PauseFor(5);
    Fish().StartFrenzy();
    RunFor(2.1f);
    Fish().StopFrenzy();
    // Neither the 5 paused seconds nor the 2.1 seconds of frenzy made the fish hungrier.
    EXPECT_EQ(meter.Hunger(), 25);

    // From 1, the last point is used up and starving costs a fifth of the full life within 2.1
    // seconds. The 3 read after the next kill shows that hunger had stopped at 0 and not gone
    // below.
    meter.SetHunger(1);
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(Player::GetCurrentLife(), 0.8f * Player::GetMaxLife());
    Kill(3);
    EXPECT_EQ(meter.Hunger(), 3);
}

TEST_F(MetersTest, TheLifeBarFollowsHitsAndAResurrectionButTheMedalStaysLost) {
    StartHud();
    const float full = Player::GetMaxLife();
    Fish().playerLife->TakeDamage(Hazard(full / 4), true);
    EXPECT_FLOAT_EQ(The<Image>("Life/Blood").fill, 0.75f);
    // A hit of twice the full life must still read "0", not a negative number.
    Fish().playerLife->TakeDamage(Hazard(full * 2), true);
    EXPECT_EQ(TextOf("Life/Number"), "0");
    Fish().playerLife->Ressurect();
    EXPECT_EQ(The<Image>("Life/Blood").fill, 1);
    EXPECT_FALSE(Named("Unhurt").IsActive());
}

TEST_F(MetersTest, TheClockShowsOnceTheTimerRunsAndCountsThroughHiddenPanels) {
    StartHud();
    EXPECT_FALSE(Named("Clock").IsActive());
    LevelManager::Instance->StartTime();
    // The timer goes on in Standby. Stopping at 51.5 seconds keeps the reading half a second away
    // from a change, and one digit is padded to "08".
    GameManager::SetState(GameState::Standby);
    RunFor(51.5f);
    EXPECT_TRUE(Named("Clock").IsActive());
    EXPECT_EQ(TextOf("Clock/Amount"), "08");
}

TEST_F(MetersTest, AStarCountsTowardsTheTargetThatCompletesItsQuest) {
    beforeLoading = [] { GameSettings::SetHardMode(true); };
    // Although hard mode is on, the star counts down from untilComplete, 4, and not from the 9 of
    // untilCompleteHM; progress of 3 leaves 1.
    StartHud("- {name: Hunt, Quest: {questNumber: 2, questName: OK, untilComplete: 4, untilCompleteHM: 9}}");
    auto& quest = The<Quest>("Hunt");
    EXPECT_EQ(TextOf("Needed 2"), "4");
    quest.SetProgress(3);
    EXPECT_EQ(TextOf("Needed 2"), "1");

    quest.CompleteQuest();
    // Progress beyond the target, 5 of 4, must not put a number back on a star that is already
    // done.
    quest.SetProgress(5);
    RunFor(1);
    EXPECT_EQ(TextOf("Needed 2"), "");
    EXPECT_TRUE(The<UiElement>("Quest banner/Quest news").IsVisible());
    EXPECT_EQ(TextOf("Quest banner/Quest news/Task"), "OK");
    RunFor(2);
    EXPECT_FALSE(Named("Quest banner/Quest news").IsActive());
    GameManager::SetState(GameState::Paused);
    EXPECT_EQ(TextOf("Pause Panel/Quest 2/Status"), "Completed!");
    EXPECT_FALSE(Named("Pause Panel/Quest 1").IsActive());
}

TEST_F(MetersTest, ThePauseListShowsATallyOnlyForAQuestThatCounts) {
    StartHud(R"(
- {name: Hold, Quest: {questNumber: 1, questName: OK}}
- {name: Hunt, QuestEliminate: {questNumber: 2, questName: OK, untilComplete: 6}})");
    GameManager::SetState(GameState::Paused);
    // No time runs between the state change and these checks, so pausing itself has to fill the
    // list. A plain Quest has no count to show.
    EXPECT_EQ(TextOf("Pause Panel/Quest 1/Status"), "");
    EXPECT_EQ(TextOf("Pause Panel/Quest 2/Status"), "0 / 6");
    GameManager::SetState(GameState::Active);
    The<Quest>("Hold").CompleteQuest();
    GameManager::SetState(GameState::Paused);
    EXPECT_EQ(TextOf("Pause Panel/Quest 1/Status"), "Completed!");
}

TEST_F(MetersTest, TheBossBannerSurvivesAPauseLeavesWithTheBossAndServesTheNext) {
    StartHud("- use: interface/boss_banner");
    auto& banner = The<BossIntro>("Boss Banner");
    banner.Show();
    RunFor(1);
    GameManager::SetState(GameState::Paused);
    EXPECT_FALSE(banner.Get<UiElement>().IsVisible());
    GameManager::SetState(GameState::Active);
    RunFor(5);
    EXPECT_EQ(Named("Boss life").LocalScale().x, 1);

    // Life below zero must empty the bar to exactly 0. The panel is still up after 3 seconds and
    // gone after 4.
    banner.UpdateLife(-10, 100);
    RunFor(3);
    EXPECT_EQ(banner.effectFillingImg->fill, 0);
    EXPECT_EQ(banner.panel->LocalScale().x, 1);
    RunFor(1);
    EXPECT_EQ(banner.panel->LocalScale().x, 0);

    // This starts the exit of a beaten boss, and the next one is shown before it has finished. Six
    // seconds outlast that exit, so a leftover one would have closed the panel by the time of the
    // check.
    banner.UpdateLife(0, 100);
    banner.SetBoss("OK", {}, banner.roundIconSprite, {}, {}, {});
    banner.Show();
    RunFor(6);
    EXPECT_EQ(banner.panel->LocalScale().x, 1) << "the last boss's exit must not take this one's banner";
    EXPECT_EQ(banner.lifebarFillingImg->fill, 1);
}

}  // namespace

}  // namespace kelvarra
