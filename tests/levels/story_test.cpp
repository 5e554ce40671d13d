/*
 * Plays the scripted parts of the story, which are conversations, the opening, the tutorial and
 * the finale, and checks when each takes control from the player and when it gives it back. Most
 * waits are bounded at both ends, so a scene that runs too short fails as well as one that runs
 * too long. Entering again reloads the placed level and lets it read the settings and the active
 * challenge afresh, so those are changed before it.
 */
#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "creatures/life/destructible.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "levels/story/challenge_filters.h"
#include "levels/story/dialog.h"
#include "levels/story/ending.h"
#include "meta/challenges/challenge.h"
#include "player/input_controller.h"
#include "support/placed_test.h"

namespace kelvarra {

namespace {

class StoryTest : public PlacedTest {
protected:
    // The level starts on standby with no interface and an inactive player, so whatever the player
    // has at the end was handed over by the intro itself.
    void PlaceIntro() {
        Place("- use: story/lost_love_intro",
              "Level manager: {LevelManager: {startStandby: true, setInterface: false}},"
              "Spawn point: {PlayerSpawnPoint: {spawnActive: false}}");
    }

    // All four must hold at once: the game is active, the input runs, the camera follows the fish
    // and the controls are on show. One missing step in handing over keeps this false, and as it
    // takes no arguments it can be passed straight to a timed wait.
    static bool PlayerHasControl() {
        return GameManager::GetGameState() == GameState::Active && Fish().inputController->IsRunning() &&
               CameraFollow::Main()->IsFollowing(Fish().Object()) &&
               The<UiElement>("Level Interface/Controls Panel").IsVisible();
    }
};

TEST_F(StoryTest, AConversationSkippedHalfWayGivesControlBackAndIsNotRepeated) {
    Place(R"(
- use: story/conversation
  at: [40, 0]
  children:
    - {use: story/say, name: First, line: dordor.hello}
    - {use: story/say, name: Second, picture: icons/life, player: true}
    - {use: story/say, name: Third, line: dordor.onward}
)");
    // Four seconds take the talk past its first line and into the second, with the controls off.
    // Skipping must then end all of it and not just the line on show.
    Visit({32, 3}, 4);
    EXPECT_FALSE(Fish().inputController->IsEnabled());
    EXPECT_FALSE(Named("First").IsActive());
    EXPECT_TRUE(Named("Second").IsActive());

    The<Button>("Dialog/Skip").Click();
    RunFrames(1);
    EXPECT_TRUE(PlayerHasControl());
    EXPECT_FALSE(Named("Second").IsActive());
    Visit({0, 0});
    // Coming back to the same spot must not start the talk again, not even with the third line
    // that was never reached.
    Visit({32, 3}, 2.5f);
    EXPECT_FALSE(Named("Third").IsActive());
    EXPECT_TRUE(PlayerHasControl());
}

TEST_F(StoryTest, TheOpeningIsWatchedOnceAndCanThenBeSkipped) {
    const auto expectHandedOver = [&] {
        RunFor(1);
        EXPECT_FALSE(Named("Stage").IsActive());
        EXPECT_FALSE(Named("Skip intro").IsActive());
        EXPECT_NEAR(Camera::Main()->fieldOfView, 55 + Fish().sizeLevel, 0.01f);
    };
    PlaceIntro();
    EXPECT_FALSE(Named("Skip intro").IsActive());
    // The first wait has to run out and the second has to succeed, which places the end of the
    // opening between 10 and 13 seconds.
    EXPECT_FALSE(RunUntil(PlayerHasControl, 10));
    ASSERT_TRUE(RunUntil(PlayerHasControl, 3));
    expectHandedOver();

    // The opening offers its skip button once the tutorial counts as shown. The flag is read as
    // the level starts, so it is set before entering again.
    GameSettings::ShownTutorial = true;
    Enter();
    EXPECT_EQ(GameManager::GetGameState(), GameState::Standby);
    The<Button>("Skip intro/Skip").Click();
    ASSERT_TRUE(RunUntil(PlayerHasControl, 0.2f));
    expectHandedOver();
    EXPECT_FALSE(Named("Tutorial").IsActive());
}

TEST_F(StoryTest, TheTutorialMovesOnWhenTheLessonIsLearntOrHasTakenTooLong) {
    PlaceIntro();
    const auto shows = [](const char* prompt) {
        return [=] { return Named("Tutorial").FindChild(prompt)->IsActive(); };
    };
    ASSERT_TRUE(RunUntil(shows("Steer"), 14));
    // The steering prompt stays for as long as the fish does not move. The visit that follows is
    // what teaches the lesson and brings up the next one.
    RunFor(5);
    EXPECT_TRUE(shows("Steer")());
    Visit({30, 0});
    EXPECT_TRUE(RunUntil(shows("Eat"), 2));
    // The fish does nothing more from here on, so the remaining prompts have to move on by their
    // own time limits.
    EXPECT_TRUE(RunUntil(shows("Quests"), 14));
    EXPECT_TRUE(RunUntil(shows("Fight"), 7));
    RunFor(10);
    EXPECT_FALSE(shows("Fight")());
}

TEST_F(StoryTest, FiltersFollowHardModeAndTheChallengeOfTheirOwnLevel) {
    Write("pal", "Character: {key: pal, modelReference: fish/pip}");
    Place(R"(
- {name: Hard, DisplayOnHardMode: }
- {name: Easy, HideOnHardMode: }
- name: Rock
  scale: [-1, 1]
  ObstacleLife: {maxLife: 5}
  HardModeModifier: {_life: ObstacleLife, _hmLife: 20, _setScale: true, _scale: [2, 3]}
- {name: For anyone, DisplayOnChallenge: }
- {name: For pal, DisplayOnChallenge: {character: pal}}
- {name: Not for Pip, HideOnChallenge: {character: characters/pip}}
- {name: Not for pal, HideOnChallenge: {character: pal}}
- {name: Friend, use: story/conversation, at: [300, 0]}
- {name: Later, active: false, DisplayOnChallenge: }
)");
    // Lists the objects whose filter is still in the world. One that was judged unfit is missing,
    // and so is one that has not been activated yet, like Later.
    const auto filtersLeft = [] {
        std::vector<std::string> left;
        for (const Ref<ChallengeFilter>& filter : World::FindAll<ChallengeFilter>()) left.push_back(filter->Name());
        return left;
    };
    const std::vector<std::string> withoutChallenge{"Not for Pip", "Not for pal", "Friend"};
    EXPECT_FALSE(Named("Hard").IsActive());
    EXPECT_EQ(The<Destructible>("Rock").Life(), 5);
    EXPECT_EQ(filtersLeft(), withoutChallenge);

    // The challenge belongs to pip, so the filters for and against pal and pip split: two entries
    // made for other cases go and two stay. Entering again is needed, since filters decide when
    // their object starts.
    Resources::Load<Challenge>("challenges/pip#pip_first").Activate(*Fish().character);
    Enter();
    EXPECT_EQ(filtersLeft(), (std::vector<std::string>{"For anyone", "Not for pal", "Challenge note"}));
    // A filter that wakes late must judge by the challenge still running and not by the state when
    // the level loaded.
    Named("Later").SetActive(true);
    RunFrames(1);
    EXPECT_EQ(filtersLeft(), (std::vector<std::string>{"For anyone", "Not for pal", "Later", "Challenge note"}));

    // Pip's challenge is not one of hard mode, so the last level's verdict must not carry over.
    GameSettings::SetHardMode(true);
    Enter();
    EXPECT_TRUE(Named("Hard").IsActive());
    EXPECT_FALSE(Named("Easy").IsActive());
    EXPECT_EQ(The<Destructible>("Rock").Life(), 20);
    // The modifier scales by 2 and 3 but keeps the mirroring: a rock at -1 across becomes -2, not
    // 2.
    EXPECT_EQ(Named("Rock").LocalScale(), Vec2(-2, 3));
    EXPECT_EQ(filtersLeft(), withoutChallenge);
}

TEST_F(StoryTest, TheFinaleRunsOnceAndGivesItsFish) {
    Write("pal", "Character: {key: pal, modelReference: fish/pip, characterImage: fish/lumi}");
    Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, pal]}");
    // The young carry a filter that does nothing without a challenge. It serves as a mark by which
    // they can be counted.
    Write("young", "{HideOnChallenge: }");
    Place(R"(
- {RigidBody: {}, CreatureAI: {deActivateCreature: false}, each: [{name: Love}, {name: Hungry}]}
- {Canvas: {}, children: [{name: Totals, Label: {}}]}
- name: Finale
  Ending: {love: Love, hungry: Hungry, loveBaby: young, hungryBaby: young, spawnCount: 2, character: pal,
           totalStars: Totals, totalTime: Totals, outroMusic: music/outro}
)");
    EXPECT_FALSE(Named("Love").IsActive());
    LevelProgress run;
    run.levelKey = "Lost Love";
    run.isCompleted = true;
    run.bestTime = 61.5f;
    LocalRepository::Instance().Insert(run);
    // Signed in before the finale starts, because the time is posted at once: the board is read
    // below with no frame in between.
    Device::Get().gameServices->SignIn();
    The<Ending>("Finale").StartEnding();
    // The second call must have no effect. It would otherwise post another time and release
    // another set of young.
    The<Ending>("Finale").StartEnding();
    const auto times = Device::Get().gameServices->TopScores("adventure_leaderboard");
    ASSERT_EQ(times.size(), 1u);
    // The board holds milliseconds: 61.5 seconds become 61500.
    EXPECT_EQ(times[0].score, 61500);
    RunFor(16);
    EXPECT_TRUE(Named("Love").IsActive());
    EXPECT_FALSE(Fish().Object().IsActive());
    EXPECT_TRUE(CharacterManager::Instance().characters.back()->IsClaimed());
    // Two young of each of the two kinds make four. A finale that ran twice would leave more.
    EXPECT_EQ(World::FindAll<HideOnChallenge>().size(), 4u);
}

}  // namespace

}  // namespace kelvarra
