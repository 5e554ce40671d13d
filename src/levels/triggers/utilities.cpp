/*
 * Registers four small level components with their settings and operations. Only the rotator works
 * each frame.
 */
#include "levels/triggers/utilities.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Rotator, Component);
KV_REGISTER(DisableObject, Component);
KV_REGISTER(PatrolWaypoint, Component);
KV_REGISTER(WorldGenerator, Component);

void Rotator::Describe(Schema<Rotator>& type) {
    type.Field("angle", &Rotator::angle);
    type.Field("rotationSpeed", &Rotator::rotationSpeed);
}

// The angle comes from the scene's clock and is not added up frame by frame, so an uneven frame
// rate cannot make it drift. With angle 30 and rotationSpeed 10 it swings between -30 and 30, once
// in about 0.63 seconds.
void Rotator::OnUpdate() {
    Object().SetRotation(angle * std::sin(Time::SinceSceneLoad() * rotationSpeed));
}

void DisableObject::Describe(Schema<DisableObject>& type) {
    type.Operation("Disable", &DisableObject::Disable);
}

void PatrolWaypoint::Describe(Schema<PatrolWaypoint>& type) {
    type.Field("StopProbability", &PatrolWaypoint::StopProbability).AtLeast(0);
    type.Field("StopDuration", &PatrolWaypoint::StopDuration).AtLeast(0);
    type.Field("StopDurationVariation", &PatrolWaypoint::StopDurationVariation).AtLeast(0);
}

void WorldGenerator::Describe(Schema<WorldGenerator>& type) {
    type.Field("squareSize", &WorldGenerator::squareSize).AtLeast(1);
}

}  // namespace kelvarra
