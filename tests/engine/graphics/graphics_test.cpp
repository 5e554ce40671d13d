/*
 * Renders a small scene to bitmaps and reads single pixels back, once through a saved screenshot
 * and once through an offscreen Graphics. The fixture places a near and a far square before a
 * green background and subscribes a white quad as the interface, so that a pixel tells which layer
 * it came from.
 */
#include "engine/graphics/graphics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace kelvarra {
namespace {

class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        StartScene(R"(
- {name: Eye, at: [50, 0], Camera: {fieldOfView: 90, backgroundColor: 00ff00}}
- {name: Near, at: [20, 20], SpriteRenderer: {size: 10, color: ff0000}}
- {name: Far, at: [110, -40], depth: 45, SpriteRenderer: {size: 20, color: 0000ff}}
)");
        // One pixel to a unit of the play plane.
        Screen::SetSize({160, 90});
        RunFrames(1);
        // The interface spans 640 by 360 units over 160 by 90 pixels, four to a pixel, so this
        // quad covers the top right 20 by 20 pixels, where the tests read (155, 5).
        Graphics::OnDrawInterface.Subscribe(&Named("Eye"),
                                            [](DrawList& list) { list.AddQuad(Sprite(), {{560, 280}, {640, 360}}); });
    }
};

TEST_F(GraphicsTest, SavesTheWorldAndTheInterfaceWithoutAWindow) {
    const TempFolder folder;
    Graphics::SaveScreenshot(folder.Path() / "shot.png");
    const Bitmap shot = Bitmap::LoadPng(folder.Path() / "shot.png");
    ASSERT_EQ(shot.Size(), glm::ivec2(160, 90));
    EXPECT_THAT(shot.At(80, 45), IsRgb(0, 255, 0));
    EXPECT_THAT(shot.At(50, 25), IsRgb(255, 0, 0));
    // With a 90 degree view, 90 pixels high, the play plane lies 45 away, so a depth of 45 doubles
    // the distance and halves offsets: (110 - 50) / 2 puts the square 30 right of the centre, and
    // -40 / 2 puts it 20 below.
    EXPECT_THAT(shot.At(110, 65), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(155, 5), IsRgb(255, 255, 255));
    EXPECT_THROW(Graphics::SaveScreenshot(folder.Path() / "missing/shot.png"), std::runtime_error);
}

TEST_F(GraphicsTest, TheFullScreenPassTintsTheWorldButNotTheInterface) {
    Graphics graphics({.offscreen = true});
    const Bitmap plain = graphics.DrawToBitmap();

    Camera::Main()->fullScreenPass = true;
    RunFor(1);
    const Bitmap warped = graphics.DrawToBitmap();
    EXPECT_LT(warped.At(2, 88).g, 200);
    EXPECT_GT(warped.At(50, 25).r, 2 * warped.At(50, 25).g);
    EXPECT_THAT(warped.At(155, 5), IsRgb(255, 255, 255));

    Camera::Main()->fullScreenPass = false;
    RunFor(1);
    // The bitmaps must match exactly, so the pass may leave nothing behind once it is switched
    // off.
    EXPECT_TRUE(graphics.DrawToBitmap() == plain);
}

}  // namespace
}  // namespace kelvarra
