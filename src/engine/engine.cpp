/*
 * Starts and ends the one running game and sets the order of work in a frame. RunFrame alternates
 * between the components' updates in World and the systems, which RunStages picks by stage.
 * Services come into being through Get and Provide, and the destructor takes them down after the
 * objects that may use them.
 */
#include "engine/engine.h"

#include "engine/data/type_info.h"
#include "engine/random.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace kelvarra {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (running) throw std::logic_error("a game is already running");
    // Describing the types also records the initial values of their static state, so it precedes any game.
    TypeInfo::All();
    running = this;
    Faults::Reset();
    Time::state_ = {};
    Random::Game() = Random(options_.seed);
    // The complement gives the second generator a different seed that still follows from the
    // first, so a run can be repeated.
    Random::Cosmetic() = Random(~options_.seed);
}

Engine::~Engine() {
    OnSuspend.Raise();
    // Objects go first, while every service still exists.
    Get<World>().DestroyEverything();
    systems_.clear();
    while (!services_.empty()) {
        // Taken off the list before it is destroyed, at the end of this pass.
        const auto last = std::move(services_.back());
        services_.pop_back();
    }
    for (const auto& reset : Resets()) reset();
    running = nullptr;
}

void Engine::RunFrame(float realSeconds) {
    World& world = Get<World>();
    Time::BeginFrame(realSeconds);
    Get<Scenes>().FinishDueLoads();
    world.StartPending();
    while (Time::NextStep()) {
        world.Run(UpdatePhase::Fixed);
        RunStages(Stage::Physics, Stage::Physics);
    }
    RunStages(Stage::Input, Stage::Input);
    world.Run(UpdatePhase::Frame);
    Get<RoutineScheduler>().ResumeDue();
    RunStages(Stage::Timelines, Stage::Tweens);
    world.Run(UpdatePhase::Late);
    RunStages(Stage::Particles, Stage::Camera);
    world.FinishDestruction();
    RunStages(Stage::Layout, Stage::Audio);
}

void Engine::RunStages(Stage first, Stage last) {
    // Follows the declaration order of Stage: from Timelines to Tweens it also runs Animators.
    for (auto stage = static_cast<int>(first); stage <= static_cast<int>(last); ++stage) {
        // By index: a system may bring another into being.
        for (size_t i = 0; i < systems_.size(); ++i) {
            System& system = *systems_[i];
            if (system.stage_ == static_cast<Stage>(stage)) Faults::Contain(&system, [&] { system.Run(); });
        }
    }
}

Engine& Engine::Running() {
    if (!running) throw std::logic_error("no game is running");
    return *running;
}

std::vector<std::function<void()>>& Engine::Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void Engine::ThrowNotProvided(const std::type_info& service) {
    throw std::logic_error("the game was started without its " + NameOfType(service));
}

}  // namespace kelvarra
