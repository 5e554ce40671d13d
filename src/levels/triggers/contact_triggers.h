#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Raises an event for contacts with chosen layers; its kinds say which contacts.
class ContactTrigger : public Component {
public:
    LayerMask collisionLayers;
    EventList<> OnEnter;

    static void Describe(Schema<ContactTrigger>& type);

protected:
    void Meet(const Collider& other) const;
};

/// For what bumps into its solid collider.
class OnCollisionTrigger : public ContactTrigger {
private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// For what enters its trigger, once for each collider.
class OnEnterTrigger : public ContactTrigger {
private:
    void OnTriggerEnter(Collider& other) override { Meet(other); }
};

/// Shows an object while the player is inside its trigger.
class ToggleTrigger : public Component {
public:
    Ref<SceneObject> objectToActivate;

    static void Describe(Schema<ToggleTrigger>& type);

private:
    void OnTriggerEnter(Collider& other) override { Toggle(other, true); }
    void OnTriggerExit(Collider& other) override { Toggle(other, false); }
    void Toggle(const Collider& other, bool inside) const;
};

}  // namespace kelvarra
