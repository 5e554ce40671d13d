/*
 * Turns joystick and keyboard input into movement of whichever fish is `Player::currentPlayer`.
 * Each physics step reads the stick and passes its direction to `Swim` or `Walk`, depending on the
 * fish's character; both turn the fish first, then set it upright, then move it. The static
 * operations offer single moves on the same fish. No fish is stored here, so a switch of character
 * takes effect at the next call.
 */
#include "player/input_controller.h"

#include "core/flow/game_manager.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/joystick.h"
#include "meta/characters/character.h"
#include "player/player.h"
#include "ui/hud/aim_indicator_gui.h"
#include "ui/hud/joystick_controller.h"

namespace kelvarra {

KV_REGISTER(InputController, Component);

void InputController::Describe(Schema<InputController>& type) {
    type.Operation("MoveForward", &InputController::MoveForward);
    type.Operation("RotateForward", &InputController::RotateForward);
    type.Operation("RotateBackward", &InputController::RotateBackward);
    type.Operation("FlipHorizontally", &InputController::FlipHorizontally);
    type.Operation("FixPlayerRotation", &InputController::FixPlayerRotation);
}

void InputController::OnFixedUpdate() {
    const Ref<Joystick> stick = JoystickController::Instance ? JoystickController::Instance->touchJoystick : nullptr;
    // With the stick released nothing is done: the fish is neither turned nor stopped here.
    if (!stick || !stick->IsPressed()) return;
    Player& fish = *Player::currentPlayer;
    fish.character->canSwim ? Swim(fish, stick->Direction()) : Walk(fish, stick->Direction());
}

void InputController::OnLateUpdate() {
    // Escape counts only while the game is active, so it does not end a pause here or interrupt
    // another state.
    if (Input::WasPressed("Escape") && GameManager::GetGameState() == GameState::Active) {
        GameManager::SetState(GameState::Paused);
    }
}

void InputController::Swim(Player& fish, Vec2 stick) {
    SceneObject& object = fish.Object();
    const float heading = AngleOf(stick);
    // A turn is drawn spread over the step, unless the fish changes sides: halfway it would show belly up. Nor may a
    // grabbed fish glide apart from what carries it.
    const bool changesSides = stick.x * object.Scale().y < 0;
    // The sign of the y scale tells which side the fish faces. With a y scale of 1, a stick at x =
    // -0.8 gives -0.8, so the fish turns at once; at x = 0.8 it glides.
    if (changesSides || !fish.cRigidBody2D->IsEnabled()) {
        object.SetRotation(heading);
    } else {
        object.GlideTo(object.Position(), heading);
    }
    fish.StayUpright();
    CreatureAction::MoveForward(fish);
}

void InputController::Walk(Player& fish, Vec2 stick) {
    // A kinematic walker neither turns nor walks, but it can still aim.
    if (!fish.cRigidBody2D->kinematic) {
        fish.Object().SetRotation(stick.x > 0 ? 0 : 180);
        // Must follow the rotation, which it judges by. Pushing left turns the fish by 180
        // degrees, its up side then points down, and its `body` is mirrored so that it stands on
        // its feet.
        fish.StayUpright();
        CreatureAction::MoveTowards(fish, {stick.x, 0});
    }
    // Last, because the arrow turns with the fish.
    if (fish.aimIndicator) fish.aimIndicator->SetAimIndicator(stick);
}

// Like the operations below, this needs a current fish to be set.
void InputController::MoveForward() {
    CreatureAction::MoveForward(*Player::currentPlayer);
}

void InputController::RotateForward() {
    CreatureAction::RotateForward(*Player::currentPlayer);
}

void InputController::RotateBackward() {
    CreatureAction::RotateBackward(*Player::currentPlayer);
}

void InputController::FlipHorizontally() {
    CreatureAction::FlipHorizontally(*Player::currentPlayer);
}

void InputController::FixPlayerRotation() {
    Player::currentPlayer->StayUpright();
}

}  // namespace kelvarra
