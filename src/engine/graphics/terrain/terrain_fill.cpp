/*
 * Fills the solid with triangles, coloured by their depth below the surface. `Draw` finds the
 * chunks in sight, and `ChunkAt` builds each on first use and keeps it, so the shape must stay
 * unchanged for as long as the fill lives. A `ChunkBuilder` serves one chunk: it clips the
 * outlines to the chunk, gathers the surface nearby, then clips and triangulates cell by cell. The
 * small cells put vertices inside the solid, where the shade can vary.
 */
#include "engine/graphics/terrain/terrain_fill.h"

#include "engine/math/noise.h"

namespace kelvarra {
namespace {

constexpr float kCellSize = 3;
constexpr int kCellsPerChunk = 6;
constexpr float kChunkSize = kCellSize * kCellsPerChunk;

/// Bends the tile gently, which hides its repeats.
Vec2 Warped(Vec2 point) {
    // The shift depends on the point alone, so neighbouring chunks agree along their common
    // border.
    constexpr float kWarp = 7;
    constexpr float kWarpLength = 26;
    return point + kWarp * Vec2(Noise(point.y / kWarpLength, 1), Noise(point.x / kWarpLength, 2));
}

Bounds Square(Vec2 corner, float size) {
    return {corner, corner + size};
}

class ChunkBuilder {
public:
    ChunkBuilder(const TerrainShape& shape, const Bounds& area) : shape_(shape), style_(*shape.style), area_(area) {}

    Mesh Build() && {
        const std::vector<Outline> solid = Clipped(shape_.outlines, area_);
        if (solid.empty()) return {};
        FindSurfaceNearby();
        for (int row = 0; row < kCellsPerChunk; ++row) {
            for (int column = 0; column < kCellsPerChunk; ++column) {
                AddCell(Clipped(solid, Square(area_.min + Vec2(column, row) * kCellSize, kCellSize)));
            }
        }
        return std::move(mesh_);
    }

private:
    void FindSurfaceNearby() {
        const Bounds reach = area_.Expanded(style_.shadeDepth);
        // Uses the whole outlines, since the clipped ones also run along the chunk's border, which
        // is no surface and must not count as one.
        for (const Outline& outline : shape_.outlines) {
            for (size_t i = 0; i < outline.size(); ++i) {
                if (reach.Contains(outline[i])) surface_.emplace_back(outline[i], outline[(i + 1) % outline.size()]);
            }
        }
    }

    void AddCell(const std::vector<Outline>& solid) {
        constexpr float kSliver = 1e-4f;
        float area = 0;
        for (const Outline& outline : solid) area += SignedArea(outline);
        if (area < kSliver) return;
        for (const Vec2 corner : Triangulate(solid)) mesh_.indices.push_back(VertexAt(corner));
    }

    VertexIndex VertexAt(Vec2 point) {
        // Cells share a vertex where their corners are exactly equal. The size is read before the
        // new vertex is added, so it is that vertex's index.
        const auto [entry, isNew] = indices_.try_emplace({point.x, point.y}, mesh_.vertices.size());
        if (isNew) {
            const Vec2 uv = style_.fill ? Warped(point) / style_.fill.Size() : Vec2(0);
            mesh_.vertices.push_back({point, uv, ShadeAt(point) * shape_.TintAt(point)});
        }
        return entry->second;
    }

    Color ShadeAt(Vec2 point) const {
        // Starting at the limit gives the full `deep` colour where no surface is near. At half of
        // `shadeDepth` the colour is halfway between white and `deep`.
        float depth = style_.shadeDepth;
        for (const auto& [from, to] : surface_) depth = std::min(depth, DistanceToSegment(point, from, to));
        return Mix(Color::White(), style_.deep, glm::smoothstep(0.f, style_.shadeDepth, depth));
    }

    const TerrainShape& shape_;
    const TerrainStyle& style_;
    Bounds area_;
    std::vector<std::pair<Vec2, Vec2>> surface_;
    std::map<std::pair<float, float>, VertexIndex> indices_;
    Mesh mesh_;
};

}  // namespace

void TerrainFill::Draw(DrawList& list, const Affine& transform, const Bounds& inSight, const Paint& paint) const {
    const Bounds area = inSight.Intersection(shape_.bounds);
    if (area.IsEmpty()) return;
    // Rounding down keeps negative places right: from -5 to 40, with chunks of 18, the columns are
    // -1 to 2.
    const glm::ivec2 first = glm::floor(area.min / kChunkSize), last = glm::floor(area.max / kChunkSize);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            list.AddMesh(shape_.style->fill, ChunkAt(column, row), transform, paint);
        }
    }
}

const Mesh& TerrainFill::ChunkAt(int column, int row) const {
    const auto [entry, isNew] = chunks_.try_emplace({column, row});
    // A chunk without solid is stored as an empty mesh, so it is not clipped again.
    if (isNew) entry->second = ChunkBuilder(shape_, Square(Vec2(column, row) * kChunkSize, kChunkSize)).Build();
    return entry->second;
}

}  // namespace kelvarra
