#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace kelvarra {

class Node;
class Reader;

/// A closed polygon whose last point joins its first. Solid lies to the left of its edges.
using Outline = std::vector<Vec2>;

/// A point that a curve passes through: `[x, y]`, or `[x, y, corner]` where it may turn sharply.
struct CurvePoint {
    Vec2 position{0};
    bool corner = false;

    static CurvePoint FromData(const Node& node, Reader& reader);
};

/// The smooth closed curve through at least three points, in steps of about a unit and less where it bends.
Outline TraceCurve(std::span<const CurvePoint> points);
/// The outline without the points that move it by less than `tolerance`.
Outline Simplified(const Outline& outline, float tolerance);

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);
bool Encloses(const Outline& outline, Vec2 point);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
/// A place where the outlines cross or touch themselves or each other.
std::optional<Vec2> FindCrossing(std::span<const Outline> outlines);

/// What lies within `area`. Outlines that it splits stay joined along its border, by edges that enclose nothing.
std::vector<Outline> Clipped(std::span<const Outline> outlines, const Bounds& area);
/// The corners of the triangles that fill the solid, three by three.
std::vector<Vec2> Triangulate(std::span<const Outline> outlines);

}  // namespace kelvarra
