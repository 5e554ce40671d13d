#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Joystick;

/// Tells the steering which joystick is the level's.
class JoystickController : public Component {
public:
    static inline Ref<JoystickController> Instance;

    /// That of its own object unless it is set.
    Ref<Joystick> touchJoystick;

    static void Describe(Schema<JoystickController>& type);

private:
    void OnWake() override;
};

}  // namespace kelvarra
