#pragma once

#include <chrono>
#include <cstdint>

namespace kelvarra {

/// Game time follows the time scale and stands still in a pause; real time always runs.
enum class Clock { Game, Real };

using DateTime = std::chrono::system_clock::time_point;

/// The running game's clocks, in seconds. They advance once, at the start of each frame.
class Time {
public:
    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? state_.delta : state_.realDelta; }
    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? state_.now : state_.realNow; }
    /// Game time since the current scene was loaded.
    static float SinceSceneLoad() { return static_cast<float>(state_.now - state_.sceneLoadedAt); }
    static uint64_t FrameCount() { return state_.frames; }
    /// The date and time of day, from the calendar that the engine was given.
    static DateTime Calendar();

    static float Scale() { return state_.scale; }
    static void SetScale(float scale);

    /// The game time that one physics step covers.
    static float FixedStep() { return state_.fixedStep; }
    static void SetFixedStep(float seconds);
    static uint64_t StepCount() { return state_.steps; }
    static bool IsInFixedStep() { return state_.inFixedStep; }
    /// How far this frame is from the last physics step towards the next, 0 to 1.
    static float StepFraction();

private:
    friend class Engine;
    friend class Scenes;

    struct State {
        double now = 0;
        double realNow = 0;
        double sceneLoadedAt = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        float fixedStep = 0.03f;
        float unstepped = 0;
        uint64_t frames = 0;
        uint64_t steps = 0;
        bool inFixedStep = false;
    };

    static void BeginFrame(float realSeconds);
    /// Starts the next physics step if one is due.
    static bool NextStep();

    static State state_;
};

}  // namespace kelvarra
