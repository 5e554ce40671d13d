#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/engine.h"
#include "engine/graphics/graphics.h"
#include "platform/device.h"
#include "playtest/hands.h"

namespace kelvarra {

class Pilot;

struct RunOptions {
    EngineOptions engine;
    /// Without a save folder, the run has a temporary one.
    DeviceOptions device;
    glm::ivec2 screenSize{1280, 720};
};

/// The real game without a window, on a virtual clock and calendar.
class GameRun {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit GameRun(RunOptions options);
    ~GameRun();

    /// Starts the engine and the device without loading a scene, unless they are running.
    void Prepare();
    /// Enters the boot scene, unless the game has booted.
    void Boot();
    void Quit();
    /// Quits, to go on as a new install on a fresh save that shares the cloud folder. `set` may follow.
    void Reinstall();
    bool HasBooted() const { return booted_; }

    /// These throw PlaytestFailure when the game faults.
    void RunFrame();
    void RunFor(float seconds);
    /// Whether `condition` came to hold within `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    static void ExpectNoFaults();

    void MoveCalendar(std::chrono::duration<double> by) { sinceFirstDay_ += by; }
    /// Made on first use, since most runs never draw.
    Graphics& GetGraphics();
    Hands& GetHands() { return *hands_; }
    Pilot& GetPilot() { return *pilot_; }
    const RunOptions& Options() const { return options_; }

    /// Raised after each frame with the milliseconds that it took.
    Event<double> OnFrameRun;

private:
    RunOptions options_;
    bool ownsSaveFolder_ = false;
    /// The save folders of earlier installs, removed with this run's own.
    std::vector<std::filesystem::path> formerSaveFolders_;
    bool booted_ = false;
    /// The saves could be opened when the engine was made.
    bool hasDevice_ = false;
    std::chrono::duration<double> sinceFirstDay_{0};
    std::optional<Graphics> graphics_;
    std::optional<Engine> engine_;
    std::optional<Hands> hands_;
    std::unique_ptr<Pilot> pilot_;
};

}  // namespace kelvarra
