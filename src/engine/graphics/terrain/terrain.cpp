/*
 * Turns the authored points into closed outlines, checks them, and passes them on to the collider
 * and to the meshes that are drawn. `TraceLoop` does the tracing for both validation and
 * rebuilding, so the two agree on what counts as a curve. `Rebuild` refreshes the outlines, the
 * bounds and the collider at once but only throws the meshes away; the next `Draw` makes them
 * again from the stored outlines. Whatever is baked into the meshes therefore needs a reset of
 * `meshes_` when it changes.
 */
#include "engine/graphics/terrain/terrain.h"

#include <fmt/format.h>

#include "engine/data/schema.h"
#include "engine/graphics/terrain/terrain_edge.h"
#include "engine/graphics/terrain/terrain_fill.h"
#include "engine/graphics/terrain/terrain_growth.h"
#include "engine/physics/colliders.h"

namespace kelvarra {
namespace {

constexpr float kClosestPoints = 0.25f;
constexpr float kFarthestPoint = 20000;
constexpr float kSmallestArea = 0.5f;
constexpr float kSmallestScale = 0.01f;
constexpr float kColliderTolerance = 0.04f;

bool Coincide(const CurvePoint& one, const CurvePoint& other) {
    return glm::distance(one.position, other.position) < kClosestPoints;
}

/// Empty when the points enclose nothing.
Outline TraceLoop(std::vector<CurvePoint> points, bool anticlockwise) {
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
    while (points.size() > 1 && Coincide(points.front(), points.back())) points.pop_back();
    if (points.size() < 3) return {};
    Outline outline = TraceCurve(points);
    const float area = SignedArea(outline);
    if (std::abs(area) < kSmallestArea) return {};
    // The points may come in either direction, but solid must lie to the left: anticlockwise for
    // the outer curve, clockwise for a hole.
    if ((area > 0) != anticlockwise) std::ranges::reverse(outline);
    return outline;
}

void ExpectAt(bool holds, std::string_view expected, Vec2 place) {
    if (!holds) Expect(false, fmt::format("{}, near [{:.0f}, {:.0f}]", expected, place.x, place.y));
}

void ValidateLoop(const std::vector<CurvePoint>& points) {
    Expect(points.size() >= 3, "at least three points in a closed curve, or two in an open line");
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 place = points[i].position;
        ExpectAt(glm::length(place) < kFarthestPoint, "a point closer to its object", place);
        ExpectAt(!Coincide(points[i], points[(i + 1) % points.size()]), "no repeated point", place);
    }
    ExpectAt(!TraceLoop(points, true).empty(), "a curve that encloses some area", points.front().position);
}

}  // namespace

struct Terrain::Meshes {
    // The object's inverse matrix turns world up into the terrain's own space, so on a rotated
    // object the rim and the growth still sit on the side that faces up.
    explicit Meshes(const Terrain& terrain)
        : shape{terrain.outlines_, terrain.bounds_, Normalized(terrain.Object().Matrix().Inverse().Vector({0, 1})),
                terrain.style, terrain.tint_},
          fill(shape),
          growth(shape, terrain.growth, terrain.seed) {
        for (const Outline& outline : shape.outlines) edges.emplace_back(shape, outline);
    }

    // Declared first, because members are built in this order and the others are made from it.
    TerrainShape shape;
    TerrainFill fill;
    TerrainGrowth growth;
    std::vector<TerrainEdge> edges;
};

KV_REGISTER(Terrain, Renderer);

void Terrain::Describe(Schema<Terrain>& type) {
    type.Field("style", &Terrain::style).Required();
    type.Field("form", &Terrain::form);
    type.Field("points", &Terrain::points).Required();
    type.Field("holes", &Terrain::holes);
    // At least 1 keeps the closing side clear of the lowest or highest point.
    type.Field("thickness", &Terrain::thickness).AtLeast(1);
    type.Field("growth", &Terrain::growth).Between(0, 10);
    type.Field("seed", &Terrain::seed);
    type.Field("tint", &Terrain::tint_);
}

Terrain::Terrain() {
    sortingLayer = SortingLayer::Terrain;
}

Terrain::~Terrain() = default;

void Terrain::Validate() const {
    const Vec2 scale = glm::abs(Object().Scale());
    Expect(std::min(scale.x, scale.y) >= kSmallestScale, "a terrain whose scale is not zero");
    ValidateLoop(ClosedPoints());
    std::ranges::for_each(holes, ValidateLoop);

    // The loops are checked first: once each encloses some area, `Trace` drops none, and what
    // follows the first outline is the holes.
    const std::vector<Outline> outlines = Trace();
    if (const auto crossing = FindCrossing(outlines)) ExpectAt(false, "curves that do not cross or touch", *crossing);
    for (const Outline& hole : std::span(outlines).subspan(1)) {
        // With crossings ruled out, one point tells for a whole hole. The outer outline must be
        // the only one around it; a hole within a hole would count two.
        const auto surrounds = [&](const Outline& other) { return &other != &hole && Encloses(other, hole.front()); };
        ExpectAt(surrounds(outlines.front()) && std::ranges::count_if(outlines, surrounds) == 1,
                 "a hole that lies in solid rock", hole.front());
    }
}

void Terrain::OnWake() {
    if (style) style->Prefetch();
    Rebuild();
}

std::vector<CurvePoint> Terrain::ClosedPoints() const {
    if (form == Form::Rock || points.size() < 2) return points;
    Bounds line;
    for (const CurvePoint& point : points) line.Include(point.position);
    // For a ground through (0, 10) and (50, 4) with a thickness of 80, the far side lies at 4 - 80
    // = -76, and the added corners are (50, -76) and (0, -76). Measuring from the lowest point
    // keeps it below all the points.
    const float farSide = form == Form::Ground ? line.min.y - thickness : line.max.y + thickness;
    std::vector<CurvePoint> closed = points;
    closed.front().corner = closed.back().corner = true;
    closed.push_back({{points.back().position.x, farSide}, true});
    closed.push_back({{points.front().position.x, farSide}, true});
    return closed;
}

std::vector<Outline> Terrain::Trace() const {
    std::vector<Outline> outlines{TraceLoop(ClosedPoints(), true)};
    if (outlines.front().empty()) return {};
    for (const auto& hole : holes) outlines.push_back(TraceLoop(hole, false));
    std::erase(outlines, Outline());
    return outlines;
}

void Terrain::Rebuild() {
    outlines_ = Trace();
    bounds_ = {};
    std::vector<Outline> coarse;
    for (const Outline& outline : outlines_) {
        for (const Vec2 point : outline) bounds_.Include(point);
        coarse.push_back(Simplified(outline, kColliderTolerance));
    }
    if (const Ref<OutlineCollider> collider = Find<OutlineCollider>()) collider->SetOutlines(std::move(coarse));
    reach_ = style && !bounds_.IsEmpty() ? bounds_.Expanded(style->Overhang()) : bounds_;
    meshes_.reset();
    // Comes after `reach_` is set, since `LocalBounds` returns that.
    BoundsChanged();
}

void Terrain::SetTint(Gradient tint) {
    tint_ = std::move(tint);
    meshes_.reset();
}

void Terrain::Draw(DrawList& list) const {
    // `TerrainGrowth` reads the first outline, so the meshes need at least one.
    if (outlines_.empty() || !style) return;
    if (!meshes_) meshes_ = std::make_unique<Meshes>(*this);
    const Affine transform = Object().DrawnMatrix();
    const Bounds inSight = transform.Inverse().Enclose(list.VisibleArea());
    const Paint paint = OwnPaint();
    // Later ones cover earlier ones: the fill hides what the growth sinks below the surface, and
    // the edges hide the fill's jagged border.
    meshes_->growth.Draw(list, transform, inSight, paint);
    meshes_->fill.Draw(list, transform, inSight, paint);
    for (const TerrainEdge& edge : meshes_->edges) edge.Draw(list, transform, inSight, paint);
}

}  // namespace kelvarra
