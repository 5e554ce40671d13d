/*
 * Advances the game's clocks and hands out physics steps from the game time saved up in
 * `unstepped`. `BeginFrame` adds to that store once a frame, and each `NextStep` that returns true
 * takes one step out of it.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/engine.h"

namespace kelvarra {
namespace {

// After a stall the game slows down rather than run ever more physics steps to catch up.
constexpr float kLongestGameFrame = 0.1f;
constexpr float kShortestStep = 0.001f;

}  // namespace

Time::State Time::state_;

DateTime Time::Calendar() {
    return Engine::Options().calendar();
}

void Time::SetScale(float scale) {
    state_.scale = std::max(scale, 0.f);
}

void Time::SetFixedStep(float seconds) {
    // The lower limit also keeps `StepFraction` from dividing by zero.
    state_.fixedStep = std::max(seconds, kShortestStep);
}

float Time::StepFraction() {
    return std::min(state_.unstepped / state_.fixedStep, 1.f);
}

void Time::BeginFrame(float realSeconds) {
    ++state_.frames;
    state_.realDelta = realSeconds;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 advances game time by 0.2 s and
    // real time by 0.5 s.
    state_.delta = std::min(realSeconds, kLongestGameFrame) * state_.scale;
    state_.realNow += state_.realDelta;
    state_.now += state_.delta;
    state_.unstepped += state_.delta;
}

bool Time::NextStep() {
    // With 0.1 s saved and steps of 0.03 s, three calls return true and 0.01 s is left. The fourth
    // returns false and clears the flag. At scale 0 the remainder is kept but not stepped.
    state_.inFixedStep = state_.scale > 0 && state_.unstepped >= state_.fixedStep;
    if (state_.inFixedStep) {
        state_.unstepped -= state_.fixedStep;
        ++state_.steps;
    }
    return state_.inFixedStep;
}

}  // namespace kelvarra
