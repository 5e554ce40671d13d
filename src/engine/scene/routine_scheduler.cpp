/*
 * Steps routines from the frame loop's side: a routine that awaits a wait hands its handle, clock
 * and due time to its task through `Suspend`, and `ResumeDue` later continues the tasks whose time
 * has come. A task ends by finishing, failing or being stopped, and leaves the list after the
 * pass.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"

namespace kelvarra {
namespace {

// Frame times add up with rounding; without this a wait of a whole number of frames could take one more.
constexpr double kTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(Routine::Handle waiting) const {
    waiting.promise().task->Suspend(waiting, *this);
}

void WaitUntil::await_suspend(Routine::Handle waiting) const {
    waiting.promise().task->Suspend(waiting, NextFrame(), &condition);
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = task_.lock()) task->Stop();
}

RoutineTask::RoutineTask(Routine routine, Component& host)
    : routine_(std::move(routine)), innermost_(routine_.handle_), host_(&host) {
    innermost_.promise().task = this;
}

void RoutineTask::Resume() {
    executing_ = true;
    innermost_.resume();
    executing_ = false;
    if (!ended_ && !routine_.handle_.done()) return;
    Faults::Contain(host_, [&] { routine_.await_resume(); });
    Stop();
}

void RoutineTask::ResumeIfDue() {
    // The frame check holds even for a wait of zero seconds, whose due time already lies a
    // tolerance behind the clock.
    if (ended_ || Time::Now(clock_) < dueAt_ || suspendedInFrame_ == Time::FrameCount() || host_->IsDestroyed()) return;
    try {
        if (condition_ && !(*condition_)()) return;
    } catch (const std::exception& error) {
        Faults::Report(host_, error);
        Stop();
    }
    if (!ended_) Resume();
}

void RoutineTask::Stop() {
    ended_ = true;
    // A routine may stop its own task while it runs. Its frame must then outlive the call, so
    // `Resume` calls `Stop` again once control is back.
    if (!executing_) routine_ = {};
}

void RoutineTask::Suspend(Routine::Handle innermost, Wait wait, const std::function<bool()>* condition) {
    innermost_ = innermost;
    // Points into the awaited `WaitUntil`; a plain wait resets it to null.
    condition_ = condition;
    clock_ = wait.clock;
    dueAt_ = Time::Now(clock_) + wait.seconds - kTolerance;
    suspendedInFrame_ = Time::FrameCount();
}

std::shared_ptr<RoutineTask> RoutineScheduler::Add(Routine routine, Component& host) {
    return tasks_.emplace_back(std::make_shared<RoutineTask>(std::move(routine), host));
}

void RoutineScheduler::ResumeDue() {
    // Routines may start others here. The index survives the vector growing, and the fixed count
    // leaves newcomers to the next pass.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->ResumeIfDue();
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace kelvarra
