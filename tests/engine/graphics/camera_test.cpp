/*
 * Checks the camera's projection and how CameraFollow steers it. The scene has one camera that
 * follows A, with B as a second target to add or switch to. Tests change the follower's settings,
 * let frames run and then read the camera's position or visible area.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/camera_follow.h"
#include "engine/graphics/screen.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

// Tolerates a distance of 0.1, since the expected numbers are rounded.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.1f;
}

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        StartScene(R"(
- {name: Eye, Camera: {}, CameraFollow: {targets: A}}
- {name: A, at: [100, 10]}
- {name: B, at: [200, 30]}
)");
    }

    static Camera& Eye() { return *Camera::Main(); }
    static CameraFollow& Follow() { return *CameraFollow::Main(); }
};

TEST_F(CameraTest, OpensOnItsTargetAndSeesDeepThingsSmaller) {
    EXPECT_THAT(Eye().VisibleArea().Size(), IsAt(83.3, 46.85));
    EXPECT_THAT(Eye().WorldToScreen({100, 10}), IsAt(640, 360));
    // The canvas has its origin in the centre: 10 * 1280 / 83.3 is about 153.7.
    EXPECT_THAT(Eye().WorldToCanvas({110, 10}), IsAt(153.7, 0));
    // Twice as far from the camera, an offset of 20 appears as large as one of 10.
    EXPECT_THAT(Eye().WorldToCanvas({120, 10}, Camera::kDistance), IsAt(153.7, 0));

    Screen::SetSize({1600, 1200});
    EXPECT_THAT(Screen::CanvasSize(), IsAt(1280, 960));
    // The view keeps its height in the world: half of 46.85 above 10 is 33.43.
    EXPECT_THAT(Eye().CanvasToWorld({0, 480}), IsAt(100, 33.43));
}

TEST_F(CameraTest, WeighsTargetsAndBlendsThemInAndOut) {
    // Leaves the blending of the weights as the only thing that takes time.
    Follow().smoothTime = 0;
    Follow().AddTarget(Named("B"), {1, 0}, 1);
    RunFor(0.25f);
    // B has a quarter of its weight: (100 + 0.25 * 200) / 1.25 = 120.
    EXPECT_NEAR(Eye().Position().x, 120, 1.5f);
    RunFor(1);
    EXPECT_THAT(Eye().Position(), IsAt(150, 10));

    Follow().RemoveTarget(Named("A"), 1);
    RunFor(1.1f);
    // B has no weight in y, so the height stays where A left it.
    EXPECT_THAT(Eye().Position(), IsAt(200, 10));

    Named("B").Destroy();
    RunFor(1);
    EXPECT_THAT(Eye().Position(), IsAt(200, 10));
}

TEST_F(CameraTest, GlidesToANewTargetWithoutOvershooting) {
    RunFor(1);
    Follow().offset.x = 8;
    Follow().Follow(Named("B"));
    RunFrames(1);
    EXPECT_LT(Eye().Position().x, 110);
    // Also lets the two seconds pass in which the camera arrives.
    EXPECT_FALSE(RunUntil([] { return Eye().Position().x > 208.01f; }, 2));
    EXPECT_THAT(Eye().Position(), IsAt(208, 30));
}

TEST_F(CameraTest, KeepsTheEdgesOfTheViewWithinItsLimits) {
    Follow().rightLimit = 110;
    Follow().bottomLimit = 0;
    RunFor(1);
    Eye().fieldOfView = 85;
    RunFrames(1);
    EXPECT_THAT(Vec2(Eye().VisibleArea().max.x, Eye().VisibleArea().min.y), IsAt(110, 0));

    Follow().leftLimit = 90;
    RunFrames(1);
    // The limits are now closer together than the view is wide, so it is centred between 90 and
    // 110.
    EXPECT_FLOAT_EQ(Eye().Position().x, 100);
}

TEST_F(CameraTest, AShakeEndsWhereItBeganAndALightOneDoesNotCutAHeavyOneShort) {
    CameraFollow::ShakeMain(CameraShake::Heavy);
    CameraFollow::ShakeMain(CameraShake::Light);
    RunFor(0.4f);
    // A shake may pass near its centre at one moment, so this waits briefly for a visible offset.
    EXPECT_TRUE(RunUntil([] { return glm::length(Eye().shake) > 0.1f; }, 0.1f));
    RunFor(1);
    EXPECT_EQ(Eye().VisibleArea().Center(), Vec2(100, 10));
}

}  // namespace
}  // namespace kelvarra
