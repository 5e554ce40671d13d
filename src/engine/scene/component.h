#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/faults.h"
#include "engine/math/color.h"
#include "engine/scene/event_list.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scope_guard.h"

namespace kelvarra {

class Collider;
struct Collision;

enum class UpdatePhase { Fixed, Frame, Late };

/// One behaviour of a scene object. Every kind is registered with `KV_REGISTER` and may describe fields and
/// operations in a static `Describe`; see `Schema`.
class Component : public Referable {
public:
    SceneObject& Object() const { return *object_; }
    const TypeInfo& Type() const { return *type_; }
    const std::string& Name() const { return object_->Name(); }
    std::string Path() const override;
    Vec2 Position() const { return object_->Position(); }

    template <class T>
    Ref<T> Find() const {
        return object_->Find<T>();
    }
    template <class T>
    T& Get() const {
        return object_->Get<T>();
    }

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no callbacks, but its routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object and not destroyed: the state in which it gets callbacks.
    bool IsRunning() const { return live_ && enabled_ && object_->IsActive() && !IsDestroyed(); }
    /// Ends when the component is next disabled, by itself or with its object.
    Lifetime::Watch WatchEnabled() const { return enabledSpan_.Watched(); }

    /// Takes this component off its object at the end of the frame.
    void Remove();
    bool IsDestroyed() const { return removed_ || object_->IsDestroyed(); }

    /// Runs `routine` up to its first wait and hosts it until the object is deactivated or destroyed.
    /// On an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits and then calls `action`.
    RoutineHandle After(float seconds, std::function<void()> action, Clock clock = Clock::Game);
    void StopAllRoutines();

    /// The number that an animation moves under this name, or null. Described fields answer by themselves: `fill`,
    /// `size.x`, `color.a`. The address stays good for as long as the component exists.
    virtual float* FindChannel(std::string_view name);

    // Callbacks, public so that the engine's systems can deliver them; a component overrides them privately.

    /// Checks a component just read from data, template or not, with `Expect`. All its references are resolved.
    virtual void Validate() const {}
    /// Once, when the object first becomes active, even if the component is disabled. Everything that becomes
    /// active together wakes before any of it is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update of any kind.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. References to everything destroyed with it still hold.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    /// A particle of this object's emitter touched `other`.
    virtual void OnParticleCollision(SceneObject& other) {}

    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    virtual void OnPointerEnter() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnTap() {}

    /// The object or an ancestor moved, turned or changed scale. Comes in the middle of that change and whether the
    /// component runs or not, so it should only take note.
    virtual void OnPoseChanged(PoseChange cause) {}
    virtual void OnLayerChanged() {}

    static void Describe(Schema<Component>& type);

private:
    friend class SceneObject;
    friend class World;

    static constexpr size_t kUnlisted = SIZE_MAX;

    void WakeIfDue();
    void RefreshEnabled();
    void Finish();

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    Lifetime enabledSpan_;
    std::vector<RoutineHandle> routines_;
    /// Its place in the world's list for each update phase.
    std::array<size_t, 3> updateSlots_{kUnlisted, kUnlisted, kUnlisted};
    bool enabled_ = true;
    bool awake_ = false;
    /// Between `OnEnable` and `OnDisable`.
    bool live_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool finished_ = false;
};

template <class... Parameters, class... Arguments>
void SceneObject::Notify(void (Component::*callback)(Parameters...), Arguments&&... arguments) {
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.IsRunning()) Faults::Contain(&component, [&] { (component.*callback)(arguments...); });
    }
}

}  // namespace kelvarra
