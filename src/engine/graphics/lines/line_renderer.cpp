/*
 * Hands Ribbon the stored points, taken through the object's drawn matrix if `local` is set and
 * unchanged otherwise.
 */
#include "engine/graphics/lines/line_renderer.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(LineRenderer, Ribbon);

void LineRenderer::Describe(Schema<LineRenderer>& type) {
    type.Field("local", &LineRenderer::local);
    type.Field("points", &LineRenderer::points_);
}

void LineRenderer::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // The bounds derive from the points, so they are out of date now.
    BoundsChanged();
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> points = points_;
    const Affine toWorld = local ? Object().DrawnMatrix() : Affine();
    for (Vec2& point : points) point = toWorld.Point(point);
    return points;
}

}  // namespace kelvarra
