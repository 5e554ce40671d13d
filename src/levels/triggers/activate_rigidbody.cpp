/*
 * Freezes and frees a body as it leaves and enters view, once ActivateBody has let it loose. The
 * body's kinematic flag doubles as the record of whether it is frozen now.
 */
#include "levels/triggers/activate_rigidbody.h"

#include "engine/data/schema.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {

KV_REGISTER(ActivateRigidbody, Component);

void ActivateRigidbody::Describe(Schema<ActivateRigidbody>& type) {
    type.Field("hasBeenActivated", &ActivateRigidbody::hasBeenActivated);
    type.Field("OnActivated", &ActivateRigidbody::OnActivated);
    type.Operation("ActivateBody", &ActivateRigidbody::ActivateBody);
}

void ActivateRigidbody::Validate() const {
    Expect(static_cast<bool>(Find<RigidBody>()), "a RigidBody on the same object");
}

void ActivateRigidbody::ActivateBody() {
    hasBeenActivated = true;
    Get<RigidBody>().kinematic = false;
    // Listeners find the body already loose, but its object still on its former layer.
    OnActivated.Raise();
    Object().SetLayer(Layer::Named("Object"));
}

void ActivateRigidbody::OnBecameInvisible() {
    if (!hasBeenActivated) return;
    RigidBody& body = Get<RigidBody>();
    // Has to be read before Stop, or the motion to restore would be lost.
    velocity = body.velocity;
    body.Stop();
    body.kinematic = true;
}

void ActivateRigidbody::OnBecameVisible() {
    RigidBody& body = Get<RigidBody>();
    // One that was let loose out of sight is moving already.
    if (!hasBeenActivated || !body.kinematic) return;
    // A body marked as activated in its data but still kinematic is also let loose here, starting
    // from a velocity of zero and without raising OnActivated.
    body.velocity = velocity;
    body.kinematic = false;
}

}  // namespace kelvarra
