#include "creatures/bosses/high_impact_effect.h"
#include "creatures/bosses/position_velocity.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

class ArenaPartsTest : public ArenaTest {};

// A heavy body that crashes into the wall bursts at its second impact; one that only bumps it makes none, and two
// crashes within a second count as one.
TEST_F(ArenaPartsTest, AnImpactNeedsSpeedAndASecondSinceTheLast) {
    StartArena(R"(
- {name: Wall, at: [30, 30], layer: Obstacle, BoxCollider: {size: [2, 20]}}
- name: Boulder
  at: [20, 30]
  layer: Creature
  RigidBody: {gravityScale: 0}
  CircleCollider: {radius: 1}
  HighImpactEffect: {impactEffect: effects/rubble, collisionLayers: [Obstacle], disableOnImpact: true, disableImpactCount: 1})");
    SceneObject& boulder = Named("Boulder");
    const auto throwAtWall = [&](float speed) {
        boulder.SetPosition({20, 30});
        boulder.Get<RigidBody>().velocity = {speed, 0};
        return RunUntil([&] { return boulder.Get<RigidBody>().velocity.x <= 0; }, 6);
    };
    RunFor(1.1f);
    ASSERT_TRUE(throwAtWall(2));
    ASSERT_TRUE(throwAtWall(40));
    RunFor(0.2f);
    ASSERT_TRUE(throwAtWall(40));
    EXPECT_TRUE(boulder.IsActive());

    RunFor(1.2f);
    throwAtWall(40);
    EXPECT_FALSE(boulder.IsActive());
}

// A part that only an animation moves has no speed of its own: without a shove it just slides what it meets aside.
TEST_F(ArenaPartsTest, APartMovedByAnAnimationShovesWhatItHitsAlongItsWay) {
    StartArena(R"(
- name: Paddle
  layer: Obstacle
  BoxCollider: {size: [1, 4]}
  PositionVelocity: {origin: ., collisionLayers: [Creature], mass: 600, velocityUpdate: 0.05}
  each: [{name: Shover, at: [-10, 30]}, {name: Pusher, at: [-10, 50], PositionVelocity: {mass: 0}}, {name: Sparer, at: [-10, 70]}]
- name: Ball
  layer: Creature
  RigidBody: {gravityScale: 0, linearDamping: 1}
  CircleCollider: {radius: 1}
  each: [{name: Shoved, at: [-5, 30]}, {name: Pushed, at: [-5, 50]}, {name: Spared, at: [-5, 70], layer: Object}]
)");
    for (int frame = 0; frame < 30; ++frame) {
        for (const char* paddle : {"Shover", "Pusher", "Sparer"}) {
            SceneObject& part = Named(paddle);
            part.SetPosition(part.Position() + Vec2(10 * kFrame, 0));
        }
        RunFrames(1);
    }
    EXPECT_GT(Named("Shoved").Get<RigidBody>().velocity.x, 8);
    EXPECT_LT(Named("Pushed").Get<RigidBody>().velocity.x, 3);
    EXPECT_LT(Named("Spared").Get<RigidBody>().velocity.x, 3);
}

}  // namespace
}  // namespace kelvarra
