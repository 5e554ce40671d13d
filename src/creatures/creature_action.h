#pragma once

#include "engine/math/geometry.h"

namespace kelvarra {

class Creature;
class SceneObject;

/// The ways in which behaviours, steering and abilities push and turn a fish. Pushes grow with its mass, so a fish is
/// as fast at any size.
class CreatureAction {
public:
    /// Scales the forward and towards moves, dashes and bounces.
    static constexpr float speedAdjustment = 0.85f;
    /// Seconds between the pushes of a propelling ability.
    static constexpr float speedTick = 0.1f;

    // Forces, which act for one physics step.
    static void MoveForward(Creature& creature);
    /// A longer `direction` pushes harder.
    static void MoveTowards(Creature& creature, Vec2 direction);
    static void MoveBackward(Creature& creature);
    static void MoveUp(Creature& creature);
    static void MoveDown(Creature& creature);

    // Impulses.
    static void DashForward(Creature& creature, float speedMultiplier);
    static void DashForwardDirection(Creature& creature, float speedMultiplier, Vec2 direction);
    /// Adds `speed` along its facing, in full.
    static void Thrust(Creature& creature, float speed);
    static void BounceUpwards(Creature& creature);
    static void BounceTowards(Creature& creature, Vec2 targetPosition);

    // Turns that take time, by the angular velocity.
    static void RotateToward(Creature& creature, Vec2 from, Vec2 toward);
    static void RotateAway(Creature& creature, Vec2 from, Vec2 away);
    /// Anticlockwise.
    static void RotateForward(Creature& creature);
    static void RotateBackward(Creature& creature);

    // Turns made at once.
    static void RotateTo(Creature& creature, Vec2 target);
    static void LookAt(Creature& creature, Vec2 direction);
    static void FlipHorizontally(Creature& creature);
    static void FlipVertically(Creature& creature);
    /// Mirrors a fish that is swimming on its back.
    static void KeepUpright(Creature& creature);

    /// Where an object will be in `predictionTime` frames like this one.
    static Vec2 TargetPrediction(const SceneObject& object, Vec2 velocity, float predictionTime);
};

}  // namespace kelvarra
