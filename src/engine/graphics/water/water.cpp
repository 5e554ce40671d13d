/*
 * Paints the view as rows shaded from the gradient, and gives other layers its colours and light.
 * ColorAt picks a colour by the height on the screen and the camera's altitude, and Lit shifts a
 * colour by how far the camera's background has moved from the middle one that OnWake gave it.
 * ColorAt's result is unlit, so a caller can mix it first and light it once.
 */
#include "engine/graphics/water/water.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/world.h"

namespace kelvarra {
namespace {

constexpr int kRows = 17;
constexpr float kShareOnScreen = 0.7f;
/// Keeps a channel that the water hardly has from being multiplied without bound.
constexpr float kDimmestChannel = 0.02f;

}  // namespace

KV_REGISTER(Water, BackdropLayer);

void Water::Describe(Schema<Water>& type) {
    type.Field("colors", &Water::colors).Required();
    type.Field("reach", &Water::reach).Above(0);
    type.Field("ownLight", &Water::ownLight);
}

Water::Water() {
    // Behind its layers, however deep they lie.
    sortingLayer = SortingLayer::Water;
}

void Water::OnWake() {
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : World::FindFirst<Camera>();
    if (camera) camera->backgroundColor = Middle();
}

float Water::Altitude(const DrawList& list) const {
    return std::tanh((list.VisibleArea().Center().y - Position().y) / reach);
}

Color Water::Lit(const DrawList& list, const Color& authored) const {
    if (ownLight) return authored;
    const Color now = list.Background(), usual = Middle();
    const auto lit = [&](float Color::* channel) {
        const float base = std::max(usual.*channel, kDimmestChannel);
        // With a usual 0.4 and an authored 0.6, a background of 0.2 gives 0.6 * 0.5 = 0.3, and one
        // of 0.5 gives 0.6 + 0.1 = 0.7.
        const float change = now.*channel - usual.*channel;
        // Less light scales a colour; more is added, so that a new hue does not blow out the bright ones.
        return change < 0 ? authored.*channel * (1 + change / base) : std::min(authored.*channel + change, 1.f);
    };
    return {lit(&Color::r), lit(&Color::g), lit(&Color::b), authored.a};
}

Color Water::ColorAt(const DrawList& list, float height) const {
    // At altitude 0 the screen spans 0.15 to 0.85 of the gradient; the altitude shifts that by up
    // to 0.15, which just keeps it within 0 to 1.
    return colors.At(0.5f + (height - 0.5f) * kShareOnScreen + Altitude(list) * (1 - kShareOnScreen) / 2);
}

void Water::Draw(DrawList& list) const {
    static Mesh mesh;
    mesh.Clear();
    const Bounds view = list.VisibleArea();
    for (int row = 0; row < kRows; ++row) {
        const float height = row / (kRows - 1.f);
        const Color shade = Lit(list, ColorAt(list, height));
        const float y = std::lerp(view.min.y, view.max.y, height);
        for (const float x : {view.min.x, view.max.x}) mesh.vertices.push_back({.position = {x, y}, .color = shade});
    }
    mesh.JoinGrid(2, kRows);
    list.AddMesh({}, mesh, {}, OwnPaint());
}

}  // namespace kelvarra
