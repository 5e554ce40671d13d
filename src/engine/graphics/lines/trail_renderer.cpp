/*
 * Records marks as the object moves and gives them to Ribbon as a line, newest first. OnLateUpdate
 * adds a mark after enough movement and drops old ones from the back.
 */
#include "engine/graphics/lines/trail_renderer.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

constexpr float kMarkSpacing = 0.4f;

}  // namespace

KV_REGISTER(TrailRenderer, Ribbon);

void TrailRenderer::Describe(Schema<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time).Above(0);
    type.Operation("Clear", &TrailRenderer::Clear);
}

TrailRenderer::TrailRenderer() {
    order = -1;
    width = 1;
    // Both run from 1 at the object to 0 at the oldest mark.
    widthAlong.keys = colorAlong.alphas.keys = {{0, 1}, {1, 0}};
}

void TrailRenderer::OnLateUpdate() {
    const Vec2 position = Object().DrawnPosition();
    if (marks_.empty() || glm::distance(marks_.front().position, position) >= kMarkSpacing) {
        marks_.push_front({position, Time::Now()});
    }
    // A mark lasts while the stretch that leads on from it does, so that a jump from rest leaves a trail.
    while (marks_.size() > 1 && marks_[marks_.size() - 2].madeAt < Time::Now() - time) marks_.pop_back();
    if (marks_.size() > 1) BoundsChanged();
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise the band would stretch from the old place to the new one on re-enabling.
    Clear();
}

std::vector<Vec2> TrailRenderer::WorldPoints() const {
    if (marks_.size() < 2) return {};
    std::vector<Vec2> points;
    for (const Mark& mark : marks_) points.push_back(mark.position);
    // Ties the band to the object between marks, which are up to 0.4 units behind it.
    points.front() = Object().DrawnPosition();
    return points;
}

}  // namespace kelvarra
