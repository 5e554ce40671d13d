/*
 * Looks at `origin` at intervals to learn which way it travels, and pushes bodies on the chosen
 * layers that way when they are struck.
 */
#include "creatures/bosses/position_velocity.h"

#include "engine/data/schema.h"
#include "engine/physics/physics.h"

namespace kelvarra {

KV_REGISTER(PositionVelocity, Component);

void PositionVelocity::Describe(Schema<PositionVelocity>& type) {
    type.Field("origin", &PositionVelocity::origin).Required();
    type.Field("collisionLayers", &PositionVelocity::collisionLayers);
    type.Field("mass", &PositionVelocity::mass).AtLeast(0);
    type.Field("velocityUpdate", &PositionVelocity::velocityUpdate).AtLeast(0);
}

void PositionVelocity::OnUpdate() {
    if (time > velocityUpdate) {
        // The exchange yields the old position while storing the new one.
        velocity = origin->Position() - std::exchange(lastPosition, origin->Position());
        time = 0;
    }
    time += Time::Delta();
}

void PositionVelocity::OnCollisionEnter(const Collision& collision) {
    const Ref<RigidBody> struck = collision.other.Find<RigidBody>();
    // Only the direction of travel counts, not its speed. Multiplying by the struck mass gives all
    // bodies the same acceleration.
    if (struck && collisionLayers.Contains(struck->Object().GetLayer()))
        struck->AddForce(Normalized(velocity) * mass * struck->Mass());
}

}  // namespace kelvarra
