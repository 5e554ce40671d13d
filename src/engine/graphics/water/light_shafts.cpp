/*
 * Builds the beams of a whole view into one mesh and paints them in a single call. Draw finds the
 * cells of an endless row that may touch the view, AddShaft appends one beam for each, and the
 * water's light then tints them all through the paint. No beam is remembered: its cell number
 * seeds its shape, and the list's time moves it.
 */
#include "engine/graphics/water/light_shafts.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/water/water.h"
#include "engine/math/noise.h"

namespace kelvarra {
namespace {

constexpr int kSeed = 77;
constexpr int kRows = 6;
/// Across a beam: the place, in widths from its middle, and the brightness there.
constexpr std::pair<float, float> kProfile[] = {{-0.62f, 0}, {-0.42f, 0.8f}, {0, 1}, {0.42f, 0.8f}, {0.62f, 0}};
constexpr float kWidening = 0.7f;
constexpr float kDrift = 5;
constexpr float kDriftsPerSecond = 0.07f;
constexpr float kBreathsPerSecond = 0.22f;
constexpr float kFaintest = 0.35f;
constexpr float kLostWithDistance = 0.4f;

}  // namespace

KV_REGISTER(LightShafts, BackdropLayer);

void LightShafts::Describe(Schema<LightShafts>& type) {
    type.Field("spacing", &LightShafts::spacing).AtLeast(1);
    type.Field("width", &LightShafts::width).Above(0);
    type.Field("length", &LightShafts::length).Between(0, 2);
    type.Field("slant", &LightShafts::slant).Between(-2, 2);
    type.Field("rising", &LightShafts::rising);
}

void LightShafts::Draw(DrawList& list) const {
    const float upright = rising ? -1 : 1;
    // The negative scale turns the frame upside down, so AddShaft can hang beams from view.max.y
    // in both cases.
    const Affine frame = Affine::From(Position(), 0, Vec2(1, upright) * Camera::Spread(Object().Depth()));
    const Bounds view = frame.Inverse().Enclose(list.VisibleArea());
    // A beam that starts beside the view can lean into it. With slant -0.25, length.high 0.95,
    // width.high 9 and a view 40 high, this is 9.5 + 9 + 5 = 23.5.
    const float overhang = std::abs(slant) * length.high * view.Size().y + width.high + kDrift;
    static Mesh mesh;
    mesh.Clear();
    for (int cell = std::floor((view.min.x - overhang) / spacing); cell * spacing < view.max.x + overhang; ++cell) {
        AddShaft(mesh, cell, view, list.Time());
    }
    const Water& water = OwnWater();
    Paint paint = OwnPaint();
    paint.color = water.Lit(list, color);
    // Only a negative product dims: the camera is below the water's object, or above it for rising
    // beams. At -0.5 the alpha is multiplied by 0.8.
    paint.color.a *= 1 + kLostWithDistance * std::min(water.Altitude(list) * upright, 0.f);
    list.AddMesh({}, mesh, frame, paint);
}

void LightShafts::AddShaft(Mesh& mesh, int cell, const Bounds& view, float time) const {
    // The cell gives the same draws in each frame, and their order matters: one put in between
    // would change the beams' widths and lengths.
    Random random = RandomFor(cell, kSeed);
    const float phase = random.Float();
    const float x =
        (cell + random.Float(0.25f, 0.75f)) * spacing + kDrift * Noise(time * kDriftsPerSecond + phase, cell);
    const float brightness = std::lerp(kFaintest, 1.f, Noise(time * kBreathsPerSecond + phase, ~cell));
    const float across = width.Pick(random);
    const float down = length.Pick(random) * view.Size().y;

    const auto first = static_cast<VertexIndex>(mesh.vertices.size());
    for (int row = 0; row < kRows; ++row) {
        const float along = row / (kRows - 1.f);
        const Vec2 middle(x + slant * down * along, view.max.y - down * along);
        const float fade = brightness * (1 - glm::smoothstep(0.f, 1.f, along));
        for (const auto& [place, strength] : kProfile) {
            mesh.vertices.push_back({.position = middle + Vec2(place * across * (1 + kWidening * along), 0),
                                     .color = Color::White().WithAlpha(fade * strength)});
        }
    }
    mesh.JoinGrid(std::size(kProfile), kRows, first);
}

}  // namespace kelvarra
