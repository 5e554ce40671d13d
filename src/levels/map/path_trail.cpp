/*
 * Draws the path as beads, part by part, where a part runs from one waypoint to the next. Parts
 * before the next level's waypoint get the lit colour and size, the rest those for what lies
 * ahead. Beads outside the visible area are skipped.
 */
#include "levels/map/path_trail.h"

#include "engine/data/schema.h"
#include "engine/graphics/draw_list.h"
#include "levels/map/levels_map.h"
#include "levels/map/path.h"

namespace kelvarra {
namespace {

/// The curve swings wider than its waypoints.
constexpr float kSwing = 10;

}  // namespace

KV_REGISTER(PathTrail, Renderer);

void PathTrail::Describe(Schema<PathTrail>& type) {
    type.Field("path", &PathTrail::path).Required();
    type.Field("bead", &PathTrail::bead).Required();
    type.Field("spacing", &PathTrail::spacing).Above(0);
    type.Field("size", &PathTrail::size).Above(0);
    type.Field("aheadColor", &PathTrail::aheadColor);
    type.Field("aheadSize", &PathTrail::aheadSize).Above(0);
}

Bounds PathTrail::LocalBounds() const {
    Bounds bounds;
    for (const Ref<SceneObject>& waypoint : path->Waypoints) bounds.Include(waypoint->Position());
    return bounds.Expanded(kSwing);
}

int PathTrail::LitParts() const {
    const Ref<LevelsMap> map = LevelsMap::Instance;
    if (!map || !map->isLoaded) return 0;
    // With the next level at waypoint 3, parts 0 to 2 are lit; with no next level left, the count
    // covers every part.
    return map->nextMapLevel ? path->IndexOf(*map->nextMapLevel->PathPivot) : static_cast<int>(path->Waypoints.size());
}

void PathTrail::Draw(DrawList& list) const {
    // Widened by a bead's size, so that one whose centre is just outside still shows its edge.
    const Bounds view = list.VisibleArea().Expanded(size);
    const int litParts = LitParts();
    for (int part = 0; part + 1 < std::ssize(path->Waypoints); ++part) {
        const bool lit = part < litParts;
        const SplineCurve curve = path->CurveFrom(part, 1);
        // A part 5 long with a spacing of 2 gets 3 beads, at 0, 1/3 and 2/3 of the curve. Its end
        // is left to the next part, which begins there, so no bead is doubled.
        const float beads = std::ceil(path->GetPartLength(part) / spacing);
        for (float i = 0; i < beads; ++i) {
            const Vec2 place = curve.GetPoint(i / beads) + Object().LocalPosition();
            if (!view.Contains(place)) continue;
            // Dividing by the sprite's width makes the bead as wide as the chosen size.
            const Vec2 scale((lit ? size : aheadSize) / bead.Size().x);
            list.AddSprite(bead, Affine::From(place, 0, scale), {lit ? color : aheadColor});
        }
    }
}

}  // namespace kelvarra
