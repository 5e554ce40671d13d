/*
 * Puts props and hazards into small water scenes written as text and checks what contact, nearness
 * or a falling body sets off. A test starts its scene, moves the player's fish or another body,
 * runs simulated time and then reads components by object name. Several triggers are wired to a
 * counter named Tally, whose raises the fixture mirrors in `reached`. That watch can be set only
 * after the scene has started, since it looks the counter up there.
 */
#include "creatures/life/obstacle_life.h"
#include "engine/animation/animator.h"
#include "engine/graphics/lines/line_renderer.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_label.h"
#include "levels/triggers/activate_rigidbody.h"
#include "levels/triggers/count_activator.h"
#include "meta/achievements/achievement.h"
#include "support/props_test.h"

namespace kelvarra {

namespace {

class TriggersTest : public PropsTest {
protected:
    /// Counts the raises of a scene's `Tally`.
    void WatchTally() {
        CountActivator& tally = The<CountActivator>("Tally");
        tally.OnCountReached.Subscribe(&tally, [this] { ++reached; });
    }

    int reached = 0;
};

TEST_F(TriggersTest, ACounterFiresAtEveryThirdAndNeverGoesBelowNothing) {
    StartWater("- {name: Tally, use: props/counter}");
    WatchTally();
    // The count stays at zero here. Had it gone to -1, the first raise would come at the fourth
    // increment, not the third.
    The<CountActivator>("Tally").DecrementCount();
    // The counter starts over after it raises, so increments three and six each add one to
    // `reached`.
    for (const int expected : {0, 0, 1, 1, 1, 2}) {
        The<CountActivator>("Tally").IncrementCount();
        EXPECT_EQ(reached, expected);
    }
}

TEST_F(TriggersTest, AOnceTriggerAnswersThePlayerAloneAndOnlyOnce) {
    StartWater(R"(
- {name: Tally, use: props/counter, count: 1}
- {use: props/trigger_once, at: [20, 0], layer: Default, then: Tally/CountActivator.IncrementCount}
- {use: ball, at: [20, 10]}
)");
    WatchTally();
    // With `count: 1` each activation raises the tally, so `reached` equals the number of
    // activations. The ball has this time near the trigger before the player comes.
    RunFor(0.2f);
    EXPECT_EQ(reached, 0);
    Pip().Object().SetPosition({20, 0});
    Swim({20, 0}, 1);
    // The way back crosses the trigger a second time, which must add nothing.
    Swim({-20, 0}, 2);
    EXPECT_EQ(reached, 1);
}

TEST_F(TriggersTest, CargoPushedOnToAPlatePressesItOnce) {
    StartWater(R"(
- {name: Tally, use: props/counter, count: 1}
- {use: slab, at: [0, -5]}
- {use: props/cargo, at: [8, 0]}
- {name: Plate, use: props/plate, at: [24, -4], then: Tally/CountActivator.IncrementCount}
)");
    WatchTally();
    Swim({15, 0}, 3);
    EXPECT_TRUE(The<Animator>("Plate").IsIn("pressed"));
    EXPECT_EQ(reached, 1);
}

TEST_F(TriggersTest, ASignSpeaksWhileThePlayerIsNear) {
    StartWater("- {use: props/sign, at: [30, -5], text: Hello}");
    // Both 0 and 60 lie 30 units from the sign, one on each side, so the words must appear and
    // then go away again.
    for (const float x : {0.f, 30.f, 60.f}) {
        Pip().Object().SetPosition({x, 0});
        RunFor(0.1f);
        EXPECT_EQ(Named("Words").IsActive(), x == 30) << x;
    }
}

TEST_F(TriggersTest, LavaKillsEvenAnInvincibleFishButNothingElse) {
    StartWater(R"(
- {use: hazards/lava, at: [-18, -6]}
- {name: Other, use: ball, layer: Creature, at: [8, -9], CreatureLife: {maxLife: 1}}
)");
    Pip().life->invincible = true;
    RunFor(0.3f);
    EXPECT_FALSE(Pip().life->IsDead());
    Swim({0, -15}, 0.6f);
    EXPECT_TRUE(Pip().life->IsDead());
    EXPECT_FALSE(The<CreatureLife>("Other").IsDead());
}

TEST_F(TriggersTest, ANudgedStoneFallsRestsOutOfSightAndCrushesWhatIsBelow) {
    StartWater(R"(
- {name: Stone, use: hazards/hanging_stone, at: [8, 0]}
- {name: Giant, use: ball, layer: Creature, at: [8, -20], scale: 5, CreatureLife: {maxLife: 300, scorePoints: 4}}
)");
    RigidBody& stone = Body("Stone");
    RunFor(1);
    EXPECT_EQ(stone.Position(), Vec2(8, 0));
    Body("Pip").velocity = {15, 0};
    ASSERT_TRUE(RunUntil([&] { return stone.velocity.y < -10; }, 2));
    EXPECT_EQ(stone.Object().GetLayer(), Layer::Named("Object"));

    // Three frames let the stone notice that it is out of view before its resting place is read.
    Named("Camera").SetPosition({500, 0});
    RunFrames(3);
    const Vec2 rest = stone.Position();
    RunFor(0.5f);
    EXPECT_EQ(stone.Position(), rest);
    Named("Camera").SetPosition({0, 0});
    RunFrames(2);
    EXPECT_LT(stone.velocity.y, -10);

    // The score of 4 is the Giant's `scorePoints`: the stone must take all 300 life, and the kill
    // must count for the player.
    RunFor(1);
    EXPECT_EQ(Player::score, 4);
    EXPECT_EQ(PipLife(), kPipLife);
}

TEST_F(TriggersTest, AnAnchorSwingsThroughTheFish) {
    StartWater("- {name: Pivot, use: hazards/swinging_anchor, at: [-14, 18], angle: 50, speed: 1}");
    EXPECT_EQ(PipLife(), kPipLife);
    // At speed 1 a sine swing peaks after pi / 2 seconds: 50 * sin(pi / 2) = 50 degrees. By then
    // the anchor has crossed the fish and cost it 20 life.
    RunFor(kPi / 2);
    EXPECT_NEAR(Named("Pivot").Rotation(), 50, 0.5f);
    EXPECT_EQ(PipLife(), kPipLife - 20);
}

TEST_F(TriggersTest, ATouchLightsAMooredMineAndItsChainGoesWithIt) {
    StartWater(R"(
- {use: hazards/moored_mine, at: [40, 0]}
- {use: ball, at: [34, 0], RigidBody: {velocity: [20, 0]}}
)");
    const LineRenderer& chain = The<LineRenderer>("Chain");
    ASSERT_EQ(chain.Points().size(), 2);
    EXPECT_EQ(chain.Points().front(), Vec2(40, -12));
    RunFor(3.6f);
    // A single point leaves no segment to draw.
    EXPECT_EQ(chain.Points().size(), 1);
}

TEST_F(TriggersTest, ARandomRockIsSolidWhereItIsDrawn) {
    StartWater("- {name: Rock, use: props/random_rock, at: [20, 0]}");
    const Terrain& rock = The<Terrain>("Rock");
    ASSERT_EQ(rock.points.size(), 10);
    // The shape is random, so the expected height is read from the rock's own point. The ray
    // starts 10 above it and ends 10 below.
    const Vec2 top = rock.Position() + rock.points[2].position;
    const auto hit = Physics::Raycast(top + Vec2(0, 10), {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, top.y, 0.3f);
}

TEST_F(TriggersTest, TheTimeLabelFollowsTheDeadCreaturesPoints) {
    StartWater(R"(
- {name: Clock, TimeManager: {}}
- {name: Prey, at: [20, 0], CreatureLife: {maxLife: 1}}
)");
    CreatureLife& prey = The<CreatureLife>("Prey");
    // The label does not simply rise with the points: 1 gives "1", 2 gives "0" and 7 gives "2".
    for (const auto& [points, text] : {std::pair{1, "1"}, {2, "0"}, {7, "2"}}) {
        prey.scorePoints = points;
        CreatureLife::OnDeath.Raise(prey);
        EXPECT_EQ(World::FindAll<EffectLabel>().back()->label->text, text);
    }
}

TEST_F(TriggersTest, SizeAchievementsAreSetToTheSizeLevel) {
    Write("texts/big", "TextTable: {terms: {Big: Big}}");
    Write("achievements/general/big", "Achievement: {key: big, achievementName: Big, untilComplete: 9, type: Size}");
    StartWater("- {name: Checker, AchievementChecker: {sizeAchievements: achievements/general/big}}");
    // Progress is replaced, not added up: sizes 3 and 4 leave 4, where a sum would give 7.
    for (const int level : {3, 4}) Pip().ChangeSizeLevel(level, true, false);
    EXPECT_EQ(Resources::Load<Achievement>("achievements/general/big").GetAchievementProgress(), 4);
}

}  // namespace

}  // namespace kelvarra
