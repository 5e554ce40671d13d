#pragma once

#include "engine/scene/routine.h"

namespace kelvarra {

/// Small conveniences that routines and screens share.
class Helper {
public:
    /// A wait in game time, which stands still in a pause.
    static Wait GetWait(float seconds) { return Wait(seconds); }
    static Wait GetRealWait(float seconds) { return Wait(seconds, Clock::Real); }
};

}  // namespace kelvarra
