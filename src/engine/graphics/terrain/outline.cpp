/*
 * Turns curve points into outlines and outlines into triangles. TraceCurve lays a cubic between
 * neighbouring points, Simplified thins the result, FindCrossing looks for edges that meet,
 * Clipped cuts to a rectangle and Triangulate fills. An outline is a ring whose last point joins
 * the first without repeating it, which is why indices wrap round by the size.
 */
#include "engine/graphics/terrain/outline.h"

#include <array>
#include <deque>
#include <memory>

#include <GL/glu.h>

#include "engine/data/node.h"

namespace kelvarra {
namespace {

constexpr float kLongestStep = 1;
constexpr float kShortestStep = 0.2f;
constexpr float kDegreesPerStep = 6;
/// A handle's share of its span; a little over a third keeps a ring of few points round.
constexpr float kHandleLength = 0.36f;

Vec2 TangentAt(Vec2 before, Vec2 point, Vec2 after) {
    // Adds unit directions, so the nearer neighbour has no more say than the farther: coming along
    // x and leaving along y gives (0.71, 0.71).
    return Normalized(Normalized(point - before) + Normalized(after - point));
}

void TraceSpan(Vec2 before, CurvePoint from, CurvePoint to, Vec2 after, Outline& outline) {
    const Vec2 start = from.position, end = to.position;
    const float length = glm::distance(start, end);
    const Vec2 chord = Normalized(end - start);
    // At a corner the handle lies along the chord, so the curve on one side takes no account of
    // the other.
    const Vec2 leaving = from.corner ? chord : TangentAt(before, start, end);
    const Vec2 arriving = to.corner ? chord : TangentAt(start, end, after);
    const Vec2 first = start + leaving * length * kHandleLength;
    const Vec2 second = end - arriving * length * kHandleLength;

    const float bend = AngleBetween(leaving, chord) + AngleBetween(chord, arriving);
    // Steps follow the bend within limits set by the length. A span 4 long that bends 60 degrees
    // gets 10 steps, a straight one 4, and none could get more than 20.
    const float steps = std::ceil(std::clamp(bend / kDegreesPerStep, length / kLongestStep, length / kShortestStep));
    for (int step = 0; step < steps; ++step) {
        const float t = step / steps, u = 1 - t;
        // A cubic Bézier written relative to `start`, which makes the term in u cubed drop out.
        // The end is not added, since the next span begins with it.
        outline.push_back(start + (first - start) * (3 * u * u * t) + (second - start) * (3 * u * t * t) +
                          (end - start) * (t * t * t));
    }
}

struct Segment {
    Vec2 from;
    Vec2 to;
    // Addresses of the ends within their outline. They tell ring neighbours, which share a point,
    // from segments that merely touch at equal coordinates.
    const Vec2* first;
    const Vec2* second;

    float Left() const { return std::min(from.x, to.x); }
    float Right() const { return std::max(from.x, to.x); }
    bool Adjoins(const Segment& other) const { return first == other.second || second == other.first; }
    bool Straddles(const Segment& line) const {
        // Strictly opposite sides only; an end that lies on the line gives 0 and is left to the
        // distance tests in Meets.
        return Cross(line.to - line.from, from - line.from) * Cross(line.to - line.from, to - line.from) < 0;
    }
    bool Meets(const Segment& other) const {
        constexpr float kTouching = 1e-3f;
        // Compares heights only, because FindCrossing pairs up segments that already overlap in x.
        if (std::min(from.y, to.y) > std::max(other.from.y, other.to.y) + kTouching ||
            std::max(from.y, to.y) < std::min(other.from.y, other.to.y) - kTouching) {
            return false;
        }
        // Only the `from` ends are measured, since each `to` is also the `from` of the next
        // segment in its ring.
        return (Straddles(other) && other.Straddles(*this)) ||
               DistanceToSegment(from, other.from, other.to) < kTouching ||
               DistanceToSegment(other.from, from, to) < kTouching;
    }
};

/// Keeps the side of the line `point[axis] == limit` that `side` (1 or -1) points to.
Outline Cut(const Outline& outline, int axis, float limit, float side) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const bool inside = (from[axis] - limit) * side >= 0;
        if (inside) kept.push_back(from);
        // The edge changes sides, so the point on the line is added: from 1 to 5 with a limit of
        // 3, halfway along.
        if (inside != ((to[axis] - limit) * side >= 0)) {
            kept.push_back(from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis])));
            // Rounding could leave the point just off the line, so the coordinate is set exactly.
            kept.back()[axis] = limit;
        }
    }
    return kept;
}

struct Tessellation {
    using Point = std::array<GLdouble, 3>;

    /// The tessellator keeps their addresses.
    std::deque<Point> points;
    // Three for each triangle, one after another.
    std::vector<Vec2> corners;

    static void OnCorner(const Point* point, Tessellation* self) {
        self->corners.emplace_back((*point)[0], (*point)[1]);
    }
    // Called where edges cross and a new vertex is needed. The address stored in `made` comes back
    // later as the `point` of OnCorner, so the point must live in the deque, which does not move
    // its elements as it grows.
    static void OnCrossing(const GLdouble at[3], void**, const GLfloat*, void** made, Tessellation* self) {
        *made = &self->points.emplace_back(Point{at[0], at[1], 0});
    }
    /// Asking to be told of edges is how one asks for separate triangles rather than fans and strips.
    static void OnEdge(GLboolean) {}
};

}  // namespace

CurvePoint CurvePoint::FromData(const Node& node, Reader&) {
    const size_t count = node.IsList() ? node.Items().size() : 0;
    // The count is tested first, so the third item is read only when there is one.
    const bool corner = count == 3 && node.Items()[2].Is("corner");
    if (count != 2 && !corner) node.Reject("[x, y] or [x, y, corner]");
    return {{node.Items()[0].Float(), node.Items()[1].Float()}, corner};
}

Outline TraceCurve(std::span<const CurvePoint> points) {
    Outline outline;
    const auto at = [&](size_t index) { return points[index % points.size()]; };
    for (size_t i = 0; i < points.size(); ++i) {
        // Adding the size before taking 1 away keeps the unsigned index from wrapping below 0.
        // With 4 points, the first span uses points 3, 0, 1 and 2.
        TraceSpan(at(i + points.size() - 1).position, at(i), at(i + 1), at(i + 2).position, outline);
    }
    return outline;
}

Outline Simplified(const Outline& outline, float tolerance) {
    constexpr size_t kLongestRun = 32;
    // Needs at least one point, and that one is always kept.
    Outline kept{outline.front()};
    size_t anchor = 0;
    // Stretches a line from the anchor for as long as the points it skips stay within the
    // tolerance, then keeps the last end that worked. `end` runs up to the size, which wraps to
    // point 0, so the closing edge is tested as well.
    for (size_t end = 2; end <= outline.size(); ++end) {
        const auto strays = [&](Vec2 point) {
            return DistanceToSegment(point, outline[anchor], outline[end % outline.size()]) > tolerance;
        };
        // The limit on the run bounds how many points are tested again for each new end.
        if (end - anchor > kLongestRun || std::any_of(outline.begin() + anchor + 1, outline.begin() + end, strays)) {
            anchor = end - 1;
            kept.push_back(outline[anchor]);
        }
    }
    return kept;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // Sums a fan of triangles from point 0; a counterclockwise ring comes out positive. Measuring
    // from that point rather than the origin keeps the products small for a distant outline.
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // Flips for each edge crossed on the way from the point towards greater x. The uneven
        // comparison skips level edges and counts a corner at the point's height once, not twice,
        // where the outline passes through it.
        if ((from.y > point.y) != (to.y > point.y)) inside ^= (Cross(to - from, point - from) > 0) == (to.y > from.y);
    }
    return inside;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // A segment of no length would divide by 0, so its single point is used.
    const float share = from == to ? 0 : std::clamp(glm::dot(point - from, along) / LengthSquared(along), 0.f, 1.f);
    return glm::distance(point, from + along * share);
}

std::optional<Vec2> FindCrossing(std::span<const Outline> outlines) {
    std::vector<Segment> segments;
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            // Must be a reference: the address of a copy would not identify the point in the
            // outline.
            const Vec2& next = outline[(i + 1) % outline.size()];
            segments.push_back({outline[i], next, &outline[i], &next});
        }
    }
    std::ranges::sort(segments, {}, &Segment::Left);
    for (auto one = segments.begin(); one != segments.end(); ++one) {
        // In order of left edges, the first segment that begins beyond this one's right edge ends
        // the search. Segments of different outlines are compared too.
        for (auto other = one + 1; other != segments.end() && other->Left() <= one->Right(); ++other) {
            // Gives the start of one of the two segments, not the exact spot where they meet.
            if (!one->Adjoins(*other) && one->Meets(*other)) return one->from;
        }
    }
    return std::nullopt;
}

std::vector<Outline> Clipped(std::span<const Outline> outlines, const Bounds& area) {
    std::vector<Outline> clipped;
    for (const Outline& outline : outlines) {
        // An outline that the area splits into several pieces stays one ring, its pieces joined
        // along the border. One that lies outside is left with too few points and dropped.
        Outline part = Cut(Cut(outline, 0, area.min.x, 1), 0, area.max.x, -1);
        part = Cut(Cut(part, 1, area.min.y, 1), 1, area.max.y, -1);
        if (part.size() >= 3) clipped.push_back(std::move(part));
    }
    return clipped;
}

std::vector<Vec2> Triangulate(std::span<const Outline> outlines) {
    using Callback = void (*)();
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), &gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&Tessellation::OnCorner));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&Tessellation::OnCrossing));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG, reinterpret_cast<Callback>(&Tessellation::OnEdge));
    // The outlines are flat, so naming the normal spares the tessellator from working it out and
    // fixes which way the triangles turn.
    gluTessNormal(tessellator, 0, 0, 1);

    Tessellation result;
    gluTessBeginPolygon(tessellator, &result);
    // All outlines go into one polygon, and under GLU's default odd winding rule a ring inside
    // another cuts a hole.
    for (const Outline& outline : outlines) {
        gluTessBeginContour(tessellator);
        for (const Vec2 point : outline) {
            // The tessellator wants doubles, and an address that stays valid until the polygon is
            // ended.
            Tessellation::Point& kept = result.points.emplace_back(Tessellation::Point{point.x, point.y, 0});
            gluTessVertex(tessellator, kept.data(), &kept);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    // A member is not moved from by itself on return, so without the move the corners would be
    // copied.
    return std::move(result.corners);
}

}  // namespace kelvarra
