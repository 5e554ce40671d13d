#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace kelvarra {

/// A point or a direction; y points up. Angles are degrees, anticlockwise from the x axis.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}

/// The same angle within [-180, 180).
inline float WrapAngle(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

inline float AngleOf(Vec2 direction) {
    return ToDegrees(std::atan2(direction.y, direction.x));
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A quarter turn anticlockwise.
constexpr Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

inline float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(v);
    return length < kShortest ? Vec2(0) : v / length;
}

/// The smaller angle between two directions, 0 to 180; 0 when either is zero.
inline float AngleBetween(Vec2 a, Vec2 b) {
    return a == Vec2(0) || b == Vec2(0) ? 0 : ToDegrees(std::abs(std::atan2(Cross(a, b), glm::dot(a, b))));
}

/// `from` moved towards `to` by at most `distance`.
inline Vec2 Approach(Vec2 from, Vec2 to, float distance) {
    const float gap = glm::distance(from, to);
    return gap <= distance ? to : from + (to - from) * (distance / gap);
}

/// An axis-aligned rectangle. The default one is empty and grows with `Include`.
struct Bounds {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return IsEmpty() ? Vec2(0) : max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Bounds& other) const { return !Intersection(other).IsEmpty(); }
    Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Bounds Expanded(float margin) const { return {min - margin, max + margin}; }

    void Include(Vec2 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool operator==(const Bounds&) const = default;
};

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
        return {axis * scale.x, Perpendicular(axis) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    bool IsMirrored() const { return Cross(x, y) < 0; }

    /// The smallest bounds that hold the transformed `box`.
    Bounds Enclose(const Bounds& box) const {
        if (box.IsEmpty()) return box;
        const Vec2 size = box.Size();
        return Bounds::Around(Point(box.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }

    /// A transform of zero scale has no inverse; it gives the one that takes everything to the origin.
    Affine Inverse() const {
        const float determinant = Cross(x, y);
        if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace kelvarra
