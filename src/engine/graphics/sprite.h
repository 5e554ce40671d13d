#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/drawing.h"

namespace kelvarra {

class Node;
class Reader;

/// A drawing or one part of it: a cheap value that may be empty. An empty sprite has no size.
class Sprite {
public:
    Sprite() = default;
    Sprite(const Drawing& drawing, const Drawing::Part& part) : drawing_(&drawing), part_(&part) {}

    /// `name` is "creatures/sprat" or "creatures/sprat#tail". Throws ArtError when there is no such thing.
    static Sprite Load(std::string_view name);
    /// In data, a name or `none`.
    static Sprite FromData(const Node& node, Reader&);

    explicit operator bool() const { return part_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// What `Load` takes.
    std::string Name() const;
    /// The rectangle that the picture covers, in world units about the sprite's pivot.
    Bounds LocalBounds() const;
    /// In world units.
    Vec2 Size() const { return LocalBounds().Size(); }
    /// In the drawing's own units, which are canvas units.
    Vec2 CanvasSize() const { return drawing_ ? Size() * drawing_->unitsPerWorldUnit : Vec2(0); }
    SliceBorders Slice() const { return drawing_ ? drawing_->slice : SliceBorders{}; }

    /// Null for an empty sprite, like the two that follow.
    const Drawing* SourceDrawing() const { return drawing_; }
    const Drawing::Part* SourcePart() const { return part_; }
    const Picture* SourcePicture() const { return part_ ? &part_->picture : nullptr; }

    /// Has the pixels decoded in the background, if anything is drawing, so that first use causes no hitch.
    void Prefetch() const;

private:
    const Drawing* drawing_ = nullptr;
    const Drawing::Part* part_ = nullptr;
};

}  // namespace kelvarra
