#include "engine/graphics/world_text.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

/// How far tails and accents reach out of a line, as a fraction of the size.
constexpr float kOverhang = 0.15f;

}  // namespace

KV_REGISTER(WorldText, Renderer);

void WorldText::Describe(Schema<WorldText>& type) {
    type.Field("text", &WorldText::text);
    type.Field("term", &WorldText::term);
    type.Field("font", &WorldText::font);
    type.Field("size", &WorldText::size).Above(0);
    type.Field("align", &WorldText::align);
    type.Field("box", &WorldText::box).AtLeast(0);
    type.Field("outline", &WorldText::outline).Between(0, 0.5f);
    type.Field("outlineColor", &WorldText::outlineColor);
    type.Operation("SetText", [](WorldText& self, std::string shown) { self.text = std::move(shown); });
}

void WorldText::OnWake() {
    if (!term.empty()) text = Translate(term);
}

const TextLayout& WorldText::Layout() const {
    const TextStyle style{.font = font, .size = size, .align = align, .wrap = true, .shrink = true};
    if (text != laidOutText_ || style != laidOutStyle_ || box != laidOutBox_) {
        layout_ = TextLayout(text, style, Bounds::Around(Vec2(0), box));
        laidOutText_ = text;
        laidOutStyle_ = style;
        laidOutBox_ = box;
    }
    return layout_;
}

Bounds WorldText::LocalBounds() const {
    return Layout().Extent().Expanded(size * (outline + kOverhang));
}

void WorldText::Draw(DrawList& list) const {
    Affine transform = Object().DrawnMatrix();
    // A label on a creature that has turned round must still read forwards.
    if (transform.IsMirrored()) transform.x = -transform.x;
    Layout().Draw(list, transform, {color, outlineColor, outline, material, visibleCharacters});
}

}  // namespace kelvarra
