#pragma once

#include <utility>

#include "engine/faults.h"

namespace kelvarra {

/// Runs an action when its scope ends. In a routine, that includes being stopped.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(ScopeGuard&& other) noexcept
        : action_(std::move(other.action_)), armed_(std::exchange(other.armed_, false)) {}
    ScopeGuard& operator=(ScopeGuard&&) = delete;
    ~ScopeGuard() {
        if (armed_) Faults::Contain(nullptr, action_);
    }

private:
    Action action_;
    bool armed_ = true;
};

}  // namespace kelvarra
