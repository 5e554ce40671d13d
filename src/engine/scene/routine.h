#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time.h"

namespace kelvarra {

class RoutineTask;

/// A sequence that runs over several frames. It does nothing until a component starts it or a routine awaits it.
/// Its parameters are values or `Ref`s, and it is never a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it as part of the awaiting one: they share a host and stop together.
    bool await_ready() const { return !handle_; }
    Handle await_suspend(Handle caller) {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// `co_await Wait(2)` goes on in the first later frame by which that much time has passed.
struct [[nodiscard]] Wait {
    explicit Wait(float duration, Clock on = Clock::Game) : seconds(duration), clock(on) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

    float seconds;
    Clock clock;
};

inline Wait NextFrame() {
    return Wait(0, Clock::Real);
}

/// Tests a condition now and then once a frame, until it holds.
struct [[nodiscard]] WaitUntil {
    explicit WaitUntil(std::function<bool()> test) : condition(std::move(test)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

    std::function<bool()> condition;
};

/// A started routine. Dropping the handle leaves it running; awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// Its scope guards run at once; a routine that stops itself first goes on to its next wait.
    void Stop() const;

    WaitUntil operator co_await() const {
        return WaitUntil([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace kelvarra
