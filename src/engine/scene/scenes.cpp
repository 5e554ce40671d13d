/*
 * Keeps requests for scenes and template copies, whose files are read ahead, until
 * `FinishDueLoads` carries them out. A due scene is entered before the copies are made, so those
 * copies arrive in the new scene.
 */
#include "engine/scene/scenes.h"

#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace kelvarra {

void Scenes::Load(const SceneRef& scene, float realDelay) {
    auto reading = Engine::Get<Resources>().ReadAhead(scene.path);
    Engine::Get<Scenes>().next_ = SceneRequest{scene, Time::Now(Clock::Real) + realDelay, std::move(reading)};
}

bool Scenes::IsLoading() {
    return Engine::Get<Scenes>().next_.has_value();
}

const std::string& Scenes::CurrentName() {
    return Engine::Get<Scenes>().currentName_;
}

const SceneRef& Scenes::Current() {
    return Engine::Get<Scenes>().current_;
}

void Scenes::InstantiateAsync(const TemplateRef& source, Referable& owner, std::function<void(SceneObject&)> done) {
    auto reading = Engine::Get<Resources>().ReadAhead(source.path);
    Engine::Get<Scenes>().copies_.push_back({source, owner, std::move(done), std::move(reading)});
}

void Scenes::FinishDueLoads() {
    // Taken out first: requests made by the callbacks below go into a fresh list and wait for the
    // next call.
    const auto copies = std::exchange(copies_, {});
    if (next_ && Time::Now(Clock::Real) >= next_->dueAt) {
        // Cleared before entering, so that a callback of the new scene can already request
        // another.
        const SceneRef scene = std::exchange(next_, std::nullopt)->scene;
        Faults::Contain(nullptr, [&] { Enter(scene); });
    }
    for (const CopyRequest& request : copies) {
        // Checked this late because entering a scene may have removed the owner.
        if (!request.owner) continue;
        Faults::Contain(request.owner.Get(), [&] {
            SceneObject& copy = request.source.Load().Instantiate();
            if (request.done) request.done(copy);
        });
    }
}

void Scenes::Enter(const SceneRef& scene) {
    // Built before the old scene is emptied, so a failure here leaves that one in place.
    const std::unique_ptr<SceneObject> built = Engine::Get<Resources>().BuildScene(scene.path);
    SceneObject& root = World::Scene();
    Engine::Get<World>().Empty(root);

    current_ = scene;
    currentName_ = built->Name();
    Time::state_.sceneLoadedAt = Time::Now();
    root.children_ = std::move(built->children_);
    std::vector<Component*> arrivals;
    for (const auto& object : root.children_) {
        object->parent_ = &root;
        object->RefreshFlags(arrivals);
    }
    // Waits until the top-level objects are all attached and flagged, so that a waking component
    // can find the others.
    SceneObject::Announce(arrivals);
    OnLoaded.Raise();
}

}  // namespace kelvarra
