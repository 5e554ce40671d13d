/*
 * Files renderers in hash grids whose cells double in size from level to level, and gathers those
 * whose cells lie near a view. CellFor picks the level and the place, Add and Remove keep the
 * lists, and CollectNear looks up cells by key. The limits on size and spread that CellFor sets
 * are the ones by which CollectNear widens its search, so the two must change together.
 */
#include "engine/graphics/sight_grid.h"

#include "engine/graphics/camera.h"

namespace kelvarra {
namespace {

constexpr float kFinestCell = 16;
/// The finest level also takes what lies a little behind the play plane.
constexpr float kFinestSpread = 1.1f;
/// A body is filed when it steps, and drawn gliding on for up to this distance.
constexpr float kGlideMargin = 4;
constexpr float kFarthestCell = 1e6f;

float ScaleOf(int level) {
    return static_cast<float>(1 << level);
}

glm::ivec2 PlaceOf(Vec2 point, int level) {
    const Vec2 place = glm::floor(point / (kFinestCell * ScaleOf(level)));
    // A place too large for an int, or not a number, fails the comparison and goes to cell (0, 0)
    // before it is converted.
    return std::abs(place.x) < kFarthestCell && std::abs(place.y) < kFarthestCell ? place : Vec2(0);
}

uint64_t KeyOf(glm::ivec2 place) {
    // The cast to 32 bits keeps a negative y from spilling its sign into the half that holds x.
    return uint64_t{static_cast<uint32_t>(place.x)} << 32 | static_cast<uint32_t>(place.y);
}

}  // namespace

SightGrid::Cell SightGrid::CellFor(const Bounds& bounds, float depth) {
    const Vec2 cells = bounds.Size() / kFinestCell;
    // A body of 40 by 10 units near the play plane needs 2.5 cells, so it goes to level 2, where a
    // cell is 64 wide.
    const float needed = std::max({cells.x, cells.y, Camera::Spread(depth) / kFinestSpread});
    for (int level = 0; level + 1 < kLevels; ++level) {
        if (needed <= ScaleOf(level)) return {level, PlaceOf(bounds.Center(), level)};
    }
    return {kLevels - 1};
}

void SightGrid::Add(Renderer& renderer, Cell cell) {
    levels_[cell.level][KeyOf(cell.place)].push_back(&renderer);
}

void SightGrid::Remove(Renderer& renderer, Cell cell) {
    auto& cells = levels_[cell.level];
    // `cell` must be the one that Add was given, for the entry is taken to exist.
    const auto entry = cells.find(KeyOf(cell.place));
    std::erase(entry->second, &renderer);
    if (entry->second.empty()) cells.erase(entry);
}

void SightGrid::CollectNear(const Bounds& view, std::vector<Renderer*>& found) const {
    const auto collect = [&](int level, glm::ivec2 place) {
        const auto entry = levels_[level].find(KeyOf(place));
        if (entry != levels_[level].end()) found.insert(found.end(), entry->second.begin(), entry->second.end());
    };
    for (int level = 0; level + 1 < kLevels; ++level) {
        if (levels_[level].empty()) continue;
        // A body is at most one cell wide and filed by its middle, so it reaches at most half a
        // cell out of its own. Adding one cell to the size widens the search by that half on
        // either side.
        const Vec2 size = (view.Size() * kFinestSpread + kFinestCell) * ScaleOf(level);
        const Bounds area = Bounds::Around(view.Center(), size).Expanded(kGlideMargin);
        const glm::ivec2 first = PlaceOf(area.min, level), last = PlaceOf(area.max, level);
        // Going by place rather than through the map gives an order that does not hang on hashing.
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) collect(level, {x, y});
        }
    }
    // Matches the default place that CellFor returns for the last level.
    collect(kLevels - 1, {0, 0});
}

}  // namespace kelvarra
