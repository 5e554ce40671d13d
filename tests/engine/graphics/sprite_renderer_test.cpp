/*
 * Compares the bounds a sprite renderer reports with those of the vertices it really draws. Each
 * scene holds a single object, and the fixture draws it into a list of its own at a chosen time,
 * which matters only for swaying.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/draw_list.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

class SpriteRendererTest : public EngineTest {
protected:
    /// What the renderer's vertices cover at that time.
    static Bounds Drawn(const Renderer& renderer, float time = 0) {
        DrawList list;
        list.Begin({100, 100}, Color::Black(), time);
        renderer.Draw(list);
        // Starts out empty, so a renderer that draws nothing yields the empty bounds expected of a
        // sprite of none.
        Bounds covered;
        for (const auto& vertex : list.Vertices()) covered.Include(vertex.position);
        return covered;
    }
};

TEST_F(SpriteRendererTest, SizesAndFlipsAboutThePivot) {
    // The arm measures 10 by 4 with its pivot 1 from the left, so flipping turns -1 to 9 into -9
    // to 1. A size of 0 is worked out from the other side: height 8 doubles the arm, so its width
    // becomes 20.
    const std::pair<const char*, Bounds> cases[] = {
        {"sprite: tests/arm", {{-1, -2}, {9, 2}}},
        {"sprite: tests/arm, flipX: true", {{-9, -2}, {1, 2}}},
        {"sprite: tests/arm, size: [0, 8]", {{-2, -4}, {18, 4}}},
        {"sprite: tests/checks, size: [6, 0], tiled: true", {{-3, -0.5f}, {3, 0.5f}}},
        {"size: [2, 4]", {{-1, -2}, {1, 2}}},
        {"sprite: none", {}},
    };
    for (const auto& [fields, expected] : cases) {
        Stop();
        StartScene(fmt::format("[{{name: Thing, SpriteRenderer: {{{}}}}}]", fields));
        EXPECT_EQ(The<SpriteRenderer>("Thing").LocalBounds(), expected) << fields;
        EXPECT_EQ(Drawn(The<SpriteRenderer>("Thing")), expected) << fields;
    }
}

TEST_F(SpriteRendererTest, SwaysWithinItsBounds) {
    StartScene("[{name: Weed, SpriteRenderer: {size: [1, 20], sway: 10, swaySpeed: 1}}]");
    const SpriteRenderer& weed = The<SpriteRenderer>("Weed");
    Bounds swept;
    for (float time = 0; time < 1; time += 0.05f) swept.Include(Drawn(weed, time));
    // At rest the sprite is 1 wide, so more than 4 shows that it really swayed.
    EXPECT_GT(swept.Size().x, 4);
    // Intersecting with the reported bounds changes nothing only if they contain the whole sweep.
    EXPECT_EQ(swept.Intersection(weed.LocalBounds()), swept);
}

}  // namespace
}  // namespace kelvarra
