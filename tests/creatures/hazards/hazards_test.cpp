/*
 * Checks mines, light bombs, urchins and clinging creatures in open water around the player's
 * fish, Pip. A test places its props with StartWater, sets a hazard off by a bite, a touch or
 * Pip's approach, and then reads life, velocity and state around the expected moment. Checks just
 * before and just after that moment pin down the timing, so a changed fuse or delay in the data
 * needs changed waits here. Objects that may be destroyed on the way are held by Ref, which then
 * turns false.
 */
#include "creatures/attacks/contact_attacks.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/creature_action.h"
#include "creatures/hazards/creature_attach.h"
#include "creatures/hazards/echinidae.h"
#include "creatures/hazards/light_bomb.h"
#include "creatures/hazards/mine_life.h"
#include "creatures/life/obstacle_life.h"
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/world_text.h"
#include "levels/effects/effect_label.h"
#include "levels/triggers/activate_rigidbody.h"
#include "player/ability.h"
#include "support/props_test.h"

namespace kelvarra {

namespace {

class HazardsTest : public PropsTest {
protected:
    // Bites through the base class, so mines, walls and slabs take it alike. The result tells
    // whether the hit was accepted, not whether it destroyed anything.
    static bool Hit(std::string_view name) { return The<Destructible>(name).TakeDamage(*Pip().biteAttack); }
};

// A fuse of 3 shows 2 first and blasts about 2 s after the hit; a further bite while it ticks is
// refused. Of the 40 damage the ball loses all, 100 to 60, and the player 15. The ball at 16 from
// the mine is out of reach.
TEST_F(HazardsTest, AHitLightsAMineWhichCountsDownAndBlasts) {
    StartWater(R"(
- {name: Mine, use: hazards/mine, at: [8, 0], fuse: 3, damage: 40, MineLife: {force: 10}}
- {name: Near, use: ball, at: [8, 5], ObstacleLife: {maxLife: 100}}
- {name: Loose, use: ball, at: [8, -6]}
- {name: Far, use: ball, at: [24, 0], ObstacleLife: {maxLife: 100}}
)");
    const Ref<MineLife> mine = &The<MineLife>("Mine");
    RunFor(1);
    EXPECT_FALSE(mine->isTicking);

    ASSERT_TRUE(Hit("Mine"));
    EXPECT_EQ(World::FindAll<EffectLabel>().at(0)->label->text, "2");
    EXPECT_EQ(mine->spriteRenderer->material, Material::Blink);
    EXPECT_TRUE(mine->tickingEffect->IsActive());
    RunFor(1.5f);
    EXPECT_EQ(World::FindAll<EffectLabel>().back()->label->text, "1");
    EXPECT_FALSE(Hit("Mine"));
    RunFor(0.4f);
    EXPECT_EQ(PipLife(), kPipLife);

    ASSERT_TRUE(RunUntil([&] { return mine->isDestroyed; }, 0.2f));
    EXPECT_EQ(PipLife(), kPipLife - 15);
    EXPECT_EQ(The<ObstacleLife>("Near").life, 60);
    EXPECT_EQ(The<ObstacleLife>("Far").life, 100);
    // The push is the offset from the mine times the force: 5 above gives 5 * (10 + 1) = 55, and 6
    // below gives 60 downwards.
    EXPECT_NEAR(Body("Near").velocity.y, 5 * (10 + 1), 0.1f);
    EXPECT_NEAR(Body("Loose").velocity.y, -6 * 10, 0.1f);

    // The mine's object outlasts the blast for a moment, and must do no more damage until it is
    // gone.
    RunFor(1.1f);
    EXPECT_FALSE(mine);
    EXPECT_EQ(PipLife(), kPipLife - 15);
}

// With a fuse of 2 the blast comes about 1 s after the bite, before the checks at 1.3 s. The
// prey's 4 points go to the player, who lit the mine. The wall, which a bite cannot hurt, breaks
// in the blast.
TEST_F(HazardsTest, ABittenMinePaysForItsKillsLightsItsNeighbourAndBreaksRock) {
    StartWater(R"(
- {name: Mine, use: hazards/mine, at: [4.5, 0], fuse: 2}
- {name: Next, use: hazards/mine, at: [4.5, 10]}
- {name: Wall, use: props/rock_wall, at: [16, 0]}
- {name: Prey, use: ball, layer: Creature, at: [6, -8], CreatureLife: {maxLife: 30, scorePoints: 4}}
)");
    const Ref<SceneObject> wall = &Named("Wall");
    EXPECT_FALSE(Hit("Wall"));
    RunFor(1.3f);
    EXPECT_EQ(Player::score, 4);
    EXPECT_TRUE(The<MineLife>("Next").isTicking);
    EXPECT_FALSE(wall);
}

TEST_F(HazardsTest, AMineThatIsPutAwayComesBackWholeAndUnlit) {
    StartWater("- {name: Mine, use: hazards/mine, at: [30, 0], scale: 2, fuse: 2, MineLife: {destroy: false}}");
    MineLife& mine = The<MineLife>("Mine");
    // Puts the mine away once while it ticks, at 0.5 s, and once after its blast. With destroy set
    // to false the object survives the blast, so the reference to it stays valid.
    for (const float seconds : {0.5f, 2.2f}) {
        ASSERT_TRUE(Hit("Mine"));
        RunFor(seconds);
        mine.Object().SetActive(false);
        mine.Object().SetActive(true);
        EXPECT_FALSE(mine.isTicking);
        EXPECT_EQ(mine.life, 2);
        EXPECT_EQ(mine.Object().LocalScale(), Vec2(2));
        EXPECT_EQ(mine.spriteRenderer->material, Material::Normal);
    }
}

// The wreck's moray charges with its lightning and the wild mantis shrimp rams: either lights a mine that it runs into,
// and neither does by merely bumping one.
TEST_F(HazardsTest, AWildChargeLightsTheMineThatItRunsIntoAndABumpDoesNot) {
    for (const bool charges : {true, false}) {
        for (const char* creature : {"creatures/eel", "creatures/mantis_shrimp"}) {
            StartWater(fmt::format(R"(
- {{name: Mine, use: hazards/mine, at: [38, 0]}}
- {{name: Charger, use: {}, at: [30, 0], CreatureAI: {{hasVision: false}}}}
)",
                                   creature));
            CreatureAI& charger = The<CreatureAI>("Charger");
            const AISeeking& seeking = The<AISeeking>("Charger");
            // Takes the ability from the secondary slot if that is filled, otherwise from the
            // primary one, so one loop serves both creatures.
            const Ref<Ability> charge = seeking.secondary ? seeking.secondary : seeking.primary;
            if (charges) charge->Activate(&charger);
            // Both rounds dash alike; they differ just in whether the ability is active. With
            // vision off, the charger does not react to what it sees.
            CreatureAction::DashForward(charger, 40);
            RunFor(0.6f);
            EXPECT_EQ(The<MineLife>("Mine").isTicking, charges) << creature;
        }
    }
}

// 25 is already too little. The error comes when the template is loaded, before any mine is
// placed.
TEST_F(HazardsTest, AMineTooWeakToHurtThePlayerIsADataError) {
    Write("weak", "{extends: hazards/mine, damage: 25}");
    Start();
    EXPECT_ANY_THROW(Resources::Template("weak"));
}

TEST_F(HazardsTest, ATouchedLightBombChargesOncePullsAndBursts) {
    StartWater(R"(
- {name: Bomb, use: hazards/light_bomb, at: [16, 0], LightBomb: {destroy: false}}
- {name: Ball, use: ball, at: [60, 0]}
)");
    LightBomb& bomb = The<LightBomb>("Bomb");
    RunFor(1);
    EXPECT_FALSE(bomb.isTicking);
    // The ball lights the bomb by touching it; Pip, 16 away, had not. In the next 2.9 s Pip is
    // pulled from 0 past 6 unhurt, and the burst then takes 30 once.
    Named("Ball").SetPosition({16, 0});
    RunFor(2.9f);
    EXPECT_GT(Pip().Position().x, 6);
    EXPECT_EQ(PipLife(), kPipLife);
    RunFor(0.5f);
    EXPECT_EQ(PipLife(), kPipLife - 30);
    RunFor(3);
    EXPECT_EQ(PipLife(), kPipLife - 30);

    ASSERT_FALSE(bomb.Object().IsActive());
    // Ball and Pip are moved away before the bomb comes back, so nothing touches it. It must be at
    // its own size again, and starts to tick by itself about 3 s later.
    Named("Ball").SetPosition({90, 0});
    Pip().Object().SetPosition({-40, 0});
    bomb.Object().SetActive(true);
    EXPECT_EQ(bomb.Object().LocalScale(), Vec2(1));
    RunFor(2.9f);
    EXPECT_FALSE(bomb.isTicking);
    RunFor(0.2f);
    EXPECT_TRUE(bomb.isTicking);
}

TEST_F(HazardsTest, APlayersBombTakesTheFishsBiteAndSize) {
    // The bomb starts inactive and is switched on once Pip is there, as it takes its owner, damage
    // and size from him. The last argument gives the size of 2.
    StartWater("- {name: Bomb, use: hazards/light_bomb, at: [30, 0], active: false, LightBomb: {fromPlayer: true}}", 2);
    Named("Bomb").SetActive(true);
    EXPECT_TRUE(The<Attack>("Bomb").PlayerOwner());
    EXPECT_EQ(The<Attack>("Bomb").damage, Pip().biteAttack->damage);
    EXPECT_EQ(Named("Bomb").LocalScale(), Vec2(2));
}

// The urchin sticks to the slab with its contact attack off, bristles while it still clings, and
// leaves the rock between 0.9 and 1.6 s later to hit for 15. It then sticks again. The one adrift
// has no rock and never starts to move.
TEST_F(HazardsTest, AnUrchinSticksBristlesAndOnlyThenJumpsAtThePlayer) {
    StartWater(R"(
- {use: slab, at: [0, -10]}
- {name: Urchin, use: hazards/urchin, at: [14, -4]}
- {name: Adrift, use: hazards/urchin, at: [-20, 10], RigidBody: {gravityScale: 0}}
)");
    ASSERT_TRUE(RunUntil([] { return Body("Urchin").kinematic; }, 2));
    EXPECT_FALSE(The<CollisionAttack>("Urchin").isActive);
    ASSERT_TRUE(RunUntil([] { return The<Animator>("Urchin").IsIn("charge"); }, 2.5f));
    RunFor(0.9f);
    EXPECT_TRUE(Body("Urchin").kinematic);
    RunFor(0.7f);
    EXPECT_EQ(PipLife(), kPipLife - 15);
    EXPECT_TRUE(RunUntil([] { return Body("Urchin").kinematic; }, 4));
    EXPECT_EQ(Body("Adrift").velocity, Vec2(0));
}

// Nothing happens for 6 s with Pip far off. The middle urchin is destroyed first, to show that the
// turn passes on to the right one without it.
TEST_F(HazardsTest, SleepingUrchinsWaitForThePlayerAndThenFallInTurn) {
    StartWater("- {use: hazards/urchin_drop, at: [100, 20]}");
    RunFor(6);
    EXPECT_TRUE(Body("Left").kinematic);
    EXPECT_TRUE(The<Animator>("Left").IsIn("asleep"));

    Named("Middle").Destroy();
    Pip().Object().SetPosition({84, 0});
    RunFor(0.3f);
    EXPECT_FALSE(Body("Left").kinematic);
    EXPECT_TRUE(Body("Right").kinematic);
    RunFor(0.4f);
    EXPECT_FALSE(Body("Right").kinematic);
}

TEST_F(HazardsTest, AnUrchinFallsWhenItsRockComesLoose) {
    StartWater(R"(
- {name: Rock, use: slab, at: [0, -10], RigidBody: {kinematic: true}, ActivateRigidbody: {}}
- {name: Urchin, use: hazards/urchin, at: [14, -6]}
)");
    ASSERT_TRUE(RunUntil([] { return Body("Urchin").kinematic; }, 2));
    The<ActivateRigidbody>("Rock").ActivateBody();
    // No frame runs in between: the rock lets go of its urchin within the call itself.
    EXPECT_FALSE(Body("Urchin").kinematic);
}

TEST_F(HazardsTest, AClingingCreatureStandsOnItsRockAndFallsWithThatRockAlone) {
    StartWater(R"(
- {name: Floor, use: slab, at: [0, -10], ObstacleLife: {maxLife: 1}}
- {name: Roof, use: slab, at: [0, 10], ObstacleLife: {maxLife: 1}}
- name: Star
  use: ball
  at: [20, -7]
  Creature:
  CreatureAttach: {attachableLayers: Obstacle, timeUntilSticky: 0.5, dropTime: 0.5}
)");
    RigidBody& star = Body("Star");
    star.velocity = {0, -20};
    RunFor(0.2f);
    ASSERT_TRUE(star.kinematic);

    // After a drop the star cannot stick for half a second. It meets the floor within 0.4 s and
    // stays loose, then is thrown up and sticks to the roof, upside down.
    The<CreatureAttach>("Star").Drop();
    star.velocity = {0, -20};
    RunFor(0.4f);
    EXPECT_FALSE(star.kinematic);
    star.velocity = {0, 40};
    RunFor(0.7f);
    ASSERT_TRUE(star.kinematic);
    EXPECT_NEAR(star.Object().Up().y, -1, 0.01f);

    // Each slab has 1 life, so one bite breaks it. Losing the floor, which the star has left, must
    // not loosen it; losing the roof must do so at once.
    Hit("Floor");
    EXPECT_TRUE(star.kinematic);
    Hit("Roof");
    EXPECT_FALSE(star.kinematic);
}

}  // namespace

}  // namespace kelvarra
