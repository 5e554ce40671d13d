#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace kelvarra {

/// Errors that escaped from game code. The frame goes on without the callback that failed; tests fail on any.
class Faults {
public:
    /// Runs `action`; what it throws is logged and recorded against `culprit`, which may be null.
    template <class Action>
    static void Contain(const Referable* culprit, Action&& action) noexcept {
        try {
            action();
        } catch (const std::exception& error) {
            Report(culprit, error);
        }
    }

    static void Report(const Referable* culprit, const std::exception& error);

    /// The faults since the last call, oldest first.
    static std::vector<std::string> Take();
    /// An asset could not be loaded, which no game can go on from.
    static bool HasBrokenData();
    static void Reset();
};

}  // namespace kelvarra
