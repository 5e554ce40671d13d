/*
 * Gives the geometry of the map's path: its waypoints by index, the curve between two neighbours,
 * and the straight distance between them.
 */
#include "levels/map/path.h"

#include "engine/data/schema.h"

namespace kelvarra {

// At 0 this gives the second point and at 1 the third, so successive stretches join. For 0, 10, 20
// and 30, a `t` of 0.5 gives 15.
Vec2 SplineCurve::GetPoint(float t) const {
    const auto& [a, b, c, d] = _points;
    return 0.5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * (t * t) +
                   (-a + 3.f * b - 3.f * c + d) * (t * t * t));
}

KV_REGISTER(Path, Component);

void Path::Describe(Schema<Path>& type) {
    type.Field("waypoints", &Path::Waypoints).Required();
    type.Field("isCurved", &Path::IsCurved);
}

int Path::IndexOf(const SceneObject& waypoint) const {
    const auto found = std::ranges::find_if(Waypoints, [&](const auto& each) { return each == &waypoint; });
    return found == Waypoints.end() ? -1 : static_cast<int>(found - Waypoints.begin());
}

Vec2 Path::PointAt(int index) const {
    return Waypoints[std::clamp(index, 0, static_cast<int>(Waypoints.size()) - 1)]->Position();
}

SplineCurve Path::CurveFrom(int index, int step) const {
    // At the ends the clamping in `PointAt` repeats the end waypoint: from index 0 forwards, the
    // points are 0, 0, 1 and 2.
    return SplineCurve({PointAt(index - step), PointAt(index), PointAt(index + step), PointAt(index + 2 * step)});
}

float Path::GetPartLength(int index) const {
    return glm::distance(PointAt(index), PointAt((index + 1) % static_cast<int>(Waypoints.size())));
}

}  // namespace kelvarra
