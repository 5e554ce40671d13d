/*
 * Draws hills and the silhouettes on them in a space of the layer's own, which a frame scales and
 * places around the camera. Draw works out that frame, the part of it in view and a palette of
 * shades, and passes all three to DrawSilhouettes and then DrawHills. Both take the ground from
 * HillAt, which depends on x and the layer's settings alone, so feet and crests agree.
 */
#include "engine/graphics/water/parallax_layer.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sway.h"
#include "engine/graphics/water/water.h"
#include "engine/math/noise.h"

namespace kelvarra {
namespace {

/// The farthest that a layer sinks on the screen as the camera rises, and rises as it sinks.
constexpr float kMostSunk = 9;
constexpr float kMostRisen = 4.5f;
/// Its vertical parallax is gentler than its sideways one, so that it takes longer to run out.
constexpr float kVerticalShare = 0.5f;
constexpr float kColumnWidth = 1.5f;
constexpr float kDetailShare = 0.22f;
constexpr float kDetailFrequency = 2.7f;
/// The shade thins out below the crests, which sets off the next layer's.
constexpr float kMistDepth = 16;
constexpr float kMistShare = 0.45f;
constexpr int kHillRows = 4;
constexpr float kFootShare = 0.45f;

}  // namespace

/// The layer's colour at each of its own heights.
class ParallaxLayer::Palette {
public:
    // Sampling the water at nine heights spares asking it for each vertex. Below y = 0 the shade
    // weakens: at -8 its alpha counts 0.775, from -16 down 0.55. The light goes on last, over the
    // mixture.
    Palette(const ParallaxLayer& layer, const DrawList& list, const Affine& frame, const Bounds& view) : view_(view) {
        const Water& water = layer.OwnWater();
        const Affine toScreen = list.View() * frame;
        for (size_t i = 0; i < shades_.size(); ++i) {
            const float y = std::lerp(view.min.y, view.max.y, i / (shades_.size() - 1.f));
            const Color behind = water.ColorAt(list, toScreen.Point({0, y}).y / list.ScreenSize().y);
            const float strength = layer.shade.a * (1 - kMistShare * glm::smoothstep(0.f, kMistDepth, -y));
            shades_[i] = water.Lit(list, Mix(behind, layer.shade.WithAlpha(1), strength));
        }
    }

    Color At(float y) const {
        const float place = std::clamp((y - view_.min.y) / view_.Size().y, 0.f, 1.f) * (shades_.size() - 1);
        // At the top, place is 8; the cap makes this 7 with a share of 1, where 8 would read past
        // the last shade.
        const size_t below = std::min(static_cast<size_t>(place), shades_.size() - 2);
        return Mix(shades_[below], shades_[below + 1], place - below);
    }

private:
    Bounds view_;
    std::array<Color, 9> shades_;
};

KV_REGISTER(ParallaxLayer, BackdropLayer);

void ParallaxLayer::Describe(Schema<ParallaxLayer>& type) {
    type.Field("shade", &ParallaxLayer::shade).Required();
    type.Field("height", &ParallaxLayer::height);
    type.Field("hillHeight", &ParallaxLayer::hillHeight).AtLeast(0);
    type.Field("hillLength", &ParallaxLayer::hillLength).AtLeast(1);
    type.Field("hanging", &ParallaxLayer::hanging);
    type.Field("sprites", &ParallaxLayer::sprites);
    type.Field("spacing", &ParallaxLayer::spacing).AtLeast(1);
    type.Field("size", &ParallaxLayer::size).Above(0);
    type.Field("seed", &ParallaxLayer::seed);
}

void ParallaxLayer::OnWake() {
    std::ranges::for_each(sprites, &Sprite::Prefetch);
}

// A slow noise mixed with 22% of a faster one, then centred on 0: with hillHeight 6, a blend of
// 0.75 gives 1.5. DrawHills relies on the result staying within half a hillHeight of 0.
float ParallaxLayer::HillAt(float x) const {
    const float along = 2 * x / hillLength;
    return hillHeight * (std::lerp(Noise(along, seed), Noise(along * kDetailFrequency, ~seed), kDetailShare) - 0.5f);
}

void ParallaxLayer::Draw(DrawList& list) const {
    const float spread = Camera::Spread(Object().Depth());
    const float eye = list.VisibleArea().Center().y;
    const float limit = eye > Position().y ? kMostSunk : kMostRisen;
    // Near the object this grows almost in line with the camera's distance; farther off, tanh
    // holds it within the limit. An eye 40 above with spread 2 gives 9 * tanh(10 / 9), about 7.2.
    // Both limits give 0 at the object's height, so changing between them makes no jump.
    const float given = limit * std::tanh((eye - Position().y) / spread * kVerticalShare / limit);
    const Affine frame =
        Affine::From({Position().x, eye + (height - given) * spread}, 0, Vec2(1, hanging ? -1 : 1) * spread);
    const Bounds view = frame.Inverse().Enclose(list.VisibleArea());
    const Palette palette(*this, list, frame, view);
    DrawSilhouettes(list, frame, view, palette);
    DrawHills(list, frame, view, palette);
}

void ParallaxLayer::DrawSilhouettes(DrawList& list, const Affine& frame, const Bounds& view,
                                    const Palette& palette) const {
    if (sprites.empty()) return;
    float widest = 0;
    for (const Sprite& sprite : sprites) widest = std::max(widest, sprite.Size().x * size.high);
    const int count = static_cast<int>(sprites.size());
    for (int cell = std::floor((view.min.x - widest) / spacing); cell * spacing < view.max.x + widest; ++cell) {
        // The remainder of a negative cell can be negative, hence the second step: cell -1 of 3
        // sprites gives -1, then 2.
        const Sprite& sprite = sprites[(cell % count + count) % count];
        // Seeded by the cell, so a silhouette keeps its place, size and facing when it leaves the
        // view and returns.
        Random random = RandomFor(cell, seed + 1);
        const float x = (cell + random.Float(0.15f, 0.85f)) * spacing;
        const float scale = size.Pick(random);
        const float foot = sprite.Size().x * scale * kFootShare;
        float ground = HillAt(x);
        // Standing on the lowest of five points keeps a slope from showing a gap under the foot. A
        // sprite 10 wide at scale 1 is tested up to 4.5 to either side.
        for (const float side : {-1.f, -0.5f, 0.5f, 1.f}) ground = std::min(ground, HillAt(x + side * foot));

        const Affine place = Affine::From({x, ground}, 0, {random.Int(0, 2) ? scale : -scale, scale});
        if (!sprite || !place.Enclose(sprite.LocalBounds()).Expanded(foot).Overlaps(view)) continue;
        Mesh& strip = Sway::NaturalTo(sprite).Strip(sprite.LocalBounds(), place, list.Time());
        for (Vertex& vertex : strip.vertices) vertex.color = palette.At(vertex.position.y);
        list.AddMesh(sprite, strip, frame, OwnPaint());
    }
}

void ParallaxLayer::DrawHills(DrawList& list, const Affine& frame, const Bounds& view, const Palette& palette) const {
    if (hillHeight / 2 < view.min.y) return;
    static Mesh mesh;
    mesh.Clear();
    const float pixel = view.Size().y / list.ScreenSize().y;
    // Columns lie on multiples of the width and not at the view's edge, so crests keep their shape
    // as the view slides.
    const int first = std::floor(view.min.x / kColumnWidth), last = std::ceil(view.max.x / kColumnWidth);
    const float valley = -hillHeight / 2;
    for (int column = first; column <= last; ++column) {
        const float x = column * kColumnWidth, crest = HillAt(x);
        // A clear vertex 1.5 pixels above the crest fades the edge. JoinGrid below needs three
        // vertices per column, in this order.
        mesh.vertices.push_back({.position = {x, crest + 1.5f * pixel}, .color = palette.At(crest).WithAlpha(0)});
        for (const float y : {crest, valley}) mesh.vertices.push_back({.position = {x, y}, .color = palette.At(y)});
    }
    mesh.JoinGrid(3, last - first + 1);

    // Below the valleys there is no outline left, so two vertices across suffice; the rows are for
    // the change of shade.
    if (view.min.y < valley) {
        const auto body = static_cast<VertexIndex>(mesh.vertices.size());
        for (int row = 0; row < kHillRows; ++row) {
            const float y = std::lerp(valley, view.min.y, row / (kHillRows - 1.f));
            for (const float x : {view.min.x, view.max.x}) {
                mesh.vertices.push_back({.position = {x, y}, .color = palette.At(y)});
            }
        }
        mesh.JoinGrid(2, kHillRows, body);
    }
    list.AddMesh({}, mesh, frame, OwnPaint());
}

}  // namespace kelvarra
