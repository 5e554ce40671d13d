#pragma once

#include "engine/math/geometry.h"

namespace kelvarra {

class Node;
class Reader;

/// Distances inwards from the edges of a box. In data: one for all, `[sides, ends]` or `[left, top, right, bottom]`.
struct Insets {
    static Insets FromData(const Node& node, Reader& reader);

    Vec2 Total() const { return {left + right, top + bottom}; }
    /// What they leave of `box`, which is never less than a point.
    Bounds Inside(const Bounds& box) const;
    bool operator==(const Insets&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A point or a stretch of a box, in fractions of it from its bottom left.
///
/// In data a point is `Center`, `Left`, `Right`, `Top`, `Bottom`, `TopLeft`, `TopRight`, `BottomLeft`, `BottomRight`
/// or `[x, y]`; a stretch is `Fill`, an edge (`FillTop`, `FillBottom`, `FillLeft`, `FillRight`), a line through the
/// middle (`FillX`, `FillY`) or `[left, bottom, right, top]`.
struct Anchor {
    static Anchor FromData(const Node& node, Reader& reader);
    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
    static constexpr Anchor Fill() { return {{0, 0}, {1, 1}}; }

    Vec2 Point() const { return (min + max) / 2.f; }
    bool Stretches(int axis) const { return max[axis] > min[axis]; }

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A box of `size` that shares the point at the fractions `align` with `area`.
inline Bounds Aligned(Vec2 size, const Bounds& area, Vec2 align) {
    const Vec2 min = area.min + (area.Size() - size) * align;
    return {min, min + size};
}

}  // namespace kelvarra
