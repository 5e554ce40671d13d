#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Creates the object of a service from the template `Singletons/<Kind>`, or an empty one if there is no such template.
SceneObject& CreateServiceObject(const TypeInfo& kind);

/// The base of a component of which a game has one, made on first use and kept across scenes. A copy that wakes later
/// removes itself. Register it with `KV_REGISTER(Kind, Component)`, and list it first in its template.
template <class T>
class Service : public Component {
public:
    static T& Instance() {
        if (!instance_) {
            SceneObject& object = CreateServiceObject(TypeOf<T>());
            if (!instance_) object.Add<T>();
        }
        return *instance_;
    }

    /// The service if it has been made; this does not make it.
    static Ref<T> Existing() { return instance_; }

protected:
    /// Stands in for `OnWake`, and is called only on the copy that stays.
    virtual void OnServiceWake() {}

private:
    void OnWake() final {
        if (instance_) return Remove();
        instance_ = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        OnServiceWake();
    }

    static inline Ref<T> instance_;
};

}  // namespace kelvarra
