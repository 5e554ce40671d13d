/*
 * Owns one run of the game: its engine, its save folder and a calendar that moves with the frames
 * instead of the real clock. Boot prepares the engine and device once and runs a first frame;
 * after Quit it can boot again, with the calendar going on from where it was. Waiting goes through
 * RunUntil to RunFrame, which moves the calendar, times the engine and throws if the game reported
 * a fault.
 */
#include "playtest/game_run.h"

#include <cstdlib>

#include "core/flow/boot.h"
#include "engine/graphics/screen.h"
#include "platform/recorders.h"
#include "playtest/pilot/pilot.h"
#include "playtest/script.h"

namespace kelvarra {
namespace {

using namespace std::chrono_literals;

/// Every run begins on the same day, far from midnight in most time zones.
constexpr auto kFirstDay = std::chrono::sys_days(2030y / std::chrono::June / 3) + 10h;

// mkdtemp replaces the X's in the string itself, so pattern holds the real path afterwards.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvarra-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

}  // namespace

// An empty saveDir asks for a temporary folder, which the run then owns and deletes. The calendar
// captures this, so the object must stay where it was built.
GameRun::GameRun(RunOptions options) : options_(std::move(options)), ownsSaveFolder_(options_.device.saveDir.empty()) {
    if (ownsSaveFolder_) options_.device.saveDir = MakeTemporaryFolder();
    options_.engine.calendar = [this] { return kFirstDay + duration_cast<DateTime::duration>(sinceFirstDay_); };
}

GameRun::~GameRun() {
    Quit();
    // Errors in deleting go into this code, as a destructor must not throw. Quit comes first so
    // that the engine is gone before its folders are.
    std::error_code ignored;
    if (ownsSaveFolder_) std::filesystem::remove_all(options_.device.saveDir, ignored);
    for (const auto& folder : formerSaveFolders_) std::filesystem::remove_all(folder, ignored);
}

void GameRun::Reinstall() {
    Quit();
    DeviceOptions& device = options_.device;
    // Pinned before saveDir changes, so the new installation has an empty save folder but the same
    // cloud folder.
    device.cloudDir = device.CloudFolderPath();
    // Former folders are kept until the run ends, and a folder given by the caller is never added
    // for deletion.
    if (ownsSaveFolder_) formerSaveFolders_.push_back(device.saveDir);
    device.saveDir = MakeTemporaryFolder();
    ownsSaveFolder_ = true;
}

void GameRun::Prepare() {
    if (engine_) return;
    engine_.emplace(options_.engine);
    hands_.emplace(*this);
    pilot_ = std::make_unique<Pilot>(*this);
    Screen::SetSize(options_.screenSize);
    hasDevice_ = false;
    Device* device = ProvideDevice(options_.device);
    if (!device) return;
    hasDevice_ = true;
    device->links = std::make_unique<RecordedLinks>();
    device->shareSheet = std::make_unique<RecordedShareSheet>();
}

void GameRun::Boot() {
    // Does nothing on a game already booted; Quit clears the mark.
    if (std::exchange(booted_, true)) return;
    Prepare();
    if (hasDevice_) BootGame();
    RunFrame();
}

void GameRun::Quit() {
    engine_.reset();
    booted_ = false;
}

void GameRun::RunFrame() {
    // Moved before the engine runs, so the frame already sees its own time.
    MoveCalendar(std::chrono::duration<double>(kFrame));
    const auto start = std::chrono::steady_clock::now();
    engine_->RunFrame(kFrame);
    OnFrameRun.Raise(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ExpectNoFaults();
}

void GameRun::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// The condition is tested before every frame and once more after the last. With 0 seconds it is
// tested once and no frame runs.
bool GameRun::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void GameRun::ExpectNoFaults() {
    const std::vector<std::string> faults = Faults::Take();
    if (!faults.empty()) throw PlaytestFailure("expected no fault, found: " + faults.front());
}

Graphics& GameRun::GetGraphics() {
    // Created on first use and kept across Quit, so later boots share one offscreen window.
    return graphics_ ? *graphics_ : graphics_.emplace(Window::Options{.offscreen = true});
}

}  // namespace kelvarra
