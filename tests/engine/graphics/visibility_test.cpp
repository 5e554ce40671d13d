/*
 * Moves cameras and renderers about, runs frames and checks which renderers count as visible, what
 * their objects are told and in which order they are drawn. Two components made for the purpose do
 * the listening: one writes down each notice, the other counts how often its bounds are asked for.
 * Visibility is settled while frames run, so a change is followed by at least one frame before its
 * effect is read.
 */
#include "engine/graphics/visibility.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace kelvarra {
namespace {

class SightWitness : public Component {
public:
    std::string heard;
    std::function<void()> onSeen = [] {};

private:
    void OnBecameVisible() override {
        // The sign is written before the callback runs, so the notice is on record even if the
        // callback switches objects off.
        heard += '+';
        onSeen();
    }
    void OnBecameInvisible() override { heard += '-'; }
};
KV_REGISTER(SightWitness, Component);

class MeasuredRenderer : public SpriteRenderer {
public:
    // Mutable because the count goes up inside a const override.
    mutable int measured = 0;

    Bounds LocalBounds() const override {
        ++measured;
        return SpriteRenderer::LocalBounds();
    }
};
KV_REGISTER(MeasuredRenderer, SpriteRenderer);

using VisibilityTest = EngineTest;

TEST_F(VisibilityTest, TellsAnObjectOnceAsItComesAndGoes) {
    StartScene(R"(
- {name: Eye, Camera: {}}
- {name: Rock, at: [300, 0], SightWitness: {}, SpriteRenderer: {size: 4, color: clear}, WorldText: {text: Hi}}
)");
    // Taking the text out leaves it empty, so each expectation sees just the notices of its own
    // change. The rock carries two renderers, yet one sign must come for the whole object.
    const auto heardAfter = [&](auto change) {
        change();
        RunFrames(2);
        return std::exchange(The<SightWitness>("Rock").heard, "");
    };
    SceneObject& rock = Named("Rock");
    EXPECT_EQ(heardAfter([] {}), "");
    EXPECT_EQ(heardAfter([] { Named("Eye").SetPosition({290, 0}); }), "+");
    EXPECT_EQ(heardAfter([&] { rock.SetPosition({-500, 0}); }), "-");
    EXPECT_EQ(heardAfter([&] { rock.SetPosition({300, 0}); }), "+");
    // Switching the object off brings no notice, although its renderer stops being visible.
    // Switching it on again counts as a new appearance.
    EXPECT_EQ(heardAfter([&] { rock.SetActive(false); }), "");
    EXPECT_FALSE(rock.Get<SpriteRenderer>().IsVisible());
    EXPECT_EQ(heardAfter([&] { rock.SetActive(true); }), "+");
    EXPECT_EQ(heardAfter([] { Named("Eye").Destroy(); }), "-");
}

TEST_F(VisibilityTest, ACallbackMayPutAwayOtherRenderers) {
    StartScene(R"(
- {name: Eye, at: [300, 0], Camera: {}}
- {name: A, SightWitness: {}, SpriteRenderer: {size: 4}}
- {name: B, SightWitness: {}, SpriteRenderer: {size: 4}}
)");
    // Each callback puts the other object away, so whichever is told first must keep the second
    // from being told. Were both told, nothing would be left to draw.
    The<SightWitness>("A").onSeen = [] { Named("B").SetActive(false); };
    The<SightWitness>("B").onSeen = [] { Named("A").SetActive(false); };
    Named("Eye").SetPosition({0, 0});
    RunFrames(1);
    EXPECT_EQ(Engine::Get<Visibility>().InDrawingOrder().size(), 1);
}

TEST_F(VisibilityTest, AgreesWithPlainGeometryAtEverySizeAndDepth) {
    StartScene("[{name: Eye, Camera: {}}]");
    Random random(7);
    std::vector<SpriteRenderer*> all;
    for (int i = 0; i < 1000; ++i) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(random.InCircle(300));
        object.SetLocalDepth(i % 2 ? 0 : random.Float(-40, 300));
        all.push_back(&object.Add<SpriteRenderer>());
        // The exponent spreads widths from 1 to about 665 units, so sizes of every magnitude are
        // about equally common.
        all.back()->size = Vec2(std::exp(random.Float(0, 6.5f)), 2);
    }
    for (int round = 0; round < 30; ++round) {
        Named("Eye").SetPosition(random.InCircle(200));
        Camera::Main()->fieldOfView = random.Float(20, 85);
        // Up to a hundred things move in a round while the rest stay put, so both kinds are tested
        // against a camera that moves and zooms.
        for (int i = 0; i < 100; ++i) random.Pick(all)->Object().SetPosition(random.InCircle(300));
        RunFrames(1);
        for (const SpriteRenderer* renderer : all) {
            // The visible area depends on depth, so it is worked out for each renderer instead of
            // once per round.
            const Bounds view = Camera::Main()->VisibleArea(renderer->Object().Depth());
            ASSERT_EQ(renderer->IsVisible(), renderer->WorldBounds().Overlaps(view));
        }
    }
}

TEST_F(VisibilityTest, WhatStandsStillFarAwayIsNotLookedAt) {
    StartScene("[{name: Eye, Camera: {}}, {name: Rock, at: [100, 0], MeasuredRenderer: {size: 4}}]");
    // Starting the scene may measure the bounds, so the count begins after it.
    The<MeasuredRenderer>("Rock").measured = 0;
    RunFrames(10);
    EXPECT_EQ(The<MeasuredRenderer>("Rock").measured, 0);
}

TEST_F(VisibilityTest, OrdersByLayerDepthAndOrderAndKeepsGroupsTogether) {
    StartScene(R"(
- {name: Eye, Camera: {}}
- {name: f, SpriteRenderer: {order: 1}}
- name: First
  SortingGroup: {}
  children:
    - {name: d, SpriteRenderer: {order: 9}}
    - {name: c, SpriteRenderer: {}}
    - {name: g, SpriteRenderer: {sortingLayer: Effect}}
- {name: Second, SortingGroup: {}, children: [{name: e, SpriteRenderer: {order: -9}}]}
- {name: b, depth: 5, SpriteRenderer: {order: 9}}
- {name: a, SpriteRenderer: {sortingLayer: Background}}
)");
    const auto order = [] {
        std::string names;
        for (const Renderer* renderer : Engine::Get<Visibility>().InDrawingOrder()) names += renderer->Name();
        return names;
    };
    // The layer comes first, so a leads and g leaves its group to be last. Depth puts b next
    // despite its order of 9. Within a group order decides, c before d, but it does not reach
    // outside: e stays behind d in spite of its -9.
    EXPECT_EQ(order(), "abcdefg");
    Named("d").SetParent(nullptr);
    // Without its group, d competes with its own order of 9 and falls behind f, which has 1.
    EXPECT_EQ(order(), "abcefdg");
}

}  // namespace
}  // namespace kelvarra
