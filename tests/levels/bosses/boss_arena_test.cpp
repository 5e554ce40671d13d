#include "levels/bosses/boss_arena.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "support/arena_test.h"

namespace kelvarra {
namespace {

/// A wide room about the fish, with a boss to keep in view beside it.
class BossArenaTest : public ArenaTest {
protected:
    void Close() {
        StartArena(R"(
- name: Arena
  BossArena: {size: [400, 200], viewScale: 1.1, widestViewScale: 1.6, focusReach: 10, focus: Boss}
- {name: Boss, at: [20, 0]})");
        Arena().Close();
    }

    static BossArena& Arena() { return The<BossArena>("Arena"); }
    static float Zoom() { return Camera::Main()->viewScale; }
};

TEST_F(BossArenaTest, DrawsInOnANearBossAndStandsBackAsFarAsItMayToKeepAFarOneInView) {
    Close();
    RunFor(5);
    EXPECT_NEAR(Zoom(), 1.1f, 0.01f);

    Named("Boss").SetPosition({70, 0});
    RunFor(6);
    const float apart = Zoom();
    EXPECT_GT(apart, 1.2f);
    EXPECT_LT(apart, 1.5f);

    Named("Boss").SetPosition({300, 0});
    RunFor(6);
    EXPECT_NEAR(Zoom(), 1.6f, 0.01f);

    Named("Boss").SetPosition({20, 0});
    RunFor(6);
    EXPECT_NEAR(Zoom(), 1.1f, 0.01f);

    // Open again, the camera is the level's.
    Arena().StartRoutine(Arena().Open());
    RunFor(3);
    EXPECT_FLOAT_EQ(Zoom(), 1);
}

// The boss lies low and to the right of the fish: halfway between the two is where the buttons are.
TEST_F(BossArenaTest, KeepsTheBossClearOfTheBarsTheStickAndTheButtons) {
    StartArena(R"(
- name: Arena
  BossArena: {size: [400, 200], viewScale: 1.1, widestViewScale: 1.6, focusReach: 8, focus: Boss,
              coveredTop: 180, coveredLeft: [260, 240], coveredRight: [340, 240]}
- {name: Boss, at: [60, -30]})");
    Fish().SetCamera();
    Arena().Close();
    const Vec2 canvas = Canvas::Area().Size();
    const Camera& camera = *Camera::Main();
    for (const Vec2 boss : {Vec2(60, -30), Vec2(-50, -34), Vec2(30, 20), Vec2(8, -12)}) {
        Named("Boss").SetPosition(boss);
        RunFor(6);
        // It may come right up to an edge of what is clear.
        const Vec2 low = camera.WorldToViewport(boss - 8.f) + 0.005f;
        const Vec2 high = camera.WorldToViewport(boss + 8.f) - 0.005f;
        const bool isAboveCorners = low.y >= 240 / canvas.y;
        const bool isBetweenCorners = low.x >= 260 / canvas.x && high.x <= 1 - 340 / canvas.x;
        EXPECT_TRUE(isAboveCorners || isBetweenCorners) << "boss at " << boss.x << ", " << boss.y;
        EXPECT_LE(high.y, 1 - 180 / canvas.y);
        EXPECT_GE(low.y, 0);
        const Vec2 fish = camera.WorldToViewport(Fish().Position());
        EXPECT_TRUE(Bounds({0, 0}, {1, 1}).Contains(fish)) << "boss at " << boss.x << ", " << boss.y;
    }
}

// Standing back lazily would let the boss slip under the bottom of the view while the fish swims up, away from it.
TEST_F(BossArenaTest, StandsBackAsTheFishSwimsAwaySoThatTheBossStaysInSight) {
    StartArena(R"(
- name: Arena
  BossArena: {size: [400, 300], viewScale: 1.1, widestViewScale: 2.6, focusReach: 8, focus: Boss,
              coveredTop: 180, coveredLeft: [260, 240], coveredRight: [340, 240]}
- {name: Boss, at: [10, -20]})");
    Fish().SetCamera();
    Arena().Close();
    RunFor(3);
    const Camera& camera = *Camera::Main();
    for (int frame = 1; frame <= 120; ++frame) {
        Fish().Object().SetPosition({0, frame * 0.35f});
        RunFrames(1);
        EXPECT_GE(camera.WorldToViewport(Vec2(10, -28)).y, 0) << "frame " << frame;
        EXPECT_LE(camera.WorldToViewport(Fish().Position()).y, 1) << "frame " << frame;
    }
}

}  // namespace
}  // namespace kelvarra
