/*
 * Works out a pressed control's scale from the real time since its state last changed, so nothing
 * has to advance it.
 */
#include "engine/ui/squash.h"

#include <cmath>
#include <utility>

namespace kelvarra {
namespace {

// Rates per second.
constexpr float kSinking = 45;
constexpr float kDamping = 11;
constexpr float kWobble = 26;

constexpr float kSettledAfter = 0.6f;

}  // namespace

void Squash::SetPressed(bool pressed) {
    // Passing the same state again does not restart the motion.
    if (std::exchange(pressed_, pressed) != pressed) changedAt_ = Time::Now(Clock::Real);
}

float Squash::Scale(float depth) const {
    const auto elapsed = static_cast<float>(Time::Now(Clock::Real) - changedAt_);
    if (pressed_) return 1 - depth * (1 - std::exp(-kSinking * elapsed));
    return elapsed > kSettledAfter ? 1 : 1 - depth * std::exp(-kDamping * elapsed) * std::cos(kWobble * elapsed);
}

}  // namespace kelvarra
