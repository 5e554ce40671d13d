/*
 * Follows challenges from the panel, where cards are activated and claimed, into the level, where
 * a clock and a list of targets decide them. Activating a challenge writes a progress row, and the
 * level's display picks up the running one when its scene starts, so `Activate` comes before
 * `StartLevel`. The panel has to be opened before its cards are used. Kills are raised by hand,
 * which keeps combat out of the results.
 */
#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/wallet/currency_manager.h"
#include "creatures/life/creature_life.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "levels/map/levels_map.h"
#include "meta/achievements/achievement.h"
#include "meta/challenges/challenge.h"
#include "meta/challenges/challenges_gui.h"
#include "meta/challenges/challenges_panel.h"
#include "meta/characters/character_manager.h"
#include "support/game_test.h"

namespace kelvarra {
namespace {

class ChallengesTest : public GameTest {
protected:
    void SetUp() override {
        // `two` to `five` extend `one` and change only the points needed or the time limit. The
        // `fry` objective gives no value and is met by one kill.
        Write("cast", R"(
assets:
  ada: {Character: {key: ada, challenges: [cast#one, cast#two, cast#three]}}
  bo: {Character: {key: bo, challenges: [cast#four, cast#five]}}
  one:
    Challenge:
      level: levels/reef/levels#lost_love
      timeLimit: 30
      objectives: [{ChallengeObjective: {targetKey: sprat, value: 2}}, {ChallengeObjective: {targetKey: fry}}]
  two: {extends: cast#one, Challenge: {passivesRequired: 10}}
  three: {extends: cast#one, Challenge: {passivesRequired: 15}}
  four: {extends: cast#one, Challenge: {timeLimit: 40}}
  five: {extends: cast#one, Challenge: {timeLimit: 50}}
)");
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [cast#ada, cast#bo]}");
        Start();
        CharacterManager::Instance().ClaimCharacter(Fish("ada"), true);
        // Five points keep `two`, which needs 10, and `three`, which needs 15, closed at first.
        Fish("ada").GetCharacterProgress()->passives = 5;
        LocalRepository::Instance().Update(*Fish("ada").GetCharacterProgress());
    }

    static Character& Fish(const std::string& name) { return Resources::Load<Character>("cast#" + name); }
    static Challenge& Hunt(const std::string& name) { return Resources::Load<Challenge>("cast#" + name); }
    static ChallengeCardUI& Card(int number) { return The<ChallengeCardUI>("Card " + std::to_string(number)); }

    void OpenPanel() {
        LoadScene("scenes/home");
        RunFor(1);
        panel = The<ChallengesPanel>("Challenges");
        panel->RefreshChallenges();
    }

    /// Lost Love's manager and the display of a running challenge, alone.
    void StartLevel() {
        // There are three sprats for an objective of two, so one can be killed beyond the target.
        // The butterflyfish is no target at all.
        StartScene(R"(
  - {name: Level manager, LevelManager: {level: levels/reef/levels#lost_love}}
  - name: Interface
    Canvas: {}
    children: [{use: interface/level/meters/quests}, {use: interface/level/meters/challenge}]
  - {use: creatures/sprat, at: [[10, 0], [14, 0], [18, 0]]}
  - {use: creatures/fry, at: [20, 0]}
  - {use: creatures/butterflyfish, at: [24, 0]}
)");
        RunFrames(1);
    }

    // Raises the death of the first living match and then destroys it, or does nothing if none is
    // left. Destroyed creatures are skipped so that calls in a row take different ones.
    static void Kill(const std::string& key) {
        for (const Ref<CreatureLife>& life : World::FindAll<CreatureLife>()) {
            if (life->creatureKey == key && !life->Object().IsDestroyed()) {
                CreatureLife::OnDeath.Raise(*life);
                return life->Object().Destroy();
            }
        }
    }

    Ref<ChallengesPanel> panel;
};

TEST_F(ChallengesTest, CardsOpenOneAfterAnotherAndAClaimPaysOnce) {
    OpenPanel();
    Card(2).OnActivateClicked();
    EXPECT_FALSE(Hunt("two").GetChallengeProgress());
    Card(1).OnActivateClicked();
    // The second activation must find the existing row and not add another.
    Card(1).OnActivateClicked();
    EXPECT_EQ(LocalRepository::Instance().GetAll<ChallengeProgress>().size(), 1u);
    EXPECT_EQ(LevelsMap::challenge, &Hunt("one")) << "the map marks it, to charge its attempts";
    RunFor(1);
    EXPECT_TRUE(Card(1).challengeCard->IsActiveSelf());

    Hunt("one").Complete(Fish("ada"));
    panel->RefreshChallenges();
    const int gems = CurrencyManager::Gems();
    Card(1).OnClaimClicked();
    // The second click must change nothing: the reward, the friend token and the achievement step
    // below are each counted once.
    Card(1).OnClaimClicked();
    EXPECT_EQ(CurrencyManager::Gems(), gems + Card(1).rewardValue);
    EXPECT_EQ(CurrencyManager::FriendTokens(), 1);
    EXPECT_EQ(Resources::Load<Achievement>("achievements/general/challenges#ten").GetAchievementProgress(), 1);

    // The next card opens only with its own points, whatever was claimed before.
    Card(2).OnActivateClicked();
    EXPECT_FALSE(Hunt("two").GetChallengeProgress());
    Fish("ada").GetCharacterProgress()->passives = 10;
    LocalRepository::Instance().Update(*Fish("ada").GetCharacterProgress());
    Card(2).OnActivateClicked();
    EXPECT_TRUE(Hunt("two").GetChallengeProgress());
}

TEST_F(ChallengesTest, AFishWithTwoChallengesHasThemComingSoon) {
    CharacterManager::Instance().ClaimCharacter(Fish("bo"), false);
    CharacterManager::Instance().ActivateCharacter(Fish("bo"));
    OpenPanel();
    // Ada's three challenges bring up the cards, while bo's two show the coming-soon panel in
    // their place.
    EXPECT_TRUE(panel->comingSoonPanel->IsActiveSelf());
    EXPECT_FALSE(panel->cardsContainer->IsActiveSelf());
}

TEST_F(ChallengesTest, TheClockRunsOutThirtySecondsInAndOnlyTargetsCount) {
    Hunt("one").Activate(Fish("ada"));
    StartLevel();
    ASSERT_TRUE(ChallengesGUI::hasChallenge);
    ChallengesGUI& display = The<ChallengesGUI>("Challenge");
    // One frame has already run, so slightly less than 30 seconds is left and the label shows the
    // whole seconds, 29.
    EXPECT_EQ(display.timerLabel->Text(), "29s");
    Kill("butterflyfish");
    Kill("sprat");
    Kill("sprat");
    // The second sprat met the objective and took it off the display. This third one must not
    // bring it back or upset the count.
    Kill("sprat");
    EXPECT_FALSE(display.objectives.contains("sprat"));
    // One frame and 29.5 seconds stay just under the limit of 30, and the next second passes it.
    // No fry was killed, so the challenge is lost but stays active.
    RunFor(29.5f);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Active);
    RunFor(1);
    EXPECT_EQ(GameManager::GetGameState(), GameState::GameOver);
    EXPECT_FALSE(Hunt("one").IsCompleted());
    EXPECT_TRUE(Hunt("one").GetChallengeProgress()->isActive);
}

TEST_F(ChallengesTest, TheLastTargetCompletesTheChallenge) {
    Hunt("one").Activate(Fish("ada"));
    StartLevel();
    Kill("sprat");
    Kill("sprat");
    Kill("fry");
    EXPECT_TRUE(ChallengesGUI::isCompleted);
    EXPECT_TRUE(Hunt("one").IsCompleted());
    // Forty seconds go well past the limit of 30, so this fails if the clock still runs after the
    // win.
    RunFor(40);
    EXPECT_NE(GameManager::GetGameState(), GameState::GameOver);
}

TEST_F(ChallengesTest, AChallengeUnderwayTakesThePlaceOfTheStarQuests) {
    // Looks the object up at each call, because `StartLevel` builds a new scene every time.
    const auto starsShown = [] { return Named("Star quests").IsActive(); };
    StartLevel();
    EXPECT_TRUE(starsShown());

    Hunt("one").Activate(Fish("ada"));
    StartLevel();
    EXPECT_FALSE(starsShown());
    EXPECT_FALSE(Named("Daily quests").IsActive());

    Hunt("one").Complete(Fish("ada"));
    StartLevel();
    EXPECT_TRUE(starsShown()) << "a challenge already won is only shown as done";
}

}  // namespace
}  // namespace kelvarra
