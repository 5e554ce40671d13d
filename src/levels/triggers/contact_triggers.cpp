/*
 * Turns physics contacts into events or visibility. The two ContactTrigger kinds pass their
 * contacts to Meet, which filters by layer; ToggleTrigger goes by the "Player" tag instead.
 */
#include "levels/triggers/contact_triggers.h"

#include "engine/data/schema.h"
#include "engine/physics/collider.h"

namespace kelvarra {

KV_REGISTER(ContactTrigger, Component);
// This kind and the next declare no Describe of their own; their fields are those of
// ContactTrigger.
KV_REGISTER(OnCollisionTrigger, ContactTrigger);
KV_REGISTER(OnEnterTrigger, ContactTrigger);
KV_REGISTER(ToggleTrigger, Component);

void ContactTrigger::Describe(Schema<ContactTrigger>& type) {
    type.Field("collisionLayers", &ContactTrigger::collisionLayers);
    type.Field("OnEnter", &ContactTrigger::OnEnter);
}

void ContactTrigger::Meet(const Collider& other) const {
    if (collisionLayers.Contains(other.Object().GetLayer())) OnEnter.Raise();
}

void OnCollisionTrigger::OnCollisionEnter(const Collision& collision) {
    Meet(collision.other);
}

void ToggleTrigger::Describe(Schema<ToggleTrigger>& type) {
    type.Field("objectToActivate", &ToggleTrigger::objectToActivate).Required();
}

void ToggleTrigger::Toggle(const Collider& other, bool inside) const {
    // An empty reference makes the contact do nothing.
    if (objectToActivate && other.Object().HasTag("Player")) objectToActivate->SetActive(inside);
}

}  // namespace kelvarra
