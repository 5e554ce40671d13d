/*
 * Lays a grid of square cells over the level, holding for each the room to the nearest wall, the
 * distance to the nearest hazard and the current, and answers questions about movement from these
 * layers. Update has to run before routes and room can be asked for, as it sizes the grid. The
 * searches judge cell centres alone and take the fish for a circle whose radius is compared with
 * the room there.
 */
#include "playtest/pilot/chart.h"

#include <queue>

namespace kelvarra {
namespace {

constexpr float kCell = Chart::CellSize();
constexpr float kFarthestKnown = 14;
/// With less, two cells on either side of a wall could both be free.
constexpr float kLeastRadius = kCell * 0.75f;
/// Room beyond its own that a fish likes to have.
constexpr float kComfort = 4;
constexpr float kCrampedCost = 2;
constexpr float kHazardCost = 25;
/// A current doubles a fish's speed one way and beats it the other, and pushes a little beyond its edge.
constexpr float kAgainstTheFlowCost = 12;
constexpr float kStreamMargin = 6;
// Has to stay below 1: a unit of swimming then costs at least 1 - 0.6 = 0.4, and FindRoute relies
// on steps that never cost less than nothing.
constexpr float kWithTheFlowSaving = 0.6f;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const float along = a == b ? 0 : std::clamp(glm::dot(point - a, b - a) / LengthSquared(b - a), 0.f, 1.f);
    return glm::distance(point, glm::mix(a, b, along));
}

// Falls from 1 at `radius` or nearer to 0 at 4 units beyond: with a radius of 2, a distance of 5
// gives 0.25. An infinite distance gives 0.
float Closeness(float distance, float radius) {
    return std::clamp(1 - (distance - radius) / kComfort, 0.f, 1.f);
}

}  // namespace

void Chart::Update(const Obstacles& obstacles, Bounds area) {
    if (obstacles.terrain != terrain_ || area != area_) {
        terrain_ = obstacles.terrain;
        area_ = area;
        columns_ = static_cast<int>(area.Size().x / kCell) + 1;
        rows_ = static_cast<int>(area.Size().y / kCell) + 1;
        terrainRoom_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), kFarthestKnown);
        for (const auto& collider : terrain_) Stamp(*collider, terrainRoom_);
    }
    // Walls, hazards and currents are laid afresh over a copy of the terrain's room at each call.
    // StampStream reads `room_`, so the walls have to be stamped before the streams.
    room_ = terrainRoom_;
    hazardDistance_.assign(room_.size(), kUnreached);
    for (const auto& collider : obstacles.walls) Stamp(*collider, room_);
    for (const auto& collider : obstacles.hazards) Stamp(*collider, hazardDistance_);
    flow_.assign(room_.size(), Vec2(0));
    for (const auto& stream : obstacles.streams) StampStream(stream);
}

void Chart::StampStream(const Obstacles::Stream& stream) {
    const float tangent = std::tan(glm::radians(stream.halfAngle));
    ForEachCellIn(Bounds::Around(stream.origin, Vec2(2 * stream.reach + kStreamMargin)), [&](int cell) {
        const Vec2 offset = CenterOf(cell) - stream.origin;
        const float along = glm::dot(offset, stream.direction);
        const float across = std::abs(glm::dot(offset, Perpendicular(stream.direction)));
        if (along < 0 || along > stream.reach + kStreamMargin || room_[cell] <= 0) return;
        // The cone widens with distance and gets the margin on both sides: at a half angle of 45
        // degrees and 10 units along, cells up to 16 to either side count.
        if (across > along * tangent + kStreamMargin) return;
        Vec2& flow = flow_[cell];
        flow += stream.direction;
        if (LengthSquared(flow) > 1) flow = Normalized(flow);
    });
}

int Chart::CellAt(Vec2 point) const {
    const Vec2 place = glm::clamp(glm::round((point - area_.min) / kCell), Vec2(0), Vec2(columns_ - 1, rows_ - 1));
    return static_cast<int>(place.y) * columns_ + static_cast<int>(place.x);
}

Vec2 Chart::CenterOf(int cell) const {
    return area_.min + Vec2(cell % columns_, cell / columns_) * kCell;
}

void Chart::ForEachCellIn(Bounds box, const std::function<void(int)>& visit) const {
    // CellAt clamps to the grid, so without this test a box that lies beyond the area would visit
    // border cells that it does not touch.
    if (!box.Overlaps(area_)) return;
    const int first = CellAt(box.min);
    const int last = CellAt(box.max);
    for (int row = first / columns_; row <= last / columns_; ++row) {
        for (int column = first % columns_; column <= last % columns_; ++column) visit(row * columns_ + column);
    }
}

void Chart::Stamp(const Collider& collider, Field& field) const {
    const Affine& matrix = collider.Object().Matrix();
    const auto stampSegment = [&](Vec2 a, Vec2 b, float thickness) {
        ForEachCellIn(Bounds{glm::min(a, b), glm::max(a, b)}.Expanded(thickness + kFarthestKnown), [&](int cell) {
            field[cell] = std::min(field[cell], DistanceToSegment(CenterOf(cell), a, b) - thickness);
        });
    };
    const Shapes shapes = collider.Geometry();
    // The longer axis decides, so a circle under uneven scale is stamped too large rather than too
    // small: radius 3 scaled by 2 and 1 counts as 6.
    const float stretch = std::max(glm::length(matrix.x), glm::length(matrix.y));
    for (const auto& [center, radius] : shapes.circles) {
        stampSegment(matrix.Point(center), matrix.Point(center), radius * stretch);
    }
    for (const auto* loops : {&shapes.convexPolygons, &shapes.outlines}) {
        for (const std::vector<Vec2>& loop : *loops) {
            for (size_t i = 0; i < loop.size(); ++i) {
                stampSegment(matrix.Point(loop[i]), matrix.Point(loop[(i + 1) % loop.size()]), 0);
            }
        }
    }
}

float Chart::CostOfEntering(int cell, float radius, Vec2 heading) const {
    const float along = glm::dot(heading, flow_[cell]);
    return 1 + kCrampedCost * Closeness(room_[cell], radius) + kHazardCost * Closeness(hazardDistance_[cell], radius) +
           kAgainstTheFlowCost * std::max(-along, 0.f) - kWithTheFlowSaving * std::max(along, 0.f);
}

// One search outwards from the fish serves all destinations, and stops when none can do better than the best so far.
Chart::Route Chart::FindRoute(Vec2 from, float radius, const std::vector<Destination>& destinations) const {
    // Diagonal neighbours are 2.83 apart, so a wall between them leaves one with at most 1.41 of
    // room. The floor of 1.5 therefore bars at least one of the two.
    radius = std::max(radius, kLeastRadius);
    std::vector<int> bestAt(room_.size(), -1);
    float greatestWorth = -kUnreached;
    for (int i = 0; const Destination& destination : destinations) {
        greatestWorth = std::max(greatestWorth, destination.worth);
        ForEachCellIn(Bounds::Around(destination.point, Vec2(2 * destination.reach)), [&](int cell) {
            const bool better = bestAt[cell] < 0 || destinations[bestAt[cell]].worth < destination.worth;
            if (better && glm::distance(CenterOf(cell), destination.point) <= destination.reach) bestAt[cell] = i;
        });
        ++i;
    }

    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    Field cost(room_.size(), kUnreached);
    std::vector<int> cameFrom(room_.size(), -1);
    // A fish that is pressed against a wall stands in a cell that it could not enter.
    ForEachCellIn(Bounds::Around(from, Vec2(kCell)), [&](int cell) {
        // The cell nearest to the fish passes its own test, whatever its room. Neighbours with
        // less room are left out, as they may lie in or behind the wall.
        if (room_[cell] >= RoomAt(from)) open.emplace(cost[cell] = 0, cell);
    });
    float bestScore = kUnreached;
    int arrival = -1;
    // The lowest open cost less the greatest worth is the best score still possible. With worths
    // of 9000 and 6000, reaching the lesser at cost 50 scores -5950, so the search goes on for the
    // greater until open costs come to 3050. Without destinations the loop does not start.
    for (; !open.empty() && open.top().first - greatestWorth < bestScore;) {
        const auto [sofar, cell] = open.top();
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up; the dearer entries left
        // behind are dropped here.
        if (sofar > cost[cell]) continue;
        if (bestAt[cell] >= 0 && sofar - destinations[bestAt[cell]].worth < bestScore) {
            bestScore = sofar - destinations[bestAt[cell]].worth;
            arrival = cell;
        }
        for (const auto [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const int column = cell % columns_ + dx;
            const int row = cell / columns_ + dy;
            if (column < 0 || column >= columns_ || row < 0 || row >= rows_) continue;
            const int next = row * columns_ + column;
            const float step = kCell * (dx != 0 && dy != 0 ? std::numbers::sqrt2_v<float> : 1);
            // Lets a cramped fish work its way to more room. A wall crossing the step would make
            // the two rooms add up to no more than its length, so a greater sum proves that none
            // does: 0.8 and 1.4 pass for a step of 2, 0.5 and 1.2 do not.
            const bool leadsOut = room_[next] > room_[cell] && room_[next] + room_[cell] > step;
            const Vec2 heading = Vec2(dx, dy) * (kCell / step);
            const float total = sofar + step * CostOfEntering(next, radius, heading);
            if ((room_[next] < radius && !leadsOut) || total >= cost[next]) continue;
            cameFrom[next] = cell;
            open.emplace(cost[next] = total, next);
        }
    }

    Route route{arrival < 0 ? -1 : bestAt[arrival]};
    for (int cell = arrival; cell >= 0; cell = cameFrom[cell]) route.points.push_back(CenterOf(cell));
    std::ranges::reverse(route.points);
    return route;
}

// Floods outwards from the starts, through cells with enough room only. Unlike FindRoute it makes
// no exception for a cramped start, which adds no places of its own, and it takes no diagonal
// steps.
std::vector<Vec2> Chart::Reach(const std::vector<Vec2>& starts, float radius) const {
    radius = std::max(radius, kLeastRadius);
    std::vector<bool> reached(room_.size(), false);
    std::vector<int> open;
    for (const Vec2 start : starts) {
        const int cell = CellAt(start);
        if (area_.Contains(start) && room_[cell] >= radius && !reached[cell]) open.push_back(cell);
        reached[cell] = true;
    }
    std::vector<Vec2> places;
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        places.push_back(CenterOf(cell));
        const int column = cell % columns_;
        const int row = cell / columns_;
        for (const auto [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            if (column + dx < 0 || column + dx >= columns_ || row + dy < 0 || row + dy >= rows_) continue;
            const int next = (row + dy) * columns_ + column + dx;
            if (reached[next] || room_[next] < radius) continue;
            reached[next] = true;
            open.push_back(next);
        }
    }
    return places;
}

std::vector<Vec2> Chart::Roomy(float radius) const {
    std::vector<Vec2> places;
    for (int cell = 0; cell < static_cast<int>(room_.size()); ++cell) {
        if (room_[cell] >= std::max(radius, kLeastRadius)) places.push_back(CenterOf(cell));
    }
    return places;
}

bool Chart::IsClear(Vec2 from, Vec2 to, float radius) const {
    // Cramped ends lower the demand, or a fish beside a wall could never set off: with radius 3
    // and rooms of 10 and 2.5 at the ends, the way needs 2. It never drops below 1.
    const float leastRoom = std::max(std::min({radius + 1, RoomAt(from), RoomAt(to)}) - kCell / 4, kCell / 2);
    const float leastDistance =
        std::min({radius + kComfort / 2, hazardDistance_[CellAt(from)], hazardDistance_[CellAt(to)]});
    for (Vec2 point = from; point != to; point = Approach(point, to, kCell / 2)) {
        const bool atAnEnd = CellAt(point) == CellAt(from) || CellAt(point) == CellAt(to);
        if (!atAnEnd && (RoomAt(point) < leastRoom || hazardDistance_[CellAt(point)] < leastDistance)) return false;
    }
    return true;
}

bool Chart::IsAboveHazard(Vec2 point, float radius, float depth) const {
    for (float fall = 0; fall <= depth; fall += kCell) {
        const Vec2 below = point - Vec2(0, fall);
        // The hazard is tested before the ground, so one that lies on the ground still counts.
        // Depths are tried 2 apart, from the point itself: a `depth` of 5 tries 0, 2 and 4.
        if (hazardDistance_[CellAt(below)] < radius) return true;
        if (RoomAt(below) < radius) return false;
    }
    return false;
}

}  // namespace kelvarra
