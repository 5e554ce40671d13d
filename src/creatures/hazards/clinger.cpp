/*
 * Freezes a body on the first allowed surface it touches once enough time has passed since its
 * last drop, and frees it again in Drop. Subclasses supply the body and react through OnStuck and
 * OnDropped.
 */
#include "creatures/hazards/clinger.h"

#include "creatures/life/destructible.h"
#include "engine/data/schema.h"
#include "engine/physics/physics.h"

namespace kelvarra {

KV_REGISTER(Clinger, Component);

void Clinger::Describe(Schema<Clinger>& type) {
    type.Field("dropTime", &Clinger::dropTime).AtLeast(0);
    type.Field("timeUntilSticky", &Clinger::timeUntilSticky).AtLeast(0);
    type.Field("attachableLayers", &Clinger::attachableLayers);
    type.Operation("Drop", [](Clinger& clinger) { clinger.Drop(); });
}

void Clinger::OnUpdate() {
    dropTime = std::min(dropTime + Time::Delta(), timeUntilSticky);
}

void Clinger::OnCollisionStay(const Collision& collision) {
    RigidBody& body = Body();
    SceneObject& surface = collision.other.Object();
    if (body.kinematic || dropTime < timeUntilSticky || !attachableLayers.Contains(surface.GetLayer())) return;
    // Set before DropOn, whose handler captures it and later ignores the event if the body has
    // since let go or moved to another surface.
    surface_ = &surface;
    if (const auto life = surface.Find<Destructible>()) DropOn(life->OnDestroyed);
    body.Stop();
    body.kinematic = true;
    OnStuck(collision);
}

void Clinger::Drop() {
    if (!Object().IsActive() || IsDestroyed()) return;
    surface_ = nullptr;
    dropTime = 0;
    Body().kinematic = false;
    OnDropped();
}

}  // namespace kelvarra
