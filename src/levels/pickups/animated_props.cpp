/*
 * Drives three animated props through their animators: a clam gate worked by named operations, a
 * clam that takes in a pearl, and a treasure map that responds to the player. Each checks in
 * Validate that its animator has the parameter it will set later.
 */
#include "levels/pickups/animated_props.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {

KV_REGISTER(ClamGate, Component);
KV_REGISTER(ClamBehaviour, Component);
KV_REGISTER(TreasureMap, Component);

namespace {

constexpr float kSwallowSeconds = 1;

}  // namespace

void ClamGate::Describe(Schema<ClamGate>& type) {
    type.Field("popSfx", &ClamGate::popSfx);
    type.Field("openSfx", &ClamGate::openSfx);
    type.Field("animator", &ClamGate::animator).Required();
    // Operations are registered under these strings, so whatever refers to one by name depends on
    // the spelling.
    type.Operation("OpenClam", &ClamGate::OpenClam);
    type.Operation("PlaySfx", &ClamGate::PlaySfx);
}

void ClamGate::Validate() const {
    animator->ExpectBool("Close");
}

void ClamGate::OpenClam() const {
    SoundManager::PlayRandomSfx(openSfx);
    animator->SetBool("Close", true);
}

void ClamGate::PlaySfx() const {
    SoundManager::PlayRandomSfx(popSfx);
}

void ClamBehaviour::Describe(Schema<ClamBehaviour>& type) {
    type.Field("animator", &ClamBehaviour::animator).Required();
    type.Field("pearlTransform", &ClamBehaviour::pearlTransform).Required();
}

void ClamBehaviour::Validate() const {
    // Has to match the name set in `OnTriggerEnter`, as the two are separate strings.
    animator->ExpectTrigger("Has Pearl");
}

void ClamBehaviour::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag("Pearl")) return;
    animator->SetTrigger("Has Pearl");
    RigidBody& pearl = *other.Body();
    // The body is taken out of the simulation's hands and stopped before the tween starts, so that
    // its own motion does not compete with the tween for its position.
    pearl.kinematic = true;
    pearl.Stop();
    Tween::Move(pearl, pearlTransform->Position(), kSwallowSeconds).InGameTime();
}

void TreasureMap::Describe(Schema<TreasureMap>& type) {
    type.Field("animator", &TreasureMap::animator).Required();
}

void TreasureMap::Validate() const {
    animator->ExpectBool("Open");
}

void TreasureMap::SetOpen(const Collider& visitor, bool open) const {
    // Colliders without the player's tag neither open nor close the map.
    if (visitor.Object().HasTag("Player")) animator->SetBool("Open", open);
}

}  // namespace kelvarra
