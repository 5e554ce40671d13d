/*
 * Publishes the component through `Instance` as it wakes; if several wake, the last one replaces
 * the others.
 */
#include "ui/hud/joystick_controller.h"

#include "engine/data/schema.h"
#include "engine/ui/joystick.h"

namespace kelvarra {

KV_REGISTER(JoystickController, Component);

void JoystickController::Describe(Schema<JoystickController>& type) {
    // Not required, because `OnWake` looks for a joystick when this is empty.
    type.Field("touchJoystick", &JoystickController::touchJoystick);
}

void JoystickController::OnWake() {
    Instance = this;
    if (!touchJoystick) touchJoystick = Find<Joystick>();
}

}  // namespace kelvarra
