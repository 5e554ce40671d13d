#include "levels/bosses/boss_arena.h"

#include "engine/graphics/camera.h"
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

}  // namespace
}  // namespace kelvarra
