/*
 * Checks how wild creatures move, see, change state, get put away and come back, and how game mode
 * and level toughen them. Most tests place copies of two templates, a plain dummy and one whose
 * behaviour records whom it notices, then let simulated time pass and read positions and state.
 * Others call CreatureAction directly and look at the body at once. The waits are chosen to fall
 * just before or after a moment when something should change, so they depend on the timings set in
 * the templates.
 */
#include "core/settings/game_settings.h"
#include "creatures/ai/creature_behaviour.h"
#include "creatures/ai/spawn_point.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/renderer.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

/// Notes whom it reacts to.
class Onlooker : public CreatureBehaviour {
public:
    // Names in the order of the callbacks. Repeats are kept, so a second look at the same creature
    // would show.
    std::vector<std::string> seen;

private:
    void OnFreindlyInVision(Creature& other) override { seen.push_back(other.Name()); }
    void OnHostileInVision(Creature& other) override { seen.push_back(other.Name()); }
    void OnNeutralInVision(Creature& other) override { seen.push_back(other.Name()); }
    void OnPlayerInVision() override { seen.emplace_back("player"); }
};

// The templates name this behaviour in their text, so it must be registered before they are
// loaded.
KV_REGISTER(Onlooker, CreatureBehaviour);

class CreatureAITest : public ArenaTest {
protected:
    CreatureAITest() {
        // One Onlooker serves as active, idle and fleeing behaviour, so it records in those states
        // alike. No seeking behaviour is set, and the refusal of the seeking state rests on that.
        Write("test/onlooker", R"(
extends: test/dummy
Onlooker:
CreatureAI: {activeBehavior: Onlooker, idleBehavior: Onlooker, fleeingBehavior: Onlooker, viewRadius: 30, viewAngle: 120,
             obstacleRange: 4, stuckDuration: 1}
)");
    }
};

TEST_F(CreatureAITest, CruisesAtItsDesignedSpeedWhateverItsSize) {
    StartArena(R"(
- {use: test/onlooker, name: Small, at: [0, 10], CreatureAI: {deActivateCreature: false}}
- {use: test/onlooker, name: Big, at: [0, 20], scale: 3, CreatureAI: {deActivateCreature: false}})");
    // The first five seconds let the speed settle, so the next five measure steady cruising: about
    // 27.5 units, or 5.5 a second. Both fish must be exempt from being put away, as they swim far.
    RunFor(5);
    const float start = Named("Small").Position().x;
    RunFor(5);
    EXPECT_NEAR((Named("Small").Position().x - start) / 5, 5.5, 0.3);
    EXPECT_NEAR(Named("Big").Position().x, Named("Small").Position().x, 0.01);
}

TEST_F(CreatureAITest, TurnsTheShortWayAndStaysUpright) {
    StartArena("- {use: test/dummy, at: [0, 10], rotation: 170}");
    CreatureAI& fish = Wild();
    RigidBody& body = *fish.cRigidBody2D;
    // From 170 to -160 the short way is +30 degrees, through 180. Turning away from -40 means
    // facing 140, which is 30 degrees back.
    CreatureAction::RotateToward(fish, Vec2(0), DirectionOf(-160));
    EXPECT_NEAR(body.angularVelocity, ToRadians(30) * 120, 0.01);
    CreatureAction::RotateAway(fish, Vec2(0), DirectionOf(-40));
    EXPECT_NEAR(body.angularVelocity, ToRadians(-30) * 120, 0.01);

    // On a kinematic body RotateAway changes nothing, so the spin from before stays, while
    // RotateToward stops it.
    body.kinematic = true;
    CreatureAction::RotateAway(fish, Vec2(0), Vec2(0, 1));
    EXPECT_NEAR(body.angularVelocity, ToRadians(-30) * 120, 0.01);
    CreatureAction::RotateToward(fish, Vec2(0), Vec2(0, 1));
    EXPECT_EQ(body.angularVelocity, 0);

    // A fish that faces left is mirrored so that its back stays up. Straight up (90) counts as
    // left, straight down (270) does not.
    for (const auto [rotation, scaleY] : {std::pair{170.f, -1.f}, {90, -1}, {-30, 1}, {270, 1}}) {
        fish.Object().SetRotation(rotation);
        CreatureAction::KeepUpright(fish);
        EXPECT_EQ(fish.Object().Scale().y, scaleY) << rotation;
    }
}

TEST_F(CreatureAITest, TurningAboutSlidesAFishWhoseOriginIsItsMouthByHalfItsWidth) {
    StartArena(R"(
- {use: test/dummy, name: Plain, at: [0, 10]}
- {use: test/dummy, name: Mouthy, at: [0, 20], CreatureAI: {mouthIsOrigin: true}})");
    const float halfWidth = Wild("Mouthy").cSkinnedMeshRenderer->WorldBounds().Size().x / 2;
    // Makes sure that the expected slide is far larger than the 0.05 tolerance below.
    ASSERT_GT(halfWidth, 1);
    for (const char* fish : {"Plain", "Mouthy"}) CreatureAction::FlipHorizontally(Wild(fish));
    RunFor(0.5f);
    EXPECT_LT(Named("Mouthy").Position().x, -0.2f);
    RunFor(0.6f);
    EXPECT_NEAR(Named("Plain").Position().x, 0, 0.05f);
    EXPECT_NEAR(Named("Mouthy").Position().x, -halfWidth, 0.05f);
    for (const char* fish : {"Plain", "Mouthy"}) EXPECT_NEAR(Named(fish).Right().x, -1, 0.01) << fish;
}

// Ahead is in the open. Behind is outside the view angle. Hidden lies 10 right and 10 down, within
// the angle, but the rock sits at the middle of that line. The last dummy is within the radius of
// 30, about 26.7 away, yet farther than the player, where the looking stops.
TEST_F(CreatureAITest, SeesWhatIsAheadInTheOpenUpToTheFirstThreat) {
    StartArena(R"(
- {use: test/onlooker, at: [-20, 0]}
- {use: test/dummy, name: Ahead, at: [-12, 5]}
- {use: test/dummy, name: Behind, at: [-26, 0]}
- {use: test/dummy, name: Hidden, at: [-10, -10]}
- {name: Rock, layer: Obstacle, at: [-15, -5], BoxCollider: {size: 2}}
- {use: test/dummy, name: Beyond the player, at: [6, 6]})");
    RunFor(0.6f);
    EXPECT_EQ(The<Onlooker>("onlooker").seen, (std::vector<std::string>{"Ahead", "player"}));
}

TEST_F(CreatureAITest, TurnsAboutAfterBeingStuckForTooLong) {
    StartArena(R"(
- {use: test/onlooker, at: [0, 10], CreatureAI: {movementSpeed: 0, rotateSpeed: 0}}
- {name: Wall, layer: Obstacle, at: [4, 10], BoxCollider: {size: [1, 8]}})");
    RunFor(1.7f);
    EXPECT_EQ(Wild("onlooker").stuckTime, 1.5f);
    RunFor(0.5f);
    EXPECT_NEAR(Named("onlooker").Right().x, -1, 0.01);
    EXPECT_EQ(Named("onlooker").Scale().y, -1);
}

// A refused change leaves the state as it was. Fleeing needs a target; seeking has one here but no
// behaviour. The bite is switched off while the creature flees.
TEST_F(CreatureAITest, RefusesAStateWithoutATargetOrABehaviour) {
    StartArena("- {use: test/onlooker, at: [0, 10]}");
    CreatureAI& ai = Wild("onlooker");
    EXPECT_FALSE(ai.SetState(CreatureState::Fleeing));
    EXPECT_FALSE(ai.SetState(CreatureState::Seeking, Fish().Object()));
    EXPECT_EQ(ai.GetState(), CreatureState::Idle);
    EXPECT_TRUE(ai.biteAttack->isActive);

    EXPECT_TRUE(ai.SetState(CreatureState::Fleeing, Fish().Object()));
    EXPECT_EQ(ai.GetState(), CreatureState::Fleeing);
    EXPECT_FALSE(ai.biteAttack->isActive);
}

// Far is idle and out of sight, and is put away between 2.2 and 2.7 s. Near stays because it is
// close to the view, Fleeing because it is not idle.
TEST_F(CreatureAITest, IsPutAwayIdleOutOfSightAndComesBackWithTheCamera) {
    StartArena(R"(
- {use: test/onlooker, name: Near, at: [-20, 10]}
- {use: test/onlooker, name: Far, at: [200, 10]}
- {use: test/onlooker, name: Fleeing, at: [200, -10]})");
    Wild("Fleeing").SetState(CreatureState::Fleeing, Fish().Object());
    const Ref<CreatureAI> far = Wild("Far");
    RunFor(2.2f);
    EXPECT_TRUE(far->IsRunning());
    RunFor(0.5f);
    EXPECT_FALSE(far->IsRunning());
    EXPECT_TRUE(Wild("Near").IsRunning());
    EXPECT_TRUE(Wild("Fleeing").IsRunning());

    const Vec2 leftAt = far->Position();
    // Without its targets the camera no longer follows the fish, so it stays where the next line
    // puts it.
    CameraFollow::Main()->ClearTargets();
    Named("Camera").SetPosition({200, 0});
    RunFrames(2);
    EXPECT_TRUE(far->IsRunning());
    EXPECT_LT(glm::distance(far->Position(), leftAt), 1);

    // Held as a Ref, which turns false once the point is destroyed; the point must go when its
    // creature dies.
    const Ref<SpawnPoint> point = far->spawnPoint;
    far->life->TakeDamage(Hazard(100));
    RunFrames(1);
    EXPECT_FALSE(point);
}

TEST_F(CreatureAITest, ComesBackWhenItsSpawnPointEntersASpawnRange) {
    StartArena(R"(
- {use: test/onlooker, name: Lost, at: [0, 30], CreatureAI: {deActivateCreature: false}}
- {name: Point, at: [60, 30], SpawnPoint: {ai: Lost}, CircleCollider: {radius: 1}}
- {name: Range, layer: Player, at: [60, 0], RigidBody: {gravityScale: 0}, CircleCollider: {radius: 4, trigger: true},
   SpawnRange: {}})");
    Named("Lost").SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(Named("Lost").IsActive());

    // Now 2 from the point, less than the two radii of 4 and 1 together; before, it was 30 away.
    Named("Range").SetPosition({60, 28});
    RunFrames(3);
    EXPECT_TRUE(Named("Lost").IsActive());
    // It is put where the point is, and then shoved off the point's solid body.
    EXPECT_LT(glm::distance(Named("Lost").Position(), Vec2(60, 30)), 4);

    // Leaving the range puts nothing away.
    Named("Range").SetPosition({60, -20});
    RunFrames(3);
    EXPECT_TRUE(Named("Lost").IsActive());
}

TEST_F(CreatureAITest, IsToughenedInHardModeAndInTheDeep) {
    struct Case {
        bool hardMode;
        const char* level;
        float factor;
    };
    // Hard mode gives 1.5, so life 100 becomes 150 and a bite of 4 becomes 6. An infinity level
    // ignores the setting, but a deep one toughens even without it. The fish's hardMode flag
    // follows the factor, not the setting.
    for (const Case& with : {Case{false, "", 1}, Case{true, "", 1.5f}, Case{true, "isInfinityLevel: true", 1},
                             Case{false, "isInfinityLevel: true, isDeepLevel: true", 1.5f}}) {
        SCOPED_TRACE(fmt::format("{} {}", with.hardMode, with.level));
        beforeLoading = [&] { GameSettings::SetHardMode(with.hardMode); };
        StartArena("- {use: test/dummy, at: [0, 10]}", with.level);
        EXPECT_EQ(Wild().life->Life(), 100 * with.factor);
        EXPECT_EQ(Wild().life->MaxLife(), 100 * with.factor);
        EXPECT_EQ(Wild().biteAttack->damage, 4 * with.factor);
        EXPECT_EQ(Fish().hardMode, with.factor > 1);
    }
}

// Stuns overlap instead of adding up. The shorter one does not cut the first short, so the fish is
// still at 1.8 s; had they added up to 3 s, it could not have moved by the last check at 3 s.
TEST_F(CreatureAITest, StaysStunnedUntilTheLastStunEnds) {
    StartArena("- {use: test/onlooker, at: [0, 10]}");
    CreatureAI& ai = Wild("onlooker");
    ai.life->Stun(2);
    ai.life->Stun(1);
    RunFor(1.8f);
    EXPECT_NEAR(ai.Position().x, 0, 0.01);
    RunFor(1.2f);
    EXPECT_GT(ai.Position().x, 0.5);
}

}  // namespace
}  // namespace kelvarra
