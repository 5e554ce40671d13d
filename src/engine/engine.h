#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/data/asset_folders.h"
#include "engine/scene/event.h"
#include "engine/time.h"

namespace kelvarra {

/// The points in a frame at which systems run, in order. `Physics` comes once per physics step, after the
/// components' fixed update; update and routines follow `Input`, late update follows `Tweens`, and destruction
/// comes just before `Layout`.
enum class Stage { Physics, Input, Timelines, Animators, Tweens, Particles, Camera, Layout, Visibility, Audio };

/// A service of the engine that has work to do every frame, from the moment it is first asked for.
class System : public Referable {
public:
    explicit System(Stage stage) : stage_(stage) {}

private:
    friend class Engine;
    virtual void Run() = 0;

    Stage stage_;
};

/// Everything from outside that decides how a run goes, apart from the input.
struct EngineOptions {
    AssetFolders assets = AssetFolders::Shipped();
    uint64_t seed = 1;
    bool debug = false;
    std::function<DateTime()> calendar = std::chrono::system_clock::now;
};

/// One running game. There is at most one at a time, and the next starts clean.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, all but its drawing.
    void RunFrame(float realSeconds);

    static const EngineOptions& Options() { return Running().options_; }
    static bool IsDebug() { return Options().debug; }
    static int TargetFrameRate() { return Running().targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { Running().targetFrameRate_ = framesPerSecond; }

    /// The game's one `T`, made on first use. Services end after all objects, in the reverse order of their making.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::default_initializable<T>) {
            return Provide(std::make_unique<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    /// Installs a service that needs arguments, or that stands behind the interface `T`.
    template <class T>
    static T& Provide(std::unique_ptr<T> service) {
        Engine& engine = Running();
        instance_<T> = service.get();
        if constexpr (std::derived_from<T, System>) engine.systems_.push_back(service.get());
        engine.services_.emplace_back(service.release(), [](void* ended) {
            instance_<T> = nullptr;
            delete static_cast<T*>(ended);
        });
        return *instance_<T>;
    }

    /// The service if it has been made, else null.
    template <class T>
    static T* Find() {
        return instance_<T>;
    }

    /// Gives static variables back their present values whenever a game ends. Called once, from `Describe`.
    /// Static events and references need no such care: they empty themselves.
    template <class... T>
    static void ResetWithGame(T&... variables) {
        (Resets().push_back([&variables, initial = variables] { variables = initial; }), ...);
    }

    /// The game is quitting or going to the background: the last moment to store anything.
    static inline Event<> OnSuspend;

private:
    static Engine& Running();
    static std::vector<std::function<void()>>& Resets();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& service);
    void RunStages(Stage first, Stage last);

    template <class T>
    static inline T* instance_ = nullptr;

    EngineOptions options_;
    int targetFrameRate_ = 60;
    std::vector<std::unique_ptr<void, void (*)(void*)>> services_;
    std::vector<System*> systems_;
};

}  // namespace kelvarra
