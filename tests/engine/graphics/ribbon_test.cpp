/*
 * Checks lines by the pixels they draw and trails by the bounds they cover. Both keep points in
 * world space, apart from where their object is now.
 */
#include "engine/graphics/graphics.h"
#include "engine/graphics/lines/line_renderer.h"
#include "engine/graphics/lines/trail_renderer.h"
#include "engine/graphics/screen.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace kelvarra {
namespace {

using RibbonTest = EngineTest;

TEST_F(RibbonTest, ALineShowsWherePointsAreSetHoweverFarItsObjectIs) {
    Graphics graphics({.offscreen = true});
    StartScene(R"(
- {name: Eye, Camera: {fieldOfView: 90, backgroundColor: black}}
- {name: Rope, at: [900, 0], LineRenderer: {width: 6, color: ff0000}}
)");
    Screen::SetSize({160, 90});
    // The object is 900 units away, yet the points are taken as they are. The repeated point makes
    // a segment of no length, which must not break the corner.
    The<LineRenderer>("Rope").SetPoints({{-40, 0}, {0, 0}, {0, 0}, {0, 30}});
    RunFrames(1);
    const Bitmap shot = graphics.DrawToBitmap();
    EXPECT_THAT(shot.At(60, 45), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(80, 25), IsRgb(255, 0, 0));
    // This is 10 above the horizontal stroke, which reaches only 3 to each side.
    EXPECT_THAT(shot.At(60, 35), IsRgb(0, 0, 0));
}

TEST_F(RibbonTest, AJumpFromRestLeavesATrailThatExpiresAndReuseLeavesNone) {
    StartScene("[{name: Fish, TrailRenderer: {time: 0.5}}]");
    const auto& trail = The<TrailRenderer>("Fish");
    RunFor(2);
    // After 2 seconds at rest, longer than the trail's 0.5, the point it left must still count, so
    // that the trail spans 0 to 30. It has expired after 0.3 + 0.3 seconds.
    Named("Fish").SetPosition({30, 0});
    RunFor(0.3f);
    EXPECT_TRUE(trail.WorldBounds().Contains({15, 0}));
    RunFor(0.3f);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());

    Named("Fish").SetActive(false);
    Named("Fish").SetActive(true);
    // Moved right after reactivation, the object must not draw a trail from its old place at x 30.
    Named("Fish").SetPosition({-50, 0});
    RunFrames(2);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace kelvarra
