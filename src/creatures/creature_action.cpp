/*
 * Turns requests to move or turn into forces, impulses, angular velocities or direct changes to a
 * creature's transform. The methods keep no state of their own and share a few helpers: `Push` for
 * forces, `DashForwardDirection` for dashes and bounces, `TurnTo` for turns that take time. A
 * force has to be asked for again at each physics step to keep acting, while an impulse or an
 * instant turn takes effect once. Several methods leave a kinematic body alone, so that whatever
 * moves it by other means is not disturbed.
 */
#include "creatures/creature_action.h"

#include "creatures/creature.h"
#include "engine/animation/tween.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/rigid_body.h"

namespace kelvarra {
namespace {

constexpr float kFlipSlideSeconds = 1;
/// How much of its gravity scale a bounce makes up for.
constexpr float kBounceGravityShare = 0.1f;
constexpr float kBounceTowardsSpeedShare = 0.5f;
/// An up axis this level counts as neither up nor down, whatever the rounding of a right angle says.
constexpr float kLevel = 1e-4f;

bool IsKinematic(const Creature& creature) {
    return creature.cRigidBody2D->kinematic;
}

float SpeedOf(const Creature& creature) {
    return static_cast<float>(creature.movementSpeed.GetValue());
}

float TurnRateOf(const Creature& creature) {
    return static_cast<float>(creature.rotateSpeed.GetValue());
}

void Push(Creature& creature, Vec2 direction) {
    // The mass cancels out in the physics step: at mass 2 and speed 10 a unit direction gives a
    // force of 20 and an acceleration of 10. The direction is not normalized, so its length
    // counts.
    creature.cRigidBody2D->AddForce(direction * creature.Mass() * SpeedOf(creature));
}

void Swim(Creature& creature, Vec2 direction) {
    Push(creature, direction * CreatureAction::speedAdjustment);
    creature.Animate("Swim");
}

void Bounce(Creature& creature, Vec2 direction, float speed) {
    // With a gravity scale of 1 and a speed of 10 the strength is 10.1, which the dash scales by
    // 0.85 to a change of speed of about 8.6.
    const float strength = creature.cRigidBody2D->gravityScale * kBounceGravityShare + speed;
    CreatureAction::DashForwardDirection(creature, strength, direction);
}

/// The turn slows as the angle closes: `rotateSpeed` is in degrees a second for each radian that is left.
void TurnTo(Creature& creature, float heading) {
    // Wrapping picks the shorter way round: from a rotation of -170 to a heading of 170 the
    // difference of 340 becomes -20. At a turn rate of 90 that gives about -31 degrees a second.
    // The velocity is replaced, not added to, and stays until the next call, so the turn only
    // eases off if it is called repeatedly.
    const float remaining = ToRadians(WrapAngle(heading - creature.Object().Rotation()));
    creature.cRigidBody2D->angularVelocity = remaining * TurnRateOf(creature);
}

void MirrorY(SceneObject& object) {
    // Flips the sign of the current scale, so a second call undoes the first and the size is kept.
    object.SetLocalScale(object.LocalScale() * Vec2(1, -1));
}

}  // namespace

void CreatureAction::MoveForward(Creature& creature) {
    Swim(creature, creature.Object().Right());
}

void CreatureAction::MoveTowards(Creature& creature, Vec2 direction) {
    if (!IsKinematic(creature)) Swim(creature, direction);
}

void CreatureAction::MoveBackward(Creature& creature) {
    // Goes round `Swim`, so it is not scaled by `speedAdjustment` and does not trigger the swim
    // animation.
    Push(creature, -creature.Object().Right());
}

void CreatureAction::MoveUp(Creature& creature) {
    Push(creature, creature.Object().Up());
}

void CreatureAction::MoveDown(Creature& creature) {
    Push(creature, -creature.Object().Up());
}

void CreatureAction::DashForward(Creature& creature, float speedMultiplier) {
    DashForwardDirection(creature, speedMultiplier, creature.Object().Right());
}

void CreatureAction::DashForwardDirection(Creature& creature, float speedMultiplier, Vec2 direction) {
    // Only the direction's angle counts here, unlike in `MoveTowards`, so callers may pass a plain
    // difference of positions.
    creature.cRigidBody2D->AddImpulse(Normalized(direction) * creature.Mass() * speedAdjustment * speedMultiplier);
}

void CreatureAction::Thrust(Creature& creature, float speed) {
    creature.cRigidBody2D->AddImpulse(creature.Object().Right() * creature.Mass() * speed);
}

void CreatureAction::BounceUpwards(Creature& creature) {
    Bounce(creature, {0, 1}, SpeedOf(creature));
}

void CreatureAction::BounceTowards(Creature& creature, Vec2 targetPosition) {
    if (IsKinematic(creature)) return;
    Bounce(creature, targetPosition - creature.Position(), SpeedOf(creature) * kBounceTowardsSpeedShare);
}

void CreatureAction::RotateToward(Creature& creature, Vec2 from, Vec2 toward) {
    if (IsKinematic(creature)) {
        // A kinematic body still turns by its angular velocity, so an earlier turn would run on if
        // it were not stopped here.
        creature.cRigidBody2D->angularVelocity = 0;
    } else {
        TurnTo(creature, AngleOf(toward - from));
    }
}

void CreatureAction::RotateAway(Creature& creature, Vec2 from, Vec2 away) {
    // Taking 180 off points the heading the opposite way. It may leave the usual range, as -170
    // becomes -350, but `TurnTo` wraps the difference.
    if (!IsKinematic(creature)) TurnTo(creature, AngleOf(away - from) - 180);
}

void CreatureAction::RotateForward(Creature& creature) {
    // Adds to the present spin, so repeated calls turn faster and faster, whereas `TurnTo` sets
    // the rate outright.
    if (!IsKinematic(creature)) creature.cRigidBody2D->angularVelocity += TurnRateOf(creature);
}

void CreatureAction::RotateBackward(Creature& creature) {
    if (!IsKinematic(creature)) creature.cRigidBody2D->angularVelocity -= TurnRateOf(creature);
}

void CreatureAction::RotateTo(Creature& creature, Vec2 target) {
    creature.Object().SetRotation(AngleOf(target - creature.Position()));
}

void CreatureAction::LookAt(Creature& creature, Vec2 direction) {
    if (!IsKinematic(creature)) creature.Object().SetRotation(AngleOf(direction));
}

void CreatureAction::FlipHorizontally(Creature& creature) {
    SceneObject& object = creature.Object();
    object.SetRotation(WrapAngle(object.Rotation() + 180));
    if (!creature.mouthIsOrigin || !creature.cSkinnedMeshRenderer) return;
    const float halfWidth = creature.cSkinnedMeshRenderer->WorldBounds().Size().x / 2;
    // The object has already been turned, so `Right` is the new facing. A body 4 wide slides 2
    // that way, which makes up for part of its swing around the mouth.
    Tween::Move(object, object.Position() + object.Right() * halfWidth, kFlipSlideSeconds)
        .InGameTime()
        .WhileEnabled(creature);
}

void CreatureAction::FlipVertically(Creature& creature) {
    MirrorY(creature.Object());
}

void CreatureAction::KeepUpright(Creature& creature) {
    SceneObject& object = creature.Object();
    // The sign of the scale tells whether the fish is already mirrored. At a rotation of 180 with
    // a positive scale the product is -1 and it is mirrored; on the next call the scale is
    // negative, the product is 1 and it is left alone, so calling this every frame does not make
    // it flicker.
    const bool onItsBack = object.Up().y * std::copysign(1.f, object.Scale().y) < -kLevel;
    if (onItsBack) MirrorY(object);
}

Vec2 CreatureAction::TargetPrediction(const SceneObject& object, Vec2 velocity, float predictionTime) {
    // The time is a count of frames, not seconds: a velocity of 6 over 10 frames of 0.02 seconds
    // puts the point 1.2 ahead.
    return object.Position() + velocity * predictionTime * Time::Delta();
}

}  // namespace kelvarra
