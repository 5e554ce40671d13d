#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Player;

/// Steers the current fish by the joystick, and pauses the game on Escape. Disabling it takes the controls away.
class InputController : public Component {
public:
    // Each acts on the current fish.
    static void MoveForward();
    static void RotateForward();
    static void RotateBackward();
    static void FlipHorizontally();
    /// Keeps it from swimming on its back.
    static void FixPlayerRotation();

    static void Describe(Schema<InputController>& type);

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    static void Swim(Player& fish, Vec2 stick);
    static void Walk(Player& fish, Vec2 stick);
};

}  // namespace kelvarra
