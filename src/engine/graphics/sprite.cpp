/*
 * Turns names into sprites and back. Load finds the drawing, picks the whole or a part and asks
 * for its pixels early; FromData passes a failure on to the data node. Sprites hold bare pointers
 * into the drawing, so it must outlive them.
 */
#include "engine/graphics/sprite.h"

#include <fmt/format.h>

#include "engine/data/node.h"
#include "engine/graphics/device/picture_decoder.h"

namespace kelvarra {
namespace {

const Drawing::Part& PartNamed(const Drawing& drawing, std::string_view name) {
    const int index = drawing.FindPart(name);
    if (index == Drawing::kNoPart) {
        throw ArtError(fmt::format("the drawing \"{}\" has no part \"{}\"", drawing.path, name));
    }
    return drawing.parts[index];
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
    // In "creatures/sprat#tail" the mark is at 15. Without one, `npos` makes the first `substr`
    // take the entire name.
    const size_t mark = name.find('#');
    const Drawing& drawing = Drawing::Load(name.substr(0, mark));
    const Sprite sprite(drawing, mark == name.npos ? drawing.whole : PartNamed(drawing, name.substr(mark + 1)));
    sprite.Prefetch();
    return sprite;
}

Sprite Sprite::FromData(const Node& node, Reader&) {
    try {
        return node.Is("none") ? Sprite() : Load(node.Text());
    } catch (const ArtError& error) {
        node.Fail(error.what());
    }
}

std::string Sprite::Name() const {
    if (!part_) return {};
    // The whole is told from a part by its address, so Load gives back an equal sprite from this
    // name.
    return part_ == &drawing_->whole ? drawing_->path : drawing_->path + '#' + part_->name;
}

Bounds Sprite::LocalBounds() const {
    // Moves the pivot to the origin: a left edge at 2 with the pivot at 5 becomes -3.
    return part_ ? Bounds{part_->bounds.min - part_->pivot, part_->bounds.max - part_->pivot} : Bounds{};
}

void Sprite::Prefetch() const {
    if (part_) PictureDecoder::Expect(part_->picture);
}

}  // namespace kelvarra
