/*
 * Puts hazards and props such as vents, launchers, rockfalls, bubbles and crystals into small
 * water scenes and checks what they do over time. StartWater builds the scene around the fish Pip,
 * who starts at the origin; positions and waits in each test are chosen against that spot and the
 * intervals in the scene text. Timing is checked from both sides, just before something is due and
 * just after, so a changed interval usually means changed waits.
 */
#include "core/settings/game_settings.h"
#include "creatures/hazards/mine_life.h"
#include "creatures/life/obstacle_life.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "levels/gimmicks/coral_bubble_life.h"
#include "levels/gimmicks/crystal.h"
#include "levels/gimmicks/force_manipulator.h"
#include "levels/gimmicks/interactive_coral.h"
#include "levels/gimmicks/mine_spawner.h"
#include "levels/gimmicks/stone_spawner.h"
#include "support/props_test.h"

namespace kelvarra {

namespace {

using GimmicksTest = PropsTest;

TEST_F(GimmicksTest, AVentWarnsThenPushesWhatIsInItsConeAndUnsheltered) {
    // Sheltered and Open mirror each other at x = -5.5 and 5.5, and the small ledge at y = -8
    // stands between the vent and Sheltered. Aside is 9 across at 20 up, about 24 degrees off the
    // axis, against about 10 degrees for Open.
    StartWater(R"(
- {name: Vent, use: hazards/vent, at: [0, -30]}
- {use: scenery/trench/terrain, Terrain: {form: Ground, points: [[-50, -28], [0, -28], [50, -28]]}}
- {use: scenery/trench/terrain, at: [-5, -8], Terrain: {points: [[-3, 0], [0, -1], [3, 0], [0, 1]]}}
- {name: Sheltered, use: ball, at: [-5.5, 0]}
- {name: Open, use: ball, at: [5.5, 0]}
- {name: Aside, use: ball, at: [9, -10]}
- {name: Beyond, use: ball, at: [-8, 22]}
)");
    const ParticleEmitter& puffs = *The<ForceManipulator>("Vent/Throat").preBlastPs;
    RunFor(1.3f);
    // Copied because `puffs` is a live reference whose rate changes: in the blast it must be four
    // times this value.
    const float warningRate = puffs.rate;
    EXPECT_GT(warningRate, 0);
    EXPECT_EQ(Body("Open").velocity, Vec2(0));

    RunFor(0.6f);
    EXPECT_EQ(puffs.rate, 4 * warningRate);
    EXPECT_GT(Pip().Position().y, 4);
    EXPECT_GT(Body("Open").velocity.y, 15);
    for (const char* spared : {"Sheltered", "Aside", "Beyond"}) EXPECT_EQ(Body(spared).velocity, Vec2(0)) << spared;
    EXPECT_EQ(PipLife(), kPipLife);
}

TEST_F(GimmicksTest, AVentRunsOneCycleAtATimeAndRunsDryWhenStopped) {
    // One cycle lasts 1 + 0.2 + 1 = 2.2 seconds, with the blast after the first second.
    StartWater("- {name: Vent, use: hazards/vent, at: [40, 0], blowing: false, warning: 1, blast: 0.2, cooldown: 1}");
    ForceManipulator& vent = The<ForceManipulator>("Vent/Throat");
    int blasts = 0;
    vent.OnBlast.Subscribe(&vent, [&] { ++blasts; });
    RunFor(3);
    EXPECT_EQ(blasts, 0);
    vent.BlastOnce();
    // Six seconds would hold more than two cycles, so a count of 1 shows that BlastOnce does not
    // repeat.
    RunFor(6);
    EXPECT_EQ(blasts, 1);

    // The second call must not start another cycle beside the first. In 5 seconds one cycle blasts
    // at about 1 and 3.2, which makes 1 + 2 = 3; two would make 5.
    vent.Activate();
    vent.Activate();
    RunFor(5);
    EXPECT_EQ(blasts, 3);
    ASSERT_GT(vent.preBlastPs->rate, 0);
    // The vent is in its third warning here, from about 4.4 to 5.4. Stopping it cuts the puffs at
    // once and cancels the blast that was due.
    vent.Deactivate();
    EXPECT_EQ(vent.preBlastPs->rate, 0);
    RunFor(3);
    EXPECT_EQ(blasts, 3);
}

TEST_F(GimmicksTest, ALavaVentScaldsOnlyInItsBlast) {
    StartWater("- {use: hazards/lava_vent, at: [0, -12]}");
    RunFor(1.4f);
    EXPECT_EQ(PipLife(), kPipLife);
    RunFor(1);
    EXPECT_EQ(PipLife(), kPipLife - 20);
}

TEST_F(GimmicksTest, ACurrentFlowsWhileItsCoralIsOnAndADrainPulls) {
    StartWater(R"(
- {name: Coral, use: props/current_coral, at: [-10, 0], rotation: -90, flowing: false}
- {use: hazards/drain, at: [0, 80]}
- {name: Ball, use: ball, at: [0, 65]}
)");
    RunFor(0.5f);
    EXPECT_NEAR(Pip().Position().x, 0, 0.01f);
    EXPECT_GT(Body("Ball").velocity.y, 5);

    The<InteractiveCoral>("Coral").Activate();
    RunFor(1.2f);
    EXPECT_NEAR(Body("Pip").velocity.x, 36, 9);
    // The volume has to follow the setting at once, as no frame runs between this line and the
    // check.
    GameSettings::SFXSetting = 0;
    EXPECT_EQ(The<AudioSource>("Coral").volume, 0);
    The<InteractiveCoral>("Coral").Deactivate();
    RunFor(1.5f);
    EXPECT_LT(Body("Pip").velocity.x, 1);
}

TEST_F(GimmicksTest, ALauncherFiresLitMinesAtItsIntervalUntilStopped) {
    StartWater("- {use: hazards/launcher, at: [60, -11], aimed: true, interval: 1, fuse: 9}");
    RunFor(0.9f);
    EXPECT_TRUE(World::FindAll<MineLife>().empty());
    // 0.9 + 1.3 = 2.2 seconds covers the shots at 1 and 2.
    RunFor(1.3f);
    ASSERT_EQ(World::FindAll<MineLife>().size(), 2);
    EXPECT_EQ(World::FindAll<MineLife>().back()->life, 8);
    EXPECT_LT(World::FindAll<MineLife>().back()->body->velocity.x, -30);

    The<MineSpawner>("Muzzle").StopSpawning();
    RunFor(2);
    EXPECT_EQ(World::FindAll<MineLife>().size(), 2);
}

TEST_F(GimmicksTest, ASingleLauncherSendsTheNextMineForwardWhenTheLastHasGone) {
    StartWater("- {use: hazards/distant_launcher, at: [80, 0], single: true, lit: false, interval: 1}");
    ASSERT_EQ(World::FindAll<MineLife>().size(), 1);
    // Held as a Ref because the mine is destroyed later: the Ref then turns empty, which the test
    // checks.
    const Ref<MineLife> first = World::FindAll<MineLife>().front();
    EXPECT_GT(first->Object().Depth(), 15);
    // Five intervals pass, yet there is still one mine: in single mode the next waits until the
    // last has gone. Meanwhile this one has come from the background to depth 0.
    RunFor(5);
    ASSERT_EQ(World::FindAll<MineLife>().size(), 1);
    EXPECT_EQ(first->Object().Depth(), 0);

    first->Destroyed(nullptr);
    RunFor(1.1f);
    EXPECT_FALSE(first);
    EXPECT_EQ(World::FindAll<MineLife>().size(), 1);
}

TEST_F(GimmicksTest, TheStoneHeadSwallowsAMineAndIsBlownUpByIt) {
    StartWater(R"(
- {name: Head, use: props/mine_eater, at: [26, 1]}
- {name: Mine, use: hazards/mine, at: [8, 0]}
)");
    const Ref<SceneObject> head = &Named("Head");
    // The fish pushes the mine ahead of it, from x = 8 towards the head at 26. Once taken, the
    // mine turns kinematic and then shrinks to nothing.
    Swim({15, 0}, 1.2f);
    EXPECT_TRUE(Body("Mine").kinematic);
    Swim({-15, 0}, 0.5f);
    EXPECT_EQ(Named("Mine").LocalScale(), Vec2(0));
    EXPECT_TRUE(RunUntil([&] { return !head; }, 3));
}

TEST_F(GimmicksTest, StonesFallOnWhoeverComesBelowAndAreReadyAgainOnceShattered) {
    StartWater("- {name: Roof, use: hazards/rockfall, at: [0, 70]}");
    Named("Camera").SetPosition({0, 52});
    EXPECT_FALSE(Named("Middle").IsActive());
    Pip().Object().SetPosition({0, 52});
    RunFor(0.6f);
    EXPECT_EQ(PipLife(), kPipLife);
    RunFor(1);
    EXPECT_LE(PipLife(), kPipLife - 15);
    Pip().Object().SetPosition({100, 0});
    RunFor(2);
    EXPECT_FALSE(Named("Middle").IsActive());

    StoneSpawner& roof = The<StoneSpawner>("Roof");
    roof.spawnCount = 2;
    roof.SpawnStone();
    EXPECT_EQ(Named("Middle").Position(), Vec2(0, 67));
    EXPECT_FALSE(Named("Right").IsActive());

    RunFor(3.1f);
    // A stone destroyed for good must not stop the routine: Middle drops at once in its place, and
    // Right follows within 0.9 seconds.
    Named("Left").Destroy();
    RunFrames(1);
    roof.StartRoutine(roof.SpawnStoneRoutine());
    EXPECT_TRUE(Named("Middle").IsActive());
    EXPECT_FALSE(Named("Right").IsActive());
    RunFor(0.9f);
    EXPECT_TRUE(Named("Right").IsActive());
}

TEST_F(GimmicksTest, ASpongeThrowsTheFishBack) {
    StartWater("- {use: props/sponge, at: [8, 0]}");
    Body("Pip").velocity = {20, 0};
    RunFor(2);
    EXPECT_LT(Pip().Position().x, -15);
    EXPECT_EQ(PipLife(), kPipLife);
}

TEST_F(GimmicksTest, BubblesRiseWearOutAndAreReused) {
    StartWater("- {name: Coral, use: props/bubble_spitter, at: [40, 0], interval: 2}");
    const Ref<CoralBubbleLife> first = World::FindAll<CoralBubbleLife>().at(0);
    // Bubbles come at 0, 2, 4 and 6 seconds, which makes four. The first is worn out by 7.5, and
    // the one due at 8 is the same object again with full life.
    RunFor(6.5f);
    EXPECT_EQ(World::FindAll<CoralBubbleLife>().size(), 4);
    EXPECT_EQ(first->Object().LocalScale(), Vec2(4));
    EXPECT_NEAR(first->Position().y, 58, 8);
    RunFor(1);
    EXPECT_FALSE(first->Object().IsActive());
    RunFor(0.8f);
    EXPECT_TRUE(first->Object().IsActive());
    EXPECT_EQ(first->life, first->maxLife);
}

TEST_F(GimmicksTest, ABubbleLosesOneLifeToABounceAndOneToAnyHit) {
    StartWater(R"(
- name: Bubble
  use: props/coral_bubble
  at: [7, 0]
  scale: 4
  RigidBody: {gravityScale: 0}
  CoralBubbleLife: {maxLife: 3, hasDecreaseLifeTimer: false}
)");
    CoralBubbleLife& bubble = The<CoralBubbleLife>("Bubble");
    Body("Pip").velocity = {20, 0};
    RunFor(1);
    EXPECT_LT(Pip().Position().x, -3);
    EXPECT_EQ(bubble.life, 2);
    // Each hit costs one life whatever its damage. After the bounce 2 are left, so the first bite
    // returns false and the second, which takes the last, returns true.
    EXPECT_FALSE(bubble.TakeDamage(*Pip().biteAttack));
    EXPECT_TRUE(bubble.TakeDamage(*Pip().biteAttack));
    EXPECT_FALSE(bubble.Object().IsActive());
}

TEST_F(GimmicksTest, ACrystalHoldsItsDoorOpenForOneCycle) {
    StartWater(R"(
- {name: Gate, use: props/door, at: [20, 0]}
- {name: Key, use: props/door_crystal, door: Gate, time: 4, at: [0, 30]}
)");
    Swim({20, 0}, 1.5f);
    EXPECT_LT(Pip().Position().x, 18);

    Pip().Object().SetPosition({0, 30});
    RunFor(1);
    Pip().Object().SetPosition({10, 0});
    Swim({20, 0}, 1);
    EXPECT_GT(Pip().Position().x, 25);

    Crystal& key = The<Crystal>("Key");
    // The crystal was lit about 2 seconds ago. It is still on after 4.3 and out by 4.8, so this
    // call does not restart the time; a restart would keep it lit until about 6.
    key.ActivateCrystal();
    RunFor(2.3f);
    EXPECT_TRUE(key.isActive);
    RunFor(0.5f);
    EXPECT_FALSE(key.isActive);
    RunFor(1);
    Swim({-20, 0}, 2);
    EXPECT_GT(Pip().Position().x, 22);
}

TEST_F(GimmicksTest, ACrystalPutOutEarlyGetsItsWholeTimeWhenLitAgain) {
    StartWater("- {name: Key, use: props/crystal, time: 2, ticking: false, at: [0, 30]}");
    Crystal& key = The<Crystal>("Key");
    key.ActivateCrystal();
    RunFor(1.5f);
    // Only 0.5 seconds were left. If the old countdown outlived this call, the crystal would go
    // out that soon after being lit again, not after its full 2 seconds.
    key.DeactivateCrystal();
    key.ActivateCrystal();
    RunFor(1.9f);
    EXPECT_TRUE(key.isActive);
    RunFor(0.2f);
    EXPECT_FALSE(key.isActive);
}

TEST_F(GimmicksTest, AFishBitesItsWayThroughACoralWall) {
    StartWater("- {use: props/coral_wall, at: [10, 0]}");
    Swim({15, 0}, 0.8f);
    EXPECT_LT(Pip().Position().x, 7);
    Swim({15, 0}, 1.5f);
    EXPECT_GT(Pip().Position().x, 14);
}

}  // namespace

}  // namespace kelvarra
