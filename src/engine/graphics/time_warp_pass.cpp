/*
 * Redraws the screen through a grid whose vertices stay in place while the spots they sample move
 * to and fro along the radius. One sine wave drives both that shift and a slight change of shade,
 * and `strength` scales the ripple, the tint and the haze alike.
 */
#include "engine/graphics/time_warp_pass.h"

#include "engine/graphics/draw_list.h"

namespace kelvarra {
namespace {

constexpr glm::ivec2 kCells{48, 27};
/// Lengths are in screen heights.
constexpr float kRippleHeight = 0.007f;
constexpr float kRingSpacing = 0.26f;
constexpr float kRingsPerSecond = 0.9f;
constexpr float kClearRadius = 0.2f;
constexpr float kTintedRadius = 1;
constexpr float kTroughShade = 0.07f;
constexpr Color kEdgeTint{0.62f, 0.36f, 0.85f};
constexpr Color kPallor{0.8f, 0.7f, 1, 0.2f};

}  // namespace

void AddTimeWarpPass(DrawList& list, float strength, float time) {
    const Vec2 screen = list.ScreenSize();
    Mesh mesh;
    for (int row = 0; row <= kCells.y; ++row) {
        for (int column = 0; column <= kCells.x; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(kCells);
            const Vec2 fromMiddle = (uv - 0.5f) * screen / screen.y;
            const float radius = glm::length(fromMiddle);
            // The crests travel outwards at 0.26 * 0.9 = 0.234 screen heights per second. The last
            // factor calms the middle, where the direction is undefined: at a radius of 0.1 the
            // ripple is halved.
            const float ripple = std::sin((radius / kRingSpacing - time * kRingsPerSecond) * 2 * kPi) * strength *
                                 std::min(radius / kClearRadius, 1.f);
            // Turns screen heights into texture coordinates, separately for each axis.
            const Vec2 shift = Normalized(fromMiddle) * ripple * kRippleHeight * screen.y / screen;
            const Color tint = Mix({}, kEdgeTint, glm::smoothstep(kClearRadius, kTintedRadius, radius) * strength);
            mesh.vertices.push_back({uv * screen, uv + shift, tint.Shaded(1 + ripple * kTroughShade)});
        }
    }
    mesh.JoinGrid(kCells.x + 1, kCells.y + 1);
    list.AddScreenPass(mesh, {.haze = kPallor.WithAlpha(kPallor.a * strength)});
}

}  // namespace kelvarra
