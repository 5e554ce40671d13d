/*
 * Fills a draw list, has the painter prepare and paint it, and checks pixels and the number of
 * draw calls. The fixture holds one list and one painter for a whole test: a test calls Begin to
 * start over, while a second capture without it paints what was already listed plus what was
 * added. List positions count y upwards and bitmap rows count downwards, so y 95 is read at row 5.
 */
#include "engine/graphics/device/painter.h"

#include <thread>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/graphics/window.h"
#include "support/pixels.h"

namespace kelvarra {
namespace {

class PainterTest : public testing::Test {
protected:
    static constexpr Bounds kScreen{{0, 0}, {100, 100}};

    PainterTest() { Begin(); }

    // The background's blue of 0.4 reads back as 102, which is what shows through wherever a test
    // expects blending or an empty spot.
    void Begin() { list.Begin(kScreen.max, {0, 0, 0.4f}); }

    Bitmap Capture() {
        painter.Prepare(list, true);
        return painter.PaintBitmap();
    }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // painter and outlasts it. Keep it first.
    Window window{{.offscreen = true}};
    Painter painter;
    DrawList list;
    Sprite arm = Sprite::Load("tests/arm#arm");
};

TEST_F(PainterTest, AllMaterialsAndTextShareOneCall) {
    // The results follow from the arm's red over blue 102. At half alpha, red becomes 128 and blue
    // 51; additive keeps the full 102 beside the red; greyscale turns pure red into about 0.3 *
    // 255 = 77; half haze mixes red and green evenly.
    const std::pair<Paint, glm::ivec3> cases[] = {
        {{}, {255, 0, 0}},
        {{.color = {1, 1, 1, 0.5f}}, {128, 0, 51}},
        {{.material = Material::Additive}, {255, 0, 102}},
        {{.material = Material::Flash}, {255, 198, 192}},
        {{.material = Material::Greyscale}, {77, 77, 77}},
        {{.haze = {0, 1, 0, 0.5f}}, {128, 128, 0}},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        list.AddSprite(arm, Affine::From({0, 95 - 10 * i}, 0, Vec2(6)), cases[i].first);
    }
    list.AddQuad(Sprite(), {{90, 0}, {100, 10}}, {}, {Color::Green()});
    TextLayout("Pip", {}).Draw(list, Affine::From({50, 20}));

    const Bitmap shot = Capture();
    for (int i = 0; i < std::ssize(cases); ++i) {
        const glm::ivec3 rgb = cases[i].second;
        EXPECT_THAT(shot.At(20, 5 + 10 * i), IsRgb(rgb.r, rgb.g, rgb.b)) << "case " << i;
    }
    EXPECT_THAT(shot.At(95, 95), IsRgb(0, 255, 0));
    EXPECT_EQ(painter.DrawCalls(), 1);
}

TEST_F(PainterTest, AlternatingTexturesShareCallsUnlessTheyOverlap) {
    const Sprite checks = Sprite::Load("tests/checks");
    for (int i = 0; i < 10; ++i) {
        // Cells are 8 wide and 10 apart, so none touch and their order does not matter: ten quads
        // with alternating textures come down to one call for each texture.
        const Bounds cell = Bounds::Around({5 + 10 * i, 5}, Vec2(8));
        list.AddQuad(i % 2 ? checks : Sprite(), cell);
    }
    Capture();
    EXPECT_EQ(painter.DrawCalls(), 2);

    // The list was not begun again, so this quad comes on top of the ten cells. It must cover the
    // checks at x 15, which forbids merging it into the earlier call of plain quads.
    list.AddQuad(Sprite(), {{0, 0}, {100, 10}}, {}, {Color::Green()});
    EXPECT_THAT(Capture().At(15, 95), IsRgb(0, 255, 0));
}

TEST_F(PainterTest, OverlappingPartsOfOneGroupShareCalls) {
    const Sprite checks = Sprite::Load("tests/checks");
    const auto callsFor = [&](bool grouped) {
        Begin();
        if (grouped) list.BeginGroup();
        // Here quads are 10 wide but only 8 apart, so neighbours overlap. Ungrouped, their order
        // must hold and each takes a call; grouped, the two textures take one each.
        for (int i = 0; i < 10; ++i) list.AddQuad(i % 2 ? checks : Sprite(), Bounds::Around({5 + 8 * i, 5}, Vec2(10)));
        list.EndGroup();
        // What follows the group keeps its place above it, in a call of its own.
        list.AddQuad(Sprite(), {{0, 0}, {100, 10}}, {}, {Color::Green()});
        const Bitmap shot = Capture();
        EXPECT_THAT(shot.At(15, 95), IsRgb(0, 255, 0));
        return painter.DrawCalls();
    };
    EXPECT_EQ(callsFor(false), 10 + 1);
    EXPECT_EQ(callsFor(true), 2 + 1);
}

TEST_F(PainterTest, ClipsNestAndEnd) {
    // The view doubles everything: the first clip covers x 0 to 50 in pixels, the second y 50 to
    // 100, and red shows only where both hold, in the upper left quarter.
    list.SetView(Affine::From({0, 0}, 0, Vec2(2)));
    list.PushClip({{0, 0}, {25, 50}});
    list.PushClip({{0, 25}, {50, 50}});
    list.AddQuad(Sprite(), kScreen, {}, {Color::Red()});
    list.PopClip();
    list.PopClip();
    // At pixels 90 to 100 across and 0 to 10 up, this lies outside both clips, so it shows only if
    // both have ended.
    list.AddQuad(Sprite(), {{45, 0}, {50, 5}}, {}, {Color::Green()});

    const Bitmap shot = Capture();
    EXPECT_THAT(shot.At(25, 25), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(75, 25), IsRgb(0, 0, 102));
    EXPECT_THAT(shot.At(25, 75), IsRgb(0, 0, 102));
    EXPECT_THAT(shot.At(95, 95), IsRgb(0, 255, 0));
}

TEST_F(PainterTest, TilesRepeatAndAStripKeepsItsEdges) {
    const Sprite checks = Sprite::Load("tests/checks");
    // Texture coordinates up to 2 give two tiles of 50 pixels each way, with checks of 25 pixels,
    // so the colours at 12 and 37 must return 50 pixels further on.
    list.AddQuad(checks, kScreen, {}, {}, {{0, 0}, {2, 2}});
    const Bitmap tiled = Capture();
    for (const int offset : {0, 50}) {
        EXPECT_THAT(tiled.At(offset + 12, offset + 12), IsRgb(255, 0, 0));
        EXPECT_THAT(tiled.At(offset + 37, offset + 12), IsRgb(0, 0, 255));
    }

    Begin();
    // The picture repeats across but shows only its last tenth upwards. The top row must stay pure
    // red, with nothing blended in from the opposite edge.
    list.AddQuad(checks, kScreen, {}, {}, {{0, 0.9f}, {2, 1}});
    EXPECT_THAT(Capture().At(12, 0), IsRgb(255, 0, 0));

    // Far away, its smallest mipmaps blend the two colours.
    Begin();
    list.AddQuad(checks, kScreen, {}, {}, {{0, 0}, {256, 256}});
    EXPECT_THAT(Capture().At(50, 50), IsRgb(128, 0, 128));
}

TEST_F(PainterTest, AHalvedPictureIsReplacedWhenItIsDrawnLarge) {
    const Sprite fish = Sprite::Load("tests/fish");
    const auto captureAt = [&](float scale) {
        Begin();
        list.AddSprite(fish, Affine::From({0, 0}, 0, Vec2(scale)));
        return Capture();
    };
    // Drawing it small first lets the store take it at half detail. The larger drawing that
    // follows must then match the source file's own pixels.
    captureAt(10);
    const Bitmap afterSmall = captureAt(128);
    const Bitmap source = Bitmap::LoadPng(fish.SourcePicture()->file);
    // The sprite's origin is at the lower left of the screen, so the screen shows the 100 pixels
    // right of the picture's centre and above it.
    const Bitmap expected = source.Cropped(source.Size() / 2 - glm::ivec2(0, 100), {100, 100});
    for (int x = 0; x < 100; ++x) {
        const Bitmap::Pixel pixel = expected.At(x, 50);
        ASSERT_THAT(afterSmall.At(x, 50), IsRgb(pixel.r, pixel.g, pixel.b)) << x;
    }
}

TEST_F(PainterTest, APictureNewToASceneUnderWayShowsOnceItIsDecoded) {
    const Picture fish = *Sprite::Load("tests/fish").SourcePicture();
    // Pictures are told apart by address, not by content, so this equal copy counts as new and has
    // to be decoded again.
    const Picture copy = fish;
    const auto shows = [&](const Picture& picture) {
        Begin();
        list.AddQuad(&picture, Bounds::Around({50, 50}, {512, 384}), {}, {});
        painter.Prepare(list);
        return painter.PaintBitmap().At(50, 50).r > 200;
    };
    painter.ExpectNewScene();
    EXPECT_TRUE(shows(fish)) << "the first frame of a scene waits for its pictures";
    // Each try paints another frame, since the picture can only appear in a later one. With 2
    // milliseconds between tries, it has about a second before the test fails.
    for (int frame = 0; !shows(copy); ++frame) {
        ASSERT_LT(frame, 500);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST_F(PainterTest, MemoryStaysBoundedAsPicturesComeAndGo) {
    const std::vector<Picture> pictures(150, *Sprite::Load("tests/fish").SourcePicture());
    for (const Picture& picture : pictures) {
        Begin();
        list.AddQuad(&picture, Bounds::Around({50, 50}, {512, 384}), {}, {});
        const Bitmap shot = Capture();
        ASSERT_GT(shot.At(50, 50).r, 200);
        // The bound is checked after each picture, together with its visibility, so neither a
        // passing peak nor a picture dropped to save room goes unnoticed.
        ASSERT_LT(painter.TextureBytes(), 70 << 20);
    }
}

}  // namespace
}  // namespace kelvarra
