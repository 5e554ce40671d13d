/*
 * Scatters sprites along the surface once, in the constructor, and draws the ones in sight. For
 * each outline a `Surface` turns distances along it into places and remembers which are taken,
 * across all growths of the style, so earlier growths get the first choice. One random stream runs
 * through everything in a fixed order: another draw from it changes whatever comes after.
 */
#include "engine/graphics/terrain/terrain_growth.h"

#include "engine/graphics/sway.h"
#include "engine/math/noise.h"

namespace kelvarra {
namespace {

/// How far the surface must face up, or down, to be grown on.
constexpr float kLevelEnough = 0.72f;
constexpr Interval kGapShare{0.4f, 1.6f};
// Shares of a sprite's width: half its foot, the step to its neighbour in a clump, and half the room it keeps.
constexpr float kFootShare = 0.3f;
constexpr Interval kClumpStep{0.45f, 0.7f};
// Less than half of the smallest clump step, so that neighbours of equal width do not shut each
// other out: 0.2 + 0.2 is below 0.45.
constexpr float kRoomShare = 0.2f;
/// What sways reaches for the light more than it follows the slope.
constexpr float kSwayingTilt = 0.4f;
constexpr float kSwayMargin = 2;

}  // namespace

/// An outline measured along its length, which remembers the places that are taken.
class TerrainGrowth::Surface {
public:
    explicit Surface(const Outline& outline) : outline_(outline), distances_{0} {
        for (size_t i = 0; i < outline.size(); ++i) {
            distances_.push_back(Length() + glm::distance(outline[i], outline[(i + 1) % outline.size()]));
        }
    }

    float Length() const { return distances_.back(); }

    Vec2 At(float along) const {
        // Wraps round the seam, also for negative distances: -1 on a length of 100 gives 99.
        along = glm::mod(along, Length());
        // On a square of side 10 the distances are 0, 10, 20, 30 and 40; 25 gives a `next` of 3
        // and a share of 0.5, midway between points 2 and 3. Leaving out the last entry keeps
        // `next` in range when rounding puts `along` at the full length.
        const size_t next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along) - distances_.begin();
        const float share = (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
        return glm::mix(outline_[next - 1], outline_[next % outline_.size()], share);
    }

    bool Claim(float along, float reach) {
        const auto overlaps = [&](Interval taken) { return along + reach > taken.low && along - reach < taken.high; };
        if (std::ranges::any_of(taken_, overlaps)) return false;
        taken_.emplace_back(along - reach, along + reach);
        return true;
    }

private:
    const Outline& outline_;
    std::vector<float> distances_;
    std::vector<Interval> taken_;
};

TerrainGrowth::TerrainGrowth(const TerrainShape& shape, float density, int seed) : shape_(shape) {
    // Also keeps `Scatter` from dividing by zero.
    if (density <= 0) return;
    Random random = RandomFor(static_cast<int>(shape.outlines.front().size()), seed);
    for (const Outline& outline : shape.outlines) {
        Surface surface(outline);
        for (const Growth& growth : shape.style->growth) Scatter(growth, surface, density, random);
    }
}

void TerrainGrowth::Scatter(const Growth& growth, Surface& surface, float density, Random& random) {
    const float spacing = growth.spacing / density;
    const int kinds = static_cast<int>(growth.sprites.size());
    int kind = random.Int(0, kinds);
    // A spacing of 12 at density 2 becomes 6, so clumps start 2.4 to 9.6 apart.
    for (float start = random.Float(0, spacing); start < surface.Length(); start += spacing * kGapShare.Pick(random)) {
        float along = start;
        for (int left = std::lround(growth.clump.Pick(random)); left > 0; --left) {
            // Any kind but the last, so that none stands beside its like.
            kind = (kind + random.Int(1, kinds)) % kinds;
            const Sprite& sprite = growth.sprites[kind];
            const float size = growth.size.Pick(random);
            TryToPlant(growth, sprite, size, surface, along, random);
            // Moves on even when the plant was refused, which leaves a gap in the clump.
            along += sprite.Size().x * size * kClumpStep.Pick(random);
        }
    }
}

void TerrainGrowth::TryToPlant(const Growth& growth, const Sprite& sprite, float size, Surface& surface, float along,
                               Random& random) {
    const float width = sprite.Size().x * size;
    const Vec2 before = surface.At(along - width * kFootShare), after = surface.At(along + width * kFootShare);
    const Vec2 middle = surface.At(along);
    const Vec2 upright = growth.on == Growth::Side::Floor ? shape_.up : -shape_.up;
    const auto outward = [](Vec2 from, Vec2 to) { return Perpendicular(Normalized(from - to)); };
    const auto level = [&](Vec2 from, Vec2 to) { return glm::dot(outward(from, to), upright) > kLevelEnough; };
    // Both halves of the foot are tested, since a peak with steep sides would look level from end
    // to end. The limit allows slopes up to about 44 degrees.
    if (!level(before, middle) || !level(middle, after)) return;
    // Hazy growth neither takes room nor needs it. The claim comes after the slope test, so that a
    // plant refused for its slope takes no place.
    if (growth.haze.a == 0 && !surface.Claim(along, width * kRoomShare)) return;

    // On a hump both ends of the foot must reach the ground, and in a hollow its middle.
    const Vec2 normal = outward(before, after), chord = (before + after) / 2.f;
    const Vec2 foot = glm::dot(chord - middle, normal) < 0 ? chord : middle;
    const bool sways = Sway::NaturalTo(sprite).degrees > 0;
    const Vec2 up = sways ? Normalized(glm::mix(upright, normal, kSwayingTilt)) : normal;
    const Affine place{Perpendicular(up) * (random.Int(0, 2) ? size : -size), up * size, foot};
    const Bounds bounds = place.Enclose(sprite.LocalBounds()).Expanded(kSwayMargin);
    plants_.push_back({sprite, place, bounds, shape_.TintAt(foot), growth.haze});
}

void TerrainGrowth::Draw(DrawList& list, const Affine& transform, const Bounds& inSight, const Paint& paint) const {
    for (const Plant& plant : plants_) {
        if (!plant.bounds.Overlaps(inSight)) continue;
        Paint own = paint;
        own.color = paint.color * plant.tint;
        if (plant.haze.a > paint.haze.a) own.haze = plant.haze * plant.tint;
        const Affine place = transform * plant.place;
        // The strip is made at its final place, with `transform` already in it, so it is added
        // with none of its own.
        const Mesh& strip = Sway::NaturalTo(plant.sprite).Strip(plant.sprite.LocalBounds(), place, list.Time());
        list.AddMesh(plant.sprite, strip, {}, own);
    }
}

}  // namespace kelvarra
