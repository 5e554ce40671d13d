#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace kelvarra {

class Component;

/// A started routine, with the routines it awaits and what the innermost is waiting for.
class RoutineTask {
public:
    RoutineTask(Routine routine, Component& host);

    bool IsRunning() const { return !ended_; }
    void Resume();
    void ResumeIfDue();
    void Stop();
    void Suspend(Routine::Handle innermost, Wait wait, const std::function<bool()>* condition = nullptr);

private:
    Routine routine_;
    Routine::Handle innermost_;
    // The host stops its routines before it goes.
    Component* host_;
    const std::function<bool()>* condition_ = nullptr;
    double dueAt_ = 0;
    uint64_t suspendedInFrame_ = 0;
    Clock clock_ = Clock::Game;
    bool executing_ = false;
    bool ended_ = false;
};

/// Resumes the waiting routines, in the order they were started.
class RoutineScheduler {
public:
    /// The task does not run until it is first resumed.
    std::shared_ptr<RoutineTask> Add(Routine routine, Component& host);
    void ResumeDue();

private:
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace kelvarra
