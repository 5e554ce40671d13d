/*
 * Plays a small level to its end and checks the result screen, the payout and what is stored
 * afterwards. Prepare writes the level's files and starts the engine, Play loads the level and
 * reaches a known score, and the test then ends the run by a goal, a death or a direct call.
 * AwaitButtons marks the end of the count, after which balances and experience can be compared
 * with kTotal. Later tests cover the flying currency icons and check that news popups do not hide
 * other parts of the screen.
 */
#include "core/flow/game_manager.h"
#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "core/wallet/currency_manager.h"
#include "creatures/life/player_life.h"
#include "engine/data/resources.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_element.h"
#include "levels/effects/currency_effect.h"
#include "levels/effects/effect_manager.h"
#include "levels/goals/goal.h"
#include "levels/level_manager.h"
#include "levels/quests/quest.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/card/character_card_gui.h"
#include "meta/characters/character_manager.h"
#include "player/player.h"
#include "support/game_test.h"
#include "ui/results/highscore_gui.h"

namespace kelvarra {
namespace {

/// A level with two of its three quests done, a score of 1230 and all of its 60 seconds left.
class ResultsTest : public GameTest {
protected:
    // Two quests at 75 make 150, then come 1230 for the score and 1 for each second left: 1440.
    static constexpr int kTotal = 2 * 75 + 1230 + 60;

    // The engine is not started here. Prepare starts it once the level files exist too, because
    // their content differs from test to test.
    void SetUp() override {
        Write("mate", "extends: characters/pip\nCharacter: {key: mate, modelReference: mate_fish, challenges: []}");
        Write("mate_fish", "extends: fish/pip\nPlayer: {character: mate}");
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, mate]}");
        Write("Singletons/AchievementManager", "AchievementManager: {level: feats}");
    }

    void OnEngineStarted() override {
        GameTest::OnEngineStarted();
        Device::Get().rewardedVideo = std::make_unique<RecordedVideo>();
    }

    // The manager text is pasted into the LevelManager's fields and the feat text into the normal
    // achievement's. The achievement's key changes with each call, feat1 and then feat2, so that
    // one completed earlier in the same test does not count as done for the next.
    void Prepare(const std::string& manager = "", const std::string& feat = "type: General") {
        const std::string key = "key: feat" + std::to_string(++runs_);
        Write("feats/normal", "Achievement: {achievementName: OK, " + key + ", " + feat + "}");
        Write("feats/hard", "Achievement: {achievementName: OK, key: hard}");
        Write("stage", "Level: {levelKey: OK, achievement: feats/normal, achievementHM: feats/hard}");
        Write("run", R"(
extends: levels/adventure
level: stage
with: {Level manager: {LevelManager: {)" +
                         manager + R"(}}}
objects:
  - {name: First, Quest: {questNumber: 1}}
  - {name: Second, Quest: {questNumber: 2}}
  - {name: Third, Quest: {questNumber: 3}}
)");
        Start();
        CharacterManager::Instance().ClaimCharacter(Pip(), true);
        GameSettings::ShownTutorial = true;
        // An empty purse lets the tests compare the balance with the payout directly.
        CurrencyManager::SetCurrency(0, CurrencyType::Adapt);
    }

    void Play() {
        LoadScene("run");
        RunFor(0.8f);
        // The second quest stays open, so stars must be counted by quests done, which gives 2, and
        // not by the highest quest number.
        The<Quest>("First").CompleteQuest();
        The<Quest>("Third").CompleteQuest();
        // Set outright rather than earned, which keeps the total exact.
        Player::score = 1230;
    }

    // Waits for Continue to become usable. A failed ASSERT leaves this helper alone, so the
    // calling test still runs its remaining checks.
    void AwaitButtons() {
        const Button& onward = The<Button>("Highscore Panel/Continue");
        ASSERT_TRUE(RunUntil([&] { return onward.interactable; }, 20));
    }

    /// Once the first notice shows, it covers none of those in sight.
    void ExpectNewsClearOf(std::initializer_list<const char*> sights) {
        // The popup is looked up again on every pass and may exist before it is visible, so the
        // wait asks for both. The boxes are compared only after that.
        Ref<Popup> notice;
        ASSERT_TRUE(RunUntil(
            [&] {
                const auto shown = World::FindAll<Popup>();
                if (!shown.empty()) notice = shown.front();
                return notice && notice->Get<UiElement>().IsVisible();
            },
            5));
        const Bounds news = notice->Get<Widget>().CanvasBox();
        for (const char* sight : sights) {
            EXPECT_FALSE(news.Overlaps(The<Widget>(sight).CanvasBox())) << "covers " << sight;
        }
    }

    static Character& Pip() { return Resources::Load<Character>("characters/pip"); }
    // Takes off 55 so that the rest can be compared with the payout. The character needs stored
    // progress, so claim it first.
    static float Gained(const Character& fish) { return fish.GetCharacterProgress()->experience - 55; }
    static std::string Tally() { return The<Label>("Tally/Total").Text(); }
    // The mark counts only at full opacity; one that is still fading in is not yet a record.
    static bool IsRecord(const std::string& row) { return The<Image>(row + "/Record").color.a == 1; }

private:
    int runs_ = 0;
};

TEST_F(ResultsTest, TheTotalIsCountedUpAndPaidOnceAndSoIsTheBonus) {
    Prepare();
    Play();
    Goal::OnGoalCompleted.Raise();
    // The second report of the same goal must not pay again.
    Goal::OnGoalCompleted.Raise();
    // The tally has to pass through these values in order: 150 for the quests, 160 and 190 on the
    // way through the score, 1380 with all 1230 of it, and 1440 with the time.
    for (const char* stage : {"150", "160", "190", "1380", "1440"}) {
        EXPECT_TRUE(RunUntil([&] { return Tally() == stage; }, 4)) << stage;
    }
    AwaitButtons();
    EXPECT_EQ(CurrencyManager::AdaptPoints(), kTotal);
    EXPECT_EQ(Gained(Pip()), kTotal);
    EXPECT_EQ(Resources::Load<Level>("stage").GetProgress()->stars, 2);
    EXPECT_TRUE(IsRecord("Tally") && IsRecord("Details/Time"));

    Tap("Tally/Bonus");
    RunFrames(2);
    // Asking for the bonus again right after the tap must not add a third share: the total stops
    // at 2 x 1440 = 2880.
    HighscoreGUI::instance->GetBonus();
    RunFor(5);
    EXPECT_EQ(Tally(), "2880");
    EXPECT_EQ(CurrencyManager::AdaptPoints(), 2 * kTotal);
    EXPECT_EQ(Gained(Pip()), 2 * kTotal);

    Play();
    // One more second passes before the goal, so this run beats neither the total nor the time of
    // the first.
    RunFor(1);
    Goal::OnGoalCompleted.Raise();
    AwaitButtons();
    EXPECT_FALSE(IsRecord("Tally") || IsRecord("Details/Time"));
}

TEST_F(ResultsTest, AFriendSharesTheExperienceOfAWonRunAndOfALostOne) {
    Prepare();
    Character& mate = Resources::Load<Character>("mate");
    CharacterManager::Instance().ClaimCharacter(mate, false);
    FriendProgress friendship = Pip().ClaimFriend(mate);
    Pip().ActivateFriend(friendship, mate);

    Play();
    Goal::OnGoalCompleted.Raise();
    AwaitButtons();
    EXPECT_TRUE(The<CharacterCardGUI>("Friend card").isScreenActive);
    // With an active friend each fish gets half: 720 of 1440.
    EXPECT_EQ(Gained(mate), kTotal / 2);

    Play();
    // A lost run counts the score alone, without quests or time: 31 gives 15.5 to each fish, on
    // top of the earlier 720.
    Player::score = 31;
    GameManager::SetState(GameState::GameOver);
    RunFor(5);
    EXPECT_TRUE(The<CharacterCardGUI>("Friend card").isScreenActive);
    EXPECT_EQ(Gained(mate), kTotal / 2.f + 15.5f);
    EXPECT_EQ(Gained(Pip()), Gained(mate));
}

TEST_F(ResultsTest, AChallengeIsPaidWithoutCompletingTheLevel) {
    Prepare("", "type: Damaged");
    Play();
    // The result screen is opened directly, with no goal reported. The payout is the usual 1440,
    // yet neither the level nor the achievement is recorded, though a Damaged feat is won when the
    // same run ends at the goal.
    HighscoreGUI::instance->InitHighscore(true);
    AwaitButtons();
    EXPECT_EQ(CurrencyManager::AdaptPoints(), kTotal);
    EXPECT_FALSE(Resources::Load<Level>("stage").GetProgress());
    EXPECT_FALSE(Resources::Load<Achievement>("feats/normal").IsCompleted());
}

TEST_F(ResultsTest, ADeathEndsAnEndlessRunOnTheResultScreen) {
    // With resurrection off, the death ends the run at once. On an endless level that means
    // LevelCompleted, not GameOver, and no stars despite two finished quests.
    Prepare("isInfinityLevel: true, canResurrect: false");
    Play();
    Player::currentPlayer->shellsFound = 17;
    Player::currentPlayer->playerLife->Destroyed(nullptr);
    EXPECT_EQ(GameManager::GetGameState(), GameState::LevelCompleted);
    AwaitButtons();
    EXPECT_EQ(The<Label>("Highscore Panel/Found").Text(), "17");
    EXPECT_EQ(Resources::Load<Level>("stage").GetProgress()->stars, 0);
}

TEST_F(ResultsTest, ADeathJustAfterTheGoalLeavesTheRunWon) {
    Prepare();
    Play();
    Goal::OnGoalCompleted.Raise();
    // The goal came first, so the death must not turn the state into GameOver.
    Player::currentPlayer->playerLife->Destroyed(nullptr);
    EXPECT_EQ(GameManager::GetGameState(), GameState::LevelCompleted);
}

TEST_F(ResultsTest, TheLevelsAchievementIsTestedByItsType) {
    // The Adapts pair marks the exact limit: a total of 1440 meets 1440 and misses 1441. Time asks
    // for 99 when no more than 60 seconds are left.
    const std::pair<const char*, bool> feats[] = {{"type: Time, untilComplete: 99", false},
                                                  {"type: Adapts, untilComplete: 1440", true},
                                                  {"type: Adapts, untilComplete: 1441", false},
                                                  {"type: Size, untilComplete: 9", false},
                                                  {"type: Find", false},
                                                  {"type: Damaged", true}};
    for (const auto& [feat, won] : feats) {
        // Resources and level are rebuilt for each feat, so the engine has to stop before Prepare
        // writes the new files.
        Stop();
        Prepare("", feat);
        Play();
        Goal::OnGoalCompleted.Raise();
        RunFor(2.5f);
        EXPECT_EQ(Resources::Load<Achievement>("feats/normal").IsCompleted(), won) << feat;
        EXPECT_EQ(The<Image>("Achievement/Medal").color == Color::White(), won) << feat;
    }
}

TEST_F(ResultsTest, ATutorialThatCannotBeAffordedGivesTheCardBack) {
    Prepare();
    // Prepare marks the tutorial as shown, so the flag is cleared after it and before the level
    // loads.
    GameSettings::ShownTutorial = false;
    Play();
    EXPECT_FALSE(The<Button>("Player card").interactable);
    GameManager::SetState(GameState::GameOver);
    RunFor(8);
    EXPECT_FALSE(GameSettings::HasShownTutorial());
    EXPECT_TRUE(The<Button>("Player card").interactable);
    Tap("Gameover Panel/Retry");
}

TEST_F(ResultsTest, AGrantFliesToItsCounterInAtMostFiftyIcons) {
    Prepare();
    Play();
    UiElement::Show("Stats", "Main Menu");
    const auto flying = [] {
        const auto icons = EffectManager::Instance().Object().FindAllInChildren<CurrencyEffect>();
        // Icons that have landed can remain as inactive children, so only active ones count as
        // flying.
        return std::ranges::count_if(icons, [](const auto& icon) { return icon->Object().IsActive(); });
    };
    // Small grants send one icon per gem and large ones stop at 50. The counter must still end on
    // the full balance, so icons do not stand for a fixed amount.
    for (const auto& [gems, icons] : {std::pair{0, 0}, {3, 3}, {10000, 50}}) {
        CurrencyManager::AddCurrency(gems, &Named("Characters"), CurrencyType::Gem, "test");
        EXPECT_EQ(flying(), icons);
        RunFor(1.1f);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(The<Label>("Stats/Gems/Amount").Text(), std::to_string(CurrencyManager::Gems()));
    }
}

TEST_F(ResultsTest, TheNewsOfAnAchievementLeavesTheTitleAndTheCountersInSight) {
    // The shapes run from 4:3 through 16:9 to a wide 7:3, the last in two sizes, because the
    // layout may fit one and overlap in another.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720), Vec2(2520, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Stop();
        // This run wins a Damaged feat, so there is an achievement to announce.
        Prepare("", "type: Damaged");
        Screen::SetSize(size);
        Play();
        Goal::OnGoalCompleted.Raise();
        ExpectNewsClearOf({"Highscore Panel/Ribbon", "Stats/Coins", "Stats/Gems", "Characters"});
    }
}

TEST_F(ResultsTest, TheNewsOfAnAchievementDuringPlayLeavesTheQuestStarsAndTheMetersInSight) {
    Prepare();
    LoadScene("run");
    RunFor(0.8f);
    // Queued by hand, since no achievement is won while the level is still being played.
    Popup::Enqueue("AchievementNotification", {"OK", "Done"});
    ExpectNewsClearOf({"Star quests/Stars", "Score", "Pause", "Interface Panel/Fish"});
}

}  // namespace
}  // namespace kelvarra
