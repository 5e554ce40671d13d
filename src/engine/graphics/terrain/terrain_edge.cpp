/*
 * Builds and draws the border of one outline. The constructor makes a station for each point, with
 * the direction into the solid and the width of the rim there, then tapers and ripples the rims.
 * `Draw` cuts the ring of stations into stretches, skips those out of sight and lays the others as
 * bands into one mesh; grains go on top as sprites.
 */
#include "engine/graphics/terrain/terrain_edge.h"

#include "engine/math/noise.h"

namespace kelvarra {
namespace {

constexpr float kLongestMitre = 2;
/// How far a surface must face up for the rim to begin, and to reach its full width.
constexpr float kRimBegins = 0.25f;
constexpr float kRimFull = 0.7f;
/// Convex corners sharper than this end the rim, which would otherwise jut out of their other side.
constexpr float kSharpTurn = 50;
constexpr float kRimTaper = 0.7f;
constexpr float kRippleLength = 4.5f;
constexpr float kRippleDepth = 0.55f;
// Shares of the rim's thickness.
constexpr float kLightShare = 0.3f;
constexpr float kShadeShare = 0.74f;
constexpr float kShadowShare = 0.45f;
constexpr float kShadowAlpha = 0.3f;
/// The outline covers the fill's own jagged border.
constexpr float kOutlineInside = 0.3f;
/// Shares of the rim's thickness: how deep a grain lies, and how wide it is.
constexpr Interval kGrainDepth{0.42f, 0.72f};
constexpr Interval kGrainSize{0.1f, 0.24f};
constexpr float kGrainFlatness = 0.65f;
constexpr int kGrainPercent = 55;
constexpr size_t kStretchLength = 12;

}  // namespace

TerrainEdge::TerrainEdge(const TerrainShape& shape, const Outline& outline) : style_(*shape.style) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 arriving = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 leaving = Normalized(outline[(i + 1) % count] - outline[i]);
        const Vec2 inward = Perpendicular(Normalized(arriving + leaving));
        // At a corner the offset must be longer for the bands to keep their width: at a right
        // angle the dot product is 0.71 and the mitre 1.41. Turns beyond 120 degrees would give
        // long spikes, so it stops at 2.
        const float mitre = 1 / std::max(glm::dot(inward, Perpendicular(leaving)), 1 / kLongestMitre);
        const bool sharp = Cross(arriving, leaving) > 0 && AngleBetween(arriving, leaving) > kSharpTurn;
        // Before the taper, level ground gets the full width and a wall none. A slope of 60
        // degrees faces up by 0.5, which gives 0.58 of the width.
        const float rim = sharp ? 0 : glm::smoothstep(kRimBegins, kRimFull, glm::dot(-inward, shape.up));
        stations_.push_back({outline[i], inward * mitre, shape.TintAt(outline[i]), rim * style_.rimWidth});
    }
    // The order matters: the ripple starts from the tapered width, and the copy that closes the
    // ring comes last, both to carry the final widths and because the taper counts each point
    // once.
    TaperRim();
    RippleRim();
    stations_.push_back(stations_.front());
}

void TerrainEdge::TaperRim() {
    const size_t count = stations_.size();
    const auto limit = [&](size_t index, size_t neighbour) {
        Station& station = stations_[index % count];
        const Station& other = stations_[neighbour % count];
        // Widths are only ever lowered. Two units from a station without a rim, the rim is at most
        // 1.4.
        station.rim = std::min(station.rim, other.rim + glm::distance(station.position, other.position) * kRimTaper);
    };
    // Twice round each way, so that a taper carries across the seam.
    for (size_t i = 0; i < 2 * count; ++i) limit(i + 1, i);
    for (size_t i = 2 * count; i > 0; --i) limit(i - 1, i);
}

void TerrainEdge::RippleRim() {
    for (Station& station : stations_) {
        station.wavyRim = station.rim * (1 + kRippleDepth * (Noise(station.position.x / kRippleLength) - 0.5f));
    }
}

void TerrainEdge::Draw(DrawList& list, const Affine& transform, const Bounds& inSight, const Paint& paint) const {
    // One mesh serves all edges, so its contents last only until the next call, and two threads
    // must not draw edges at the same time.
    static Mesh mesh;
    mesh.Clear();
    const float pixel = 1 / glm::length((list.View() * transform).y);
    const Bounds reach = inSight.Expanded(kLongestMitre * (style_.rimWidth + style_.bevelWidth + style_.outlineWidth));
    for (size_t first = 0; first + 1 < stations_.size(); first += kStretchLength) {
        // Neighbouring stretches share a station, so that no gap opens between them: 30 stations
        // give 0 to 12, 12 to 24 and 24 to 29.
        const auto stretch =
            std::span(stations_).subspan(first, std::min(kStretchLength + 1, stations_.size() - first));
        const Vec2 start = stretch.front().position;
        // A quick test before the exact one. It relies on outline steps of about a unit, so that
        // twelve of them end within twelve units or so of the start.
        if (!reach.Expanded(kStretchLength).Contains(start)) continue;
        Bounds covered;
        for (const Station& station : stretch) covered.Include(station.position);
        if (covered.Overlaps(reach)) AddStretch(mesh, stretch, pixel);
    }
    list.AddMesh({}, mesh, transform, paint);
    if (style_.grain) DrawGrains(list, transform, reach, paint);
}

void TerrainEdge::DrawGrains(DrawList& list, const Affine& transform, const Bounds& reach, const Paint& paint) const {
    Paint own = paint;
    for (size_t i = 0; i + 1 < stations_.size(); ++i) {
        const Station& at = stations_[i];
        if (at.rim == 0 || !reach.Contains(at.position)) continue;
        // Seeded by the station alone, so that the grains stay put from frame to frame.
        Random random = RandomFor(static_cast<int>(i), 0);
        if (random.Percent() >= kGrainPercent) continue;
        const Vec2 surface = glm::mix(at.position, stations_[i + 1].position, random.Float());
        const Vec2 place = surface + at.inward * at.wavyRim * kGrainDepth.Pick(random);
        const float size = at.rim * kGrainSize.Pick(random);
        own.color = paint.color * at.tint * (random.Int(0, 3) == 0 ? style_.rimLight : style_.rimShade);
        const Affine grain{Perpendicular(at.inward) * size, at.inward * size * kGrainFlatness, place};
        list.AddSprite(style_.grain, transform * grain, own);
    }
}

void TerrainEdge::AddStretch(Mesh& mesh, std::span<const Station> stretch, float pixel) const {
    const auto add = [&](auto bandAt) { AddBand(mesh, stretch, pixel, bandAt); };
    const float line = style_.outlineWidth;
    const float top = line * kOutlineInside;
    const auto thin = [](const Station& at) { return at.rim == 0; };
    const auto full = [&](const Station& at) { return at.rim == style_.rimWidth; };

    // At the surface the fill is white times the tint, so this band matches it and softens its
    // border where no outline would.
    if (style_.outline.a == 0 && !style_.fill) add([&](const Station&) { return Band{0, pixel, Color::White()}; });
    // A full rim covers the bevel, which is then left out. With a rim width of 0 every station
    // counts as full, hence the separate test.
    if (style_.bevel.a > 0 && (style_.rimWidth == 0 || !std::ranges::all_of(stretch, full))) {
        add([&](const Station&) { return Band{0, style_.bevelWidth, style_.bevel}; });
    }
    const bool bare = std::ranges::all_of(stretch, thin);
    if (!bare) {
        const Color shadow = style_.outline.WithAlpha(style_.outline.a * kShadowAlpha);
        add([&](const Station& at) { return Band{at.wavyRim, at.wavyRim + at.rim * kShadowShare, shadow}; });
    }
    if (style_.outline.a > 0) {
        add([&](const Station& at) {
            // With a line of 1 and a rim of 10 this runs from -0.7 to 11.3. The rim then covers
            // 0.3 to 10.3, which leaves a line of 1 on either side; the `min` lets the lower one
            // vanish with the rim.
            return Band{top - line, top + at.wavyRim + std::min(at.rim, line), style_.outline};
        });
    }
    if (bare) return;
    add([&](const Station& at) { return Band{top, top + at.wavyRim, style_.rimShade}; });
    add([&](const Station& at) { return Band{top, top + at.wavyRim * kShadeShare, style_.rim}; });
    add([&](const Station& at) { return Band{top, top + at.rim * kLightShare, style_.rimLight}; });
}

template <class BandAt>
void TerrainEdge::AddBand(Mesh& mesh, std::span<const Station> stretch, float pixel, BandAt bandAt) {
    const auto first = static_cast<VertexIndex>(mesh.vertices.size());
    for (const Station& station : stretch) {
        const Band band = bandAt(station);
        // A band thinner than a pixel is drawn a pixel wide and fainter.
        const float middle = (band.from + band.to) / 2, half = std::max(band.to - band.from - pixel, 0.f) / 2;
        Color color = band.color * station.tint;
        color.a *= std::min((band.to - band.from) / pixel, 1.f);
        const auto add = [&](float depth, const Color& shade) {
            mesh.vertices.push_back({.position = station.position + station.inward * depth, .color = shade});
        };
        // For a band from 0 to 4 and a pixel of 1, the depths are -0.5, 0.5, 3.5 and 4.5, so the
        // colour is at half strength exactly on the band's sides.
        add(middle - half - pixel, color.WithAlpha(0));
        add(middle - half, color);
        add(middle + half, color);
        add(middle + half + pixel, color.WithAlpha(0));
    }
    mesh.JoinGrid(4, static_cast<int>(stretch.size()), first);
}

}  // namespace kelvarra
