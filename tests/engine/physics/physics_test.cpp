/*
 * Runs small scenes for a set time and compares motion, contacts and queries with values worked
 * out by hand. Contacts are read from the probe, which counts lines such as who entered whom, each
 * side reporting for itself. Queries are also made right after a change and in the middle of a
 * contact callback, where they must already see the new state.
 */
#include "engine/physics/physics.h"

#include "engine/physics/colliders.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace kelvarra {
namespace {

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ADashIsNotCutShortAndAForceLastsOneStep) {
    StartScene("[{name: Fish, RigidBody: {mass: 2, gravityScale: 0}, CircleCollider: }]");
    auto& body = The<RigidBody>("Fish");
    body.AddImpulse({400, 0});
    body.AddForce({0, 200});
    RunFor(0.91f);
    // An impulse of 400 on mass 2 gives a speed of 200, so 0.91 seconds cover about 182 units. The
    // force accelerates by 100 for a single step; if it lasted, the upward speed would be near 91.
    EXPECT_NEAR(body.Position().x, 180, 7);
    EXPECT_NEAR(body.velocity.y, 100 * Time::FixedStep(), 1e-3);
}

TEST_F(PhysicsTest, AMirroredBodyThatGrowsGainsMassAndReach) {
    StartScene(R"(
  - name: Fish
    layer: Player
    RigidBody: {gravityScale: 0, fixedRotation: true}
    CapsuleCollider: {size: [4, 2]}
    children: [{name: Fin, at: [0, 2], PolygonCollider: {points: [[-1, 0], [0, 0.2], [1, 0], [0, 1]]}}]
  - {name: Stone, at: [20, 0], layer: Object, RigidBody: {mass: 9, gravityScale: 0}, CircleCollider: }
)");
    Named("Fish").SetLocalScale({3, -3});
    // The scale multiplies the area by 3 * 3 = 9, and the mass with it; the minus sign must not
    // make it negative.
    EXPECT_FLOAT_EQ(The<RigidBody>("Fish").Mass(), 9);
    // On its axis the fin covers 0.2 to 1 above its own origin, so 2.2 to 3 on the fish. Times -3
    // that is -6.6 to -9, which holds -7.5.
    EXPECT_EQ(Physics::OverlapPoint({0, -7.5f}).at(0)->Name(), "Fin");
    EXPECT_TRUE(Physics::OverlapPoint({0, 7.5f}).empty());

    // Equal masses that do not bounce share the speed.
    The<RigidBody>("Fish").velocity = {20, 0};
    RunFor(1);
    EXPECT_NEAR(The<RigidBody>("Stone").velocity.x, 10, 0.2);

    // Passes through scales that leave the shapes flat or nearly so. The body must survive them
    // and have its shape back at 1.
    for (const float scale : {0.f, 1e-3f, 0.02f, 0.06f, 1.f}) {
        Named("Fish").SetLocalScale({1, scale});
        RunFrames(2);
    }
    EXPECT_FALSE(Physics::OverlapPoint(Named("Fish").Position()).empty());
}

TEST_F(PhysicsTest, AFixedTriggerNoticesKinematicBodiesAndTriggersOnTheLayersItMeets) {
    StartScene(R"(
  - {name: Zone, layer: PlayerInteractionOnly, BoxCollider: {size: [4, 40], trigger: true}, Probe: }
  - name: Fish
    at: [-8, 0]
    layer: Player
    RigidBody: {kinematic: true, velocity: [10, 0]}
    CapsuleCollider: {size: [4, 2]}
    Probe:
    children: [{name: Mouth, at: [2, 0], CircleCollider: {trigger: true}, Probe: }]
  - {name: Sprat, at: [0, 9], layer: Creature, RigidBody: , CircleCollider: }
)");
    RunFor(2);
    for (const char* once : {"Zone:enter Fish", "Zone:enter Mouth", "Zone:exit Fish", "Mouth:enter Zone"}) {
        EXPECT_EQ(Probe::Count(once), 1) << once;
    }
    // The fish hears of the zone twice, once for its own capsule and once for the mouth, a child
    // collider on the same body.
    EXPECT_EQ(Probe::Count("Fish:enter Zone"), 2);
    // The capsule reaches 2 units ahead and behind, the zone from -2 to 2. They overlap while the
    // fish goes from -4 to 4, which takes 0.8 seconds at speed 10.
    EXPECT_NEAR(Probe::Count("Zone:stay Fish"), 0.8 / Time::FixedStep(), 1.5);
    // The sprat starts inside the zone, but its layer does not meet the zone's, and parts of one
    // body do not meet each other.
    EXPECT_EQ(Probe::Count("Zone:enter Sprat") + Probe::Count("Mouth:enter Fish"), 0);
}

TEST_F(PhysicsTest, WhatIsDestroyedInAContactHearsNoMoreOfThatStep) {
    StartScene(R"(
  - {name: Coin, at: [50, 0], CircleCollider: {radius: 9, trigger: true}, Probe: }
  - {name: Fish, at: [[-2, 0], [2, 0]], layer: Player, RigidBody: , CircleCollider: }
)");
    The<Probe>("Coin").reactions["enter"] = [] {
        Named("Coin").Destroy();
        Named("Fish").SetLocalScale(2);
        // Asked in mid-step, the query must find both fish and leave out the coin just destroyed.
        EXPECT_EQ(Physics::OverlapCircle({0, 0}, 20).size(), 2u);
    };
    Named("Coin").SetPosition({0, 0});
    RunFor(0.2f);
    // The list of places makes two fish, and the coin touches both in the same step. It is gone
    // after the first, so the second must not be reported.
    EXPECT_EQ(Probe::Count("Coin:enter Fish"), 1);
    EXPECT_EQ(Probe::Count("Coin:stay Fish"), 0);
}

TEST_F(PhysicsTest, TerrainStopsAFastBodyAndRaysButTriggersStopNeither) {
    StartScene(R"(
  - name: Ground
    layer: Obstacle
    scale: [-1, 1]
    OutlineCollider: {outlines: [[[-50, -20], [50, -20], [50, -10], [50, -10.001], [-50, -10]]]}
    Probe:
  - {name: Zone, at: [0, -5], layer: Obstacle, BoxCollider: {size: [9, 2], trigger: true}}
  - {name: Stone, layer: Object, RigidBody: {velocity: [0, -400], gravityScale: 100}, CircleCollider: , Probe: }
)");
    // The direction is three units long, but the distance comes back in world units. The trigger
    // at -5 shares the layer and lies in the way, and must be passed over.
    const auto hit = Physics::Raycast({0, 0}, {0, -3}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Ground");
    EXPECT_NEAR(hit->distance, 10, 0.01);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}, 100));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, -1}, 100, LayerMask::Of({"Player"})));

    RunFor(1);
    EXPECT_NEAR(Named("Stone").Position().y, -9, 0.2);
    EXPECT_EQ(Probe::Count("Stone:hit Ground at y=-10 pushing up"), 1);
    EXPECT_EQ(Probe::Count("Ground:hit Stone at y=-10 pushing down"), 1);
}

TEST_F(PhysicsTest, ADisabledBodyIsCarriedByItsParentAndTouchesNothing) {
    StartScene(R"(
  - {name: Jaws, layer: Creature, RigidBody: {velocity: [10, 0], gravityScale: 0}, CircleCollider: }
  - {name: Prey, at: [0, 9], layer: Player, RigidBody: {gravityScale: 0}, CircleCollider: }
)");
    The<RigidBody>("Prey").SetEnabled(false);
    Named("Prey").SetParent(&Named("Jaws"));
    Named("Prey").SetLocalPosition({0, 0});
    RunFor(1);
    // The prey sits right on top of the jaws. The single hit shows that its switched-off body has
    // left the simulation.
    EXPECT_EQ(Physics::OverlapCircle(Named("Jaws").Position(), 5).size(), 1u);

    Named("Prey").SetParent(nullptr);
    The<RigidBody>("Prey").SetEnabled(true);
    // After one second at speed 10 the jaws are at x = 10, and the prey is found there again
    // without waiting for a step.
    EXPECT_EQ(Physics::OverlapCircle({10, 0}, 1).size(), 2u);
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyBetweenStepsExceptForATeleport) {
    StartScene("[{name: Fish, RigidBody: {velocity: [60, 0], gravityScale: 0}, children: [{name: Eye, at: [1, 0]}]}]");
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Named("Eye").DrawnPosition().x;
        RunFrames(1);
        // At 60 units a second and 60 frames a second, each frame must advance by 1, whether or
        // not a physics step fell into it.
        EXPECT_NEAR(Named("Eye").DrawnPosition().x - before, 1, 1e-3);
    }
    Named("Fish").SetPosition({500, 0});
    // The child is drawn at 500 + 1 at once, not somewhere on the way from the old place.
    EXPECT_EQ(Named("Eye").DrawnPosition(), Vec2(501, 0));
    RunFrames(2);
    EXPECT_NEAR(Named("Fish").Position().x, 502, 2);
}

}  // namespace
}  // namespace kelvarra
