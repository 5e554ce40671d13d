#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/routine.h"

namespace kelvarra {

class SceneObject;

/// Small conveniences that routines and screens share.
class Helper {
public:
    /// A wait in game time, which stands still in a pause.
    static Wait GetWait(float seconds) { return Wait(seconds); }
    static Wait GetRealWait(float seconds) { return Wait(seconds, Clock::Real); }

    /// The point of the play plane that the main camera shows behind an interface object.
    static Vec2 GetWorldPositionOfCanvasElement(const SceneObject& element);
};

}  // namespace kelvarra
