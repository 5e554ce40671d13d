#include "engine/graphics/sprite_renderer.h"

#include "engine/data/schema.h"
#include "engine/graphics/draw_list.h"

namespace kelvarra {
namespace {

constexpr int kSwayRows = 9;
/// In radians: how far a plant's tip trails its root, and one plant the next for each unit between them.
constexpr float kTipDelay = 2;
constexpr float kDelayPerUnit = 0.21f;

float HeightFromPivot(const Bounds& area) {
    return std::max(area.max.y, -area.min.y);
}

}  // namespace

KV_REGISTER(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("size", &SpriteRenderer::size).AtLeast(0);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("tiled", &SpriteRenderer::tiled);
    type.Field("sway", &SpriteRenderer::sway).Between(0, 45);
    type.Field("swaySpeed", &SpriteRenderer::swaySpeed).AtLeast(0);
    type.Operation("SetSprite", [](SpriteRenderer& self, Sprite shown) { self.sprite = shown; });
}

void SpriteRenderer::Validate() const {
    Expect(!tiled || (sprite && sprite.SourcePicture()->repeats), "a drawing with data-tile, since tiled is set");
}

Bounds SpriteRenderer::Area() const {
    if (!sprite) return size.x > 0 && size.y > 0 ? Bounds::Around(Vec2(0), size) : Bounds{};
    Vec2 scale = size / sprite.Size();
    if (scale.x <= 0) scale.x = tiled || scale.y <= 0 ? 1 : scale.y;
    if (scale.y <= 0) scale.y = tiled ? 1 : scale.x;
    const Bounds natural = sprite.LocalBounds();
    return {natural.min * scale, natural.max * scale};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Bounds area = Affine::From(Vec2(0), 0, Flip()).Enclose(Area());
    if (sway == 0 || area.IsEmpty()) return area;
    const Vec2 swing(ToRadians(sway) * HeightFromPivot(area), 0);
    return {area.min - swing, area.max + swing};
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Bounds area = Area();
    if (area.IsEmpty()) return;
    const Affine transform = Object().DrawnMatrix() * Affine::From(Vec2(0), 0, Flip());
    const Vec2 repeats = tiled && sprite ? area.Size() / sprite.Size() : Vec2(1);
    if (sway > 0) return DrawSwaying(list, transform, area, repeats);
    list.AddQuad(sprite, area, transform, OwnPaint(), {Vec2(0), repeats});
}

void SpriteRenderer::DrawSwaying(DrawList& list, const Affine& transform, const Bounds& area, Vec2 repeats) const {
    static Mesh strip;
    strip.Clear();
    const float height = HeightFromPivot(area);
    const float phase = 2 * kPi * swaySpeed * list.Time() - Position().x * kDelayPerUnit;
    for (int row = 0; row < kSwayRows; ++row) {
        const float v = static_cast<float>(row) / (kSwayRows - 1);
        const float y = std::lerp(area.min.y, area.max.y, v);
        const float along = std::abs(y) / height;
        const float shift = ToRadians(sway) * height * along * along * std::sin(phase - along * kTipDelay);
        strip.vertices.push_back({{area.min.x + shift, y}, Vec2(0, v) * repeats});
        strip.vertices.push_back({{area.max.x + shift, y}, Vec2(1, v) * repeats});
    }
    strip.JoinGrid(2, kSwayRows);
    list.AddMesh(sprite, strip, transform, OwnPaint());
}

}  // namespace kelvarra
