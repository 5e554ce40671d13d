#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// The stretch of a uniform Catmull-Rom curve between the second and the third of four points.
class SplineCurve {
public:
    SplineCurve() = default;
    explicit SplineCurve(const std::array<Vec2, 4>& points) : _points(points) {}

    /// `t` runs from 0 to 1.
    Vec2 GetPoint(float t) const;

private:
    std::array<Vec2, 4> _points{};
};

/// The way across the map, through its waypoints in order.
class Path : public Component {
public:
    std::vector<Ref<SceneObject>> Waypoints;
    bool IsCurved = true;

    /// -1 for what is no waypoint.
    int IndexOf(const SceneObject& waypoint) const;
    /// An index beyond either end gives the waypoint at that end.
    Vec2 PointAt(int index) const;
    /// The curve from a waypoint to its neighbour; `step` is 1 or -1.
    SplineCurve CurveFrom(int index, int step) const;

    /// From a waypoint straight to the next, the last pairing with the first.
    float GetPartLength(int index) const;

    static void Describe(Schema<Path>& type);
};

}  // namespace kelvarra
