/*
 * Moves the token waypoint by waypoint towards a target, forwards or backwards. Move sets the
 * ends, TakeNextWaypoint prepares each part or finishes the journey, and the per-frame update
 * advances along the curve or the straight line until that part is done.
 */
#include "levels/map/waypoints_mover.h"

#include "engine/data/schema.h"
#include "ui/navigation/screen_player.h"

namespace kelvarra {

KV_REGISTER(WaypointsMover, Component);

void WaypointsMover::Describe(Schema<WaypointsMover>& type) {
    type.Field("path", &WaypointsMover::path).Required();
    type.Field("speed", &WaypointsMover::Speed).Above(0);
}

void WaypointsMover::OnStart() {
    if (Instance) Instance->Remove();
    Instance = this;
}

void WaypointsMover::Move(const SceneObject& from, const SceneObject& to, std::function<void()> finishedAction) {
    if (_isRunning) return;
    _finishedAction = std::move(finishedAction);
    _nextInd = path->IndexOf(from);
    _finishInd = path->IndexOf(to);
    _isForwardDirection = _finishInd > _nextInd;
    _isRunning = true;
    Object().SetPosition(from.Position());
    // Called at once, so a move to the waypoint it starts from finishes straight away and still
    // runs its action.
    TakeNextWaypoint();
}

void WaypointsMover::TakeNextWaypoint() {
    if (_nextInd == _finishInd) {
        _isRunning = false;
        Object().SetPosition(path->PointAt(_finishInd));
        // The mover is already idle and the stored action already cleared, so the action may
        // itself start another move.
        if (const auto finished = std::exchange(_finishedAction, nullptr)) finished();
        return;
    }
    const int step = _isForwardDirection ? 1 : -1;
    _splineCurve = path->CurveFrom(_nextInd, step);
    _splineT = 0;
    // Parts are measured from their lower index, so going from 3 to 2 measures part 2. A part 20
    // long at a speed of 10 takes 2 seconds.
    _partTime = path->GetPartLength(std::min(_nextInd, _nextInd + step)) / Speed;
    _nextInd += step;
}

void WaypointsMover::OnUpdate() {
    if (_isRunning) path->IsCurved ? MoveCurved() : MoveStraight();
}

void WaypointsMover::MoveStraight() {
    const Vec2 waypoint = path->PointAt(_nextInd);
    const float step = Speed * Time::Delta();
    // Measured before the move, since `step` is what can be covered in this frame.
    const bool arrives = glm::distance(Position(), waypoint) <= step;
    Object().SetPosition(Approach(Position(), waypoint, step));
    if (arrives) TakeNextWaypoint();
}

void WaypointsMover::MoveCurved() {
    const Ref<ScreenPlayer> display = ScreenPlayer::Instance;
    _splineT += Time::Delta() / _partTime;
    if (_splineT <= 1) {
        const Vec2 point = _splineCurve.GetPoint(_splineT);
        if (display && point != Position()) display->Face(point - Position());
        return Object().SetPosition(point);
    }
    TakeNextWaypoint();
    if (!display) return;
    display->MoveEffects();
    // The finished action may have started a new move by now, in which case the display is not
    // levelled.
    if (!_isRunning) display->LevelOut();
}

}  // namespace kelvarra
