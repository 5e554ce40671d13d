/*
 * Lists the data fields of the collider types and builds boxes, capsules and polygons in the
 * object's own space. Polygons are cut into triangles, because `Shapes` takes only convex ones.
 * The shapes are worked out from the fields on each call, so a setter has to call `Reshape` after
 * changing them.
 */
#include "engine/physics/colliders.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

using Polygon = std::vector<Vec2>;

Polygon Rectangle(Vec2 center, Vec2 size) {
    const auto [low, high] = Bounds::Around(center, size);
    // Anticlockwise from the lower left, as `Shapes` requires.
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

bool TriangleCovers(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Holds for points on or to the left of all three edges, so the corners must run
    // anticlockwise.
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// Cuts off one ear after another; gives nothing for a polygon that crosses itself or has no area.
std::vector<Polygon> Triangulate(Polygon corners) {
    float doubleArea = 0;
    for (size_t i = 0; i < corners.size(); ++i) doubleArea += Cross(corners[i], corners[(i + 1) % corners.size()]);
    // The sum is twice the signed area, negative for clockwise corners: (0, 0), (0, 1), (1, 1),
    // (1, 0) gives -2. The tests below need them anticlockwise.
    if (doubleArea < 0) std::ranges::reverse(corners);

    std::vector<Polygon> triangles;
    for (size_t i = 0; corners.size() >= 3;) {
        // A whole round without an ear means that the rest cannot be cut, and the triangles found
        // so far are dropped too.
        if (i == corners.size()) return {};
        const Vec2 a = corners[(i + corners.size() - 1) % corners.size()];
        const Vec2 b = corners[i];
        const Vec2 c = corners[(i + 1) % corners.size()];
        const float turn = Cross(b - a, c - b);
        const auto intrudes = [&](Vec2 p) { return p != a && p != b && p != c && TriangleCovers(a, b, c, p); };
        // An inward corner is no ear, nor is one whose triangle holds another corner. A corner on
        // a straight line, with a turn of 0, passes and is removed without leaving a triangle.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(corners, intrudes))) {
            ++i;
            continue;
        }
        if (turn > 0) triangles.push_back({a, b, c});
        // The search starts over, since a removal can make an ear of a corner passed over before.
        // A square loses two corners this way and leaves two triangles.
        corners.erase(corners.begin() + static_cast<ptrdiff_t>(std::exchange(i, 0)));
    }
    return triangles;
}

}  // namespace

KV_REGISTER(CircleCollider, Collider);
KV_REGISTER(BoxCollider, Collider);
KV_REGISTER(CapsuleCollider, Collider);
KV_REGISTER(PolygonCollider, Collider);
KV_REGISTER(OutlineCollider, Collider);

void CircleCollider::Describe(Schema<CircleCollider>& type) {
    type.Field("radius", &CircleCollider::radius_).Above(0);
    type.Field("offset", &CircleCollider::offset_);
}

void BoxCollider::Describe(Schema<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size_).Above(0);
    type.Field("offset", &BoxCollider::offset_);
}

void BoxCollider::SetBox(Vec2 size, Vec2 offset) {
    size_ = size;
    offset_ = offset;
    Reshape();
}

Shapes BoxCollider::Geometry() const {
    return {.convexPolygons = {Rectangle(offset_, size_)}};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& type) {
    type.Field("size", &CapsuleCollider::size_).Above(0);
    type.Field("offset", &CapsuleCollider::offset_);
}

Shapes CapsuleCollider::Geometry() const {
    const float thickness = std::min(size_.x, size_.y);
    // One component is always 0. Size (4, 1) leaves (3, 0): circles of radius 0.5 at x -1.5 and
    // 1.5 from the offset, with a box of 3 by 0.95 between.
    const Vec2 straight = size_ - thickness;
    // A shade thinner than the ends, so that what slides along the capsule never catches on a corner of the box.
    const Vec2 waist = glm::mix(straight, Vec2(thickness * 0.95f), glm::equal(straight, Vec2(0)));
    Shapes shapes{.circles = {{offset_ - straight / 2.f, thickness / 2}, {offset_ + straight / 2.f, thickness / 2}}};
    // With equal sides the two circles coincide, and there is no gap to fill.
    if (straight != Vec2(0)) shapes.convexPolygons = {Rectangle(offset_, waist)};
    return shapes;
}

void PolygonCollider::Describe(Schema<PolygonCollider>& type) {
    type.Field("points", &PolygonCollider::points_).Required();
}

Shapes PolygonCollider::Geometry() const {
    return {.convexPolygons = Triangulate(points_)};
}

void PolygonCollider::Validate() const {
    Collider::Validate();
    // Makes the same cut as `Geometry`, so points that pass here yield at least one triangle
    // there.
    Expect(!Triangulate(points_).empty(), "three or more points that enclose an area without crossing");
}

void OutlineCollider::Describe(Schema<OutlineCollider>& type) {
    type.Field("outlines", &OutlineCollider::outlines_);
}

void OutlineCollider::SetOutlines(std::vector<std::vector<Vec2>> outlines) {
    outlines_ = std::move(outlines);
    Reshape();
}

}  // namespace kelvarra
