#pragma once

#include <optional>

#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace kelvarra {

/// Gives an interface object its place in its parent; without one it fills the parent. The object's local position
/// is an offset from that place.
class Rect : public Widget {
public:
    /// If not given it is `Center`, or `Fill` for a rectangle that has a margin and no size.
    std::optional<Anchor> anchor;
    /// A side that is zero fits the content; one that the anchor stretches is ignored.
    Vec2 size{0};
    Insets margin;
    /// The point that sits on the anchor and about which the object turns and scales. Without it the rectangle lies
    /// snug in the anchor's corner or edge, and turns and scales about its middle.
    std::optional<Anchor> pivot;
    /// Its share of the room left over in a row or column, in place of its size.
    float flex = 0;
    /// A row, column, grid or scroll view leaves it to its anchor.
    bool loose = false;

    Anchor EffectiveAnchor() const;

    static void Describe(Schema<Rect>& type);
};

}  // namespace kelvarra
