/*
 * Checks the player's fish beyond its abilities: growth and score, the camera's view, progress,
 * boosters, the change of fish, steering and the pause key. Conditions that must hold at loading
 * are set through spawnFields, withFriend and beforeLoading ahead of StartArena, while changes
 * made afterwards act on the running fish. The score is static on Player and adds up within a
 * test, whereas size, life and speed are read from the fish itself.
 */
#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/input/input.h"
#include "levels/level_manager.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

using PlayerTest = ArenaTest;

TEST_F(PlayerTest, GrowsOneLevelAtATimeAndHealsAsItDoes) {
    StartArena();
    Player& fish = Fish();
    EXPECT_EQ(fish.sizeLevel, 1);
    EXPECT_NEAR(fish.size, 1.286, 0.001);
    fish.playerLife->InitLife(10);
    // A negative y scale is how a fish faces left. Growth has to keep the sign, so the scale goes
    // to -1.56 and not to 1.56.
    fish.Object().SetLocalScale({fish.size, -fish.size});

    fish.AddScore(6, Vec2(0));
    EXPECT_EQ(fish.sizeLevel, 1);
    // 100 points go far beyond the next threshold, yet one call raises the fish by a single level.
    fish.AddScore(100, Vec2(0));
    EXPECT_EQ(fish.sizeLevel, 2);
    EXPECT_NEAR(fish.nextSizeLevelRequired, 25.47, 0.01);
    EXPECT_NEAR(fish.Object().Scale().y, -1.56, 0.001);
    EXPECT_FLOAT_EQ(fish.playerLife->Life(), 10 + Player::GetMaxLife() / 10);
    fish.AddScore(0, Vec2(0));
    RunFor(0.6f);
    EXPECT_EQ(Camera::Main()->fieldOfView, 58);
}

TEST_F(PlayerTest, ALevelCanHatchBothFishSmallAndTheyGrowOnFromThere) {
    spawnFields = "startScale: 0.45";
    withFriend = true;
    beforeLoading = [] {
        Character& pip = CharacterManager::Instance().GetActiveCharacter();
        for (int i = 0; i < 3; ++i) pip.AddPassiveStat(StatType::Size);
    };
    StartArena();
    Player& fish = Fish();
    EXPECT_EQ(fish.sizeLevel, 1);
    EXPECT_FLOAT_EQ(fish.nextSizeLevelRequired, 7);
    EXPECT_FLOAT_EQ(fish.size, 0.45f);
    EXPECT_NEAR(fish.cRigidBody2D->Mass(), 0.45 * 0.45, 1e-4);
    EXPECT_FLOAT_EQ(std::abs(Player::GetFriendPlayer()->Object().LocalScale().y), 0.45f);

    fish.AddScore(100, Vec2(0));
    EXPECT_EQ(fish.sizeLevel, 2);
    // The step from 1.286 to 1.56 is 0.274, and it is added to the small size: 0.45 + 0.274 =
    // 0.724.
    EXPECT_NEAR(fish.size, 0.45 + (1.56 - 1.286), 0.001);
}

TEST_F(PlayerTest, TheViewWidensWithGrowthUpToAPointAndNotAtHome) {
    for (const auto [level, widest] : {std::pair{"", 85.f}, {"isHomeLevel: true", 0.f}}) {
        SCOPED_TRACE(level);
        StartArena("", level);
        const float before = Camera::Main()->fieldOfView;
        Fish().ChangeSizeLevel(40, true, true);
        RunFor(0.6f);
        EXPECT_EQ(Camera::Main()->fieldOfView, widest > 0 ? widest : before);
    }
}

TEST_F(PlayerTest, TellsHowFarItHasComeBetweenTheWalls) {
    StartArena(R"(
- {name: Left, at: [-10, 0]}
- {name: Right, at: [90, 0]}
)");
    LevelManager::Instance->leftWall = Named("Left");
    LevelManager::Instance->rightWall = Named("Right");
    // The walls are 100 apart, so x = 20 is 30 percent of the way and 50 is 60 percent. 95 lies
    // past the right wall, at 105 percent, and gets a text of its own.
    for (const auto [x, text] :
         {std::pair{-10.f, "< 25%"}, {20.f, "< 50%"}, {50.f, "< 75%"}, {89.f, "< 100%"}, {95.f, "No progress?"}}) {
        Fish().Object().SetPosition({x, 0});
        EXPECT_EQ(Fish().getPlayerProgress(), text) << x;
    }
    StartArena("", "isInfinityLevel: true");
    EXPECT_EQ(Fish().getPlayerProgress(), "infinity");
}

TEST_F(PlayerTest, FrenzyAndHardModeRaiseTheScore) {
    beforeLoading = [] { GameSettings::SetHardMode(true); };
    StartArena();
    Fish().AddScore(3, Vec2(0));
    // 3 points count as 5, which is 4.5 rounded up. In frenzy they count as 9, twice 4.5 and not
    // twice 5, so the rounding has to come last.
    EXPECT_EQ(Player::score, 5);
    Fish().StartFrenzy();
    Fish().AddScore(3, Vec2(0));
    EXPECT_EQ(Player::score, 5 + 9);
    EXPECT_FALSE(Fish().life->IsDamageable());
    Fish().StopFrenzy();
    EXPECT_TRUE(Fish().life->IsDamageable());
}

TEST_F(PlayerTest, BoostersAreUsedUpOnlyByAnAdventureLevel) {
    StartArena();
    // Read before beforeLoading hands out any boosters, so these are the plain values that the
    // boosts are measured against.
    const float life = Player::GetMaxLife();
    const float damage = Fish().biteAttack->damage;
    const int speed = Fish().movementSpeed.GetValue();
    beforeLoading = [] {
        GameSettings::HasLifeBooster = true;
        GameSettings::HasAttackBooster = true;
        GameSettings::HasSpeedBooster = true;
    };
    // The boosters are handed out again at each start. An adventure level adds 25 and uses them
    // up; the other two add nothing and leave them, which is why the flag must equal boost == 0.
    for (const auto [level, boost] : {std::pair{"", 25}, {"isHomeLevel: true", 0}, {"isInfinityLevel: true", 0}}) {
        SCOPED_TRACE(level);
        StartArena("", level);
        EXPECT_EQ(Player::GetCurrentLife(), life + boost);
        EXPECT_EQ(Fish().spinAttack->damage, damage + boost);
        EXPECT_EQ(Fish().movementSpeed.GetValue(), speed + boost);
        EXPECT_EQ(GameSettings::HasLifeBooster.Get(), boost == 0);
    }

    // With a friend the main fish, which comes first, takes them all, and half the life.
    withFriend = true;
    StartArena();
    EXPECT_EQ(Fish().playerLife->MaxLife(), life + 12.5f);
    EXPECT_FALSE(Player::GetFriendPlayer()->hasLifeBooster);
    EXPECT_FALSE(Player::GetFriendPlayer()->hasSpeedBooster);
}

TEST_F(PlayerTest, AFriendTakesOverThePlaceTheMarkerAndTheCamera) {
    withFriend = true;
    StartArena();
    Player& pip = Fish();
    Player& buddy = *Player::GetFriendPlayer();
    EXPECT_FALSE(buddy.Object().IsActive());
    pip.Object().SetPosition({12, 5});
    pip.Object().SetRotation(170);

    Player::SwitchCharacter(Player::kFriendIndex);
    EXPECT_EQ(&Fish(), &buddy);
    EXPECT_FALSE(pip.Object().IsActive());
    EXPECT_EQ(Player::playerTransform->Position(), Vec2(12, 5));
    EXPECT_TRUE(Player::playerTransform->IsActive());
    EXPECT_LT(buddy.Object().Scale().y, 0);
    EXPECT_TRUE(CameraFollow::Main()->IsFollowing(buddy.Object()));
}

TEST_F(PlayerTest, AnswersTheStickAtOnceAndIsDrawnWithoutJudder) {
    StartArena();
    SceneObject& fish = Fish().Object();
    Input::FeedKeyDown("Left");
    RunFrames(3);
    EXPECT_NEAR(fish.Right().x, -1, 0.001);
    EXPECT_LT(fish.Scale().y, 0);

    RunFor(3);
    const float expectedSpeed = 0.34f * static_cast<float>(Fish().movementSpeed.GetValue());
    for (int frame = 0; frame < 30; ++frame) {
        // The drawn position is compared frame by frame, so a single frame that stands still or
        // jumps fails, where an average over all 30 would hide it.
        const float before = fish.DrawnPosition().x;
        RunFrames(1);
        ASSERT_NEAR((before - fish.DrawnPosition().x) / kFrame, expectedSpeed, 0.3);
    }

    Input::FeedKeyUp("Left");
    Input::FeedKeyDown("Right");
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1);
        ASSERT_GT(glm::normalize(fish.DrawnMatrix().y).y, 0.99) << "it rolled over on the way";
    }
}

TEST_F(PlayerTest, AWalkerOnlyMovesSideways) {
    StartArena();
    Fish().character->canSwim = false;
    Input::FeedKeyDown("Left");
    Input::FeedKeyDown("Up");
    RunFor(1);
    EXPECT_LT(Fish().Position().x, -5);
    EXPECT_NEAR(Fish().Position().y, 0, 0.1);
    EXPECT_GT(Fish().body->Matrix().y.y, 0);
}

TEST_F(PlayerTest, EscapePausesOnlyARunningGame) {
    StartArena();
    for (const auto [from, to] :
         {std::pair{GameState::Standby, GameState::Standby}, {GameState::Active, GameState::Paused}}) {
        GameManager::SetState(from);
        Input::FeedKeyDown("Escape");
        RunFrames(1);
        // The release gets a frame of its own, so that the next pass begins with a new press.
        Input::FeedKeyUp("Escape");
        RunFrames(1);
        EXPECT_EQ(GameManager::GetGameState(), to);
    }
}

}  // namespace
}  // namespace kelvarra
