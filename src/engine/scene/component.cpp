/*
 * Takes a component from waking through enabling and disabling to its end, and hosts its routines.
 * `RefreshEnabled` compares the wanted state with `live_`, so `OnEnable` and `OnDisable` alternate
 * however often it is called. Nothing goes live before `WakeIfDue` has set `awake_`. Flags change
 * before the callbacks run, so a nested call sees the new state.
 */
#include "engine/scene/component.h"

#include "engine/data/schema.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace kelvarra {
namespace {

Routine CallLater(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

KV_REGISTER(Component, Referable);

void Component::Describe(Schema<Component>& type) {
    type.Field("enabled", &Component::enabled_);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const {
    return object_->Path() + "/" + type_->name;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshEnabled();
}

void Component::Remove() {
    if (std::exchange(removed_, true)) return;
    Engine::Get<World>().QueueRemoval(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActive() || IsDestroyed()) return {};
    std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
    const auto task = Engine::Get<RoutineScheduler>().Add(std::move(routine), *this);
    // Listed before its first resume, so a routine that deactivates its own object at once is
    // stopped with the others.
    routines_.emplace_back(task);
    task->Resume();
    return RoutineHandle(task);
}

RoutineHandle Component::After(float seconds, std::function<void()> action, Clock clock) {
    return StartRoutine(CallLater(Wait(seconds, clock), std::move(action)));
}

void Component::StopAllRoutines() {
    // Newest first, as nested scopes unwind: a later routine may have saved a value that an earlier one changed.
    const auto stopped = std::exchange(routines_, {});
    // This list is already detached from `routines_`, so scope guards may start or stop routines
    // during the walk.
    for (auto routine = stopped.rbegin(); routine != stopped.rend(); ++routine) routine->Stop();
}

float* Component::FindChannel(std::string_view name) {
    return type_->FindChannel(AsDescribed(*this), name);
}

void Component::WakeIfDue() {
    if (awake_ || !object_->IsActive() || IsDestroyed()) return;
    awake_ = true;
    Faults::Contain(this, [&] { OnWake(); });
}

void Component::RefreshEnabled() {
    // Comes before the early return, because a component that is already disabled can still have
    // routines to stop.
    if (!object_->IsActive()) StopAllRoutines();
    const bool wanted = awake_ && enabled_ && object_->IsActive();
    // A destroyed component can still be disabled, but not enabled again.
    if (wanted == live_ || (wanted && IsDestroyed())) return;
    live_ = wanted;
    if (live_) {
        Engine::Get<World>().List(*this);
        Faults::Contain(this, [&] { OnEnable(); });
    } else {
        Engine::Get<World>().Unlist(*this);
        enabledSpan_.End();
        Faults::Contain(this, [&] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(finished_, true)) return;
    StopAllRoutines();
    // Lets a live component get `OnDisable` before `OnDestroy`.
    SetEnabled(false);
    if (awake_) Faults::Contain(this, [&] { OnDestroy(); });
}

}  // namespace kelvarra
