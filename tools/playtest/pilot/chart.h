#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace kelvarra {

/// A grid over the level that knows how much room there is everywhere, and finds ways through it.
class Chart {
public:
    /// A place worth going to. The way chosen is the one with the least length less `worth`.
    struct Destination {
        Vec2 point;
        /// How near counts as there.
        float reach;
        float worth;
    };

    struct Route {
        /// Which of the destinations; -1 when none can be reached.
        int destination = -1;
        std::vector<Vec2> points;
    };

    /// What stands in the way at present.
    struct Obstacles {
        std::vector<Ref<Collider>> terrain;
        std::vector<Ref<Collider>> walls;
        /// Can be passed, but a detour is better.
        std::vector<Ref<Collider>> hazards;
        /// Steady currents: a way with them is quick, and one against them hardly a way at all.
        struct Stream {
            Vec2 origin;
            Vec2 direction;
            float reach;
            float halfAngle;
        };
        std::vector<Stream> streams;
    };

    /// The terrain is charted anew only when it has changed.
    void Update(const Obstacles& obstacles, Bounds area);

    bool IsCharted() const { return !room_.empty(); }
    Route FindRoute(Vec2 from, float radius, const std::vector<Destination>& destinations) const;
    /// The distance to the nearest wall, or a generous limit.
    float RoomAt(Vec2 point) const { return room_[CellAt(point)]; }
    /// Whether something of `radius` that sinks from `point` meets a hazard within `depth` before the ground.
    bool IsAboveHazard(Vec2 point, float radius, float depth) const;
    /// The direction of the current there, no longer than 1.
    Vec2 FlowAt(Vec2 point) const { return flow_.empty() ? Vec2(0) : flow_[CellAt(point)]; }
    /// Whether a fish can swim straight from one point to the other, with no more hazard than at either.
    bool IsClear(Vec2 from, Vec2 to, float radius) const;

    /// The places, one a cell, that a fish of `radius` can swim to from any of `starts`.
    std::vector<Vec2> Reach(const std::vector<Vec2>& starts, float radius) const;
    /// The places, one a cell, with room for a fish of `radius`.
    std::vector<Vec2> Roomy(float radius) const;
    static constexpr float CellSize() { return 2; }

private:
    using Field = std::vector<float>;

    int CellAt(Vec2 point) const;
    Vec2 CenterOf(int cell) const;
    void ForEachCellIn(Bounds box, const std::function<void(int)>& visit) const;
    /// Lowers `field` to the distance from the collider.
    void Stamp(const Collider& collider, Field& field) const;
    float CostOfEntering(int cell, float radius, Vec2 heading) const;
    void StampStream(const Obstacles::Stream& stream);

    Bounds area_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Ref<Collider>> terrain_;
    Field terrainRoom_;
    Field room_;
    Field hazardDistance_;
    /// The direction of the current in each cell, no longer than 1.
    std::vector<Vec2> flow_;
};

}  // namespace kelvarra
