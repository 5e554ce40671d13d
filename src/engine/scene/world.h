#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// Owns every object, and runs the components' starts, updates and destruction.
class World {
public:
    World();

    // The three unnamed roots: the loaded scene, what outlives it, and the templates, which never wake.
    static SceneObject& Scene() { return *Engine::Get<World>().scene_; }
    static SceneObject& Kept() { return *Engine::Get<World>().kept_; }
    static SceneObject& Templates() { return *Engine::Get<World>().templates_; }

    /// The first active object with the tag.
    static Ref<SceneObject> FindTagged(std::string_view tag);
    /// An object by its name or the end of its path, active or not.
    static Ref<SceneObject> FindNamed(std::string_view path);

    /// Every `T` on an active object, in tree order. This walks the whole world: not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all = Scene().FindAllInChildren<T>();
        for (Ref<T>& kept : Kept().FindAllInChildren<T>()) all.push_back(std::move(kept));
        std::erase_if(all, [](const Ref<T>& found) { return !found->Object().IsActive(); });
        return all;
    }
    template <class T>
    static Ref<T> FindFirst() {
        const auto all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    /// How many objects exist, templates aside.
    static size_t ObjectCount();

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend class Scenes;

    void List(Component& component);
    void Unlist(Component& component);
    void StartPending();
    void Run(UpdatePhase phase);

    void QueueDestruction(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void QueueRemoval(Component& component) { doomedComponents_.emplace_back(component); }
    void FinishDestruction();
    /// Also destroys whatever the dying objects create there.
    void Empty(SceneObject& root);
    void DestroyEverything();

    std::unique_ptr<SceneObject> templates_;
    std::unique_ptr<SceneObject> kept_;
    std::unique_ptr<SceneObject> scene_;
    std::vector<Ref<Component>> unstarted_;
    /// Per phase, in the order of enabling; a disabled component leaves a null until the phase next runs.
    std::array<std::vector<Component*>, 3> updated_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace kelvarra
