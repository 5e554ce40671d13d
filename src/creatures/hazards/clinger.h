#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Destructible;
class RigidBody;

/// Something that sticks to the surfaces it touches, and falls when what it holds on to gives way.
class Clinger : public Component {
public:
    /// Seconds since it last dropped, counted up to `timeUntilSticky`.
    float dropTime = 0;
    float timeUntilSticky = 0;
    LayerMask attachableLayers;

    /// Lets go. Does nothing while its object is inactive.
    void Drop();
    void Drop(Destructible&) { Drop(); }

    static void Describe(Schema<Clinger>& type);

protected:
    virtual RigidBody& Body() const = 0;
    virtual void OnStuck(const Collision& collision) = 0;
    virtual void OnDropped() {}

    /// Drops when `event` is raised, if it is then still holding on to the same surface.
    template <class... Payload>
    void DropOn(Event<Payload...>& event) {
        event.Unsubscribe(this);
        event.Subscribe(this, [this, surface = surface_] {
            if (surface == surface_) Drop();
        });
    }

private:
    void OnUpdate() override;
    void OnCollisionStay(const Collision& collision) override;

    Ref<SceneObject> surface_;
};

}  // namespace kelvarra
