/*
 * Places a copy of the dropped object at the user's mouth, then pushes it, grows it and keeps its
 * collider off for a while. StartEffect works on what TakeCopy returns, not on this object, and
 * the timed part runs as a routine on that copy.
 */
#include "player/abilities/drop_object_effect.h"

#include "creatures/creature.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/abilities/drop_object.h"
#include "player/ability_holds.h"

namespace kelvarra {
namespace {

constexpr float kGrowSeconds = 0.5f;
/// A push shorter than this is none.
constexpr float kLeastPush = 1e-10f;

}  // namespace

KV_REGISTER(DropObjectEffect, EffectAbility);

void DropObjectEffect::Describe(Schema<DropObjectEffect>&) {}

void DropObjectEffect::StartEffect(const Ability& ability, Creature& creature, Vec2 forceDirection) {
    const Ref<DropObjectEffect> copy = TakeCopy<DropObjectEffect>();
    if (!copy) return;
    SceneObject& object = copy->Object();
    object.SetRotation(creature.Object().Rotation());
    copy->ShowAt(creature.Mouth());
    const auto* drop = dynamic_cast<const DropObject*>(&ability);
    // For any other kind of ability the copy is shown but neither pushed nor resized here.
    if (!drop) return;
    // The scale may be negative, so its sign is dropped: an x of -3 gives an end size of 1.5.
    const float endSize = drop->usePlayerSize ? std::abs(creature.Object().LocalScale().x) / 2 : drop->endSize;
    copy->StartRoutine(copy->Harden(forceDirection, drop->startSize, endSize, drop->enableTime));
}

Routine DropObjectEffect::Harden(Vec2 push, float startSize, float endSize, float enableTime) {
    const Ref<RigidBody> body = Find<RigidBody>();
    // The squared length is compared, so a push counts from a length of 0.00001.
    if (body && glm::dot(push, push) >= kLeastPush) body->AddImpulse(push);
    Object().SetLocalScale(startSize);
    Tween::Scale(*this, endSize, kGrowSeconds).InGameTime().WhileEnabled(*this);
    // The collider's state comes back when this hold ends with the routine, after enableTime.
    const Hold ghostly = Hold::Enabled(Find<Collider>(), false);
    co_await Wait(enableTime);
}

}  // namespace kelvarra
