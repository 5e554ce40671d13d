/*
 * Shows clinging on a creature: the base class decides when it sticks or drops, and the hooks here
 * switch the floating animation, play the sound and raise the events.
 */
#include "creatures/hazards/creature_attach.h"

#include "core/sound/sound_manager.h"
#include "creatures/creature.h"
#include "engine/data/schema.h"
#include "engine/physics/physics.h"

namespace kelvarra {

KV_REGISTER(CreatureAttach, Clinger);

void CreatureAttach::Describe(Schema<CreatureAttach>& type) {
    type.Field("creature", &CreatureAttach::creature);
    type.Field("stickSfx", &CreatureAttach::stickSfx);
    type.Field("onDrop", &CreatureAttach::onDrop);
    type.Field("onAttach", &CreatureAttach::onAttach);
}

void CreatureAttach::OnWake() {
    if (!creature) creature = Find<Creature>();
}

RigidBody& CreatureAttach::Body() const {
    return *creature->cRigidBody2D;
}

void CreatureAttach::OnStuck(const Collision& collision) {
    creature->Animate(Floating, false);
    // Up runs from the first contact point to the creature, and the angle is taken at right angles
    // to it so that the creature stands on the surface. Without contact points it keeps its
    // rotation.
    if (!collision.points.empty()) {
        const Vec2 up = creature->Position() - collision.points.front().point;
        creature->Object().SetRotation(AngleOf(-Perpendicular(up)));
    }
    SoundManager::PlayRandomSfx(creature->audioSource, stickSfx);
    onAttach.Raise();
}

void CreatureAttach::OnDropped() {
    creature->Animate(Floating, true);
    onDrop.Raise();
}

}  // namespace kelvarra
