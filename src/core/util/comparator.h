#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvarra {

/// Finds the nearest or the farthest of a list of 2D or 3D points. The list is visited from both ends inwards, and
/// among equal distances the point visited last wins.
class Comparator {
public:
    enum class DistanceMethod { Chebyshev, Manhattan, Euclidean };

    static constexpr float NEAREST = -1;
    static constexpr float FARTHEST = 1;

    /// For an empty list, the point that was asked about with an index of -1.
    template <class Point>
    struct Match {
        Point point;
        int index = -1;
        float distance = 0;
    };

    template <class Point>
    using Distance = float (*)(Point, Point);
    /// Turns the distance that was compared into the one to report.
    using Finish = float (*)(float);

    /// `measure` is nothing for the true Euclidean distance, a `DistanceMethod`, or a `Distance` and perhaps a
    /// `Finish`.
    template <class Point, class... Measure>
    static Match<Point> NearestOf(Point point, const std::vector<Point>& points, Measure... measure) {
        return Scan(NEAREST, point, points, measure...);
    }
    template <class Point, class... Measure>
    static Match<Point> FarthestOf(Point point, const std::vector<Point>& points, Measure... measure) {
        return Scan(FARTHEST, point, points, measure...);
    }

    static Distance<glm::vec2> Distance2D(DistanceMethod method) { return DistanceOf<glm::vec2>(method); }
    static Distance<glm::vec3> Distance3D(DistanceMethod method) { return DistanceOf<glm::vec3>(method); }

    template <class Point>
    static float ManhattanDistance(Point a, Point b) {
        return glm::dot(glm::abs(a - b), Point(1));
    }
    /// Squared.
    template <class Point>
    static float EuclideanDistance(Point a, Point b) {
        return glm::dot(a - b, a - b);
    }
    template <class Point>
    static float ChebyshevDistance(Point a, Point b) {
        float largest = 0;
        for (int axis = 0; axis < Point::length(); ++axis) largest = std::max(largest, std::abs(a[axis] - b[axis]));
        return largest;
    }

    static float applyInversePower(float value, int power) { return power == 2 ? std::sqrt(value) : value; }
    static float sgn(float value) { return static_cast<float>((value > 0) - (value < 0)); }

private:
    template <class Point>
    static Distance<Point> DistanceOf(DistanceMethod method) {
        if (method == DistanceMethod::Euclidean) return EuclideanDistance<Point>;
        return method == DistanceMethod::Manhattan ? ManhattanDistance<Point> : ChebyshevDistance<Point>;
    }

    template <class Point>
    static Match<Point> Scan(float sign, Point point, const std::vector<Point>& points,
                             DistanceMethod method = DistanceMethod::Euclidean) {
        Match<Point> best = Scan(sign, point, points, DistanceOf<Point>(method));
        best.distance = applyInversePower(best.distance, method == DistanceMethod::Euclidean ? 2 : 1);
        return best;
    }

    template <class Point>
    static Match<Point> Scan(float sign, Point point, const std::vector<Point>& points,
                             std::type_identity_t<Distance<Point>> customDistanceEval,
                             Finish finalDistanceEval = nullptr) {
        if (!customDistanceEval) throw std::invalid_argument("no distance function");
        Match<Point> best{point};
        const int count = static_cast<int>(points.size());
        for (int visit = 0; visit < count; ++visit) {
            const int index = visit % 2 == 0 ? visit / 2 : count - 1 - visit / 2;
            const float distance = customDistanceEval(point, points[index]);
            if (visit == 0 || sgn(distance - best.distance) * sign >= 0) best = {points[index], index, distance};
        }
        if (finalDistanceEval) best.distance = finalDistanceEval(best.distance);
        return best;
    }
};

}  // namespace kelvarra
