/*
 * Runs an adventure level from loading to its results, and checks the interface, records,
 * experience, timer, quests, pick-ups and walls. SetUp writes the shared assets; StartLevel writes
 * the level, starts the game, claims a character and loads the scene through Retry. Tests then
 * move the fish, deal damage or call LevelManager directly, and read back quest texts, walls and
 * saved progress. Saved progress and static state such as LevelManager::DeathCount outlive a
 * Retry, while the objects of the scene are loaded afresh.
 */
#include "core/levels/level.h"

#include "core/flow/game_manager.h"
#include "core/saves/local_repository.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/creature_life.h"
#include "engine/data/resources.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_element.h"
#include "levels/goals/goal.h"
#include "levels/level_manager.h"
#include "levels/quests/quest_collect.h"
#include "levels/walls/quest_wall.h"
#include "meta/characters/character_manager.h"
#include "player/player.h"
#include "player/player_spawn_point.h"
#include "support/game_test.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {
namespace {

class LevelTest : public GameTest {
protected:
    void SetUp() override {
        Write("Singletons/GameSettings", "GameSettings: {playerGUIRef: hud}");
        Write("hud", "{name: Controls Panel, Canvas: {}, UiElement: {category: Player GUI, hidden: true}}");
        // A template: $type is filled in where the pick-up is used, Fragment unless the scene says
        // otherwise. A valueRange of 4 makes a shell pick-up pay exactly 4.
        Write("pickup", R"(
params: {type: Fragment}
layer: PlayerInteractionOnly
CircleCollider: {radius: 3, trigger: true}
Collectable: {type: $type, valueRange: 4}
)");
        Write("target", "{layer: Creature, RigidBody: {}, ObstacleLife: {maxLife: 1}}");
        Write("pal", "Character: {key: pal, modelReference: fish/pal, life: 10}");
        Write("fish/pal", "{extends: fish/pip, character: pal}");
        Write("Singletons/CharacterManager", "CharacterManager: {characters: [characters/pip, pal]}");
    }

    /// Starts an adventure level with more `objects` and with `settings` for its manager.
    void StartLevel(const std::string& objects = "", const std::string& settings = "") {
        // Ends a running game first, so that the new level text is written before anything loads
        // it.
        Stop();
        // `settings` lands inside the braces of LevelManager and must be written as `key: value`
        // pairs. The Filler item keeps the list of objects valid when `objects` is empty.
        Write("level",
              "extends: levels/adventure\nlevel: {Level: {levelKey: Lost Love}}\n"
              "with: {Level manager: {LevelManager: {" +
                  settings + "}}}\nobjects:\n- name: Filler\n" + objects);
        Start();
        // Needs the running game for its CharacterManager, and comes before Retry so that the
        // level is loaded with the character already claimed.
        CharacterManager::Instance().ClaimCharacter(Pip(), true);
        Retry();
    }

    void Retry() {
        // The panel covers the screen before the load, as the tests of uncovering need something
        // to be taken away.
        LoadingPanel::Instance().Show();
        LoadScene("level");
        RunFrames(2);
    }

    void SwimTo(Vec2 place) {
        // The fish is put down at the place, not moved through the water, so triggers on the way
        // are not touched. The short run afterwards lets the triggers at the place respond.
        Fish().Object().SetPosition(place);
        RunFor(0.1f);
    }

    // Looks up the current instance on each call; do not keep the reference across a Retry, which
    // loads the scene again.
    static LevelManager& Manager() { return *LevelManager::Instance; }
    static Player& Fish() { return *Player::currentPlayer; }
    static Character& Pip() { return Resources::Load<Character>("characters/pip"); }
};

TEST_F(LevelTest, TheLevelIsUncoveredWithOneInterfaceHoweverOftenTheFishSpawns) {
    StartLevel();
    // Activates the spawn point once more; a second interface would make the number of visible
    // elements 2.
    The<PlayerSpawnPoint>("Spawn point").ActivatePlayer();
    RunFor(1);
    ASSERT_EQ(UiElement::Visible().size(), 1);
    EXPECT_EQ(UiElement::Visible()[0]->ElementName(), "Controls Panel");
    EXPECT_TRUE(CameraFollow::Main()->IsFollowing(Fish().Object()));
    EXPECT_EQ(CameraFollow::Main()->leftLimit, -60);
}

TEST_F(LevelTest, PausingAtOnceDoesNotLeaveTheLevelCovered) {
    StartLevel();
    GameManager::SetState(GameState::Paused);
    RunFor(1);
    EXPECT_THAT(UiElement::Visible(), testing::IsEmpty());
}

TEST_F(LevelTest, EachDifficultyKeepsItsOwnBestResults) {
    StartLevel(
        "- {name: Rock, use: scenery/reef/terrain, Terrain: {form: Ground, points: [[0, -30], [50, -32], [90, -30]]}}");
    Manager().CompleteLevel(300, 40, 1, 5);
    LevelManager::DeathCount = 2;
    Retry();
    EXPECT_EQ(Manager().recordScore, 300);
    EXPECT_EQ(LevelManager::DeathCount, 2);
    Manager().CompleteLevel(200, 30, 3, 2);
    const LevelProgress best = *Manager().level->GetProgress();
    // Each record is kept on its own: score 300 and size 5 come from the first run, time 30 and 3
    // stars from the second. For the time, lower is better.
    EXPECT_EQ(std::tie(best.bestScore, best.bestTime, best.stars, best.size), std::tuple(300, 30, 3, 5));
    // Experience adds up over the runs instead of keeping the best: 300 + 200 = 500 on top of the
    // 55.
    EXPECT_EQ(Pip().GetCharacterProgress()->experience, 55 + 500);

    // Set before Retry, because the level takes its record, terrain tint and music pitch for the
    // difficulty when it loads.
    GameSettings::SetHardMode(true);
    Retry();
    EXPECT_TRUE(Manager().isNewProgress);
    EXPECT_FLOAT_EQ(The<Terrain>("Rock").Tint().At(0).r, 0.65f);
    EXPECT_EQ(SoundManager::Instance().musicSource->pitch, GameSettings::HMPitch);
    Manager().CompleteLevel(100, 50, 1, 1);
    // The bonus passes the new total, not an addition: the best score becomes 200, not 100 + 200.
    // The normal record stays in its own row, so two rows are stored.
    Manager().BonusUpdate(200);
    EXPECT_EQ(Manager().level->GetProgress()->bestScore, 200);
    EXPECT_EQ(LocalRepository::Instance().GetAll<LevelProgress>().size(), 2);
    EXPECT_THAT(SentAnalytics(), testing::HasSubstr("Lost Love_hm"));
}

TEST_F(LevelTest, AnEndlessRunGoesOnItsLeaderboardOnlyWhenSignedIn) {
    StartLevel("", "isInfinityLevel: true, isDeepLevel: true");
    GameServices& account = *Device::Get().gameServices;
    // Finished while signed out, so 900 is not posted, and signing in later does not send it
    // either: one score is listed.
    Manager().CompleteLevel(900, 40, 0, 3);
    account.SignIn();
    Manager().CompleteLevel(1200, 40, 0, 3);
    const auto scores = account.TopScores("deep_leaderboard");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 1200);
    EXPECT_EQ(scores[0].tag, "pip");
    EXPECT_TRUE(account.TopScores("kelvarra_leaderboard").empty());
}

TEST_F(LevelTest, AFriendSharesTheExperience) {
    StartLevel();
    Character& pal = Resources::Load<Character>("pal");
    CharacterManager::Instance().ClaimCharacter(pal, false);
    FriendProgress friendship = Pip().ClaimFriend(pal);
    Pip().ActivateFriend(friendship, pal);
    // The friend was activated after the level had loaded, so it is loaded again before the run
    // that is to be shared.
    Retry();
    Manager().CompleteLevel(75, 30, 0, 1);
    // 75 is halved and rounded down, so both get 37 and the odd point is dropped.
    EXPECT_EQ(Pip().GetCharacterProgress()->experience, 55 + 37);
    EXPECT_EQ(pal.GetCharacterProgress()->experience, 55 + 37);
}

TEST_F(LevelTest, TheTimerCountsOnlyForAListenerAndEndsATimedLevel) {
    StartLevel("", "isTimedLevel: true");
    RunFor(2.5f);
    EXPECT_EQ(Manager().GetTimeLeft(), 60);

    // An empty listener is enough to make the clock count; without one the time stayed at 60
    // above.
    LevelManager::OnTimerTick.Subscribe(&Manager(), [] {});
    Manager().StartTime();
    // After 59 seconds one is left and play goes on; the sixtieth ends the run.
    RunFor(59);
    EXPECT_EQ(Manager().GetTimeLeft(), 1);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Active);
    RunFor(1);
    EXPECT_EQ(GameManager::GetGameState(), GameState::GameOver);
}

TEST_F(LevelTest, ReachingTheGoalInPlayDecidesTheTimeQuestsBeforeTheStarsAreCounted) {
    StartLevel(R"(
- {name: Missed, QuestTime: {questNumber: 1, untilComplete: 1}}
- QuestTime: {questNumber: 3, untilComplete: 2}
)");
    std::vector<int> points;
    // Reads the stars at the very moment the goal is announced, so a time quest decided any later
    // would be missing from the sum.
    Goal::OnGoalCompleted.Subscribe(&Manager(), [&] { points.push_back(LevelManager::GetAllStarPoints()); });
    const Vec2 goal = Named("Goal area").Position();
    GameManager::SetState(GameState::Standby);
    // A visit in Standby must not count. The fish then leaves the goal, so that the visit in play
    // enters it anew; a single entry in `points` shows that the first gave nothing.
    SwimTo(goal);
    SwimTo({0, 0});
    GameManager::SetState(GameState::Active);
    RunFor(2.2f);
    SwimTo(goal);
    EXPECT_THAT(points, testing::ElementsAre(75));
    EXPECT_EQ(The<Quest>("Missed").QuestObjective(), "Time expired");
}

TEST_F(LevelTest, EatingCountsOnlyThePlayersKillsAndEliminatingCountsAll) {
    StartLevel(R"(
- {name: Eat, QuestEat: {untilComplete: 2}}
- {name: Clear, QuestEliminate: {untilComplete: 2}}
- {name: Hazard, Attack: {damage: 5}}
- use: target
  ObstacleLife: {OnDestroyed: [Eat/QuestEat.OnTargetDestroyed, Clear/QuestEliminate.OnTargetDestroyed]}
  each: [{name: A}, {name: B}, {name: C}]
)");
    // The hazard kills A and the fish bites B. Eat then has 2 - 1 = 1 left, while Clear has
    // counted both and is done.
    The<Destructible>("A").TakeDamage(The<Attack>("Hazard"), true);
    The<Destructible>("B").TakeDamage(*Fish().biteAttack, true);
    EXPECT_EQ(The<Quest>("Eat").QuestObjective(), "1 left");
    EXPECT_TRUE(The<Quest>("Clear").IsCompleted());
    The<Destructible>("C").TakeDamage(*Fish().biteAttack, true);
    EXPECT_TRUE(The<Quest>("Eat").IsCompleted());
}

TEST_F(LevelTest, TheSizeQuestTakesItsHardTargetAndATourNeedsEveryArea) {
    StartLevel(R"(
- {name: Grow, QuestSize: {untilComplete: 1, untilCompleteHM: 2}}
- {name: Tour, QuestMultiArea: {areaQuests: [North, South]}}
- layer: PlayerInteractionOnly
  CircleCollider: {radius: 3, trigger: true}
  QuestArea: {multiAreaQuest: Tour, OnQuestCompletedEvent: Tour/Quest.CompleteQuest}
  each: [{name: North, at: [30, 20]}, {name: South, at: [30, -20]}]
)");
    // The target is 2 in hard mode instead of 1, and the level is loaded again under the new
    // setting before the quest is read.
    GameSettings::SetHardMode(true);
    Retry();
    for (int i = 0; i < 3; ++i) Fish().AddScore(1, {});
    EXPECT_EQ(The<Quest>("Grow").QuestStatus(), "2/2");

    EXPECT_EQ(The<Quest>("Tour").QuestStatus(), "0 / 2");
    SwimTo({30, 20});
    // North's own completion event already calls CompleteQuest on the tour, which has to refuse it
    // while South is still open.
    EXPECT_FALSE(The<Quest>("Tour").IsCompleted());
    EXPECT_EQ(The<Quest>("Tour").QuestStatus(), "1 / 2");
    SwimTo({30, -20});
    EXPECT_TRUE(The<Quest>("Tour").IsCompleted());
}

TEST_F(LevelTest, PickUpsPayOnceAndCountTowardsTheWallsThatTheyOpen) {
    StartLevel(R"(
- name: Collect
  QuestCollect: {questNumber: 1, questCollectType: Fragment, untilComplete: 2, OnQuestCompletedEvent: Gate/QuestWall.UnlockQuestWall}
- {use: pickup, at: [[20, 0], [30, 0], [40, 0]]}
- {use: pickup, type: Shell, at: [20, 0]}
- {name: Gate, use: props/counting_wall, at: [100, 0], QuestWall: {openOnUnlock: false}}
- {name: Vault, use: props/fragment_wall, at: [150, 0], KeyFragmentWall: {keyRequired: 3}}
)");
    // A fragment and a shell lie here together. The shell goes to the purse and only the fragment
    // lowers the wall's count, from 2 to 1.
    SwimTo({20, 0});
    EXPECT_EQ(CurrencyManager::Shells(), 4);
    EXPECT_EQ(The<WorldText>("Gate/Count").text, "1");
    // Touches the gate, which stands at 100, while it is still locked. The fragment at 30 then
    // unlocks it, but with openOnUnlock false it waits for a fresh touch.
    SwimTo({94, 0});
    SwimTo({30, 0});
    EXPECT_FALSE(The<QuestWall>("Gate").doorOpen) << "touched only while it was locked";
    // Two fragments are held and the vault needs three.
    EXPECT_TRUE(The<QuestWall>("Vault").isLocked);
    SwimTo({94, 0});
    EXPECT_TRUE(The<QuestWall>("Gate").doorOpen);

    // The third fragment opens the vault from far away, without a touch. The gate's count stays at
    // 0 instead of going below it, although the quest still records the fragment.
    SwimTo({40, 0});
    EXPECT_TRUE(The<QuestWall>("Vault").doorOpen);
    EXPECT_EQ(The<WorldText>("Gate/Count").text, "0");
    EXPECT_EQ(The<QuestCollect>("Collect").collectedFragments.size(), 3);
}

TEST_F(LevelTest, AWallGivesBackTheCameraAndEndsItsProtectionEvenIfItCrumblesEarly) {
    StartLevel("- {name: Wall, use: props/quest_wall, at: [100, 0], QuestWall: {timeUntilDestroyed: 1}}");
    The<QuestWall>("Wall").UnlockQuestWall();
    // Half of the wall's 1 second: it still stands, the camera is on it and the fish is protected.
    // After 1.1 seconds the wall's time is over, and both must have been given back.
    RunFor(0.5f);
    EXPECT_TRUE(Fish().life->invincible);
    EXPECT_TRUE(CameraFollow::Main()->IsFollowing(Named("Wall")));
    RunFor(0.6f);
    EXPECT_FALSE(Fish().life->invincible);
    EXPECT_TRUE(CameraFollow::Main()->IsFollowing(Fish().Object()));
}

}  // namespace
}  // namespace kelvarra
