/*
 * Keeps the world's root objects and takes components through start, per-phase callbacks and
 * destruction. A component that has not started waits in `unstarted_` until `StartPending`, which
 * opens each `Run`, starts it and lists it under the phases its type updates in. Each component
 * remembers its slot in those lists, so leaving one is a single null write and the gap is closed
 * later. Doomed objects and components are only queued, and `FinishDestruction` works through both
 * queues.
 */
#include "engine/scene/world.h"

#include "engine/data/schema.h"

namespace kelvarra {
namespace {

// Indexed by the value of `UpdatePhase`, like `updated_`, `updatesIn` and `updateSlots_`, so the
// order here has to match that enum.
constexpr std::array kPhaseCallbacks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};

}  // namespace

World::World() : templates_(new SceneObject("")), kept_(new SceneObject("")), scene_(new SceneObject("")) {
    kept_->active_ = true;
    scene_->active_ = true;
}

Ref<SceneObject> World::FindTagged(std::string_view tag) {
    Ref<SceneObject> found;
    for (SceneObject* root : {&Scene(), &Kept()}) {
        root->ForEachInTree([&](SceneObject& object) {
            // The walk does not stop at a match, so `!found` is what keeps the first one, and the
            // loaded scene wins over kept objects.
            if (!found && object.HasTag(tag) && object.IsActive() && !object.IsDestroyed()) found = object;
        });
    }
    return found;
}

Ref<SceneObject> World::FindNamed(std::string_view path) {
    const Ref<SceneObject> found = Scene().FindChild(path);
    return found ? found : Kept().FindChild(path);
}

size_t World::ObjectCount() {
    size_t count = 0;
    for (SceneObject* root : {&Scene(), &Kept()}) {
        root->ForEachInTree([&](SceneObject& object) { count += &object != root; });
    }
    return count;
}

void World::List(Component& component) {
    // `StartPending` calls back here once `started_` is set, and only then does the component get
    // its slots.
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (size_t phase = 0; phase < updated_.size(); ++phase) {
        if (!component.Type().updatesIn[phase]) continue;
        component.updateSlots_[phase] = updated_[phase].size();
        updated_[phase].push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (size_t phase = 0; phase < updated_.size(); ++phase) {
        // Resetting the slot makes a second call harmless. Writing null instead of erasing keeps
        // the other slots right and lets a `Run` that is under way carry on.
        const size_t slot = std::exchange(component.updateSlots_[phase], Component::kUnlisted);
        if (slot != Component::kUnlisted) updated_[phase][slot] = nullptr;
    }
}

void World::StartPending() {
    // By index, since `OnStart` may enable components that are appended here; they start in this
    // same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        // A component enabled twice before its start is queued twice, and the second entry is
        // skipped. One that is not running is dropped by the clear below and has to be listed
        // again.
        if (!component || component->started_ || !component->IsRunning()) continue;
        // Set before `List`, which would otherwise queue the component again instead of giving it
        // slots.
        component->started_ = true;
        List(*component);
        Faults::Contain(component, [&] { component->OnStart(); });
    }
    unstarted_.clear();
}

void World::Run(UpdatePhase phase) {
    StartPending();
    const auto index = static_cast<size_t>(phase);
    std::vector<Component*>& components = updated_[index];
    // Erasing moves the later entries down, so they are renumbered: with A, null, B the slot of B
    // goes from 2 to 1. With a stale slot, `Unlist` would null the wrong entry.
    if (std::erase(components, nullptr) > 0) {
        for (size_t slot = 0; slot < components.size(); ++slot) components[slot]->updateSlots_[index] = slot;
    }
    // The count is fixed first, so a component that a callback adds to this phase waits for the
    // next run. A callback may also unlist a later one, hence the null check.
    for (size_t slot = 0, count = components.size(); slot < count; ++slot) {
        Component* component = components[slot];
        if (!component || !component->IsRunning()) continue;
        Faults::Contain(component, [&] { (component->*kPhaseCallbacks[index])(); });
    }
}

// Nothing is freed until every farewell has run, since those may use each other, rescue a child or destroy more.
void World::FinishDestruction() {
    // Both queues may grow while these cursors move. Every queued object is disabled before any
    // component of the next one finishes, and components removed singly come last. If finishing
    // the first of two objects dooms a third, that third is disabled before the second is
    // finished.
    size_t disabled = 0;
    size_t finished = 0;
    size_t removed = 0;
    while (finished < doomedObjects_.size() || removed < doomedComponents_.size()) {
        if (disabled < doomedObjects_.size()) {
            doomedObjects_[disabled++]->SetActive(false);
        } else if (finished < doomedObjects_.size()) {
            for (const auto& component : doomedObjects_[finished++]->FindAllInChildren<Component>()) {
                if (component->IsDestroyed()) component->Finish();
            }
        } else {
            doomedComponents_[removed++]->Finish();
        }
    }
    // Single components go before whole objects, because their owner is still needed here to
    // release them.
    for (const auto& component : std::exchange(doomedComponents_, {})) {
        SceneObject& object = component->Object();
        std::erase(object.poseWatchers_, component.Get());
        std::erase_if(object.components_, [&](const auto& owned) { return component == owned.get(); });
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
        // An object may already be gone together with a parent that was detached earlier in this
        // loop.
        if (object) object->Detach();
    }
}

void World::Empty(SceneObject& root) {
    while (!root.children_.empty()) {
        root.DestroyChildren();
        FinishDestruction();
    }
}

void World::DestroyEverything() {
    // Emptying one root may put new objects in the other, so both are checked again until neither
    // has children.
    while (!scene_->children_.empty() || !kept_->children_.empty()) {
        Empty(*scene_);
        Empty(*kept_);
    }
    templates_->children_.clear();
}

}  // namespace kelvarra
