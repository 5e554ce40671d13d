#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace kelvarra {

/// Stays round under an uneven scale, taking the larger factor.
class CircleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    Shapes Geometry() const override { return {.circles = {{offset_, radius_}}}; }

    static void Describe(Schema<CircleCollider>& type);

private:
    float radius_ = 1;
    Vec2 offset_{0};
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size_; }
    void SetBox(Vec2 size, Vec2 offset);
    Shapes Geometry() const override;

    static void Describe(Schema<BoxCollider>& type);

private:
    Vec2 size_{1};
    Vec2 offset_{0};
};

/// A box of `size` whose two short sides are half circles.
class CapsuleCollider : public Collider {
public:
    Shapes Geometry() const override;

    static void Describe(Schema<CapsuleCollider>& type);

private:
    Vec2 size_{2, 1};
    Vec2 offset_{0};
};

/// A solid polygon, convex or not, with its corners in either order.
class PolygonCollider : public Collider {
public:
    Shapes Geometry() const override;

    static void Describe(Schema<PolygonCollider>& type);

private:
    void Validate() const override;

    std::vector<Vec2> points_;
};

/// The smooth surface of terrain: closed lines, anticlockwise round rock and clockwise round a hole in it.
/// Only the lines themselves are touched or found.
class OutlineCollider : public Collider {
public:
    void SetOutlines(std::vector<std::vector<Vec2>> outlines);
    Shapes Geometry() const override { return {.outlines = outlines_}; }

    static void Describe(Schema<OutlineCollider>& type);

private:
    std::vector<std::vector<Vec2>> outlines_;
};

}  // namespace kelvarra
