/*
 * Turns circles, convex polygons and outlines into Box2D fixtures, placed in the body's frame and
 * converted to metres. Loops first lose corners that lie too close together and have their winding
 * restored, and then each shape must pass a size test before Box2D sees it. The result may
 * therefore be empty.
 */
#include "engine/physics/fixtures.h"

#include "engine/physics/box2d_bridge.h"

namespace kelvarra {
namespace {

// Above `b2_linearSlop`, which Box2D demands between neighbours in a chain, with a margin for
// rounding.
constexpr float kShortestEdge = 1.5f * b2_linearSlop;

/// In metres, in the same winding even when mirrored, and without points too close to tell apart.
std::vector<b2Vec2> PlaceLoop(const std::vector<Vec2>& loop, const Affine& toBody) {
    std::vector<b2Vec2> placed;
    for (const Vec2 point : loop) {
        const b2Vec2 next = ToMetres(toBody.Point(point));
        // Measured from the last point kept, not the last one read, so tiny steps add up: of
        // points one slop apart, every second one stays.
        if (placed.empty() || b2Distance(placed.back(), next) > kShortestEdge) placed.push_back(next);
    }
    while (placed.size() > 1 && b2Distance(placed.back(), placed.front()) <= kShortestEdge) placed.pop_back();
    // Both the sign of the area in `HasThickness` and the side on which a chain collides depend on
    // the winding.
    if (toBody.IsMirrored()) std::ranges::reverse(placed);
    return placed;
}

bool HasThickness(const std::vector<b2Vec2>& polygon) {
    float doubleArea = 0;
    float perimeter = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const b2Vec2 next = polygon[(i + 1) % polygon.size()];
        doubleArea += b2Cross(polygon[i] - polygon.front(), next - polygon.front());
        perimeter += b2Distance(polygon[i], next);
    }
    // For a long strip of length L and height h this compares about 2Lh with 2L slops, so h must
    // exceed roughly one slop. A clockwise polygon has a negative area and fails too.
    return polygon.size() >= 3 && doubleArea > b2_linearSlop * perimeter;
}

}  // namespace

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const b2FixtureDef& model, const Shapes& shapes,
                                       const Affine& toBody) {
    std::vector<b2Fixture*> fixtures;
    const auto create = [&](const b2Shape& shape) {
        // `CreateFixture` clones the shape, so the callers' local shapes may go out of scope
        // afterwards.
        b2FixtureDef definition = model;
        definition.shape = &shape;
        fixtures.push_back(body.CreateFixture(&definition));
    };

    // The lengths of the axes are the scale factors whatever the rotation: a scale of (2, 3) makes
    // a radius of 1 into 3.
    const float stretch = std::max(glm::length(toBody.x), glm::length(toBody.y));
    for (const auto& [center, radius] : shapes.circles) {
        b2CircleShape circle;
        circle.m_p = ToMetres(toBody.Point(center));
        circle.m_radius = radius * stretch * kMetresPerUnit;
        if (circle.m_radius > b2_linearSlop) create(circle);
    }
    for (const std::vector<Vec2>& corners : shapes.convexPolygons) {
        const std::vector<b2Vec2> placed = PlaceLoop(corners, toBody);
        if (!HasThickness(placed)) continue;
        b2PolygonShape polygon;
        polygon.Set(placed.data(), static_cast<int>(placed.size()));
        create(polygon);
    }
    for (const std::vector<Vec2>& outline : shapes.outlines) {
        const std::vector<b2Vec2> placed = PlaceLoop(outline, toBody);
        if (placed.size() < 3) continue;
        b2ChainShape chain;
        chain.CreateLoop(placed.data(), static_cast<int>(placed.size()));
        create(chain);
    }
    return fixtures;
}

}  // namespace kelvarra
