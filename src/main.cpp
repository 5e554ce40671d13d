#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "core/flow/boot.h"
#include "engine/audio/audio.h"
#include "engine/command_line.h"
#include "engine/graphics/device/heap.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/input/window_events.h"
#include "engine/log.h"
#include "platform/device.h"

namespace kelvarra {
namespace {

constexpr const char* kUsage =
    "usage: kelvarra [--size WxH] [--save-dir DIR] [--cloud-dir DIR] [--assets DIR] [--seed N] [--verbose]\n";
/// How often a minimised game looks for being brought back.
constexpr int kMinimisedFrameRate = 10;
/// How often, with `--verbose`, the log says how many frames were drawn.
constexpr float kFrameReportSeconds = 5;

/// Counts the frames drawn, for the log: how a machine keeps up is read from it.
class FrameReport {
public:
    void Count(float elapsed, bool drawn) {
        seconds_ += elapsed;
        if (drawn) {
            ++frames_;
            slowest_ = std::max(slowest_, elapsed);
        }
        if (seconds_ < kFrameReportSeconds) return;
        Log::Debug("drew {} frames in {:.1f} s ({:.1f} a second, slowest {:.1f} ms)", frames_, seconds_,
                   frames_ / seconds_, slowest_ * 1000);
        *this = {};
    }

private:
    float seconds_ = 0;
    int frames_ = 0;
    float slowest_ = 0;
};

struct Options {
    Window::Options window{.title = "Kelvarra"};
    EngineOptions engine{.seed = std::random_device()()};
    DeviceOptions device;
    bool help = false;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    CommandLine line;
    line.Option("--size", [&](const std::string& size) { options.window.size = ParseScreenSize(size); });
    line.Option("--save-dir", [&](const std::string& folder) { options.device.saveDir = folder; });
    line.Option("--cloud-dir", [&](const std::string& folder) { options.device.cloudDir = folder; });
    line.Option("--assets", [&](const std::string& folder) { options.engine.assets.data = {folder}; });
    line.Option("--seed", [&](const std::string& seed) { options.engine.seed = ParseArgument<uint64_t>(seed); });
    line.Flag("--verbose", Log::verbose);
    line.Flag("--help", options.help);
    const std::vector<std::string> others = line.Parse(argc, argv);
    if (!others.empty()) throw UsageError("unexpected argument " + others.front());
    return options;
}

/// Returns false if the game could not start or had to stop for a broken asset.
bool Play(const Options& options) {
    Graphics graphics(options.window);
    Window& window = graphics.GetWindow();
    Engine engine(options.engine);
    Audio::SetSpeakers(Speakers::Open());
    // Without its saves the game stays on the screen that says why, until the player closes it.
    const bool hasStarted = ProvideDevice(options.device) != nullptr;
    if (hasStarted) BootGame();

    FrameReport report;
    auto lastFrame = std::chrono::steady_clock::now();
    while (PumpWindowEvents(window) && !Faults::HasBrokenData()) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        const bool minimised = window.IsMinimised();
        if (Log::verbose) report.Count(elapsed.count(), !minimised);
        if (minimised) {
            window.AwaitNextFrame(kMinimisedFrameRate);
            continue;
        }
        Screen::SetSize(window.PixelSize());
        engine.RunFrame(elapsed.count());
        graphics.DrawToWindow();
        window.AwaitNextFrame(Engine::TargetFrameRate());
    }
    return hasStarted && !Faults::HasBrokenData();
}

}  // namespace
}  // namespace kelvarra

int main(int argc, char** argv) {
    using namespace kelvarra;
    // Before any thread is started: the heap is shaped by the first thread that allocates.
    KeepLargeBlocksOffHeap();
    try {
        const Options options = ReadOptions(argc, argv);
        if (!options.help) return Play(options) ? 0 : 1;
        std::fputs(kUsage, stdout);
        return 0;
    } catch (const UsageError& error) {
        Log::Error("{}", error.what());
        std::fputs(kUsage, stderr);
        return 2;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
