#include "engine/graphics/sway.h"

namespace kelvarra {
namespace {

constexpr int kRows = 9;
constexpr float kNaturalDegrees = 6;
/// In radians: how far a plant's tip trails its root, and one plant the next for each unit between them.
constexpr float kTipDelay = 2;
constexpr float kDelayPerUnit = 0.21f;

float HeightFromPivot(const Bounds& area) {
    return std::max(area.max.y, -area.min.y);
}

}  // namespace

Sway Sway::NaturalTo(const Sprite& sprite) {
    return {sprite && !sprite.SourcePart()->joints.empty() ? kNaturalDegrees : 0};
}

float Sway::Reach(const Bounds& area) const {
    return ToRadians(degrees) * HeightFromPivot(area);
}

Mesh& Sway::Strip(const Bounds& area, const Affine& transform, float time, Vec2 repeats) const {
    static Mesh strip;
    strip.Clear();
    const float phase = 2 * kPi * swingsPerSecond * time - transform.origin.x * kDelayPerUnit;
    // A mirrored plant leans the same way as its neighbours.
    const float reach = transform.IsMirrored() ? -Reach(area) : Reach(area);
    for (int row = 0; row < kRows; ++row) {
        const float v = static_cast<float>(row) / (kRows - 1);
        const float y = std::lerp(area.min.y, area.max.y, v);
        const float along = std::abs(y) / HeightFromPivot(area);
        const float shift = reach * along * along * std::sin(phase - along * kTipDelay);
        strip.vertices.push_back({transform.Point({area.min.x + shift, y}), Vec2(0, v) * repeats});
        strip.vertices.push_back({transform.Point({area.max.x + shift, y}), Vec2(1, v) * repeats});
    }
    strip.JoinGrid(2, kRows);
    return strip;
}

}  // namespace kelvarra
