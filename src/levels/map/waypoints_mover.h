#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "levels/map/path.h"

namespace kelvarra {

/// Takes the map's token along the path, from one waypoint to another.
class WaypointsMover : public Component {
public:
    static inline Ref<WaypointsMover> Instance;

    Ref<kelvarra::Path> path;
    /// Units a second.
    float Speed = 10;

    /// Ignored while it is under way.
    void Move(const SceneObject& from, const SceneObject& to, std::function<void()> finishedAction);
    /// Leaves the token where it is, and drops the finished action.
    void Stop() { _isRunning = false; }
    bool IsMoving() const { return _isRunning; }

    static void Describe(Schema<WaypointsMover>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    void TakeNextWaypoint();
    void MoveStraight();
    void MoveCurved();

    std::function<void()> _finishedAction;
    int _finishInd = 0;
    int _nextInd = 0;
    bool _isForwardDirection = true;
    bool _isRunning = false;
    float _partTime = 0;
    SplineCurve _splineCurve;
    float _splineT = 0;
};

}  // namespace kelvarra
