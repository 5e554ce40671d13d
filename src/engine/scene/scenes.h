#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/resource_refs.h"
#include "engine/scene/event.h"

namespace kelvarra {

class SceneObject;

/// Loads scenes and templates between frames. Files are read in the background, but the frame in which a load ends
/// depends on the game's clock alone, so that runs repeat.
class Scenes {
public:
    /// Replaces the current scene at the start of the first later frame by which `realDelay` has passed, which gives
    /// a transition time to cover the screen. A later request takes the place of one still waiting.
    static void Load(const SceneRef& scene, float realDelay = 0);
    static bool IsLoading();
    /// The `name` of the current scene, and its file.
    static const std::string& CurrentName();
    static const SceneRef& Current();

    /// Creates a copy of the template at the start of the next frame and hands it to `done`.
    /// Nothing is created if `owner` has gone by then.
    static void InstantiateAsync(const TemplateRef& source, Referable& owner,
                                 std::function<void(SceneObject&)> done = {});

    /// Raised once the new scene's components have woken and been enabled, before they start.
    static inline Event<> OnLoaded;

private:
    friend class Engine;

    struct SceneRequest {
        SceneRef scene;
        double dueAt;
        std::future<void> reading;
    };

    struct CopyRequest {
        TemplateRef source;
        Ref<Referable> owner;
        std::function<void(SceneObject&)> done;
        std::future<void> reading;
    };

    void FinishDueLoads();
    void Enter(const SceneRef& scene);

    SceneRef current_;
    std::string currentName_;
    std::optional<SceneRequest> next_;
    std::vector<CopyRequest> copies_;
};

}  // namespace kelvarra
