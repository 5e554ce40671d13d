/*
 * Starts the water backdrops and checks their shading, their cost far from the origin and the draw
 * calls of a full scene. Cost is read as the vertex count of a composed draw list, which needs no
 * graphics device; the other tests draw offscreen.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace kelvarra {
namespace {

class WaterTest : public EngineTest {
protected:
    void StartIn(const std::string& water) {
        StartScene("[{use: scenery/" + water + "/backdrop}, {name: Eye, Camera: {}}]");
        Screen::SetSize({160, 90});
        RunFrames(1);
    }

    static size_t VertexCountFrom(Vec2 place) {
        Named("Eye").SetPosition(place);
        DrawList list;
        Graphics::Compose(list);
        return list.Vertices().size();
    }
};

TEST_F(WaterTest, DarkensEverywhereWithTheCamerasBackground) {
    Graphics graphics({.offscreen = true});
    StartIn("kelp");
    Named("Motes").SetActive(false);
    const Bitmap day = graphics.DrawToBitmap();
    // No frame runs between the two bitmaps, so the background colour is all that was changed.
    Camera::Main()->backgroundColor = Camera::Main()->backgroundColor.Shaded(0.65f);
    const Bitmap dusk = graphics.DrawToBitmap();
    for (int y = 2; y < 90; y += 12) EXPECT_NEAR(dusk.At(70, y).g, day.At(70, y).g * 0.65, 3) << y;
}

TEST_F(WaterTest, NoBackdropRunsOutOrGrowsDearerFarFromItsOrigin) {
    for (const std::string water : {"reef", "kelp", "wreck", "caves", "trench"}) {
        StartIn(water);
        const double home = VertexCountFrom({0, 0});
        for (const Vec2 place : {Vec2(5000, 0), Vec2(-3000, 2000), Vec2(0, -2000)}) {
            // The band works both ways: a backdrop that ran out would fall below it, one that
            // piled up would rise above it.
            EXPECT_NEAR(VertexCountFrom(place), home, home * 0.4) << water << " at height " << place.y;
        }
    }
}

TEST_F(WaterTest, TheShowcaseTakesFewDrawCalls) {
    Graphics graphics({.offscreen = true});
    // The fixtures folder has to be listed before the start, ahead of loading the scene.
    options.assets.data.push_back(options.assets.data.back().parent_path() / "tests/fixtures");
    Start();
    LoadScene("showcase");
    RunFor(1);
    graphics.Prepare();
    // Guards the next check, which an empty picture would pass too.
    EXPECT_GT(graphics.LastFrame().triangles, 1000u);
    EXPECT_LE(graphics.LastFrame().drawCalls, 20);
}

}  // namespace
}  // namespace kelvarra
