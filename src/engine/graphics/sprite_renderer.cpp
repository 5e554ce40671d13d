/*
 * Draws one picture or plain rectangle, as a quad when it is still and as a bent strip when it
 * sways. Area works out the size about the pivot, and both LocalBounds and Draw start from it, so
 * what is drawn stays within the bounds that are reported.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/data/schema.h"
#include "engine/graphics/sway.h"

namespace kelvarra {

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
    // A sprite of 4 by 2 with a size of (8, 0) gets a scale of (2, 0), and the next lines make
    // that (2, 2). With both sides 0, x becomes 1 first and y then copies it. A tiled side of 0
    // stays one tile long.
    Vec2 scale = size / sprite.Size();
    if (scale.x <= 0) scale.x = tiled || scale.y <= 0 ? 1 : scale.y;
    if (scale.y <= 0) scale.y = tiled ? 1 : scale.x;
    const Bounds natural = sprite.LocalBounds();
    return {natural.min * scale, natural.max * scale};
}

Bounds SpriteRenderer::LocalBounds() const {
    // A flip swaps the least and greatest edges, so the box is enclosed anew.
    const Bounds area = Affine::From(Vec2(0), 0, Flip()).Enclose(Area());
    if (sway == 0 || area.IsEmpty()) return area;
    // The bend only shifts points sideways, and by no more than Reach, so height needs no
    // allowance.
    const Vec2 swing(Sway{sway}.Reach(area), 0);
    return {area.min - swing, area.max + swing};
}

void SpriteRenderer::Draw(DrawList& list) const {
    const Bounds area = Area();
    if (area.IsEmpty()) return;
    // The flip stands on the right so that it acts first, about the pivot, before the object's own
    // matrix.
    const Affine transform = Object().DrawnMatrix() * Affine::From(Vec2(0), 0, Flip());
    // An area of 6 by 2 with a tile of 2 by 2 repeats (3, 1) times.
    const Vec2 repeats = tiled && sprite ? area.Size() / sprite.Size() : Vec2(1);
    if (sway == 0) return list.AddQuad(sprite, area, transform, OwnPaint(), {Vec2(0), repeats});
    // Strip has already put the vertices through `transform`, so it is not passed on again.
    list.AddMesh(sprite, Sway{sway, swaySpeed}.Strip(area, transform, list.Time(), repeats), {}, OwnPaint());
}

}  // namespace kelvarra
